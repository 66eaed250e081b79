/*
 * Carries a turn of the wheel from the ad to the reward. A finished ad leads to a request to the
 * service, the reply is kept in `result`, and the next state pass gives its first reward to the
 * strip as the element to stop at. `result` is the state these steps share: GetRewardsAsync fills
 * it, and OnCompleted empties it while handing the rewards to the store, so one reply is handed
 * over at most once. OnStateChanges also resets it whenever the wheel opens or closes.
 */
#include "client/wheel_of_fortune/wheel_of_fortune_screen.h"

#include "client/common/common_buttons.h"
#include "client/common/utilities.h"
#include "client/item_widgets/item_preview_registries.h"
#include "client/tooltips/info_tooltip_notification_utils.h"
#include "client/wheel_of_fortune/wheel_of_fortune_preview.h"
#include "configuration/localization/localization_provider.h"
#include "core/time/time_provider_interface.h"
#include "model/ads/ads_provider_interface.h"
#include "model/items/item_received_state.h"
#include "model/quests/items_collected_event.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/canvas/button.h"
#include "rules/shop/config/loot_box_registries.h"
#include "services/wheel_of_fortune/wheel_of_fortune_services.h"
#include "ui/notifications/loading_notification.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::WheelOfFortune {

using Rules::NotificationType;

// The callbacks are set once through InitState; OnStateChanges later fills in the other fields of
// the same child states and leaves the callbacks alone.
void WheelOfFortuneNotificationRootUIComponent::OnCreate() {
    closeButton->OnClick.Subscribe(this, &WheelOfFortuneNotificationRootUIComponent::Back);
    backgroundButton->OnClick.Subscribe(this, &WheelOfFortuneNotificationRootUIComponent::Back);
    Common::AdsButtonCurrentState& ad = showAddButton->InitState();
    ad.IsActive = true;
    ad.OnClick = {this, &WheelOfFortuneNotificationRootUIComponent::OnShowAdClick};
    WheelOfFortuneAnimatorCurrentState& strip = animator->InitState();
    strip.OnClick = {this, &WheelOfFortuneNotificationRootUIComponent::OnShowItemInfo};
    strip.OnCompleted = {this, &WheelOfFortuneNotificationRootUIComponent::OnCompleted};
    previewComponent->InitState().OnItemClick = {this, &WheelOfFortuneNotificationRootUIComponent::OnShowItemInfo};
}

void WheelOfFortuneNotificationRootUIComponent::OnDefined() {
    adsSettingsVisualEntry = adsSettingsVisualRegistry->GetSingleton();
}

// Each opening starts with the idle strip and allows one turn; the ads service readies the ad while the wheel is open.
void WheelOfFortuneNotificationRootUIComponent::OnStateChanges() {
    const bool active = currentState.NotificationState->ActiveNotification == NotificationType::WheelOfFortune;
    // Runs on the change between open and closed only. Other state changes while the wheel is open
    // must get past this block untouched, or they would discard a result whose strip is still
    // running and rebuild the list for nothing.
    if (active != internalState.IsActive) {
        Model::BackTraceTargetExtension::SetBackTraceTargetActive(Handle<Model::IBackTraceTarget>(this), active,
                                                                  *store);
        UpdateInternalState()->IsActive = active;
        result.reset();
        RebuildFillElements();
        adsProviderService->AdWatchingRequest(adConfigId, active);
    }
    // While the wheel is closed the children get no new values and keep the ones they last
    // received.
    if (!active) {
        return;
    }
    const ItemWidgets::ItemPreviewCurrentState previews = itemPreviewRegistries->Preview();
    {
        const auto ad = UI::UpdateComponent(showAddButton);
        ad->AdConfigId = adConfigId;
        ad->AdsProviderService = adsProviderService;
        ad->AdsState = currentState.AdsState;
        ad->AdsRuntimeState = currentState.AdsRuntimeState;
        ad->LocalizationProvider = localizationProvider;
        ad->TimeProvider = Handle<Core::ITimeProvider>(timeProvider);
        ad->AdsConfigVisualRegistry = adsConfigVisualRegistry;
    }
    {
        const auto strip = UI::UpdateComponent(animator);
        strip->FillElements = fillElements;
        // The strip can stop at one element only, so it gets the first reward: with two rewards it
        // stops at the first, and OnCompleted still hands over both. Without a result, or with an
        // empty reward list, there is no element to stop at.
        strip->EndElement = result && !result->Rewards.empty() ? std::optional(result->Rewards.front()) : std::nullopt;
        strip->Previews = previews;
    }
    {
        const auto preview = UI::UpdateComponent(previewComponent);
        preview->LootBoxId = currentState.WheelOfFortuneUIState->Target;
        preview->FillElements = fillElements;
        preview->Previews = previews;
    }
}

