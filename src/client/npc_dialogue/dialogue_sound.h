/*
 * Declares a controller that answers two events with sound: typed text plays one fixed reference,
 * while a screen change looks its sound up by character.
 */
#pragma once

#include "battle/render/sound/sound_registries.h"
#include "client/npc_dialogue/dialogue_events.h"
#include "model/screens/screen_state.h"
#include "ui/screens/screen_groups.h"
#include "ui/sound/base_sound_controller.h"

namespace Orvane::Model {
struct NPCDialogueState;
} // namespace Orvane::Model

namespace Orvane::Client::NpcDialogue {

// The tick of typed text, and each character's own voice as its dialogue opens.
class NPCDialogueSoundController final : public UI::BaseSoundController {
    void OnTextAppear(const TextAppearSoundEvent&) { Play(textAppearRef); }
    void OnScreenChanged(const StateChanged<Model::ScreenState>& changed);

    Need<UI::UIScreensLoaded> uiScreensLoaded;
    Need<Battle::NpcSoundRegistry> npcSoundRegistry;
    // Read when the screen event arrives, so the dialogue must already be in this state by then
    // for its sound to be found.
    Need<Model::NPCDialogueState> npcDialogueState;
    Audio::EventReference textAppearRef;

    ORVANE_FIELDS(uiScreensLoaded, npcSoundRegistry, npcDialogueState, textAppearRef)
    ORVANE_HANDLERS(OnTextAppear, OnScreenChanged)
};

} // namespace Orvane::Client::NpcDialogue
