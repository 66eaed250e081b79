/*
 * Shows the items of a lootbox opening one at a time, then all of them on a final screen. When the
 * notification becomes active, the items are sorted by rarity and turned into a queue of pages,
 * each with the timelines that play it. A tap on closeButton calls Back, which moves on to the
 * next page, the final screen or the close; a long press skips ahead to a legendary page.
 * isReadyToChange holds these steps apart: Back clears it when a step starts, and it is set again
 * when a timeline stops or is skipped.
 */
#include "client/lootboxes/lootbox_result.h"

#include "battle/render/sound/ui_sound_controllers.h"
#include "client/item_widgets/item_preview.h"
#include "client/lootboxes/lootbox_utils.h"
#include "configuration/localization/localization_provider.h"
#include "core/store/store.h"
#include "core/time/time_provider_interface.h"
#include "model/popups/popup_state.h"
#include "platform/animation/timeline_player.h"
#include "platform/base/collections/sort.h"
#include "platform/base/text/format.h"
#include "platform/canvas/button.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "ui/buttons/pressed_button.h"
#include "ui/images/content_image.h"
#include "ui/progress/cooldown_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Lootboxes {

using Rules::NotificationType;

namespace {

// Item rarities are kept as plain 16-bit numbers, so the enum values are converted once for the
// comparisons below.
constexpr std::uint16_t Legendary = static_cast<std::uint16_t>(Core::RarityType::Legendary);
constexpr std::uint16_t Epic = static_cast<std::uint16_t>(Core::RarityType::Epic);

void ShowItem(const Handle<ItemWidgets::ItemPreviewUIComponent>& preview, const LootBoxResultItemCurrentState& state) {
    if (!preview || !state.Context) {
        return;
    }
    ItemWidgets::ItemPreviewCurrentState shown = state.Context->Previews();
    shown.Item = state.Item;
    UpdateComponent(preview, shown);
}

} // namespace

void LootBoxResultBigItemUIComponent::OnStateChanges() {
    ShowItem(itemPreviewUIComponent, currentState);
}

void LootBoxResultBigItemUIComponent::OnRender() {
    // An id of 0 means that no item is set, so there is no name to look up.
    if (!currentState.Context || currentState.Item.Id.Value == 0) {
        return;
    }
    const LootBoxContext& context = *currentState.Context;
    caption = context.LocalizationProvider->GetLocalizedString(
        context.ItemVisualRegistry->Get(currentState.Item.Id).GetByRank(currentState.Item.Rank).NameStringId);
    // A count of 3 adds " x3"; a single item shows its name alone.
    if (currentState.Item.Count > 1) {
        caption += FormatText(" x{0}", currentState.Item.Count);
    }
    for (const Handle<Canvas::Text>& name : itemNames) {
        name->SetText(caption);
    }
}

void LootBoxResultItemUIComponent::OnStateChanges() {
    ShowItem(itemPreviewUIComponent, currentState);
}

void LootBoxResultItemUIComponent::OnRender() {
    if (!currentState.Context) {
        return;
    }
    // The look follows the rarity that GetLootBoxItemRarity returns, the same one that orders the
    // pages, not the raw field.
    const int rarity = LootBoxUtils::GetLootBoxItemRarity(currentState.Item.Rarity);
    const Rules::RarityVisualEntry& visual =
        currentState.Context->RarityProvider->GetVisualByTypeOrDefault(static_cast<Core::RarityType>(rarity));
    if (background) {
        background->SetReference(visual.LootBoxResultBackground);
    }
    for (const Handle<Canvas::Graphic>& graphic : rarityElements) {
        graphic->SetColor(visual.GlowColor);
    }
    if (legendaryGlowRoot) {
        legendaryGlowRoot->SetActive(rarity == Legendary);
    }
}

void LootBoxResultItemsContainerUIComponent::OnStateChanges() {
    GetOrCreateItemViews(currentState.Items.Count());
    for (int index = 0; index < views.Count(); ++index) {
        UpdateComponent(
            views[index],
            {.Item = currentState.Items[index], .OnClick = currentState.OnItemClick, .Context = currentState.Context});
    }
}

