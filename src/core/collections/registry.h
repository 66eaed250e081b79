#pragma once

#include <optional>
#include <vector>

#include "platform/base/collections/list.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/base/exception.h"

namespace Orvane::Core {

template <class Id>
struct Entry {
    Id id{};
};

// A small table for data that does not come from the configuration packages. The derived class fills `entries`; the
// first look-up indexes them, and what is added later is not found by id.
template <class Id, std::derived_from<Entry<Id>> Record>
class Registry {
public:
    virtual ~Registry() = default;

    const Record& Get(const Id& id) const {
        const Record* entry = GetOrDefault(id);
        if (!entry) {
            throw KeyNotFoundException("Item with id={0} not found in {1}", ToPrintable(id), ConcreteName());
        }
        return *entry;
    }

    // Null when there is none.
    const Record* GetOrDefault(const Id& id) const {
        const std::size_t* place = Places().Find(id);
        return place ? &At(entries, *place) : nullptr;
    }

    bool TryGet(const Id& id, const Record*& result) const {
        result = GetOrDefault(id);
        return result != nullptr;
    }

    const Record& GetSingleton() const {
        if (entries.size() != 1) {
            throw InvalidOperationException("Trying to get singleton config from {0} with {1} entries", ConcreteName(),
                                            entries.size());
        }
        return entries.front();
    }

protected:
    std::vector<Record> entries;

private:
    std::string ConcreteName() const { return ReadableTypeName(typeid(*this)); }

    const OrderedMap<Id, std::size_t>& Places() const {
        if (!idToEntry) {
            OrderedMap<Id, std::size_t> places;
            for (const Record& entry : entries) {
                places.Add(entry.id, places.size());
            }
            idToEntry = std::move(places);
        }
        return *idToEntry;
    }

    mutable std::optional<OrderedMap<Id, std::size_t>> idToEntry;
};

} // namespace Orvane::Core
