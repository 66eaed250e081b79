/*
 * Decides whether a character can be used and whether it offers to talk, and opens its dialogue
 * when it is used. The offer and the opening ask the same create service for the same character.
 */
#include "client/npc/npc_interaction.h"

#include "battle/render/hud/lookup/units/unit_states.h"
#include "client/npc/dialogue_creation.h"
#include "client/npc/npc_spawning.h"
#include "model/popups/popup_state.h"
#include "platform/base/clock.h"
#include "state/npcs/npcs_state.h"

namespace Orvane::Client::Npc {

bool NPCAvailableProvider::IsAvailable() const {
    Battle::UnitState player;
    // A player whose unit is not found counts as free to talk.
    if (!unitStates->TryGetValue(playerInGame->Id, player) || !player.IsPvPModeActive) {
        return true;
    }
    const double now = Clock::PreciseTime();
    // With a cooldown of 2, a refusal shown at 10 sets the next time to 12: a call at 11.5 is
    // refused silently, and one at 12 shows the message again.
    if (!(nextMessageTime > now)) {
        store->Dispatch(Model::PopupMessageAddedEvent{
            .Message = {.Message = localizationProvider->GetLocalizedString(pvpModeEnableBlockId)}});
        nextMessageTime = now + cooldownTime;
    }
    return false;
}

Battle::InteractionStage NpcInteractionStageProvider::GetStage() const {
    return npcInteractionDialogueCreateService->HasDialogueMessages(npcIdProvider->Id)
               ? Battle::InteractionStage::First
               : Battle::InteractionStage::Disabled;
}

void NpcInteractionController::OnObjectInteracted(const Battle::ObjectInteracted&) {
    Model::DialogueParameters parameters;
    // With nothing to say, no dialogue opens and the interaction is not marked as completed.
    if (!npcInteractionDialogueCreateService->TryGetDialogueParameters(npcIdProvider->Id, parameters)) {
        return;
    }
    dialogueService->ForceDialogue(std::move(parameters));
    store->Dispatch(State::NpcInteractionCompletedEvent{.NpcId = npcIdProvider->Id});
}

} // namespace Orvane::Client::Npc
