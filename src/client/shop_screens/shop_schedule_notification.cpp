/*
 * Queues an announcement of scheduled offers and runs the popup that shows it. The controller's
 * Init dispatches the queue event, and the popup derives IsActive from the notification state in
 * the store. OnStateChanges starts the countdown and OnRender applies the visibility. Both ways
 * out of the popup go through Back, and Show first opens the shop at the section FindTargetSection
 * picks.
 */
#include "client/shop_screens/shop_schedule_notification.h"

#include <limits>

#include "client/shop_purchase/shop_screen_utils.h"
#include "model/screens/ui_state_queue_state.h"
#include "platform/base/collections/sort.h"
#include "ui/notifications/notification_root.h"

namespace Orvane::Client::ShopScreens {

using Rules::NotificationType;

void ShopScheduledOffersNotificationRootUIComponent::OnCreate() {
    showButton->OnClick.Subscribe(this, &ShopScheduledOffersNotificationRootUIComponent::Show);
    closeButton->OnClick.Subscribe(this, &ShopScheduledOffersNotificationRootUIComponent::Back);
    closeBackgroundButton->OnClick.Subscribe(this, &ShopScheduledOffersNotificationRootUIComponent::Back);
    if (!internalState.IsActive) {
        viewToggler->ForceSetVisible(false);
    }
}

void ShopScheduledOffersNotificationRootUIComponent::OnStateChanges() {
    const bool wasActive = internalState.IsActive;
    UpdateInternalState()->IsActive = UI::NotificationRoot::Follow(this, currentState.NotificationState,
                                                                   NotificationType::ShopScheduledOffers, *store);
    // The end time is read only on the step from inactive to active, so a schedule that changes
    // while the popup is open does not move the countdown.
    if (internalState.IsActive && !wasActive) {
        const auto timer = UpdateComponent(timerUIComponent);
        timer->IsActive = true;
        timer->EndTime = shopScheduleService->GetFurthestEndTime();
        timer->TimeProvider = timeProvider;
        timer->LocalizationProvider = localizationProvider;
    }
}

void ShopScheduledOffersNotificationRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
}

void ShopScheduledOffersNotificationRootUIComponent::Back() {
    // IsActive is left alone here; it follows from the store's notification state in
    // OnStateChanges.
    UI::NotificationRoot::Show(*store, NotificationType::None);
}

void ShopScheduledOffersNotificationRootUIComponent::Show() {
    ShopScreenUtils::OpenShop(
        *store, FindTargetSection(*availableShopOffersService, *shopScheduleService, *shopSectionsRegistry));
    // Runs even when no section was found, so the popup closes in either case.
    Back();
}

std::optional<Core::ConfigId>
ShopScheduledOffersNotificationRootUIComponent::FindTargetSection(const Model::IAvailableShopOffersService& offers,
                                                                  const Model::IShopScheduleService& schedule,
                                                                  const Rules::ShopSectionsRegistry& sections) {
    const OrderedSet<Core::ShopOfferConfigId> available = offers.GetAvailableOffers();
    std::vector<std::pair<Core::ConfigId, const Rules::ShopSectionEntry*>> ordered;
    for (const auto& [id, section] : sections) {
        ordered.emplace_back(id, &section);
    }
    // Sections with equal OrderIndex keep the registry's order. With indices 20, 10, 10 the second
    // entry is searched first, then the third, then the first.
    StableSortBy(ordered, [](const auto& row) { return row.second->OrderIndex; });
    for (const auto& [id, section] : ordered) {
        for (const Core::ShopOfferConfigId offer : section->Offers) {
            // Being on sale is not enough: an offer without a tie to a schedule is passed over,
            // even in the first section.
            if (available.Contains(offer) && schedule.IsScheduleTargetOrHierarchyParent(offer)) {
                return id;
            }
        }
    }
    return std::nullopt;
}

void ShopScheduleShowController::Init() {
    if (isShown || !shopScheduleService->HasActiveScheduledOffers() || !IsTutorialCompleted() ||
        !IsSuitableLocation()) {
        return;
    }
    // Set only once every check has passed, so an Init in an unsuitable scene leaves a later one
    // free to try. The flag is static and shared by all controllers.
    isShown = true;
    store->Dispatch(Model::UIStateAddedToQueueEvent{.Notification = NotificationType::ShopScheduledOffers,
                                                    .Priority = std::numeric_limits<int>::min()});
}

bool ShopScheduleShowController::IsTutorialCompleted() const {
    // The global map asks for both its own tutorial and the completed flag; elsewhere the flag
    // alone decides.
    if (playerLocationState->IsGlobalMapActive &&
        !tutorialState->ViewedTutorials.Contains(std::string(GlobalMapTutorial))) {
        return false;
    }
    return tutorialState->IsTutorialCompleted;
}

bool ShopScheduleShowController::IsSuitableLocation() const {
    if (playerLocationState->IsGlobalMapActive) {
        return true;
    }
    const Rules::LocationEntry* location = locationRegistry->TryGet(playerLocationState->CurrentLocationId);
    // An id the registry does not know gives null and counts as unsuitable.
    return location && !Rules::IsBattle(*location);
}

} // namespace Orvane::Client::ShopScreens
