/*
 * Grants items, currency, equipment tiers and resurrection tokens from goods packs. AddToResult
 * gathers each pack's share in the result, and Unpack then routes the items to the player's
 * containers or sends the rest to the store. Currency has two paths: ordinary packs are summed by
 * currency id, while gifts are sent one event per gift. The item and currency steps also rewrite
 * the result, so that it shows what was really handed out.
 */
#include "rules/goods_packs/components/property_components.h"

#include <algorithm>

#include "core/collections/collection_extensions.h"
#include "rules/goods_packs/gift_grants.h"
#include "rules/items/items_utils.h"
#include "rules/items/player_items_transfers.h"
#include "state/inventory/currency_state.h"
#include "state/player/player_resurrection_state.h"

namespace Orvane::Rules {

void GoodsPackInventoryUnpackingComponent::AddToResult(Core::GoodsPackConfigId id, GoodsPackUnpackingResult& result) {
    // A pack without an entry in this registry adds no items.
    if (const auto* entry = packs->TryGet(id)) {
        Core::AddRange(result.NewItems, itemCreation->CreateItems(entry->Items));
    }
}

void GoodsPackInventoryUnpackingComponent::Unpack(GoodsPackUnpackingResult& result,
                                                  const GoodsPackDecorations& decorations, const DateTime&) {
    if (result.NewItems.empty()) {
        return;
    }
    // Stacking comes before routing, because routing has to place the finished stacks and not the
    // loose items of separate packs.
    StackItems(result.NewItems, *items);
    const RouteResult route =
        RouteToInventoryOrStorage(*containers, result.NewItems, decorations.LabelId.Value, "", decorations.BundleGuid);
    // This is set when even a part of the items did not fit, so that readers of the result know to
    // point the player to the storage.
    result.IsInventoryRewardSentToStorage = !route.HasFitInInventory();
}

void GoodsPackCurrencyUnpackingComponent::AddToResult(Core::GoodsPackConfigId id, GoodsPackUnpackingResult& result) {
    const std::vector<Configuration::CurrencyItem>& currency = packs->GetOrDefault(id).Currency;
    // The empty check comes first, so a pack without currency is neither looked up as a gift nor
    // recorded as a lasting one by this component.
    if (currency.empty() || GiftGrants::WasGivenBefore(result, *store, id)) {
        return;
    }
    Core::AddRange(result.NewCurrency, currency);
    GiftGrants::AddLasting(result, id);
}

void GoodsPackCurrencyUnpackingComponent::Unpack(GoodsPackUnpackingResult& result, const GoodsPackDecorations&,
                                                 const DateTime&) {
    // Gifts must not reach AddCurrency below: their event carries the currency itself, and doing
    // both would pay it twice.
    if (result.IsGift) {
        UnpackGifts(result);
        return;
    }
    // Entries of the same currency are merged first, so each id gets one payment. Packs with 50
    // and 25 of one currency lead to a single AddCurrency of 75.
    OrderedMap<Core::ItemId, std::uint32_t> totals;
    for (const Configuration::CurrencyItem& currency : result.NewCurrency) {
        totals[currency.Id] += currency.Count;
    }
    // The list is rebuilt from the totals, so the result holds one entry for each currency id.
    result.NewCurrency.clear();
    for (const auto& [id, count] : totals) {
        result.NewCurrency.push_back({id, count});
        AddCurrency(*store, id, count);
    }
}

// Each gift given for the first time with something that outlasts the keep's restart travels in one event, which
// gives its currency (none, for a gift that holds only experience) and marks it received only when the player has not
// had it, on the backend as here; the result holds what this client sees given.
void GoodsPackCurrencyUnpackingComponent::UnpackGifts(GoodsPackUnpackingResult& result) {
    std::vector<State::GiftCurrencyReceivedEvent> events;
    OrderedMap<Core::ItemId, std::uint32_t> totals;
    // The loop follows LastingGifts and reads the packs again instead of using NewCurrency, which
    // has lost track of which gift each entry came from. If gift A lists 50 and 25 of one currency
    // and gift B lists 10, their events carry 75 and 10, and NewCurrency ends up with one entry of
    // 85.
    for (const Core::GoodsPackConfigId gift : result.LastingGifts) {
        State::GiftCurrencyReceivedEvent event{.Gift = gift};
        for (const Configuration::CurrencyItem& currency : packs->GetOrDefault(gift).Currency) {
            event.Currency[currency.Id] += currency.Count;
            totals[currency.Id] += currency.Count;
        }
        // An event with no currency is kept as well, since it still marks the gift as received.
        events.push_back(std::move(event));
    }
    result.NewCurrency.clear();
    for (const auto& [id, count] : totals) {
        result.NewCurrency.push_back({id, count});
    }
    // Events go out only after the result is complete.
    for (const State::GiftCurrencyReceivedEvent& event : events) {
        store->Dispatch(event);
    }
}

void GoodsPackEquipmentUpgradeUnpackingComponent::AddToResult(Core::GoodsPackConfigId id,
                                                              GoodsPackUnpackingResult& result) {
    Core::AddRange(result.EquipmentUpgrades, packs->GetOrDefault(id).Upgrades);
}

void GoodsPackEquipmentUpgradeUnpackingComponent::Unpack(GoodsPackUnpackingResult& result, const GoodsPackDecorations&,
                                                         const DateTime&) {
    // Events are collected first, so none is sent while the placed equipment is being walked.
    std::vector<State::EquipmentTierChangedEvent> events;
    for (const EquipmentUpgradeConfig& upgrade : result.EquipmentUpgrades) {
        // The search does not stop at the first match: an item placed in two containers gives two
        // events. An upgrade for equipment that is not placed sends nothing.
        for (const auto& [containerId, placed] : equipments->Equipments) {
            if (placed.EquipmentId == Core::ItemId(upgrade.EquipmentId)) {
                events.push_back({.ContainerId = containerId, .Tier = upgrade.Tier});
            }
        }
    }
    // The order of the upgrades is kept, so when two of them name the same equipment, the later
    // one is sent last.
    for (const auto& event : events) {
        store->Dispatch(event);
    }
}

void GoodsPackRespawnUnpackingComponent::AddToResult(Core::GoodsPackConfigId id, GoodsPackUnpackingResult& result) {
    // The entry has no fields, so its mere presence grants the token.
    if (packs->ContainsKey(id)) {
        ++result.RespawnTokens;
    }
}

void GoodsPackRespawnUnpackingComponent::Unpack(GoodsPackUnpackingResult& result, const GoodsPackDecorations&,
                                                const DateTime&) {
    // Tokens travel as one change: three such packs send a single event with a delta of 3, and
    // none sends nothing.
    if (result.RespawnTokens > 0) {
        store->Dispatch(State::PlayerResurrectionTokensCountChangedEvent{.Delta = result.RespawnTokens});
    }
}

} // namespace Orvane::Rules
