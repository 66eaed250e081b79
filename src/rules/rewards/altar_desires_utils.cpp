/*
 * Gives altars their chance to swap a rewarded item for the wished one. They act in the order of
 * the state, each on the list as the altars before it left it. Each altar replaces at most one
 * item.
 */
#include "rules/rewards/altar_desires_utils.h"

#include "platform/base/collections/list.h"
#include "rules/items/shared_random_utils.h"

namespace Orvane::Rules::AltarDesiresUtils {
namespace {

bool TryGrantWish(State::ItemList& items, const State::AltarState& altar, const AltarDesiresConfigEntry& config,
                  Random& random, IItemCreationService& itemCreation) {
    const FractionToItems* fraction = FindFirst(
        config.FractionToItems, [&](const FractionToItems& row) { return Contains(row.Items, altar.TargetItem); });
    if (altar.AdditionalChance <= 0 || !fraction) {
        return false;
    }
    // The bought chance is added to an even share of the list: 0.2 with four items gives 0.45. The
    // list holds the wish, so its size is never 0.
    const float threshold = altar.AdditionalChance + 1.0f / static_cast<float>(fraction->Items.size());
    for (State::Item& item : items) {
        if (!IsSameRarity(item, static_cast<std::uint16_t>(config.RarityType)) || !Contains(fraction->Items, item.Id)) {
            continue;
        }
        // A wish that is already there counts as granted, without a draw.
        if (item.Id == altar.TargetItem) {
            return true;
        }
        // Each matching item gets its own draw until one succeeds, so more candidates raise the
        // overall chance.
        if (SharedRandomUtils::RangeIncludingMax(0, 1, random) <= threshold) {
            const State::Item wish{
                .Id = altar.TargetItem, .Count = item.Count, .Rarity = item.Rarity, .Durability = item.Durability};
            // Replaces the element in place, so the list keeps its length and order.
            item = FirstOf(itemCreation.CreateItems(wish));
            return true;
        }
    }
    return false;
}

} // namespace

std::vector<Core::AltarId> ReplaceItemsByAltar(State::ItemList& items, const State::AltarsState& altarsState,
                                               const AltarDesiresRegistry& altars, Random& random,
                                               IItemCreationService& itemCreation) {
    std::vector<Core::AltarId> used;
    for (const auto& [id, altar] : altarsState.Altars) {
        if (TryGrantWish(items, altar, altars.GetOrDefault(id), random, itemCreation)) {
            used.push_back(id);
        }
    }
    return used;
}

} // namespace Orvane::Rules::AltarDesiresUtils
