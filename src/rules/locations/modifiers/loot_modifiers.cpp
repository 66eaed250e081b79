/*
 * Carries out the three changes to generated loot: adding items, multiplying counts and raising
 * ranks. The first works on the whole list, while the other two receive single items that the base
 * class in the header has already rolled and matched.
 */
#include "rules/locations/modifiers/loot_modifiers.h"

#include <limits>

#include "rules/items/loot_generation.h"

namespace Orvane::Rules {

void LocationModifierAdditionalGenerator::Modify(State::ItemList& generatedItems,
                                                 const LocationModifierIdToChance& modifier, std::uint16_t rank) {
    const auto* parameters =
        registry->FindParameters<LocationModifierAdditionalGeneratorParameters>(modifier.LocationModifierId);
    if (!parameters || !modifier.Roll(random)) {
        return;
    }
    for (const Core::GeneratorId generatorId : parameters->GetByRank(rank)) {
        // Rebuilt for each generator, so that it includes what the previous one added. If the
        // first adds an item, the second is told that it is already held.
        OrderedSet<Core::ItemId> held;
        for (const State::Item& item : generatedItems) {
            held.Add(item.Id);
        }
        const State::ItemList added =
            GenerateItems(*generatorConfigRegistry, generatorId, *itemRegistry, 0, &random, held);
        generatedItems.insert(generatedItems.end(), added.begin(), added.end());
    }
}

void LocationModifierItemCountMultiplier::ModifyItem(State::Item& item, int multiplier) const {
    constexpr std::int64_t largestCount = std::numeric_limits<std::uint32_t>::max();
    // The product is taken in 64 bits and then clamped: 3,000,000,000 times 2 gives 4,294,967,295
    // instead of wrapping, and a negative multiplier gives 0.
    item.Count =
        static_cast<std::uint32_t>(std::clamp<std::int64_t>(std::int64_t{item.Count} * multiplier, 0, largestCount));
}

void LocationModifierItemRankAppendix::ModifyItem(State::Item& item, int appendix) const {
    // An appendix of 2 turns rank 3 into rank 5.
    item.Rank = static_cast<std::uint16_t>(item.Rank + appendix);
}

} // namespace Orvane::Rules
