/*
 * Supplies the two concrete exchanger screens, one trading trophies and one trading resources, on
 * top of a shared root component. Both build the selected trade through one helper, which takes as
 * much as holdings and limits allow or clamps the count chosen before. They differ in the unit the
 * player picks: the trophy side fixes what is handed in and derives the result, the resource side
 * does the reverse. The trophy screen can also trade a whole tab at once: state changes gather the
 * tradable rows, a confirmation shows what would come in, and an accepted trade goes to the
 * exchange service.
 */
#include <algorithm>

#include "client/item_widgets/item_preview_registries.h"
#include "client/npc_shops/exchanger_root.h"
#include "client/npc_shops/npc_shop_services.h"
#include "platform/base/math/scalar.h"
#include "platform/canvas/button.h"
#include "rules/exchange/exchanger.h"
#include "rules/reputation/reputation_restriction_service.h"
#include "ui/notifications/info_tooltip_state.h"
#include "ui/notifications/loading_notification.h"

namespace Orvane::Client::NpcShops {

using namespace Rules::ExchangerOperations;

namespace {

std::uint32_t RoundedCount(float amount) {
    // Rounding to one decimal before truncating absorbs float error: 4.99 becomes 5.0 and yields
    // 5, where plain truncation would give 4. A real fraction is still cut, so 2.5 yields 2.
    return TruncateToInt<std::uint32_t>(RoundToDecimals(amount, 1));
}

// What a row asks for while nothing of it can be traded: what one item in return takes.
std::uint32_t FallbackConsumingCount(const Rules::SectionItem& row, std::uint32_t held) {
    // With a rate above 1 a single item handed in already returns something, so the figure is all
    // that is held, or 1 when nothing is.
    return row.ExchangeRate > 1 ? std::max(held, 1u) : CalculateConsumingCount(row, 1);
}

enum class Counted { HandedIn, Received };

// A row chosen with as much as can be traded, or as much as was chosen before when it is chosen again. The trophies
// count what is handed in, the resources what is received; the other side follows from the count.
NpcExchangerSelectedItem SelectedItemCounted(Counted counted, int index, const Rules::NpcExchangerSectionItem& item,
                                             std::uint32_t held, std::uint32_t step,
                                             const std::optional<NpcExchangerSelectedItem>& previous) {
    const Rules::SectionItem& row = item.ExchangerSectionItemConfig;
    // A single trade starts with the full allowance for consumed items, received items and price
    // alike; the exchange-all pass further down hands in shrinking ones instead.
    const MaxCounts max = CalculateMaxCounts(row, held, NpcExchangerBaseRootUIComponent::ExchangeLimit,
                                             NpcExchangerBaseRootUIComponent::ExchangeLimit,
                                             NpcExchangerBaseRootUIComponent::ExchangeLimit);
    const std::uint32_t most = counted == Counted::HandedIn ? max.Consuming : max.Getting;
    std::uint32_t consuming = max.Consuming;
    std::uint32_t getting = max.Getting;
    // The kept count is in the unit named by counted, so it is clamped on that side and the other
    // side is recalculated. If 30 was chosen and 20 is now the most, 20 remains. Another index
    // keeps the maximum set above.
    if (previous && previous->Index == index) {
        if (counted == Counted::HandedIn) {
            consuming = std::min(max.Consuming, previous->SelectedCount);
            getting = CalculateGettingCount(row, consuming);
        } else {
            getting = std::min(max.Getting, previous->SelectedCount);
            consuming = CalculateConsumingCount(row, getting);
        }
    }
    // With a step of 5 and at most 3 tradable, the minimum drops to 0 so that it does not lie
    // above the maximum. When nothing would be received, ConsumingCount holds the fallback figure
    // for display, while SelectedCount and TotalPrice still come from the real amounts.
    return {.Index = index,
            .MinCountStep = step,
            .SectionItem = item,
            .MinCountForExchange = most < step ? 0 : step,
            .MaxCountForExchange = most,
            .SelectedCount = counted == Counted::HandedIn ? consuming : getting,
            .ConsumingCount = getting != 0 ? consuming : FallbackConsumingCount(row, held),
            .ResultCount = getting,
            .TotalPrice = CalculatePrice(row, consuming)};
}

} // namespace

// The selector moves in handed-in items, so the step is the cost of one received item: a rate of
// 0.2 gives 1 / 0.2 = 5. Above 1, a single item is enough for a trade and the step is 1.
std::uint32_t NpcTrophyExchangerRootUIComponent::CalculateMinCountStep(const Rules::SectionItem& row) {
    return row.ExchangeRate > 1 ? 1 : RoundedCount(1 / row.ExchangeRate);
}

std::vector<Rules::NpcExchangerSectionItem> NpcTrophyExchangerRootUIComponent::CreateCurrentSectionItems() {
    return Rules::NpcExchangerUtil::CreateTrophySectionItems(SelectedSection(), *itemRegistry);
}

// Counted in what is handed in.
NpcExchangerSelectedItem NpcTrophyExchangerRootUIComponent::CreateSelectedItem(int sectionItemIndex) {
    const Rules::NpcExchangerSectionItem& item = internalState.SelectedTabItems[sectionItemIndex];
    const Rules::SectionItem& row = item.ExchangerSectionItemConfig;
    // The present selection goes in as the previous one. It is replaced by the caller after this
    // returns, so its count can still be read here.
    return SelectedItemCounted(Counted::HandedIn, sectionItemIndex, item, HeldCount(row.From),
                               CalculateMinCountStep(row), internalState.SelectedItem);
}

// The new count is the handed-in amount, so it is stored as it is and the result and price follow
// from it. It is not clamped here; the selector was given the allowed range in UpdateChildren.
void NpcTrophyExchangerRootUIComponent::OnSelectedCountChanged(std::uint32_t newCount) {
    if (!internalState.SelectedItem) {
        return;
    }
    NpcExchangerSelectedItem& selected = *internalState.SelectedItem;
    selected.SelectedCount = newCount;
    selected.ConsumingCount = newCount;
    selected.ResultCount = CalculateGettingCount(selected.Row(), newCount);
    selected.TotalPrice = CalculatePrice(selected.Row(), newCount);
    Refresh();
}

void NpcTrophyExchangerRootUIComponent::OnCurrencyClick(const UI::IInfoTooltipTarget& target) {
    UI::IntoTooltipUtils::ShowItemInfo(*store, target.GetRectTransform(), target.GetItem(), {}, false);
}

void NpcTrophyExchangerRootUIComponent::OnCreateInternal() {
    if (exchangeAllButton) {
        exchangeAllButton->OnClick.Subscribe(this, [this] { OnExchangeAllButtonClicked(); });
    }
    if (exchangeAllApplyNotification) {
        auto& state = exchangeAllApplyNotification->InitState();
        state.PositiveButtonClicked = {this, &NpcTrophyExchangerRootUIComponent::OnExchangeAllApplied};
        state.NegativeButtonClicked = {this, &NpcTrophyExchangerRootUIComponent::OnExchangeAllCancelled};
    }
}

// Walks the tab in row order and lets earlier rows use the shared allowance first, so the order
// decides which rows get in when it runs short. Locked rows and rows that would return nothing are
// passed over without using any of it.
std::vector<NpcExchangerItemExchangeInfo>
NpcTrophyExchangerRootUIComponent::CollectAvailableForExchangeItemInfo() const {
    std::vector<NpcExchangerItemExchangeInfo> available;
    std::uint32_t consumingLimit = ExchangeLimit;
    std::uint32_t gettingLimit = ExchangeLimit;
    std::uint32_t priceLimit = ExchangeLimit;
    for (const Rules::NpcExchangerSectionItem& item : internalState.SelectedTabItems) {
        const Rules::SectionItem& row = item.ExchangerSectionItemConfig;
        if (!IsUnlocked(row)) {
            continue;
        }
        const MaxCounts max = CalculateMaxCounts(row, HeldCount(row.From), consumingLimit, gettingLimit, priceLimit);
        if (max.Getting == 0) {
            continue;
        }
        available.push_back({.ConsumingItem = row.From,
                             .ConsumingCount = max.Consuming,
                             .GettingItem = row.To,
                             .GettingCount = max.Getting,
                             .Price = max.Price});
        // The allowances are unsigned, and std::min keeps a subtraction from wrapping round to a
        // huge number. If 100 may still be consumed and this row takes 30, the next row gets 70.
        // The pass ends once one of the three reaches 0.
        consumingLimit -= std::min(consumingLimit, max.Consuming);
        if (consumingLimit == 0) {
            break;
        }
        gettingLimit -= std::min(gettingLimit, max.Getting);
        if (gettingLimit == 0) {
            break;
        }
        priceLimit -= std::min(priceLimit, max.Price);
        if (priceLimit == 0) {
            break;
        }
    }
    return available;
}

// Runs at the end of the shared OnStateChanges, and not while the screen is inactive. The list is
// rebuilt before the early returns because the button's handler and OnRenderInternal read it even
// when there is no notification widget.
void NpcTrophyExchangerRootUIComponent::OnStateChangesInternal() {
    availableForExchangeItemsInfo = CollectAvailableForExchangeItemInfo();
    if (!exchangeAllApplyNotification) {
        return;
    }
    const auto edit = UI::UpdateComponent(exchangeAllApplyNotification);
    if (!isApplyNotificationVisible) {
        edit->IsVisible = false;
        return;
    }
    // The notification shows one item: the first one received, with the counts of the rows that
    // give the same item added up. Rows giving something else are left out of that count, and an
    // empty list leaves nothing to show.
    std::optional<State::Item> first;
    for (const NpcExchangerItemExchangeInfo& info : availableForExchangeItemsInfo) {
        if (!first) {
            first = State::Item{.Id = info.GettingItem, .Durability = 1};
        }
        if (info.GettingItem == first->Id) {
            first->Count += info.GettingCount;
        }
    }
    edit->IsVisible = true;
    edit->ItemToShow = first;
    edit->ItemVisualRegistry = itemVisualRegistry;
}

void NpcTrophyExchangerRootUIComponent::OnRenderInternal() {
    if (exchangeAllButton) {
        exchangeAllButton->SetInteractable(!availableForExchangeItemsInfo.empty());
    }
}

void NpcTrophyExchangerRootUIComponent::OnExchangeAllButtonClicked() {
    // Repeats the test behind the button's interactable state, which is brought up to date only at
    // the next render.
    if (availableForExchangeItemsInfo.empty()) {
        return;
    }
    isApplyNotificationVisible = true;
    Refresh();
}

void NpcTrophyExchangerRootUIComponent::OnExchangeAllCancelled() {
    isApplyNotificationVisible = false;
    Refresh();
}

// The question closes at once: left to the next change of the player's items, it would stay up after a refusal, which
// changes nothing, and ask again.
void NpcTrophyExchangerRootUIComponent::OnExchangeAllApplied() {
    isApplyNotificationVisible = false;
    // The task is not awaited: the handler goes on to Refresh, which hides the question without
    // waiting for the answer.
    ExchangeAllAsync();
    Refresh();
}

Task<> NpcTrophyExchangerRootUIComponent::ExchangeAllAsync() {
    if (UI::LoadingNotificationScope::IsActive(store)) {
        co_return;
    }
    // The collected list is not sent; the service gets the shop, the tab and the reputation level.
    // The tab index travels as one byte, so it has to stay below 256.
    const Core::NpcShopId shopId = internalState.ShopId;
    const auto sectionIndex = static_cast<std::uint8_t>(internalState.SelectedTabIndex);
    const int reputationLevel = ReputationLevel();
    // Lives until the coroutine ends, and so covers both the wait and the handling of the result.
    UI::LoadingNotificationScope loading(store);
    const Rules::ExchangeResult result =
        co_await exchangeService->ExchangeAllAsync(shopId, sectionIndex, reputationLevel);
    if (result.Status == Rules::ExchangeStatus::Success) {
        EndExchange(result);
    }
}

// The trophy step mirrored, in received items: a rate of 5 gives steps of 5, the return of one
// item handed in. Below 1 the received items can be picked one by one.
std::uint32_t NpcResourceExchangerRootUIComponent::CalculateMinCountStep(const Rules::SectionItem& row) {
    return row.ExchangeRate < 1 ? 1 : RoundedCount(row.ExchangeRate);
}

std::vector<Rules::NpcExchangerSectionItem> NpcResourceExchangerRootUIComponent::CreateCurrentSectionItems() {
    return Rules::NpcExchangerUtil::CreateResourcesSectionItems(SelectedSection(), *itemRegistry);
}

// Counted in what is received.
NpcExchangerSelectedItem NpcResourceExchangerRootUIComponent::CreateSelectedItem(int sectionItemIndex) {
    const Rules::NpcExchangerSectionItem& item = internalState.SelectedTabItems[sectionItemIndex];
    const Rules::SectionItem& row = item.ExchangerSectionItemConfig;
    return SelectedItemCounted(Counted::Received, sectionItemIndex, item, HeldCount(row.From),
                               CalculateMinCountStep(row), internalState.SelectedItem);
}

void NpcResourceExchangerRootUIComponent::OnSelectedCountChanged(std::uint32_t newCount) {
    if (!internalState.SelectedItem) {
        return;
    }
    NpcExchangerSelectedItem& selected = *internalState.SelectedItem;
    // The price is worked out from the handed-in side, so that amount has to be derived from the
    // received count first.
    const std::uint32_t consuming = CalculateConsumingCount(selected.Row(), newCount);
    selected.SelectedCount = newCount;
    selected.ConsumingCount = consuming;
    selected.ResultCount = newCount;
    selected.TotalPrice = CalculatePrice(selected.Row(), consuming);
    Refresh();
}

void NpcResourceExchangerRootUIComponent::OnCurrencyClick(const UI::IInfoTooltipTarget& target) {
    // The amount is 0 because no trade, and so no price, stands behind this click.
    ShowNotEnoughCurrency({target.GetItem().Id, 0});
}

} // namespace Orvane::Client::NpcShops