void LootBoxResultNotificationRootUIComponent::OnCreate() {
    if (!internalState.IsActive) {
        viewToggler->ForceSetVisible(false);
    }
    // The signal marks the moment when the item on show is swapped; pages with SkipItemChange set
    // depend on it.
    if (signalReceiver) {
        signalReceiver->On(changeItemSignal).Subscribe(this, &LootBoxResultNotificationRootUIComponent::ChangeItem);
    }
    closeButton->OnLongTap.Subscribe(this, &LootBoxResultNotificationRootUIComponent::OnLongTapPress);
    closeButton->PointerDown.Subscribe(this, [this](Canvas::PointerEvent&) { OnPointerDown(); });
    closeButton->PointerUp.Subscribe(this, [this](Canvas::PointerEvent&) { OnPointerUp(); });
    const LootBoxResultClick onItem{this, &LootBoxResultNotificationRootUIComponent::OnItemClick};
    receivedElement->InitState().OnClick = onItem;
    itemReceivedContainer->InitState().OnItemClick = onItem;
    coreInitialTimeline->Stopped.Subscribe(this, [this] {
        isReadyToChange = true;
        // A finished page is cleared, so that a late signal can't show it again and a long press
        // has no animation left to finish.
        currentPage.reset();
        UpdateSkipCooldown(0, 0);
    });
    coreChangeItemTimeline->Stopped.Subscribe(this, [this] {
        isReadyToChange = true;
        currentPage.reset();
    });
    finalTimeline->Stopped.Subscribe(this, [this] { isReadyToChange = true; });
}

void LootBoxResultNotificationRootUIComponent::OnStateChanges() {
    const bool isActive = currentState.NotificationState &&
                          currentState.NotificationState->ActiveNotification == NotificationType::LootBoxResult;
    // Only a switch between active and inactive goes further, so items that change while the
    // notification is open aren't picked up.
    if (isActive == internalState.IsActive) {
        return;
    }
    Model::BackTraceTargetExtension::TrySetBackTraceTargetActive(this, isActive, *store);
    UpdateInternalState()->IsActive = isActive;
    if (!isActive) {
        return;
    }
    UpdatePreviewPages();
    if (items.empty()) {
        // An opening that gave nothing has nothing to show.
        UpdateInternalState()->IsActive = false;
        // The back target was switched on before the items were known, so it is switched off again
        // here.
        Model::BackTraceTargetExtension::TrySetBackTraceTargetActive(this, false, *store);
        store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::None});
        return;
    }
    // The final screen's grid is filled before the first page plays, with every item, including
    // those that a skip will pass over.
    UpdateComponent(itemReceivedContainer, {.Items = UI::SharedList<State::Item>(items), .Context = context});
    ResetRarityTimelines();
    // While the object is inactive or disabled nothing plays; OnEnabled then starts the first
    // page.
    if (Owner().IsActiveInHierarchy() && IsEnabled()) {
        PlayerNextPage();
    }
}

// Being enabled again in the middle of an opening moves to the next page, or replays the current
// one if the queue is empty.
void LootBoxResultNotificationRootUIComponent::OnEnabled() {
    if (internalState.IsActive) {
        PlayerNextPage();
    }
}

void LootBoxResultNotificationRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
}

const Handle<Animation::TimelinePlayer>&
LootBoxResultNotificationRootUIComponent::GetInitialRarityDirector(std::uint16_t rarity) const {
    // A rarity that is neither legendary nor epic uses the rare timeline.
    return rarity == Legendary ? additionalInitialLegendaryTimeline
           : rarity == Epic    ? additionalInitialEpicTimeline
                               : additionalInitialRareTimeline;
}

const Handle<Animation::TimelinePlayer>&
LootBoxResultNotificationRootUIComponent::GetTransitionRarityDirector(std::uint16_t rarity) const {
    // Pages run from low rarity to high, so a change is a step up; whatever isn't legendary takes
    // the epic transition.
    return rarity == Legendary ? additionalTransitionToLegendaryTimeline : additionalTransitionToEpicTimeline;
}

