#pragma once

#include "rules/client_core/equipment_registries.h"

namespace Orvane::State {
struct EquipmentsState;
}

namespace Orvane::Rules {

struct EquipmentItemEntry;

namespace EquipmentUtils {

inline constexpr std::uint8_t StartTier = 1;
// The content gives the layout without slots this number.
inline constexpr Core::ContainerSlotsConfigId DefaultEmptyContainerConfig{-461631541};

// The empty layout for a tier that the station does not have.
Core::ContainerSlotsConfigId GetSlotConfig(const EquipmentItemEntry& entry, int tier);
// Null when the group has none.
const StartEquipmentParameters* TryGetStartConfig(const EquipmentConfigEntry& entry, std::int64_t groupId);
// False for a station that the player has not met.
bool IsRepaired(const State::EquipmentsState& state, int id);

} // namespace EquipmentUtils
} // namespace Orvane::Rules
