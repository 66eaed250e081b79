/*
 * Turns the modifiers of a location into a single number or price. The experience and level
 * providers fetch the modifiers, let RollAll pick the winners of their type, and fold the winners'
 * values for the location's rank into a default. The container price is settled differently: the
 * first winning override replaces the configured price and ends the search.
 */
#include "rules/locations/modifiers/location_modifier_value_providers.h"

#include "rules/locations/final_container_utils.h"

namespace Orvane::Rules {
namespace {

// The parameters of the modifiers of one type that win their roll. One without parameters still takes its draw.
template <class Parameters>
std::vector<const Parameters*> RollAll(const LocationModifierList& modifiers, LocationModifierType type,
                                       const LocationModifierRegistry& registry, XorshiftRandom& random) {
    std::vector<const Parameters*> triggered;
    for (const LocationModifierIdToChance& modifier : modifiers) {
        const LocationModifierEntry& entry = registry.GetOrDefault(modifier.LocationModifierId);
        const auto* parameters = entry.Parameters.As<Parameters>();
        // The type is tested before the roll, so modifiers of other types use no draw. Moving the
        // tests would change which random number later modifiers get.
        if (entry.LocationModifierType == type && modifier.Roll(random) && parameters) {
            // The pointers are borrowed, not owned. Callers read them at once, within the same
            // call, and do not store them.
            triggered.push_back(parameters);
        }
    }
    return triggered;
}

} // namespace

float LocationModifierExperienceMultiplierProvider::GetExperienceMultiplier(
    const LocationModifierAttributes& attributes) {
    using Parameters = LocationModifierExperienceMultiplierParameters;
    const LocationModifierList modifiers = locationModifierProvider->GetModifiers(attributes);
    float multiplier = Parameters::DefaultExperienceMultiplier;
    for (const Parameters* parameters : RollAll<Parameters>(modifiers, LocationModifierType::ExperienceMultiplier,
                                                            *locationModifierRegistry, random)) {
        // Winners compound: values of 1.5 and 2 scale the default by 3, not by 3.5. Without
        // winners the default is returned as it is.
        multiplier *= parameters->GetByRank(attributes.LocationRank);
    }
    return multiplier;
}

float LocationModifierOpponentLevelAppendixProvider::GetOpponentLevelAppendix(
    const LocationModifierAttributes& attributes) {
    using Parameters = LocationModifierOpponentLevelAppendixParameters;
    const LocationModifierList modifiers = locationModifierProvider->GetModifiers(attributes);
    int levels = Parameters::DefaultAdditionalOpponentLevel;
    for (const Parameters* parameters : RollAll<Parameters>(modifiers, LocationModifierType::OpponentLevelAppendix,
                                                            *locationModifierRegistry, random)) {
        // Winners add up: values of 2 and 3 raise the default by 5 levels.
        levels += parameters->GetByRank(attributes.LocationRank);
    }
    return static_cast<float>(levels);
}

std::optional<FinalContainerPriceParameters> LocationModifierFinalContainerOpenPriceProvider::TryGetFinalContainerPrice(
    const LocationModifierAttributes& attributes) {
    using Parameters = LocationModifierFinalContainerOpenPriceOverrideParameters;
    const ContainerEnergyConfigEntry* energy = FinalContainerUtils::TryGetEnergyConfigEntry(
        attributes.LocationId, attributes.LocationTier, *locationRegistry, *containerEnergyConfigRegistry,
        *containerEnergyConfigGroupRegistry);
    // Checked before any roll, so an override cannot give a price to a location that has no energy
    // configuration, and no draw is spent on one.
    if (!energy) {
        return std::nullopt;
    }
    for (const LocationModifierIdToChance& modifier : locationModifierProvider->GetModifiers(attributes)) {
        const auto* parameters = locationModifierRegistry->FindParameters<Parameters>(modifier.LocationModifierId);
        if (parameters && modifier.Roll(random)) {
            // The first winner in list order decides. If the first override loses and the second
            // wins, the second sets the price and a third is not rolled.
            return parameters->OverridePrice;
        }
    }
    // Reached when there is no override or none has won its roll.
    return energy->PriceParameters;
}

} // namespace Orvane::Rules
