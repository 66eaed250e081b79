/*
 * Runs the shop screen: it gathers the offers on sale, sorts them into sections and hands these to
 * the tabs, the section list and the scroll. OnStateChanges is the centre of it and has two paths,
 * a full one for an opening or a change of state, and a short one for a change of tab, which
 * OnTabClick marks with isTabChangeOnly. A click on an offer only dispatches events or opens a
 * loot box screen; buying happens elsewhere. A small controller beside it plays the sounds of
 * purchases.
 */
#include "client/shop_screens/shop_root.h"

#include <algorithm>

#include "client/shop_offers/offer_card_context.h"
#include "client/shop_offers/shop_offer_utils.h"
#include "client/shop_screens/currency_item_container.h"
#include "client/shop_screens/shop_scroll.h"
#include "client/shop_screens/shop_sections.h"
#include "client/shop_screens/shop_tabs.h"
#include "client/tooltips/client_info_tooltips.h"
#include "core/time/time_provider_interface.h"
#include "model/ads/ads_runtime_state.h"
#include "model/class_level/class_stat_events.h"
#include "model/rewards/reward_screen_states.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/shop/available_offers_interface.h"
#include "model/shop/shop_schedule_interface.h"
#include "model/shop/shop_screen_states.h"
#include "platform/base/clock.h"
#include "platform/base/collections/sort.h"
#include "platform/base/math/scalar.h"
#include "rules/shop/config/catalogue_registries.h"
#include "rules/shop/config/loot_box_registries.h"
#include "rules/shop/config/offer_registries.h"
#include "state/classes/player_class_progress_state.h"
#include "state/classes/player_class_state.h"
#include "state/diaries/diaries_state.h"
#include "state/diaries/diary_events.h"
#include "state/global_map/global_map_state.h"
#include "state/inventory/currency_state.h"
#include "state/player/player_state.h"
#include "state/rewards/ads_state.h"
#include "state/shop/shop_state.h"
#include "state/shop/special_offers_state.h"
#include "state/time/player_time_state.h"
#include "ui/notifications/info_tooltip_state.h"
#include "ui/tabs/tabs.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ShopScreens {

using Rules::NotificationType;
using Rules::ScreenType;

// Whole seconds, rounded down: 90.7 seconds give 90, and 0.4 give 0, as a time already past does.
// The cap at the largest 32-bit integer keeps a far-off date within that range.
float SecondsUntil(const DateTime& next, const DateTime& now) {
    if (next <= now) {
        return 0;
    }
    const std::int64_t ticks = next.UtcTicks() - now.UtcTicks();
    const std::int64_t seconds = ticks / TimeSpan::TicksPerSecond;
    return static_cast<float>(std::min<std::int64_t>(seconds, std::numeric_limits<std::int32_t>::max()));
}

void ShopRootUIComponent::OnCreate() {
    if (!internalState.IsActive) {
        viewToggler->ForceSetVisible(false);
    }
    // Tabs and scroll report to the same handler, so a tapped tab and a section reached by
    // scrolling take the same path.
    tabsContainer->InitState().OnClick = {this, &ShopRootUIComponent::OnTabClick};
    scroll->InitState().OnTabChanged = {this, &ShopRootUIComponent::OnTabClick};
    if (currencyItemContainer) {
        currencyItemContainer->InitState().OnClick = {this, &ShopRootUIComponent::OnItemInfoClick};
    }
}

