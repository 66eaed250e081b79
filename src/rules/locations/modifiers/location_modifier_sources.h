/*
 * Declares the sources of modifier ids, which share one interface so that a caller can ask them in
 * the same way. The season and registry sources query their dependency on each call, while the
 * maze source does its work in the constructor and then answers from its own copies.
 */
#pragma once

#include "core/container/injected.h"
#include "rules/locations/astral_tide/astral_tide_provider.h"
#include "rules/locations/location_modifier_registries.h"
#include "rules/locations/modifiers/location_modifier_provider.h"
#include "rules/maze/maze_registry.h"

namespace Orvane::Rules {

// The modifiers of the season that is active.
class LocationModifierAstralTideProvider final : public Data, public ILocationModifierBySourceProvider {
public:
    std::vector<Core::LocationModifierId> GetModifierIds(const LocationModifierAttributes& attributes) const override;

private:
    Need<IAstralTideProvider> astralTideProvider;

    ORVANE_FIELDS(astralTideProvider)
};

// Those that every location of the maze has.
class LocationModifierMazeProvider final : public Data, public ILocationModifierBySourceProvider {
public:
    // Both registries are read here and not kept, so they must be filled before construction.
    LocationModifierMazeProvider(Ref<MazeRegistry> mazeRegistry, Ref<MazeBiomLocationsRegistry> bioms);

    std::vector<Core::LocationModifierId> GetModifierIds(const LocationModifierAttributes& attributes) const override;

private:
    // Filled only in the constructor; later changes to floors or bioms do not reach it.
    OrderedSet<Core::LocationId> mazeLocationIds;
    // A copy of the list in the maze registry, returned whole for any location in the set.
    std::vector<Core::LocationModifierId> mazeLocationModifierIds;
};

// Those that the location has of its own.
class LocationModifierRegistryProvider final : public Data, public ILocationModifierBySourceProvider {
public:
    std::vector<Core::LocationModifierId> GetModifierIds(const LocationModifierAttributes& attributes) const override;

private:
    Need<LocationModifiersByTierRegistry> locationModifiersByTierRegistry;

    ORVANE_FIELDS(locationModifiersByTierRegistry)
};

} // namespace Orvane::Rules
