/*
 * Offers location modifiers as ready values: an experience factor, extra opponent levels and the
 * price of opening a final container. A caller passes the location's attributes and gets the
 * result after the rolls, without seeing the modifiers behind it. The objects keep a random
 * generator between calls, and their methods advance it, so they are not const.
 */
#pragma once

#include "core/container/injected.h"
#include "core/random/random_utils.h"
#include "rules/locations/location_modifier_registries.h"
#include "rules/locations/location_registry.h"
#include "rules/locations/modifiers/location_modifier_provider.h"

namespace Orvane::Rules {

// Each call here selects the modifiers and rolls them anew, so two calls may differ.

class LocationModifierExperienceMultiplierProvider final : public Data {
public:
    // The value is a factor to multiply by, not a bonus to add. The location's rank selects the
    // value of each winning modifier.
    float GetExperienceMultiplier(const LocationModifierAttributes& attributes);

private:
    Need<ILocationModifierProvider> locationModifierProvider;
    Need<LocationModifierRegistry> locationModifierRegistry;
    // Belongs to this object and moves on with each roll. It is not among the fields listed below.
    XorshiftRandom random = Core::RandomUtils::CreateFromDateTime();

    ORVANE_FIELDS(locationModifierProvider, locationModifierRegistry)
};

// Built like the experience provider, but its modifiers are summed as integers.
class LocationModifierOpponentLevelAppendixProvider final : public Data {
public:
    // A whole number of levels.
    float GetOpponentLevelAppendix(const LocationModifierAttributes& attributes);

private:
    Need<ILocationModifierProvider> locationModifierProvider;
    Need<LocationModifierRegistry> locationModifierRegistry;
    XorshiftRandom random = Core::RandomUtils::CreateFromDateTime();

    ORVANE_FIELDS(locationModifierProvider, locationModifierRegistry)
};

// Lets callers ask for a price without knowing the registries that it is worked out from.
class ILocationModifierFinalContainerOpenPriceProvider : public virtual Object {
public:
    // Nothing for a location without an energy configuration.
    virtual std::optional<FinalContainerPriceParameters>
    TryGetFinalContainerPrice(const LocationModifierAttributes& attributes) = 0;
};

class LocationModifierFinalContainerOpenPriceProvider final : public Data,
                                                              public ILocationModifierFinalContainerOpenPriceProvider {
public:
    // Gives nothing, the price of the first winning override, or the price in the energy
    // configuration, in that order of tests.
    std::optional<FinalContainerPriceParameters>
    TryGetFinalContainerPrice(const LocationModifierAttributes& attributes) override;

private:
    Need<ILocationModifierProvider> locationModifierProvider;
    Need<LocationRegistry> locationRegistry;
    Need<LocationModifierRegistry> locationModifierRegistry;
    Need<ContainerEnergyConfigRegistry> containerEnergyConfigRegistry;
    Need<ContainerEnergyConfigGroupRegistry> containerEnergyConfigGroupRegistry;
    // Advanced only by modifiers that carry a price override.
    Random random;

    ORVANE_FIELDS(locationModifierProvider, locationRegistry, locationModifierRegistry, containerEnergyConfigRegistry,
                  containerEnergyConfigGroupRegistry)
};

} // namespace Orvane::Rules
