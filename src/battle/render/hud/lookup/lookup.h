#pragma once

#include <cstdint>
#include <memory>

#include "platform/base/collections/ordered_map.h"
#include "platform/relay/records/network_object_id.h"

namespace Orvane::Battle {

// A lookup value is a plain struct with `std::int64_t Revision` and `void Reset()`: a copy of battle data that screens
// read. Its update systems raise the revision whenever they copied something; only inequality of revisions counts.
template <class T>
concept Lookup = requires(T lookup) {
    { lookup.Revision } -> std::convertible_to<std::int64_t>;
    lookup.Reset();
};

// A lookup that keeps one value per battle object. Copies of it share the map: the value on the lookup entity and the
// copy in the store state are one storage, so a state read after an update pass sees all of it. A value keeps its
// address until the map is reset, however many objects join.
template <class TValue>
struct HashmapLookup {
    using Key = Relay::NetworkObjectId;
    using Value = TValue;
    using Map = OrderedMap<Key, TValue>;

    std::shared_ptr<Map> Entries = std::make_shared<Map>();
    std::int64_t Revision = 0;

    // The value of the key, inserted zeroed on first sight.
    TValue& GetOrCreateRef(const Key& key) { return Entries->GetOrCreate(key); }

    bool Contains(const Key& key) const { return Entries->Contains(key); }

    bool TryGetValue(const Key& key, TValue& value) const {
        const TValue* found = Entries->Find(key);
        if (found) {
            value = *found;
        }
        return found != nullptr;
    }

    TValue GetOrDefault(const Key& key) const { return Entries->GetOrDefault(key); }

    // Empties the map in place, so that every copy sees it empty.
    void Reset() {
        Entries->Clear();
        Revision = 0;
    }
};

} // namespace Orvane::Battle