void LootBoxResultNotificationRootUIComponent::UpdatePreviewPages() {
    items =
        currentState.LootBoxUiNotificationState ? currentState.LootBoxUiNotificationState->Items : State::ItemList{};
    // The sort is stable, so items of equal rarity keep the order in which they came.
    StableSort(items, [](const State::Item& first, const State::Item& second) {
        return LootBoxUtils::GetLootBoxItemRarity(first.Rarity) < LootBoxUtils::GetLootBoxItemRarity(second.Rarity);
    });
    pages.clear();
    currentPage.reset();
    // For items sorted as Epic, Epic, Legendary, the first page plays the initial timeline with
    // the epic one and shows its item at once; the second plays only the change timeline and waits
    // for the signal; the third adds the transition to legendary and the change of rarity.
    for (int index = 0; index < CountOf(items); ++index) {
        const State::Item& item = items[index];
        if (index == 0) {
            pages.push_back({.CoreDirector = coreInitialTimeline,
                             .SkipItemChange = false,
                             .AdditionalDirectors = {GetInitialRarityDirector(item.Rarity)},
                             .Item = item});
            continue;
        }
        PreviewElement page{.CoreDirector = coreChangeItemTimeline, .SkipItemChange = true, .Item = item};
        if (LootBoxUtils::GetLootBoxItemRarity(item.Rarity) !=
            LootBoxUtils::GetLootBoxItemRarity(items[index - 1].Rarity)) {
            page.AdditionalDirectors = {GetTransitionRarityDirector(item.Rarity), additionalChangeRarityTimeline};
        }
        pages.push_back(std::move(page));
    }
    // A single item has already been seen on its own page, so Back closes straight after it.
    isReadyToShowFinalScreen = CountOf(items) > 1;
    // The items are in rising order, so a legendary first item means there is nothing lower to
    // skip past.
    isSkipAvailable = !items.empty() && items.front().Rarity < Legendary;
    isReadyToChange = false;
}

// With two items the first page starts by itself, one tap brings the second, another the final
// screen and a third closes; with one item the first tap closes. Taps that come before the step is
// ready are ignored.
void LootBoxResultNotificationRootUIComponent::Back() {
    if (!isReadyToChange) {
        return;
    }
    isReadyToChange = false;
    if (!pages.empty()) {
        PlayerNextPage();
        return;
    }
    if (isReadyToShowFinalScreen) {
        ShowFinalScreen();
        return;
    }
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::None});
    const Model::LootBoxUiNotificationState* opened = currentState.LootBoxUiNotificationState.State.Get();
    if (opened && !opened->Message.empty()) {
        store->Dispatch(Model::PopupMessageAddedEvent{
            .Message = {.Position = Model::MessagePopupPosition::Default, .Message = opened->Message}});
    }
}

void LootBoxResultNotificationRootUIComponent::ShowFinalScreen() {
    currentPage.reset();
    // Cleared so that the next Back closes the notification instead of playing this screen again.
    isReadyToShowFinalScreen = false;
    isSkipAvailable = false;
    finalTimeline->Stop();
    finalTimeline->Play();
    UpdateSkipCooldown(0, 0);
}

void LootBoxResultNotificationRootUIComponent::PlayerNextPage() {
    if (!pages.empty()) {
        currentPage = std::move(pages.front());
        pages.pop_front();
    }
    PlayCurrentPage();
    UpdateSkipCooldown(0, 0);
}

void LootBoxResultNotificationRootUIComponent::PlayCurrentPage() {
    if (!currentPage) {
        return;
    }
    // Copied, because the Stopped handlers reset currentPage; a reference to it could dangle while
    // the loop below stops and plays timelines.
    const PreviewElement page = *currentPage;
    page.CoreDirector->Play();
    if (CountOf(items) > 1) {
        Send<StaticGroup>(
            Battle::ChangeLootBoxItemSoundEvent::WithValue(static_cast<Core::RarityType>(page.Item.Rarity)));
    }
    for (const Handle<Animation::TimelinePlayer>& additional : page.AdditionalDirectors) {
        if (additional) {
            additional->Stop();
            additional->Play();
        }
    }
    // Otherwise the previous item stays in view until the signal calls ChangeItem.
    if (!page.SkipItemChange) {
        ChangeItem();
    }
}

void LootBoxResultNotificationRootUIComponent::ChangeItem() {
    if (currentPage) {
        UpdateComponent(receivedElement, {.Item = currentPage->Item, .Context = context});
    }
}

void LootBoxResultNotificationRootUIComponent::UpdateSkipCooldown(double start, double end) {
    // This can only turn the flag off, once the queue is empty and the last page is done;
    // UpdatePreviewPages alone can turn it on.
    isSkipAvailable = isSkipAvailable && (!pages.empty() || currentPage.has_value());
    if (skipLabelRoot) {
        skipLabelRoot->SetActive(isSkipAvailable);
    }
    if (!isSkipAvailable) {
        if (skipCooldownRoot) {
            skipCooldownRoot->SetActive(false);
        }
        return;
    }
    if (skipCooldownRoot) {
        skipCooldownRoot->SetActive(isSkipCooldownActive);
    }
    if (isSkipCooldownActive && skipCooldownUIComponent) {
        UpdateComponent(*skipCooldownUIComponent, {.CooldownState = {start, end},
                                                   .HideCooldownText = true,
                                                   .InvertProgressBar = true,
                                                   .TimeProvider = timeProvider.Get()});
    }
}

