/*
 * Defines the small value types that pack entries list and the unpacking result carries. They
 * compare by all their fields, so two grants are equal only when both the target and the level or
 * tier match.
 */
#pragma once

#include "core/ids/ids.h"

namespace Orvane::Rules {

struct ClassUnlockParameters {
    Core::ClassId ClassId;
    std::uint16_t ClassLevel = 0; // added to the class once it is open

    ORVANE_FIELDS(ClassId, ClassLevel)

    bool operator==(const ClassUnlockParameters&) const = default;
};

// Pairs a map node with a tier.
struct NodeTierConfig {
    Core::GlobalMapNodeId GlobalMapNodeId;
    std::uint8_t Tier = 0;

    ORVANE_FIELDS(GlobalMapNodeId, Tier)

    bool operator==(const NodeTierConfig&) const = default;
};

// The comparison below is what drops repeated upgrades when packs are merged: shop 4 with tier 2
// listed twice stays once, but tiers 2 and 3 both stay.
struct NpcShopUpgrade {
    Core::NpcShopId ShopId;
    int Tier = 0;

    ORVANE_FIELDS(ShopId, Tier)

    bool operator==(const NpcShopUpgrade&) const = default;
};

} // namespace Orvane::Rules
