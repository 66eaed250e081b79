#pragma once

#include <vector>

#include "platform/base/collections/list.h"
#include "platform/base/object.h"

namespace Orvane::UI {

// A read-only list for states. Copies are the same list, and it compares by identity: a new list renders again even
// with equal elements. The default one is no list, and reads as empty.
template <class T>
class SharedList {
public:
    SharedList() = default;
    SharedList(std::initializer_list<T> elements) : SharedList(std::vector<T>(elements)) {}
    SharedList(std::vector<T> elements) {
        const auto storage = MakeRef<Storage>();
        storage->Elements = std::move(elements);
        owner = storage;
        items = &storage->Elements;
    }

    // A list that lies in a registry or a store state, without a copy. It is the same list each time.
    static SharedList Within(const Object& holder, const std::vector<T>& elements) {
        SharedList list;
        list.owner = const_cast<Object*>(&holder);
        list.items = &elements;
        return list;
    }

    explicit operator bool() const { return items != nullptr; }
    std::span<const T> Elements() const { return items ? std::span<const T>(*items) : std::span<const T>(); }
    int Count() const { return CountOf(Elements()); }
    bool IsEmpty() const { return Elements().empty(); }
    const T& operator[](int index) const { return At(Elements(), index); }
    std::size_t size() const { return Elements().size(); }
    auto begin() const { return Elements().begin(); }
    auto end() const { return Elements().end(); }

    bool operator==(const SharedList& other) const { return items == other.items; }

private:
    struct Storage final : Object {
        std::vector<T> Elements;
    };

    Ref<Object> owner;
    const std::vector<T>* items = nullptr;
};

} // namespace Orvane::UI
