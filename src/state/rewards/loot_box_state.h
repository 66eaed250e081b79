/*
 * Keeps miss counters per lootbox group and rarity in a nested map, which an event sets to
 * absolute values.
 */
#pragma once

#include "core/ids/ids.h"
#include "core/ids/rarity_type.h"
#include "core/store/event_source.h"
#include "platform/base/collections/ordered_map.h"

namespace Orvane::State {

// How often each group of lootboxes has failed to give each rarity.
struct LootBoxState final : IStoredState {
    OrderedMap<Core::LootBoxGroupId, OrderedMap<Core::RarityType, int>> GroupToCategoryMissCount;

    ORVANE_FIELDS(GroupToCategoryMissCount)
};

// The sender computes the count, and 0 restarts it. Both levels of the map gain their entries on
// first use, and a counter set to 0 stays as an entry.
struct LootBoxCategoryMissCountChangedEvent : StoredEventSource<LootBoxState> {
    Core::LootBoxGroupId LootBoxGroupId;
    Core::RarityType Category{};
    int NewValue = 0;

    ORVANE_FIELDS(LootBoxGroupId, Category, NewValue)

    void ApplyTo(LootBoxState& state) const { state.GroupToCategoryMissCount[LootBoxGroupId][Category] = NewValue; }
};

} // namespace Orvane::State
