/*
 * Fills the row of daily rewards and the footer under it from the state that the window passes
 * down. The container turns two indices into a state for each day and updates one view per
 * configured pack; each view then looks up its own pack and paints itself. The footer switches
 * between the collect button and a blocked one with a timer. Click handlers are set once in
 * OnCreate and read currentState when the click comes, so they use whatever callback the state
 * holds by then.
 */
#include "client/enter_rewards/enter_reward_widgets.h"

#include "client/item_widgets/item_preview.h"
#include "client/item_widgets/item_preview_registries.h"
#include "configuration/localization/localization_provider.h"
#include "platform/base/collections/list.h"
#include "platform/base/text/format.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "rules/goods_packs/goods_pack_provider.h"

namespace Orvane::Client::EnterRewards {

void EnterRewardUIComponent::OnCreate() {
    rewardView->InitState().OnClick = {
        this, [this](const GoodsPacks::GoodsPackElementUIComponent& view) { currentState.OnClick(view); }};
}

// Only the first thing of the pack is shown; a pack with nothing of the widget's kinds shows no element.
void EnterRewardUIComponent::OnStateChanges() {
    const EnterRewardsWidgets& widgets = *currentState.Widgets;
    const std::vector<Rules::GoodsPackElement> elements =
        widgets.GoodsPackProvider->GetGoodsPackElements(currentState.GoodsPackId, {.Mask = elementType});
    // Set both ways, because a view hidden for one pack must show again when its state brings a
    // pack that has something to show.
    rewardView->Owner().SetActive(!elements.empty());
    if (elements.empty()) {
        return;
    }
    const Rules::GoodsPackElement& first = elements.front();
    UpdateComponent(rewardView, {.Element = first, .Snapshots = currentState.Snapshots, .Context = widgets.GoodsPacks});
    // The registries supply the common part of the preview; only the item is filled in here, and
    // all the details components get the same copy.
    ItemWidgets::ItemPreviewCurrentState preview = widgets.ItemPreviewRegistries->Preview();
    preview.Item = first.Item;
    for (const Handle<ItemWidgets::BaseItemPreviewDetailsUIComponent>& details : detailsComponents) {
        UpdateComponent(details, preview);
    }
}

void EnterRewardUIComponent::OnRender() {
    const EnterRewardsWidgets& widgets = *currentState.Widgets;
    const bool collected = currentState.RewardState == EnterRewardState::Collected;
    nameText->SetText(widgets.GoodsPackProvider->GetGoodsPackNameByFirstItem(currentState.GoodsPackId));
    dayText->SetText(
        FormatText(widgets.LocalizationProvider->GetLocalizedString(dayMaskLocalization), currentState.Day));
    dayText->SetColor(DayColor());
    contentGroup->SetAlpha(collected ? 0.5f : 1.0f);
    collectedIndicator->SetActive(collected);
    // The border knows two colours only: a collected day gets notCollectedColor here, while its
    // day text gets collectedColor from DayColor.
    border->SetColor(currentState.RewardState == EnterRewardState::ReadyToCollect ? readyToCollect : notCollectedColor);
}

Color EnterRewardUIComponent::DayColor() const {
    switch (currentState.RewardState) {
    case EnterRewardState::Collected:
        return collectedColor;
    case EnterRewardState::ReadyToCollect:
        return readyToCollect;
    case EnterRewardState::NotCollected:
        return notCollectedColor;
    }
    // Reached only by a value outside the three enumerators; the switch returns for each of them.
    return Colors::White;
}

void EnterRewardsContainerUIComponent::OnStateChanges() {
    // The entry is null until the window has filled the state, and the row is then left as it is.
    if (!currentState.EnterRewardsEntry) {
        return;
    }
    const std::vector<Core::GoodsPackConfigId>& rewards = currentState.EnterRewardsEntry->Rewards;
    // Must come before the loop, which takes its bound from views but uses the same index on
    // rewards without a check, so there must be no more views than rewards.
    GetOrCreateItemViews(CountOf(rewards));
    for (int index = 0; index < views.Count(); ++index) {
        EnterRewardState state = EnterRewardState::NotCollected;
        // With CollectedRewardIndex 2 and CollectibleRewardIndex 3, indices 0 to 2 are Collected,
        // 3 is ReadyToCollect and the rest NotCollected. With both at -1 every day is
        // NotCollected. Collected is tested first, so it wins if both conditions hold.
        if (index <= currentState.CollectedRewardIndex) {
            state = EnterRewardState::Collected;
        } else if (index == currentState.CollectibleRewardIndex) {
            state = EnterRewardState::ReadyToCollect;
        }
        UpdateComponent(views[index], {.Day = index + 1,
                                       .GoodsPackId = rewards[static_cast<std::size_t>(index)],
                                       .RewardState = state,
                                       .Locale = currentState.Locale,
                                       .OnClick = currentState.OnClick,
                                       .Snapshots = currentState.Snapshots,
                                       .Widgets = currentState.Widgets});
    }
}

void EnterRewardsFooterUIComponent::OnCreate() {
    collectButton->OnClick.Subscribe(this, [this] { currentState.OnCollect(); });
    blockedButton->OnClick.Subscribe(this, &EnterRewardsFooterUIComponent::OnBlockedClick);
}

void EnterRewardsFooterUIComponent::OnStateChanges() {
    {
        // The inner block ends the life of this accessor before the timer is updated below.
        const auto messages = UpdateInternalState();
        messages->NotReadyMessage = currentState.LocalizationProvider->GetLocalizedString(notReadyToCollectMessageId);
        messages->AllCollectedMessage = currentState.LocalizationProvider->GetLocalizedString(allCollectedMessageId);
    }
    // The timer is active exactly while nothing can be collected, and counts to the day start that
    // the time provider gives at this moment.
    UpdateComponent(timerUIComponent, {.IsActive = !currentState.CanCollect,
                                       .TimeProvider = currentState.TimeProvider,
                                       .EndTime = currentState.TimeProvider->NextDayStart(),
                                       .Revision = currentState.PlayerTimeState.Revision,
                                       .LocalizationProvider = currentState.LocalizationProvider});
}

// Once the week is over the timer and the ready mark keep what they showed, under the collected root.
void EnterRewardsFooterUIComponent::OnRender() {
    collectedRoot->SetActive(currentState.AllCollected);
    activeRoot->SetActive(!currentState.AllCollected);
    // The blocked button takes the collect button's place, so that the two never show at once.
    collectButton->SetInteractable(currentState.CanCollect);
    collectButton->Owner().SetActive(currentState.CanCollect);
    blockedButton->Owner().SetActive(!currentState.CanCollect);
    if (!currentState.AllCollected) {
        timerRoot->SetActive(!currentState.CanCollect);
        rewardReadyRoot->SetActive(currentState.CanCollect);
    }
}

// AllCollected is read at the click and picks between two texts that the last OnStateChanges
// resolved.
void EnterRewardsFooterUIComponent::OnBlockedClick() {
    currentState.OnMessage(currentState.AllCollected ? internalState.AllCollectedMessage
                                                     : internalState.NotReadyMessage);
}

} // namespace Orvane::Client::EnterRewards
