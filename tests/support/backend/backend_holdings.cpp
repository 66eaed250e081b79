/*
 * Adds up what a player holds, from pockets, preset, storage, equipment containers and currencies,
 * into one map from id to count. The same summing serves stored states, an operation's working
 * copy and a client's store, through small adapters that offer the same Get. Add and Difference
 * then work on such maps, so that an exchange can be compared before and after.
 */
#include "support/backend/backend_holdings.h"

#include <fmt/format.h>

#include "state/equipment/equipments_state.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/inventory/player_storage_state.h"
#include "support/backend/backend_meta_store.h"
#include "support/backend/backend_rules.h"

namespace Orvane::Testing {

namespace {

void Add(Holdings& holdings, const State::SlotList& slots) {
    for (const State::Slot& slot : slots) {
        // Empty slots are skipped, and stacks of one id are summed: slots of 30 and 12 give 42.
        if (slot) {
            holdings[slot->Id] += slot->Count;
        }
    }
}

// Source needs a Get for each state type. BackendOperation has one already; the two structs below
// give it to the stores, whose Get returns something to dereference.
template <class Source>
Holdings HoldingsIn(Source& source) {
    Holdings holdings;
    const auto& inventory = source.template Get<State::PlayerInventoryState>();
    Add(holdings, inventory.Pockets.Items);
    Add(holdings, inventory.Preset.Items);
    for (const auto& [id, element] : source.template Get<State::PlayerStorageState>().Elements) {
        Add(holdings, element.Items);
    }
    for (const auto& [id, station] : source.template Get<State::EquipmentsState>().Equipments) {
        Add(holdings, station.Container.Items);
    }
    for (const auto& [id, count] : source.template Get<State::CurrencyState>().Currency) {
        holdings[id] += count;
    }
    // Indexing a map creates entries, even for a count of 0. Dropping them lets two maps compare
    // equal when the holdings are the same.
    std::erase_if(holdings, [](const auto& entry) { return entry.second == 0; });
    return holdings;
}

struct StoredStates {
    template <class T>
    const T& Get() {
        return *meta.Get<T>(user);
    }

    BackendMetaStore& meta;
    Core::UserId user;
};

struct ClientStates {
    template <class T>
    const T& Get() {
        return *store.Get<T>();
    }

    IClientSideStore& store;
};

} // namespace

Holdings HoldingsOf(IClientSideStore& store) {
    ClientStates states{store};
    return HoldingsIn(states);
}

std::string ToString(const Holdings& holdings) {
    std::string text;
    for (const auto& [id, count] : holdings) {
        // The separator goes before every entry but the first: 10 of id 5 and 3 of id 8 read "5:10
        // 8:3", and empty holdings give an empty string.
        text += fmt::format("{0}{1}:{2}", text.empty() ? "" : " ", id.Value, count);
    }
    return text;
}

Holdings HoldingsOf(BackendMetaStore& meta, Core::UserId user) {
    StoredStates states{meta, user};
    return HoldingsIn(states);
}

Holdings HoldingsOf(BackendOperation& operation) {
    return HoldingsIn(operation);
}

Holdings& Add(Holdings& holdings, const Holdings& change) {
    for (const auto& [id, count] : change) {
        // Counts in the change may be negative, and a sum below zero is kept.
        holdings[id] += count;
    }
    std::erase_if(holdings, [](const auto& entry) { return entry.second == 0; });
    return holdings;
}

Holdings Difference(Holdings after, const Holdings& before) {
    for (const auto& [id, count] : before) {
        // An id missing from the later holdings starts at 0 and ends negative. From {5:10, 8:3} to
        // {5:7, 9:1} the difference is {5:-3, 8:-3, 9:1}. The later map is taken by value, so the
        // caller's own is untouched.
        after[id] -= count;
    }
    std::erase_if(after, [](const auto& entry) { return entry.second == 0; });
    return after;
}

} // namespace Orvane::Testing
