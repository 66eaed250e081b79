#pragma once

#include "support/backend/backend_holdings.h"
#include "support/backend/test_backend.h"

namespace Orvane::Testing {

// The item upgrades as the backend carries them out: level, tier and rarity upgrades, modifier rerolls, rarity
// extraction, accessory disassembly and recipe fuse, each by its shared rule on the caller's stored states. Ask for it
// after the backend's meta store.
class BackendUpgrades final {
public:
    explicit BackendUpgrades(TestBackend& backend);

    // What each upgrade that was carried out took and gave, in order: the items that it used up, its prices, and the
    // items that it made. An item changed in its slot counts as neither, unless it became another item, as a tier
    // upgrade makes it.
    std::vector<Holdings> Upgrades;
};

} // namespace Orvane::Testing
