#pragma once

#include "rules/locations/final_container_registries.h"
#include "rules/locations/location_registry.h"

namespace Orvane::Rules::FinalContainerUtils {

// What the final container of a location costs at a tier, before modifiers. Null when that is not configured.
inline const ContainerEnergyConfigEntry* TryGetEnergyConfigEntry(Core::LocationId locationId, std::uint8_t tier,
                                                                 const LocationRegistry& locations,
                                                                 const ContainerEnergyConfigRegistry& configs,
                                                                 const ContainerEnergyConfigGroupRegistry& groups) {
    const LocationEntry* location = locations.TryGet(locationId);
    if (!location) {
        return nullptr;
    }
    const auto& byTier = groups.GetOrDefault(location->FinalRewardConfig.EnergyConfigGroupId).TierToEnergyConfig;
    return byTier.empty() ? nullptr : configs.TryGet(byTier[std::min<std::size_t>(tier, byTier.size() - 1)]);
}

} // namespace Orvane::Rules::FinalContainerUtils
