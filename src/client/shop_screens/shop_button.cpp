/*
 * Drives the shop button, with its hot sale mark and its countdown. OnStateChanges looks up the
 * end of a running schedule, keeps it in the internal state and feeds the timer, and OnRender
 * shows mark and timer only while there is such an end. A click goes to the action supplied by the
 * owner.
 */
#include "client/shop_screens/shop_button.h"

#include "client/shop_screens/shop_root.h"
#include "platform/scene/scene_object.h"
#include "ui/text/timer_ui_component.h"

namespace Orvane::Client::ShopScreens {

void ShopButtonUIComponent::OnCreate() {
    button->OnClick.Subscribe(this, [this] { currentState.OnClick(); });
}

std::optional<DateTime> ShopButtonUIComponent::TryGetEndTime() const {
    if (!currentState.AvailableOffersService || !currentState.ScheduleService) {
        return std::nullopt;
    }
    // The first offer with a schedule wins, not the one ending soonest: with ends at 18:00 and
    // then 12:00 the result is 18:00.
    for (const Core::ShopOfferConfigId offer : currentState.AvailableOffersService->GetAvailableOffers()) {
        if (const auto schedule =
                currentState.ScheduleService->TryGetActiveScheduleTimeByShopOfferOrHierarchyParent(offer)) {
            return schedule->EndTime;
        }
    }
    return std::nullopt;
}

void ShopButtonUIComponent::OnStateChanges() {
    const std::optional<DateTime> end = TryGetEndTime();
    if (end != internalState.EndTime) {
        UpdateInternalState()->EndTime = end;
    }
    // Schedules start and end by the clock without any state event, so the button asks to be
    // updated at the next such moment.
    if (currentState.ScheduleService && currentState.TimeProvider) {
        ScheduleUpdate(
            SecondsUntil(currentState.ScheduleService->GetNextUpdateTime(), currentState.TimeProvider->Current()));
    }
    // Without an end the timer keeps its old values, and OnRender hides its root.
    if (end && timerRoot && timer) {
        const auto edit = UpdateComponent(timer);
        edit->IsActive = true;
        edit->TimeProvider = currentState.TimeProvider;
        edit->EndTime = *end;
        edit->LocalizationProvider = currentState.LocalizationProvider;
    }
}

void ShopButtonUIComponent::OnRender() {
    const bool hot = internalState.EndTime.has_value();
    if (offersMark) {
        offersMark->SetActive(hot);
    }
    if (timerRoot) {
        timerRoot->SetActive(hot);
    }
}

} // namespace Orvane::Client::ShopScreens