// Every item of every category of the target, in the order of the configuration. An unknown target fills nothing.
void WheelOfFortuneNotificationRootUIComponent::RebuildFillElements() {
    // Nothing is merged: categories of three and two items give a list of five, and an item named
    // in both appears twice.
    State::ItemList items;
    if (const Rules::LootBoxEntry* box = lootBoxRegistry->TryGet(currentState.WheelOfFortuneUIState->Target)) {
        for (const Rules::LootBoxCategory& category : box->LootCategory) {
            items.insert(items.end(), category.Items.begin(), category.Items.end());
        }
    }
    // The strip and the preview are both given this one shared list.
    fillElements = UI::SharedList<State::Item>(std::move(items));
}

void WheelOfFortuneNotificationRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
}

// Every tap counts as the last one, so that taps close together are one however long they go on.
void WheelOfFortuneNotificationRootUIComponent::OnShowAdClick() {
    const int frame = Clock::FrameCount();
    // With taps at frames 100, 106 and 112 only the first goes through: 106 - 100 and 112 - 106
    // are both 6, below the limit of 10. Measured from the accepted tap, the third would pass, as
    // 112 - 100 is 12. That is why the time is stored before the early return.
    const bool isDouble = frame - lastClickTime < DoubleClickFrames;
    lastClickTime = frame;
    if (isDouble) {
        return;
    }
    // Showing the ad earns nothing by itself; the reward is requested only from the success
    // callback.
    Common::AdsUtils::ShowAd(*store, *currentState.AdsRuntimeState, adConfigId,
                             {this, &WheelOfFortuneNotificationRootUIComponent::OnAdSuccess}, *adsProviderService,
                             adsSettingsVisualEntry, localizationProvider);
}

void WheelOfFortuneNotificationRootUIComponent::OnAdSuccess() {
    GetRewardsAsync();
}

Task<> WheelOfFortuneNotificationRootUIComponent::GetRewardsAsync() {
    // Lives in the coroutine's frame, so it spans the wait below and ends on both ways out, after
    // an error as well as after a success.
    UI::LoadingNotificationScope loading(store);
    const Rules::LootBoxOpenResult spin = co_await wheelOfFortuneService->GetRewardsAsync(
        currentState.WheelOfFortuneUIState->Target, wheelOfFortuneStorageLabelId.Value,
        wheelOfFortuneStorageIcon.AssetGuid());
    // On an error only a hint is shown. `result` is left as it was, so this reply gives the strip
    // nothing to run to.
    if (spin.Error != Rules::LootBoxOpenError::None) {
        Tooltips::InfoTooltipNotificationUtils::ShowHint(
            *store, localizationProvider->GetLocalizedString(somethingWentWrongMessageId));
        co_return;
    }
    result = spin;
    // `result` is a plain member and not part of the current or internal state, so assigning it
    // announces nothing. This call brings on the pass that gives the strip its end element.
    HandleStateChange();
}

// Also when the wheel was closed during its run: the reward is still shown.
void WheelOfFortuneNotificationRootUIComponent::OnCompleted() {
    // Reached without a result when the player closes a wheel that has not been turned, or when
    // the result has already been handed over.
    if (!result) {
        return;
    }
    // The result is taken out before anything is sent, so a call that comes back here during the
    // events finds nothing to hand over again. The reset is needed as well: an optional that was
    // moved from still counts as filled.
    const Rules::LootBoxOpenResult done = std::move(*result);
    result.reset();
    Send<StaticGroup>(Model::ItemsCollectedEvent{.Items = done.Rewards});
    // The message stays empty when everything fitted in the inventory; otherwise it tells the
    // player that items went to the storage.
    const std::string message =
        done.HasFitInInventory ? std::string() : localizationProvider->GetLocalizedString(itemsSentToStorageMessageId);
    // The items and the message are dispatched before the popup is made active, so that it does
    // not open on the contents of an earlier reward.
    store->Dispatch(Model::ItemReceivedChangedEvent{.Items = done.Rewards, .Message = message});
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::ItemReceived});
}

// The order of the two calls matters: OnCompleted may make ItemReceived the active notification,
// and a None dispatched after it would take that popup away again.
void WheelOfFortuneNotificationRootUIComponent::Back() {
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::None});
    OnCompleted();
}

void WheelOfFortuneNotificationRootUIComponent::OnShowItemInfo(const UI::IInfoTooltipTarget& target) {
    UI::IntoTooltipUtils::ShowItemInfo(*store, &target);
}

} // namespace Orvane::Client::WheelOfFortune
