/*
 * Defines how modifiers change a list of loot after it has been generated. A handler looks for its
 * own kind of parameters under the modifier's id and does nothing when there are none, so a list
 * of mixed modifiers can be passed to any of them. Order gives a handler's place among the others.
 */
#pragma once

#include "core/container/injected.h"
#include "rules/locations/location_modifier_registries.h"
#include "rules/locations/modifiers/location_modifier_generation_service.h"

namespace Orvane::Rules {

// What is added comes first, so that it is multiplied and ranked like the rest.
namespace LocationModifierGenerationOrder {
inline constexpr int AdditionalGenerator = 0;
inline constexpr int ItemCountMultiplier = 1;
// The count and rank steps change different fields and match by item id, so swapping these two
// would not alter their values, only the order of the steps.
inline constexpr int ItemRankAppendix = 2;
} // namespace LocationModifierGenerationOrder

// Holds what the handlers share. Each handler object has its own generator, which its rolls
// advance.
class BaseLocationModifierGenerationResult : public ILocationModifierGeneration {
protected:
    Need<LocationModifierRegistry> registry;
    Need<Configuration::ItemRegistry> itemRegistry;
    Random random;

    ORVANE_FIELDS(registry, itemRegistry)
};

// Adds the items of further generators, of kinds that the loot does not hold yet.
class LocationModifierAdditionalGenerator final : public BaseLocationModifierGenerationResult {
    int Order() const override { return LocationModifierGenerationOrder::AdditionalGenerator; }
    // Rolls once for the modifier as a whole: either all the generators listed for the rank run,
    // or none does.
    void Modify(State::ItemList& generatedItems, const LocationModifierIdToChance& modifier,
                std::uint16_t rank) override;

    Need<Configuration::GeneratorConfigRegistry> generatorConfigRegistry;

    ORVANE_FIELDS(generatorConfigRegistry)
};

// Rolls once for each item, and changes those that win and match.
template <class Parameters>
class BaseLocationModifierGenerationItem : public BaseLocationModifierGenerationResult {
    // Called only for an item that has won its roll and matches. The value is the one set for the
    // location's rank.
    virtual void ModifyItem(State::Item& item, int value) const = 0;

    // Final, so that derived classes supply only the change to one item and cannot alter how items
    // are rolled.
    void Modify(State::ItemList& generatedItems, const LocationModifierIdToChance& modifier, std::uint16_t rank) final {
        const auto* parameters = registry->FindParameters<Parameters>(modifier.LocationModifierId);
        if (!parameters) {
            return;
        }
        for (State::Item& item : generatedItems) {
            // The roll comes before the match, so items that do not match use up a draw too. A
            // list of five items takes five rolls, whichever of them match.
            if (modifier.Roll(random) && parameters->Matches(item.Id, *itemRegistry)) {
                ModifyItem(item, parameters->GetByRank(rank));
            }
        }
    }
};

class LocationModifierItemCountMultiplier final
    : public BaseLocationModifierGenerationItem<LocationModifierItemCountMultiplierParameters> {
    // Runs after the additions, so an added stack of 2 with a multiplier of 3 becomes 6.
    int Order() const override { return LocationModifierGenerationOrder::ItemCountMultiplier; }
    void ModifyItem(State::Item& item, int multiplier) const override;
};

class LocationModifierItemRankAppendix final
    : public BaseLocationModifierGenerationItem<LocationModifierItemRankAppendixParameters> {
    int Order() const override { return LocationModifierGenerationOrder::ItemRankAppendix; }
    // Changes the rank in place and leaves the count alone.
    void ModifyItem(State::Item& item, int appendix) const override;
};

} // namespace Orvane::Rules
