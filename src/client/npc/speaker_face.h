#pragma once

#include "core/container/object_component.h"
#include "model/npcs/npc_dialogue_state.h"
#include "ui/layout/figure_keep_out.h"

namespace Orvane::Client::Npc {

class NpcIdProvider;

// Marks the face of a character while the dialogue on screen is that character's, so that the plates of the others
// and the widgets over units keep off it while the player reads what it says.
class SpeakerFace final : public ObjectComponent {
    void Init() override { Follow(); }
    void OnDialogueChanged(const StateChanged<Model::NPCDialogueState>&) { Follow(); }
    void Follow();

    Need<NpcIdProvider> npcProvider;
    Need<Model::NPCDialogueState> dialogue;
    Handle<UI::FigureKeepOut> face;

    ORVANE_FIELDS(npcProvider, dialogue, face)
    ORVANE_HANDLERS(OnDialogueChanged)
};

} // namespace Orvane::Client::Npc
