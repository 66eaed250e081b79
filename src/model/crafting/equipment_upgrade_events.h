#pragma once

#include "core/container/data.h"

namespace Orvane::Model {

// A station's tier upgrade has begun.
struct StartEquipmentUpgrade : SingletonEvent<StartEquipmentUpgrade> {
    int ContainerId = 0;

    static StartEquipmentUpgrade WithValue(int containerId) { return {.ContainerId = containerId}; }
};

// A station has reached a new tier, for its recipe's items or for currency.
struct EquipmentUpgraded : SingletonEvent<EquipmentUpgraded> {
    int ContainerId = 0;
    std::uint8_t Tier = 0;
    bool CraftForCurrency = false;
    std::uint32_t Price = 0;

    static EquipmentUpgraded WithValues(int containerId, std::uint8_t tier, bool craftForCurrency,
                                        std::uint32_t price) {
        return {.ContainerId = containerId, .Tier = tier, .CraftForCurrency = craftForCurrency, .Price = price};
    }
};

} // namespace Orvane::Model
