/*
 * Holds the previews of activated special offers, highest priority first, until one of them can be
 * shown. An activation adds its preview, and then changes of the target, the tutorial steps, the
 * screen or the notification, like the exit from a location, lead to AskShowFromQueue. That method
 * checks for obstacles first, then goes through the entries in order and opens the first offer on
 * sale. One success empties the queue; otherwise the entries stay for the next event.
 */
#include "client/special_offers/activation_preview.h"

#include <limits>

#include "client/match_flow/location_exit_service.h"
#include "model/shop/shop_screen_states.h"
#include "model/tutorial/tutorial_utils.h"
#include "platform/base/collections/sort.h"

namespace Orvane::Client::Shop {

using Rules::NotificationType;

void ShopSpecialOfferActivationPreviewController::Init() {
    queue.clear();
    // Without the service the exchange is not reached and the flag stays false, so
    // OnLocationExitService can register once the service arrives. With it, the raised flag keeps
    // that handler from registering a second time.
    if (locationExitService && !std::exchange(registeredForExit, true)) {
        locationExitService->RegisterOperation(Ref<Model::ILocationExitOperation>(this));
    }
}

void ShopSpecialOfferActivationPreviewController::OnLocationExitService(const MatchFlow::LocationExitService& service) {
    if (!std::exchange(registeredForExit, true)) {
        // The handler receives the service as const, but registering an operation changes it,
        // hence the cast.
        const_cast<MatchFlow::LocationExitService&>(service).RegisterOperation(
            Ref<Model::ILocationExitOperation>(this));
    }
}

// Counts only a window that is open or already in the queue of screens; entries that wait in this
// controller's own queue do not interrupt.
bool ShopSpecialOfferActivationPreviewController::Interrupt() const {
    return notificationState->ActiveNotification == NotificationType::ShopOffer ||
           Model::UIStateQueueUtils::IsInQueue(*uiStateQueue, NotificationType::ShopOffer);
}

void ShopSpecialOfferActivationPreviewController::OnSpecialOfferActivated(
    const Model::ShopSpecialOfferActivated& activated) {
    const Rules::SpecialOfferActivationPreviewEntry* entry = previewRegistry->TryGet(activated.Id);
    if (!entry) {
        return;
    }
    // The queue holds pointers to the registry's entries, not copies, so those entries must stay
    // in place while they wait.
    queue.push_back(entry);
    // The stable sort keeps activations of equal priority in order of arrival: priorities 5, 8, 5
    // become 8, the first 5, the second 5.
    StableSortByDescending(queue,
                           [](const Rules::SpecialOfferActivationPreviewEntry* queued) { return queued->Priority; });
    AskShowFromQueue();
}

void ShopSpecialOfferActivationPreviewController::OnAttackTargetChanged(
    const StateChanged<Battle::PlayerAttackTargetState>&) {
    AskShowFromQueue();
}

// A step of the tutorial ends, or the screen or window that it waited for goes: on the map nothing else would ask again
// until the player left.
void ShopSpecialOfferActivationPreviewController::OnTutorialStepsChanged(
    const StateChanged<Model::ActiveTutorialStepsState>&) {
    AskShowFromQueue();
}

void ShopSpecialOfferActivationPreviewController::OnScreenChanged(const StateChanged<Model::ScreenState>&) {
    AskShowFromQueue();
}

void ShopSpecialOfferActivationPreviewController::OnNotificationChanged(const StateChanged<Model::NotificationState>&) {
    AskShowFromQueue();
}

void ShopSpecialOfferActivationPreviewController::AskShowFromQueue() {
    if (queue.empty() || !CanShowOffer()) {
        return;
    }
    for (const Rules::SpecialOfferActivationPreviewEntry* entry : queue) {
        if (TryShowOffer(*entry)) {
            // The entries behind the one shown are dropped with it, so several waiting activations
            // open one window and not a series.
            queue.clear();
            return;
        }
    }
}

// The target of the last battle outlives it in its state, so on the map the player has none whatever that says.
bool ShopSpecialOfferActivationPreviewController::CanShowOffer() const {
    const bool hasTarget = !globalMapIsActive && attackTarget->AttackTargetId != Relay::NetworkObjectId::Empty;
    return !hasTarget && !IsAnyTutorialsShown();
}

bool ShopSpecialOfferActivationPreviewController::IsAnyTutorialsShown() const {
    for (const Model::ActiveStep& step : activeTutorialSteps->ActiveSteps) {
        // An active step counts only if it suits the present screen and notification, which is why
        // a change of either asks the queue again.
        if (Model::TutorialUtils::IsScreenStateSuitable(tutorialSteps->TryGet(step.Id), screenState->ActiveScreen,
                                                        notificationState->ActiveNotification)) {
            return true;
        }
    }
    return false;
}

bool ShopSpecialOfferActivationPreviewController::TryShowOffer(const Rules::SpecialOfferActivationPreviewEntry& entry) {
    const DateTime now = timeProvider->Current();
    for (const Core::ShopOfferConfigId offer : entry.OfferIds) {
        const Rules::ShopOfferAvailabilityEntry* rules = offerRules->TryGet(offer);
        // An offer without an entry in offerRules counts as on sale. If the rules refuse the first
        // offer and the second has none, the second is shown.
        if (rules && !availabilityService->IsAvailable(rules->Rules, now)) {
            continue;
        }
        ShowOffer(offer);
        return true;
    }
    return false;
}

void ShopSpecialOfferActivationPreviewController::ShowOffer(Core::ShopOfferConfigId offer) {
    // The selection goes ahead of the queue entry in the same dispatch, so the offer is chosen
    // before its window is asked for. The priority is the largest int, which no other entry can
    // exceed.
    store->Dispatch(
        Model::ShopNotificationSelectedPackChangedEvent{.SelectedId = offer,
                                                        .OpeningSource =
                                                            Model::ShopNotificationSource::SpecialOfferActivation,
                                                        .DisableBackgroundCloseButton = true},
        Model::UIStateAddedToQueueEvent{.Notification = NotificationType::ShopOffer,
                                        .Priority = std::numeric_limits<int>::max()});
}

} // namespace Orvane::Client::Shop
