/*
 * Drives two tutorials tied to stations. For the chest, the added quest leads either to its
 * completion or to a request for the repair, and the repair event then opens the chest and starts
 * the steps. For the craft, the opened craft screen starts the steps, and the end of the craft
 * button's step records that the craft has begun and sets a timer for the speed-up. Work that has
 * to wait for a frame or a delay runs in routines, which check again what may have changed where
 * that matters.
 */
#include "client/tutorial/situational/station_tutorial_controllers.h"

#include "core/store/store.h"
#include "model/crafting/force_interact_equipment.h"
#include "model/crafting/free_craft_state.h"
#include "model/items/interactable_object_selection_state.h"
#include "model/npcs/dialogue_service_interface.h"
#include "model/quests/quest_tracking_runtime_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/tutorial/tutorial_utils.h"
#include "platform/base/clock.h"
#include "rules/items/equipment_item_registry.h"
#include "rules/quests/quest_registry.h"
#include "services/quests/quest_service.h"
#include "state/equipment/equipments_state.h"
#include "state/quests/quests_state.h"
#include "state/tutorial/tutorial_state.h"

namespace Orvane::Client::Tutorial {

void RepairedHomeChestTutorialController::OnQuestAdded(const State::QuestAddedEvent& event) {
    if (event.QuestId != questId) {
        return;
    }
    if (!IsChestBroken()) {
        CompleteQuestNextFrame();
    } else if (startQuestDialogueDelay > 0) {
        AskForTheChestAfterDelay();
    } else {
        // With a delay of zero or less the request comes at once, without waiting for a free view.
        dialogueService->ForceDialogue(Model::DialogueParameters(startQuestDialogueId, npcId));
    }
}

// True as soon as one station of the target kind is unrepaired. If there is no such station at all
// the answer is false, and the added quest is completed.
bool RepairedHomeChestTutorialController::IsChestBroken() const {
    for (const auto& [id, station] : equipmentsState->Equipments) {
        if (Core::EquipmentId(station.EquipmentId.Value) == targetId && !station.IsRepaired) {
            return true;
        }
    }
    return false;
}

// Once nothing has covered the view for the delay: what the quest before brought, its rewards and its line over the
// player, is seen first. Unless the chest was mended or the quest went meanwhile.
Routine RepairedHomeChestTutorialController::AskForTheChestAfterDelay() {
    float clear = 0;
    while (clear < startQuestDialogueDelay) {
        co_await NextFrame();
        const bool isViewFree = screenState->ActiveScreen == Rules::ScreenType::None &&
                                notificationState->ActiveNotification == Rules::NotificationType::None;
        // Any screen or notification sets the count back to zero, so the free time must be
        // unbroken. With a delay of 2, a notification after 1.5 free seconds means that 2 full
        // seconds are needed again.
        clear = isViewFree ? clear + Clock::DeltaTime() : 0;
    }
    if (questsState->Quests.Contains(questId) && IsChestBroken()) {
        dialogueService->ForceDialogue(Model::DialogueParameters(startQuestDialogueId, npcId));
    }
}

// In the next frame the quest has been added, unless something took it away meanwhile.
Routine RepairedHomeChestTutorialController::CompleteQuestNextFrame() {
    co_await NextFrame();
    if (questsState->Quests.Contains(questId)) {
        Services::AddFullQuestProgress(*questService, questId, *questRegistry, *questsState);
    }
}

void RepairedHomeChestTutorialController::OnEquipmentRepaired(const State::EquipmentRepairedEvent& event) {
    if (!CanStartTutorial() || !IsStation(event.ContainerId)) {
        return;
    }
    SetTutorialActive();
    OpenChestNextFrame(event.ContainerId);
}

// The argument is the key of one station in the state, while targetId names its kind, so the two
// are compared through the entry. An unknown key gives false.
bool RepairedHomeChestTutorialController::IsStation(int stationId) const {
    const State::EquipmentState* station = equipmentsState->Equipments.Find(stationId);
    return station && Core::EquipmentId(station->EquipmentId.Value) == targetId;
}

Routine RepairedHomeChestTutorialController::OpenChestNextFrame(int stationId) {
    co_await NextFrame();
    Send(Model::ForceInteractEquipment::WithId(stationId));
    StartTutorial();
    dialogueService->ForceDialogue(Model::DialogueParameters(completeQuestDialogueId, npcId));
}

void EquipmentCraftTutorialController::OnScreenChanged(const StateChanged<Model::ScreenState>& change) {
    if (change.State->ActiveScreen != Rules::ScreenType::EquipmentCraft || !IsTheStation()) {
        return;
    }
    // Tested before CanStartTutorial, so the free craft is ended on a return to the station even
    // when the tutorial can no longer start.
    if (State::IsStepComplete(*tutorialState, CraftStartedTutorialStep)) {
        // The craft has begun; what stays is to end the free craft that the quest's help gave.
        store->Dispatch(Model::FreeCraftRecipeRemovedEvent{.Recipe = targetRecipeId});
        return;
    }
    if (CanStartTutorial()) {
        // Marked active before the steps are added, because OnStepDeactivated ignores every step
        // while the tutorial is not active.
        SetTutorialActive();
        StartTutorial();
    }
}

// Needs both the required quest as the tracked one and the right kind of station selected. A
// selected object with no entry among the stations gives false.
bool EquipmentCraftTutorialController::IsTheStation() const {
    if (Model::QuestTrackingUtils::GetCurrentTrackingQuest(*questTrackingRuntimeState) != requiredQuestId) {
        return false;
    }
    const State::EquipmentState* station =
        equipmentsState->Equipments.Find(interactableObjectSelectionState->InteractableObjectId);
    return station && Core::EquipmentId(station->EquipmentId.Value) == equipmentId;
}

void EquipmentCraftTutorialController::OnStepDeactivated(const Model::TutorialStepDeactivatedEvent& event) {
    if (!IsActive()) {
        return;
    }
    if (event.StepId == craftButtonTutorialStepId) {
        StartSkipTimer();
        store->Dispatch(State::TutorialStepCompletedEvent{.Step = CraftStartedTutorialStep});
    } else if (event.StepId == speedUpButtonTutorialStepId) {
        // The speed-up step is over, so the timer has nothing left to end.
        skipTimer.Stop();
    }
}

// The multiplier of the station's tier is left out: the step ends no later than the craft.
void EquipmentCraftTutorialController::StartSkipTimer() {
    // Without an entry for the station, or without the target recipe in it, no timer is set and
    // the speed-up step does not end by itself.
    const Rules::EquipmentItemEntry* entry = equipmentItemRegistry->TryGet(equipmentId);
    if (!entry) {
        return;
    }
    const auto recipe = Rules::EquipmentItemRegistryUtils::TryGetRecipeConfig(*entry, targetRecipeId);
    if (!recipe) {
        return;
    }
    // A timer from an earlier craft is stopped first, or it could end the new speed-up step too
    // early.
    skipTimer.Stop();
    // The time is counted from the end of the craft button's step: a CraftTime of 90 ends the
    // speed-up step 90 seconds later.
    skipTimer = SkipSpeedUpAfter(static_cast<float>(recipe->Config.CraftTime));
}

Routine EquipmentCraftTutorialController::SkipSpeedUpAfter(float seconds) {
    co_await Delay(seconds);
    Model::TutorialUtils::DeactivateTutorialStep(speedUpButtonTutorialStepId, *store, *activeTutorialStepsState);
}

} // namespace Orvane::Client::Tutorial
