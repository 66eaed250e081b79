#pragma once

#include <cstdint>

#include "configuration/registry/config_registry.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Rules {

// Where items taken out of a location's container go.
enum class MoveItemsBehaviour : std::uint8_t { MoveToInventory, FillPresetPocketFirst };
ORVANE_ENUM(MoveItemsBehaviour, MoveToInventory, FillPresetPocketFirst)

// How the player takes loot: by the take-all button, by a double click on a slot, and by mining. One entry.
struct LootingBehaviorEntry {
    MoveItemsBehaviour MoveAll{};
    MoveItemsBehaviour DoubleClick{};
    MoveItemsBehaviour LootMine{};
    bool BuyRemainingItemsFromFinalContainerOnly = false;

    ORVANE_FIELDS(MoveAll, DoubleClick, LootMine, BuyRemainingItemsFromFinalContainerOnly)
};

struct LootingBehaviorConfigRegistry final : Configuration::ConfigRegistry<Core::ConfigId, LootingBehaviorEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::LootingBehaviorConfigRegistry::Entry)
