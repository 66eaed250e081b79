/*
 * Keeps the visuals of ranks in a registry keyed by configuration id, where an entry holds item,
 * class and location images and colors in separate lists.
 */
#pragma once

#include <vector>

#include "configuration/registry/config_registry.h"
#include "core/ids/ids.h"
#include "platform/base/math/color.h"
#include "platform/base/types/described_once.h"
#include "platform/content/asset_reference.h"

namespace Orvane::Rules {

// Each list has one element for every three ranks.
struct RankVisualEntry {
    std::vector<AssetReference> Item;
    std::vector<AssetReference> Class;
    std::vector<AssetReference> Location;
    std::vector<Color> Colors;

    // Names the same four lists as the members above, in the same order.
    ORVANE_FIELDS(Item, Class, Location, Colors)
};

struct RankVisualRegistry final : Configuration::ConfigRegistry<Core::ConfigId, RankVisualEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::RankVisualRegistry::Entry)
