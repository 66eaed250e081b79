/*
 * Ties a party's incoming request, the exit's block state and the end of a battle to what the
 * player meets at the way out. The invite controller adds or removes a message under its own id in
 * the store, while the zone controller turns the block state into a navigation obstacle that is on
 * or off. Leaving the battle resets the active notification and screen before the dialogues are
 * cleared.
 */
#include "client/match_flow/location_exit_blocks.h"

#include "model/screens/screen_state.h"
#include "platform/base/exception.h"

namespace Orvane::Client::MatchFlow {

using Rules::NotificationType;

void ExitLocationPartyInviteLocationBlockController::OnRequestChanged(
    const StateChanged<Model::CustomPartyLocationIncomingRequestState>& change) {
    const bool locked = Model::HasActiveRequest(*change.State);
    if (!locked) {
        if (!wasLocked) {
            return;
        }
        wasLocked = false;
        store->Dispatch(Model::LocationExitBlockMessageRemovedEvent{.Id = std::string(Id)});
        return;
    }
    // Each new request closes the window again, even while the block stands.
    if (notificationState->ActiveNotification == NotificationType::LocationExit) {
        store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::None});
    }
    // A second request during the same block ends here, so the message is added once per block.
    if (wasLocked) {
        return;
    }
    wasLocked = true;
    store->Dispatch(Model::LocationExitBlockMessageAddedEvent{
        .Id = std::string(Id), .Message = localizationProvider->GetLocalizedString(messageId)});
}

void ExitLocationPartyInviteLocationBlockController::OnSwitchedOff() {
    wasLocked = false;
    // The removal goes out whether or not a block stood, provided there is a store to take it.
    if (store) {
        store->Dispatch(Model::LocationExitBlockMessageRemovedEvent{.Id = std::string(Id)});
    }
    ObjectComponent::OnSwitchedOff();
}

void LocationExitZoneBlockController::Init() {
    const Handle<Render::BoxCollider> box = GetComponent<Render::BoxCollider>();
    const Handle<Navigation::NavigationObstacle> obstacle = GetComponent<Navigation::NavigationObstacle>();
    if (!box || !obstacle) {
        throw Exception("An exit zone's block needs a box collider and a navigation obstacle");
    }
    obstacle->SetCenter(box->Center);
    // With the default offset of 0.1 on x, a box 4 wide gives an obstacle 3.9 wide; the other axes
    // keep their size.
    obstacle->SetSize(box->Size - boundsOffset);
    // A block that already stands at this point takes effect without waiting for a change.
    Apply(*locationExitBlockState);
}

void LocationExitZoneBlockController::Apply(const Model::LocationExitBlockState& block) {
    if (const Handle<Navigation::NavigationObstacle> obstacle = GetComponent<Navigation::NavigationObstacle>()) {
        obstacle->SetEnabled(block.IsBlocked());
    }
}

void ExitLocationUICloseController::OnExitBattle(const Model::ExitBattle&) {
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::None});
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::None});
    dialogueOrchestratorService->ClearAndCloseDialogue();
}

} // namespace Orvane::Client::MatchFlow
