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

// A location whose record is stored has one final chest, its player's own, and the record keeps the chest's container
// under this id, which no object of a scene takes (theirs are positive): so the service that opens the chest finds its
// container from the record alone and puts the rewards there in the change that takes the price.
inline constexpr int StoredChestContainerId = -1;

// Whether the chest's container lies in the player's stored record of the location. False for an unknown location.
inline bool IsChestStored(const LocationRegistry& locations, Core::LocationId locationId) {
    const LocationEntry* location = locations.TryGet(locationId);
    return location && IsRecordStored(*location);
}

// The container id of the final chest of the player whose relay object number is `ownerNumber`: that number, but in a
// location whose record is stored.
inline int ChestContainerId(const LocationRegistry& locations, Core::LocationId locationId, std::uint32_t ownerNumber) {
    return IsChestStored(locations, locationId) ? StoredChestContainerId : static_cast<int>(ownerNumber);
}

} // namespace Orvane::Rules::FinalContainerUtils