void ShopRootUIComponent::OnStateChanges() {
    const bool active = currentState.ScreenState && currentState.ScreenState->ActiveScreen == ScreenType::Shop;
    // Has to be worked out before IsActive is overwritten below, or an opening could no longer be
    // told from any other update.
    const bool opened = active && !internalState.IsActive;
    if (active != internalState.IsActive) {
        UpdateInternalState()->IsActive = active;
        Model::BackTraceTargetExtension::SetBackTraceTargetActive(this, active, *store);
    }
    // A closed shop gathers nothing. Its old sections may go stale, which does no harm because an
    // opening takes the full path.
    if (!active) {
        return;
    }
    // A tab that the scroll reached changes no offer: what is on sale is gathered again only for a change of state.
    if (opened || !isTabChangeOnly) {
        const OrderedSet<Core::ShopOfferConfigId> availableSet = availableShopOffersService->GetAvailableOffers();
        available = UI::SharedList<Core::ShopOfferConfigId>(
            std::vector<Core::ShopOfferConfigId>(availableSet.begin(), availableSet.end()));
        CollectSections(available);
    }
    Core::ConfigId activeTab = internalState.ActiveTabId;
    // The section asked for from outside counts only at the opening. Later updates keep the
    // player's own tab, which this value would otherwise undo each time.
    if (opened && currentState.ShopVisualState && currentState.ShopVisualState->ActiveSectionId) {
        activeTab = *currentState.ShopVisualState->ActiveSectionId;
    }
    const auto& rows = internalState.ActiveSections.Rows;
    const auto shown =
        std::find_if(rows.begin(), rows.end(), [&](const ShopSectionRow& row) { return row.Id == activeTab; });
    // The tab's section may have nothing left on sale, and then the first row takes over. With no
    // rows at all the id stays as it is.
    if (shown == rows.end() && !rows.empty()) {
        activeTab = rows.front().Id;
    }
    if (activeTab != internalState.ActiveTabId) {
        UpdateInternalState()->ActiveTabId = activeTab;
    }
    // A tab that changes alone leaves the sections, the offers, the currency and the next update of the shop as they
    // were.
    if (opened || !isTabChangeOnly) {
        UpdateComponent(tabsContainer, {.ActiveTabId = activeTab,
                                        .ActiveSections = internalState.ActiveSections,
                                        .HotSaleSections = internalState.HotSaleSections});
        ShowOffers();
    } else {
        UpdateComponent(tabsContainer)->ActiveTabId = activeTab;
    }
    {
        // The scroll learns of the tab on both paths, but gets new sections and offers only on the
        // full one.
        const auto edit = UpdateComponent(scroll);
        edit->SelectedSectionId = activeTab;
        if (opened || !isTabChangeOnly) {
            edit->Sections = internalState.ActiveSections;
            edit->Offers = available;
        }
    }
    if (tabsSelection) {
        // When the tab was not found, the first row was chosen above, hence position 0. An empty
        // shop asks for the rect of tab -1 instead.
        const int position = static_cast<int>(shown == rows.end() ? 0 : shown - rows.begin());
        UpdateComponent(tabsSelection)->TargetRect = tabsContainer->TabRect(rows.empty() ? -1 : position);
    }
}

void ShopRootUIComponent::ShowOffers() {
    if (currencyItemContainer) {
        const auto edit = UpdateComponent(currencyItemContainer);
        edit->Currency = currentState.CurrencyState;
        edit->ItemVisualRegistry = cardContext->ItemVisuals;
    }
    UpdateComponent(sectionsContainer, {.ActiveSections = internalState.ActiveSections,
                                        .ActiveOffers = available,
                                        .Cards = {.OnClick = {this, &ShopRootUIComponent::OnOfferClick},
                                                  .OnItemClick = {this, &ShopRootUIComponent::OnItemClick},
                                                  .OnItemPreviewClick = {this, &ShopRootUIComponent::OnItemInfoClick},
                                                  .Snapshots = ShopOffers::SnapshotsOf(currentState),
                                                  .Context = cardContext}});
    // Offers come and go with their schedules, so the shop updates itself at the next change even
    // if no state changes.
    ScheduleUpdate(SecondsUntil(shopScheduleService->GetNextUpdateTime(), timeProvider->Current()));
}

