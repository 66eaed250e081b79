#pragma once

#include <vector>

#include "core/ids/ids.h"

namespace Orvane::Rules {
struct ShopSectionEntry;
}

namespace Orvane::Client::ShopScreens {

struct ShopSectionRow {
    Core::ConfigId Id;
    const Rules::ShopSectionEntry* Entry = nullptr;

    bool operator==(const ShopSectionRow&) const = default;
};

// The sections that the shop shows, in their order. Compared by value, so that a list refilled in place still counts
// as changed.
struct ShopSectionList {
    std::vector<ShopSectionRow> Rows;

    int Count() const { return static_cast<int>(Rows.size()); }
    bool operator==(const ShopSectionList&) const = default;
};

// The sections that hold an offer on sale under a running schedule.
struct ShopSectionIds {
    std::vector<Core::ConfigId> Ids;

    bool Contains(Core::ConfigId id) const;
    bool operator==(const ShopSectionIds&) const = default;
};

} // namespace Orvane::Client::ShopScreens
