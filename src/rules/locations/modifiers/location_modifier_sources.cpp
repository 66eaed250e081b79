/*
 * Three sources answer which modifier ids apply to a request for one location. The first reads the
 * season that covers the request time, the second tests membership in a set built from the maze's
 * floors, and the third looks the location up in a table by tier. None of them rolls a chance or
 * changes state, so the answers depend only on the attributes and the configuration.
 */
#include "rules/locations/modifiers/location_modifier_sources.h"

namespace Orvane::Rules {

using ModifierIds = std::vector<Core::LocationModifierId>;

ModifierIds LocationModifierAstralTideProvider::GetModifierIds(const LocationModifierAttributes& attributes) const {
    const AstralTideParameters* season = astralTideProvider->TryGetAstralTideParameters(attributes.RequestTime);
    if (!season) {
        return {};
    }
    ModifierIds ids;
    for (const AstralTideLocationParameters& location : season->LocationsParameters) {
        // Several rows may match one request. Their ids are joined in row order, and an id that
        // two rows share appears twice.
        if (location.LocationId == attributes.LocationId &&
            location.Includes(attributes.LocationTier, attributes.LocationRank)) {
            ids.insert(ids.end(), location.LocationModifierIds.begin(), location.LocationModifierIds.end());
        }
    }
    return ids;
}

LocationModifierMazeProvider::LocationModifierMazeProvider(Ref<MazeRegistry> mazeRegistry,
                                                           Ref<MazeBiomLocationsRegistry> bioms)
    : mazeLocationModifierIds(mazeRegistry->GetSingleton().LocationModifierIds) {
    // Without maze modifiers the set stays empty, so GetModifierIds finds no location and returns
    // an empty list.
    if (mazeLocationModifierIds.empty()) {
        return;
    }
    for (const MazeBiomToFloorIndex& floor : mazeRegistry->GetSingleton().FloorToBioms) {
        for (const Core::MazeBiomId biomId : floor.Bioms) {
            // Floors may share bioms, and the set keeps a repeated location once.
            mazeLocationIds.AddRange(bioms->Get(biomId).GetLocationIds());
        }
    }
}

ModifierIds LocationModifierMazeProvider::GetModifierIds(const LocationModifierAttributes& attributes) const {
    return mazeLocationIds.Contains(attributes.LocationId) ? mazeLocationModifierIds : ModifierIds();
}

ModifierIds LocationModifierRegistryProvider::GetModifierIds(const LocationModifierAttributes& attributes) const {
    // The lookup by rank is given the tier here. LocationRank plays no part in this source.
    return locationModifiersByTierRegistry->GetOrDefault(attributes.LocationId).GetByRank(attributes.LocationTier);
}

} // namespace Orvane::Rules