void ShopRootUIComponent::CollectSections(const UI::SharedList<Core::ShopOfferConfigId>& available) {
    const auto edit = UpdateInternalState();
    // The edit starts from the previous contents, so both lists are emptied or the sections would
    // pile up with every update.
    edit->HotSaleSections.Ids.clear();
    edit->ActiveSections.Rows.clear();
    for (const auto& [id, entry] : *shopSectionsRegistry) {
        bool isActive = false;
        bool isHot = false;
        for (const Core::ShopOfferConfigId offer : entry.Offers) {
            if (std::find(available.begin(), available.end(), offer) == available.end()) {
                continue;
            }
            isActive = true;
            isHot = isHot || shopScheduleService->IsScheduleTargetOrHierarchyParent(offer);
            // The search may stop at a hot offer, as it has settled both flags. An offer that is
            // merely on sale settles only the first: with a plain offer followed by a scheduled
            // one, the second still has to be seen.
            if (isHot) {
                break;
            }
        }
        if (isActive) {
            // The row points into the registry and does not own the entry, so it is valid only as
            // long as the registry keeps that entry.
            edit->ActiveSections.Rows.push_back({id, &entry});
        }
        if (isHot) {
            edit->HotSaleSections.Ids.push_back(id);
        }
    }
    // Sections of equal OrderIndex stay in registry order: indices 2, 1, 2 become 1, then the
    // first 2, then the second. The hot sale ids are not sorted.
    StableSortBy(edit->ActiveSections.Rows, [](const ShopSectionRow& row) { return row.Entry->OrderIndex; });
}

void ShopRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
}

void ShopRootUIComponent::OnTabClick(Core::ConfigId configId) {
    // Stored before the update, so that OnStateChanges starts from the new tab and checks it
    // against the rows.
    UpdateInternalState()->ActiveTabId = configId;
    isTabChangeOnly = true;
    try {
        HandleStateChange();
    } catch (...) {
        // A flag left set would make later state changes pass for changes of tab, and the shop
        // would go on showing old offers.
        isTabChangeOnly = false;
        throw;
    }
    isTabChangeOnly = false;
}

void ShopRootUIComponent::OnOfferClick(Core::ShopOfferConfigId offerId) {
    const int frame = Clock::FrameCount();
    // The same rule as IsDoubleClick: LastClickTime holds a frame number, and a refused click
    // moves it on too.
    const bool isDouble = frame - internalState.LastClickTime < DoubleClickFrames;
    internalState.LastClickTime = frame;
    if (isDouble) {
        return;
    }
    const ShopOffers::ShopOfferCardContext& context = *cardContext;
    // Asked first, so an offer that has an ad entry goes to the wheel of fortune even if it is
    // also a loot box offer.
    if (const Rules::ShopOfferAdsConfig* ad = context.AdOffers->TryGet(offerId)) {
        store->Dispatch(Model::WheelOfFortuneTargetChangedEvent{.LootBoxId = ad->LootBoxId},
                        Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::WheelOfFortune});
        return;
    }
    if (ShopOffers::ShopOfferUtils::IsOfferWithScreenView(offerId, *context.LootBoxOffers)) {
        ShopOffers::ShopOfferUtils::OpenLootBoxScreen(*store, *this, offerId, *context.LootBoxOffers,
                                                      *context.LootBoxPacks, std::string(Source));
        return;
    }
    // The offer is named ahead of the notification that opens the popup, which reads the selected
    // id as soon as it is active. With the flag false, a tap on the background closes it.
    store->Dispatch(
        Model::ShopNotificationSelectedPackChangedEvent{.SelectedId = offerId,
                                                        .OpeningSource = Model::ShopNotificationSource::Shop,
                                                        .DisableBackgroundCloseButton = false},
        Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::ShopOffer});
}

void ShopRootUIComponent::OnItemClick(const Tooltips::IGoodsPackElementUIComponent& component) {
    Tooltips::ClientInfoTooltipUtils::ShowGoodsPackInfo(*store, &component);
}

void ShopRootUIComponent::OnItemInfoClick(const UI::IInfoTooltipTarget& target) {
    UI::IntoTooltipUtils::ShowItemInfo(*store, target.GetRectTransform(), target.GetItem(), {}, false);
}

void ShopRootUIComponent::Back() {
    // Only the state changes here; the screen hides when OnStateChanges sees that the shop is no
    // longer active.
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::None});
}

void ShopSoundController::OnBuyItem(const State::ShopPurchasedOfferCountChanged&) {
    Play(buyItemRef);
}

void ShopSoundController::OnDiaryPremium(const State::DiaryPremiumAddedEvent&) {
    Play(diaryPremiumActivatedRef);
}

// Resetting class stats sounds like a purchase. It plays on the request itself, without waiting
// for an outcome.
void ShopSoundController::OnResetClassStatsRequest(const Model::ResetClassStatsRequest&) {
    Play(buyItemRef);
}

} // namespace Orvane::Client::ShopScreens
