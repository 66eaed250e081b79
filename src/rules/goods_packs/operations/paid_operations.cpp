/*
 * Runs the paid changes of stats, name, equipment and map nodes, and the free lowering of a node's
 * rank. Each operation reads state and configuration passed in by the caller, refuses with a
 * status while nothing has been touched, then spends and dispatches the event that makes the
 * change. That order is what keeps a refusal free of side effects, so a new check belongs before
 * the payment. The price is computed here from the configuration and is not taken from the caller.
 */
#include "rules/goods_packs/operations/paid_operations.h"

#include "platform/base/collections/list.h"
#include "rules/items/player_items_transfers.h"
#include "rules/stats/player_stats_utils.h"
#include "state/player/player_state.h"

namespace Orvane::Rules {

namespace {

using enum GoodsPackUnpackStatus;

// The check reads the currency passed in, while the spending goes through the store, so both must
// belong to the same player. Once this returns true the price is gone: callers do their other
// checks first and dispatch their change right after.
bool TryPay(const State::CurrencyState& currency, IStore& store, const Configuration::CurrencyItem& price) {
    if (!IsEnoughCurrency(currency, price)) {
        return false;
    }
    SpendCurrency(store, price);
    return true;
}

// An empty container gives null here, so a caller that gets an entry also knows that `placed` is
// not null and may dereference it.
const EquipmentItemEntry* FindEntry(const State::EquipmentState* placed, const EquipmentItemRegistry& registry) {
    return placed ? registry.TryGet(EquipmentItemRegistryUtils::GetEquipmentId(*placed)) : nullptr;
}

} // namespace

GoodsPackUnpackStatus GoodsPackPlayerStateOperations::ResetStats(const State::PlayerClassStatsState& statsState,
                                                                 const State::CurrencyState& currency, IStore& store,
                                                                 Core::ClassId classId,
                                                                 const ClassConfigRegistry& classes,
                                                                 const StatLevelUpRegistry& levelUps,
                                                                 const StatRegistry& stats) {
    // A class without stored stats is refused before its cost is worked out, so an unknown class
    // is not reported as a lack of currency.
    if (!statsState.ClassToStats.Find(classId)) {
        return InvalidArguments;
    }
    // The cost comes from the levels as they stand before the reset, so it has to be worked out
    // ahead of the event below.
    if (!TryPay(currency, store, GetResetStatsCost(statsState, classId, classes, levelUps, stats))) {
        return NoCurrency;
    }
    store.Dispatch(State::PlayerClassStatsLevelResetEvent{.ClassId = classId});
    return Success;
}

Configuration::CurrencyItem
GoodsPackPlayerStateOperations::GetResetStatsCost(const State::PlayerClassStatsState& statsState, Core::ClassId classId,
                                                  const ClassConfigRegistry& classes,
                                                  const StatLevelUpRegistry& levelUps, const StatRegistry& stats) {
    const int points = GetSpentStatPoints(statsState, classId, classes, levelUps, stats);
    // The price is linear in the points spent: 12 points at a single cost of 5 make 60 of the
    // class's own reset currency. With no points spent the count is 0.
    const int cost = points * levelUps.GetSingleton().SingleStatPointResetCost;
    return {classes.Get(classId).ResetStatsItemId, static_cast<std::uint32_t>(cost)};
}

int GoodsPackPlayerStateOperations::GetSpentStatPoints(const State::PlayerClassStatsState& statsState,
                                                       Core::ClassId classId, const ClassConfigRegistry& classes,
                                                       const StatLevelUpRegistry& levelUps, const StatRegistry& stats) {
    // Every stat in the registry is asked for, so a newly configured stat enters the reset price
    // without a change here.
    std::vector<Core::StatId> statIds;
    for (const auto& stat : stats) {
        statIds.push_back(stat.Id);
    }
    const auto levels = PlayerStatsUtils::GetClassStatsStates<ClassStatLevel>(statsState, classId, statIds, classes);
    return GetTotalSpentStatPoints(levelUps.GetSingleton(), levels.Values());
}

GoodsPackUnpackStatus GoodsPackPlayerStateOperations::ChangeName(const State::CurrencyState& currency, IStore& store,
                                                                 const std::string& newName,
                                                                 const State::PlayerTimeState& playerTime,
                                                                 const DateTime& currentTime,
                                                                 const PlayerNameChangePriceRegistry& prices) {
    if (!TryPay(currency, store, prices.GetSingleton().ChangeNamePrice)) {
        return NoCurrency;
    }
    store.Dispatch(State::NameChangedEvent{.Name = newName});
    // The stored time is the current time shifted by the player's offset, the same shift that
    // SpeedUpCraft applies. Code that compares against it has to use the shifted time too.
    store.Dispatch(State::NameChangeTimeChangedEvent{.ChangeTime = currentTime.AddSeconds(playerTime.SecondsOffset)});
    return Success;
}

GoodsPackUnpackStatus GoodsPackEquipmentOperations::UpgradeEquipment(const State::EquipmentsState& equipments,
                                                                     const State::CurrencyState& currency,
                                                                     IStore& store, int containerId,
                                                                     const EquipmentItemRegistry& registry) {
    const State::EquipmentState* placed = equipments.Equipments.Find(containerId);
    const EquipmentItemEntry* entry = FindEntry(placed, registry);
    // The tier is an index into TierConfigs, and the price of a step stands in the tier it leads
    // to. With three configs, equipment of tier 1 pays the price of element 2, while tier 2 would
    // need element 3, finds none and is refused as already at the top.
    const EquipmentTierConfig* next = entry ? TryGetAtIndex(entry->TierConfigs, placed->Tier + 1) : nullptr;
    if (!next) {
        return InvalidArguments;
    }
    const auto tier = static_cast<std::uint8_t>(placed->Tier + 1);
    if (!TryPay(currency, store, next->UpgradeCurrencyPrice)) {
        return NoCurrency;
    }
    store.Dispatch(State::EquipmentTierChangedEvent{.ContainerId = containerId, .Tier = tier});
    return Success;
}

GoodsPackUnpackStatus GoodsPackEquipmentOperations::SpeedUpCraft(const State::EquipmentsState& equipments,
                                                                 const State::CurrencyState& currency,
                                                                 const State::PlayerTimeState& playerTime,
                                                                 IStore& store, int containerId,
                                                                 Core::RecipeId recipeId, const DateTime& currentTime,
                                                                 const EquipmentItemRegistry& registry) {
    const State::EquipmentState* placed = equipments.Equipments.Find(containerId);
    const EquipmentItemEntry* entry = FindEntry(placed, registry);
    const auto recipe = entry ? EquipmentItemRegistryUtils::TryGetRecipeConfig(*entry, recipeId) : std::nullopt;
    if (!recipe) {
        return InvalidArguments;
    }
    const DateTime now = currentTime.AddSeconds(playerTime.SecondsOffset);
    // The progress is measured at the player's shifted time, and the same `now` becomes the end
    // time below, so the price and the new end refer to one moment.
    const auto craft = State::EquipmentCraftUtils::CalculateCraftData(placed->EquipmentCraft, now);
    const Configuration::CurrencyItem& each = recipe->Config.SpeedUpCost;
    // The price covers only the crafts still in progress: 3 of them at a SpeedUpCost of 20 cost
    // 60.
    const auto price = each.WithCount(each.Count * static_cast<std::uint32_t>(craft.InProgressCount));
    // A batch that is not running, or a price of zero, is refused as invalid instead of being
    // ended for free.
    if (!craft.IsCraftActive || price.Count == 0) {
        return InvalidArguments;
    }
    if (!TryPay(currency, store, price)) {
        return NoCurrency;
    }
    store.Dispatch(State::EquipmentCraftEndTimeChangedEvent{.ContainerId = containerId, .EndTime = now});
    return Success;
}

GoodsPackUnpackStatus GoodsPackGlobalMapOperations::UpgradeNodeRank(IPlayerContainers& containers,
                                                                    IPlayerItemIndex& index,
                                                                    const State::GlobalMapState& map, IStore& store,
                                                                    Core::GlobalMapNodeId nodeId, std::uint8_t tier,
                                                                    const GlobalMapNodeRankRegistry& ranks) {
    const GlobalMapNodeRankEntry* entry = ranks.TryGet(nodeId);
    const State::NodeState* node = map.NodeStates.Find(nodeId);
    if (!entry || !node) {
        return InvalidArguments;
    }
    // A tier without prices of its own gets the last ones listed, but GetMaxNodeRank gives 0 for
    // an unlisted tier, so the check below still refuses it. An entry with no prices at all throws
    // here, before anything is spent.
    const TierToRankedList& prices = GetTierConfig(*entry, tier);
    const std::uint16_t rank = node->Rank;
    if (rank >= GetMaxNodeRank(*entry, tier)) {
        return InvalidArguments;
    }
    // The current rank is the index of the step to the next one. With a maximum of 3, elements 0,
    // 1 and 2 are read, so both price lists must reach up to the maximum rank of the tier.
    const auto& items = At(prices.UpgradeItemCostByRank, rank);
    if (!IsEnoughItems(index, items, 1)) {
        return NoResources;
    }
    const Configuration::CurrencyItem& price = At(prices.UpgradeCurrencyByRank, rank);
    // Items and currency are both checked before either is spent; TryPay does not fit here, as it
    // would spend the currency in the middle. If both are short, the answer is NoResources,
    // because items are checked first.
    if (!IsEnoughCurrency(index, price)) {
        return NoCurrency;
    }
    SpendItems(containers, index, items, 1);
    SpendCurrency(store, price);
    store.Dispatch(State::NodeRankChangedEvent{.NodeId = nodeId, .Rank = static_cast<std::uint16_t>(rank + 1)});
    return Success;
}

GoodsPackUnpackStatus GoodsPackGlobalMapOperations::DowngradeNodeRank(const State::GlobalMapState& map, IStore& store,
                                                                      Core::GlobalMapNodeId nodeId,
                                                                      const GlobalMapNodeRegistry& nodes) {
    const GlobalMapNodeEntry* entry = nodes.TryGet(nodeId);
    const State::NodeState* node = map.NodeStates.Find(nodeId);
    // The comparison with StartRank also bounds the subtraction below. With a StartRank of 1, a
    // node of rank 3 goes down to 2 and then to 1, and the next call is refused.
    if (!entry || !node || node->Rank <= entry->StartRank) {
        return InvalidArguments;
    }
    store.Dispatch(State::NodeRankChangedEvent{.NodeId = nodeId, .Rank = static_cast<std::uint16_t>(node->Rank - 1)});
    return Success;
}

} // namespace Orvane::Rules