void LootBoxResultNotificationRootUIComponent::OnPointerDown() {
    const double now = timeProvider->CurrentBattleTime();
    isSkipCooldownActive = true;
    // At time 100 with a delay of 0.5 the cooldown runs from 100 to 100.5. It only draws the wait:
    // the skip itself comes from the button's long tap.
    UpdateSkipCooldown(now, now + skipAnimationDelay);
}

void LootBoxResultNotificationRootUIComponent::OnPointerUp() {
    isSkipCooldownActive = false;
    UpdateSkipCooldown(0, 0);
    // The release that ends a long press is no tap: without the flag it would call Back, which for
    // a single item would close the notification at once.
    if (!isSkipActivated) {
        Back();
    }
    isSkipActivated = false;
}

void LootBoxResultNotificationRootUIComponent::OnLongTapPress() {
    if (!isSkipAvailable) {
        return;
    }
    isSkipAvailable = false;
    isSkipActivated = true;
    // Lets the Back call in TrySelectLegendaryPage through even if a timeline was still playing.
    isReadyToChange = true;
    UpdateSkipCooldown(0, 0);
    if (currentPage) {
        SkipCurrentPageAnimation();
    }
    TrySelectLegendaryPage();
}

void LootBoxResultNotificationRootUIComponent::TrySelectLegendaryPage() {
    // With an epic playing and Epic, Legendary, Legendary queued, the queued epic is dropped, the
    // first legendary plays and the second waits for a tap.
    while (!pages.empty()) {
        currentPage = std::move(pages.front());
        pages.pop_front();
        if (currentPage->Item.Rarity >= Legendary) {
            isReadyToChange = false;
            // A page taken from the middle shows its own item at once: the signal that would change it may have passed.
            currentPage->SkipItemChange = false;
            PlayCurrentPage();
            return;
        }
    }
    // No legendary was left: the last page taken goes to its final frame and Back opens the final
    // screen. A single item has no final screen, so it stays in view until the next tap closes it.
    if (isReadyToShowFinalScreen) {
        SkipCurrentPageAnimation();
        Back();
    }
}

void LootBoxResultNotificationRootUIComponent::SkipCurrentPageAnimation() {
    if (!currentPage) {
        return;
    }
    const PreviewElement page = *currentPage;
    SkipTimeline(page.CoreDirector);
    for (const Handle<Animation::TimelinePlayer>& additional : page.AdditionalDirectors) {
        SkipTimeline(additional);
    }
    currentPage.reset();
    isReadyToChange = true;
}

void LootBoxResultNotificationRootUIComponent::SkipTimeline(const Handle<Animation::TimelinePlayer>& timeline) {
    if (!timeline) {
        return;
    }
    // Stop comes first, so that playback doesn't move on from the frame set next.
    timeline->Stop();
    timeline->ShowFrameAt(timeline->Duration());
}

// The rarities' timelines hold their last frame, so the glows of the last opening's best items would stand behind the
// first page of the next: each opening starts them from their first frame.
void LootBoxResultNotificationRootUIComponent::ResetRarityTimelines() {
    for (const Handle<Animation::TimelinePlayer>& timeline :
         {additionalInitialRareTimeline, additionalInitialEpicTimeline, additionalInitialLegendaryTimeline,
          additionalChangeRarityTimeline, additionalTransitionToEpicTimeline,
          additionalTransitionToLegendaryTimeline}) {
        if (timeline) {
            timeline->Stop();
            timeline->ShowFrameAt(0);
        }
    }
}

// Serves both the single item on show and the cells of the final screen.
void LootBoxResultNotificationRootUIComponent::OnItemClick(const UI::IInfoTooltipTarget& view) {
    UI::IntoTooltipUtils::ShowItemInfo(*store, &view);
}

} // namespace Orvane::Client::Lootboxes

ORVANE_DESCRIBE_HERE(Orvane::Client::Lootboxes::LootBoxResultBigItemUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Lootboxes::LootBoxResultItemUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Lootboxes::LootBoxResultNotificationRootUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Lootboxes::LootBoxResultItemsContainerUIComponent)
