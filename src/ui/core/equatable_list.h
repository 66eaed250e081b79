#pragma once

#include <span>
#include <vector>

#include "platform/base/collections/list.h"
#include "platform/base/object.h"

namespace Orvane::UI {

// A list for states that compares by its revision alone. Copies share the elements but not the revision, which is how
// an edit shows against the copy taken before it.
template <class T>
class EquatableList {
public:
    std::span<const T> Elements() const {
        return internalList ? std::span<const T>(internalList->Elements) : std::span<const T>();
    }
    int Count() const { return CountOf(Elements()); }
    bool IsEmpty() const { return Elements().empty(); }
    const T& operator[](int index) const { return At(Elements(), index); }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    int IndexOf(const T& item) const { return Orvane::IndexOf(Elements(), item); }
    std::size_t size() const { return Elements().size(); }
    auto begin() const { return Elements().begin(); }
    auto end() const { return Elements().end(); }

    void CopyTo(std::span<T> array, int arrayIndex) const {
        for (const T& item : Elements()) {
            At(array, arrayIndex++) = item;
        }
    }

    // Each of these raises the revision by one.
    void Add(T item) { Insert(Count(), std::move(item)); }
    void Insert(int index, T item) {
        InsertAt(List(), index, std::move(item));
        ++revision;
    }
    void Set(int index, T item) {
        At(List(), index) = std::move(item);
        ++revision;
    }
    void RemoveAt(int index) {
        Orvane::RemoveAt(List(), index);
        ++revision;
    }
    void AddRange(std::vector<T> elements) {
        List().insert(List().end(), std::make_move_iterator(elements.begin()), std::make_move_iterator(elements.end()));
        ++revision;
    }
    void SetData(std::vector<T> elements) { SetData(std::move(elements), revision + 1); }
    void IncreaseRevision() { ++revision; }

    // Only when it finds the item.
    bool Remove(const T& item) {
        const bool isRemoved = RemoveFirst(List(), item);
        revision += isRemoved;
        return isRemoved;
    }

    void Clear() {
        List().clear();
        revision = -1;
    }

    // The revision is trusted: with the one it has, the list counts as unchanged.
    void SetData(std::vector<T> elements, std::integral auto dataRevision) {
        List() = std::move(elements);
        SetRevision(dataRevision);
    }

    std::int64_t Revision() const { return revision; }
    void SetRevision(std::integral auto newRevision) { revision = static_cast<std::int64_t>(newRevision); }

    bool operator==(const EquatableList& other) const { return revision == other.revision; }
    std::size_t Hash() const { return std::hash<std::int64_t>()(revision); }

private:
    struct Storage final : Object {
        std::vector<T> Elements;
    };

    std::vector<T>& List() {
        if (!internalList) {
            internalList = MakeRef<Storage>();
        }
        return internalList->Elements;
    }

    Ref<Storage> internalList;
    std::int64_t revision = 0;
};

namespace EquatableListUtils {

// Makes it a list of one item, whose hash is the revision: the same item again changes nothing.
template <class T>
void SetData(EquatableList<T>& list, const std::type_identity_t<T>& item) {
    const std::uint64_t hash = [&] {
        if constexpr (requires { item.Hash(); }) {
            return item.Hash();
        } else {
            return std::hash<T>()(item);
        }
    }();
    list.SetData({item}, static_cast<std::int32_t>(hash ^ (hash >> 32)));
}

} // namespace EquatableListUtils

} // namespace Orvane::UI
