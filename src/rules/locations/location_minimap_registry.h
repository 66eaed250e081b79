#pragma once

#include "configuration/registry/config_registry.h"
#include "platform/base/math/vector.h"
#include "platform/base/types/described_once.h"
#include "platform/content/asset_reference.h"

namespace Orvane::Rules {

// The picture of a location from above, which covers LocationSize around LocationCenter in x and z.
struct LocationMinimapEntry {
    AssetReference Minimap;
    Vector3 LocationCenter;
    Vector3 LocationSize;

    ORVANE_FIELDS(Minimap, LocationCenter, LocationSize)
};

struct LocationMinimapRegistry final : Configuration::ConfigRegistry<Core::LocationId, LocationMinimapEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::LocationMinimapRegistry::Entry)
