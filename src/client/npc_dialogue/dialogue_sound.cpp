/*
 * Plays a character's own sound when the dialogue screen becomes active, and stays silent when no
 * dialogue is set or the registry has no entry for that character.
 */
#include "client/npc_dialogue/dialogue_sound.h"

#include "model/npcs/npc_dialogue_state.h"

namespace Orvane::Client::NpcDialogue {

void NPCDialogueSoundController::OnScreenChanged(const StateChanged<Model::ScreenState>& changed) {
    const auto& dialogue = npcDialogueState->DialogueParameters;
    if (changed.State->ActiveScreen != Rules::ScreenType::NpcDialogue || !dialogue) {
        return;
    }
    if (const Battle::NpcSoundEntry* sound = npcSoundRegistry->TryGet(dialogue->NpcId)) {
        Play(sound->DialogueSoundRef);
    }
}

} // namespace Orvane::Client::NpcDialogue
