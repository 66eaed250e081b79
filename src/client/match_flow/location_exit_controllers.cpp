/*
 * Carries an exit from its request to the next location or the global map. ExecuteLocationExit
 * prepares the intent, then opens a window or picks the map itself. A selected destination either
 * starts the timed interaction or declares the exit done, and the finish event sent at the end of
 * that frame triggers the travel request. The zone controller starts the flow only while no block
 * stands, and the health and PvP rules add or remove such blocks under their own ids. The
 * authoring component passes the start on to an entity of the battle world.
 */
#include "client/match_flow/location_exit_controllers.h"

#include "battle/client/input/player_input.h"
#include "battle/core/interaction/interaction_utils.h"
#include "client/match_flow/location_exit_utils.h"
#include "core/container/static_group.h"
#include "model/match/location_requests.h"
#include "model/popups/popup_state.h"
#include "model/popups/text_popup_state.h"
#include "model/screens/notification_state.h"
#include "platform/base/async/waits.h"

namespace Orvane::Client::MatchFlow {

using Rules::NotificationType;

void ExitFromLocationController::ExecuteLocationExit() {
    const Rules::LocationEntry& location = locationRegistry->Get(currentLocationId->Value);
    // A safe location asks for neither an interaction nor a confirmation, even if it has rewards.
    if (Rules::IsSafeLocation(location)) {
        Prepare(false);
        Open(NotificationType::LocationExit);
        return;
    }
    // Without a progress state no window opens: the map is selected directly. Prepare comes first
    // because the handler of the selection reads the wait flag.
    if (!locationProgressState) {
        Prepare(false);
        store->Dispatch(Model::LocationExitIntentDestinationSelectedEvent::ToGlobalMap());
        return;
    }
    Prepare(true);
    // A cleared place whose chest is still closed asks too: its rewards are never lost to one tap.
    const bool leavesRewardsBehind =
        Rules::HasRewards(*locationRegistry, currentLocationId->Value) &&
        (!locationProgressState->LocationCompleted || Model::IsFinalChestWaiting(*locationProgressState));
    // For example, a place with rewards that is completed but has its final chest waiting gets the
    // confirmation; once no chest waits, or where there are no rewards, the choice of destination
    // opens directly.
    Open(leavesRewardsBehind ? NotificationType::LocationExitConfirm : NotificationType::LocationExit);
}

void ExitFromLocationController::Prepare(bool shouldWaitForInteractionFinish) {
    store->Dispatch(
        Model::LocationExitIntentPreparedEvent{.ShouldWaitForInteractionFinish = shouldWaitForInteractionFinish});
}

void ExitFromLocationController::Open(NotificationType notification) {
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = notification});
}

void LocationExitIntentController::OnDestinationSelected(const Model::LocationExitIntentDestinationSelectedEvent&) {
    // A missing intent counts as nothing to wait for. With the flag set only the start is sent,
    // and the exit is not yet declared done.
    if (locationExitIntentState && locationExitIntentState->ShouldWaitForInteractionFinish) {
        Send<StaticGroup>(Model::LocationExitStart::Instance());
    } else {
        Send<StaticGroup>(Model::LocationExitDone::Instance());
    }
}

void LocationExitIntentController::OnExitFinished(const Model::ExitFromLocationFinishedEvent&) {
    // The test for a missing intent has to come first: it guards the dereference and makes the map
    // the fallback.
    if (!locationExitIntentState || LocationExitUtils::IsDestinationGlobalMap(*locationExitIntentState)) {
        Send<StaticGroup>(Model::GoToGlobalMap::Instance());
        return;
    }
    Send<StaticGroup>(Model::LocationMatchMakingRequest{.LocationId = locationExitIntentState->DestinationLocationId});
}

void LocationExitProgressController::Init() {
    const Rules::InteractionConfigEntry& exit =
        interactionConfigRegistry->Get(Battle::InteractionUtils::ExitLocationId);
    // The countdown takes its length from the configured exit interaction, so a change to that
    // entry moves the popup too.
    exitTime = exit.ActionTimeParameters.PrepareTime;
}

void LocationExitProgressController::OnExitStart(const Model::LocationExitStart&) {
    ShowPopup(stayToExitId, false, exitTime);
}

void LocationExitProgressController::OnExitInterrupt(const Model::LocationExitInterrupt&) {
    ShowPopup(exitWasInterruptedId, true, exitInterruptedPopupDurationSec);
}

void LocationExitProgressController::ShowPopup(Core::UILocalizationId message, bool isMessageOnly, float seconds) {
    // The popup gets a moment to end at, not a length: shown at second 100 for 2 seconds, it ends
    // at 102.
    store->Dispatch(Model::MessageTimerPopupEvent{.Message = localizationProvider->GetLocalizedString(message),
                                                  .IsMessageOnly = isMessageOnly,
                                                  .EndTime = timeProvider->Current().AddSeconds(seconds)});
}

// The destination of the same frame reaches the store only after its event was heard. The wait ends with the
// location.
Routine LocationExitProgressController::FinishAtTheEndOfTheFrame() {
    co_await EndOfFrame();
    Send<StaticGroup>(Model::ExitFromLocationFinishedEvent::Instance());
}

void LocationExitZoneController::OnLocationExit(const Model::LocationExitEvent&) {
    if (!locationExitBlockState->IsBlocked()) {
        StartNextFrame();
        return;
    }
    const std::string message = locationExitBlockState->GetMessage();
    // A block without a text stops the exit silently, with neither a popup nor a counted attempt.
    if (message.empty()) {
        return;
    }
    store->Dispatch(Model::PopupMessageAddedEvent{
        .Message = {.Position = Model::MessagePopupPosition::Default, .Message = message}});
    store->Dispatch(Model::LocationExitBlockedAttemptsIncreasedEvent{});
}

Routine LocationExitZoneController::StartNextFrame() {
    co_await NextFrame();
    Send<StaticGroup>(Model::ExitFromLocationStartedEvent{});
}

void ExitBlockRule::SetLocked(IStore& store, std::string_view id, bool locked, const std::string& message) {
    // isLocked starts empty, and an empty optional equals neither true nor false, so the first
    // call always reaches the store. The calls false, false, true send one removal and then one
    // addition.
    if (isLocked == locked) {
        return;
    }
    isLocked = locked;
    if (locked) {
        store.Dispatch(Model::LocationExitBlockMessageAddedEvent{.Id = std::string(id), .Message = message});
    } else {
        store.Dispatch(Model::LocationExitBlockMessageRemovedEvent{.Id = std::string(id)});
    }
}

void ExitLocationHealthBlockController::Update(const Battle::PlayerHealthState& health) {
    // Exactly zero health already locks the exit. The text is looked up on every update, but is
    // sent only when the lock turns on.
    SetLocked(*store, Id, health.Parameters().HealthParameter <= 0,
              localizationProvider->GetLocalizedString(messageId));
}

void ExitLocationPVPBlockController::OnUnitStates(const StateChanged<Battle::UnitStates>& change) {
    Battle::UnitState player;
    // While the player's unit is not among the states, the last lock stays as it was.
    if (!change.State->TryGetValue(playerInGameState->Id, player)) {
        return;
    }
    SetLocked(*store, Id, player.IsPvPModeActive, localizationProvider->GetLocalizedString(messageId));
}

void ExitLocationPVPBlockController::OnSwitchedOff() {
    // Reset to false, not to empty: if updates resume, a player outside PvP sends nothing, while
    // one in PvP adds the message again.
    isLocked = false;
    if (store) {
        store->Dispatch(Model::LocationExitBlockMessageRemovedEvent{.Id = std::string(Id)});
    }
    ObjectComponent::OnSwitchedOff();
}

void LocationExitAuthoring::Init() {
    Ecs::EntityManager& entities = world->EntityManager();
    // The entity is created once with IsExit false, and the exit start later only writes to it.
    inputEntity = entities.CreateEntity();
    entities.Add(inputEntity, Battle::PlayerExitLocationInput{.IsExit = false});
    entities.SetName(inputEntity, "PlayerExitLocationInput");
}

void LocationExitAuthoring::OnExitStart(const Model::LocationExitStart&) {
    // The world is tested before its entity manager is asked, and a start that finds no world or
    // entity is dropped.
    if (!world->IsCreated() || !world->EntityManager().Exists(inputEntity)) {
        return;
    }
    world->EntityManager().Write<Battle::PlayerExitLocationInput>(inputEntity).IsExit = true;
}

} // namespace Orvane::Client::MatchFlow
