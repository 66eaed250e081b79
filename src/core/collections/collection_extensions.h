#pragma once

#include <ranges>
#include <vector>

#include "platform/base/collections/list.h"
#include "platform/base/collections/sort.h"
#include "platform/base/exception.h"

// Shortcuts over any list or set. TryGetAtIndex and FindIndex are in list.h; GetOrCreate, GetOrDefault and AddRange are
// members of OrderedMap and OrderedSet.
namespace Orvane::Core::inline CollectionExtensions {

template <class Collection>
using ListOfElements = std::vector<std::ranges::range_value_t<Collection>>;

bool Any(const auto& collection, auto&& matches) {
    return FindIndex(collection, matches) >= 0;
}

// A copy of the first element that matches, or a default one.
template <class Collection>
std::ranges::range_value_t<Collection> FirstOrDefault(const Collection& collection, auto&& matches) {
    const auto* found = FindFirst(collection, matches);
    return found ? *found : std::ranges::range_value_t<Collection>{};
}

auto FirstOrDefault(const auto& collection) {
    return FirstOrDefault(collection, [](const auto&) { return true; });
}

// The element at the index, or at the nearer end when the index is out of range.
decltype(auto) GetClosest(const auto& list, std::integral auto index) {
    if (std::empty(list)) {
        throw ArgumentException("Can not get value from an empty collection");
    }
    return index < 0 ? FirstOf(list) : IsIndexInRange(index, std::size(list)) ? At(list, index) : LastOf(list);
}

auto MapToArray(const auto& collection, auto&& map) {
    std::vector<std::remove_cvref_t<decltype(std::invoke(map, *std::begin(collection)))>> mapped;
    for (const auto& element : collection) {
        mapped.push_back(std::invoke(map, element));
    }
    return mapped;
}

void AddRange(auto& list, const auto& elements) {
    list.insert(list.end(), std::begin(elements), std::end(elements));
}

// A new list of the head's elements and then the tail's.
template <std::ranges::range Head, std::ranges::range Tail>
    requires std::convertible_to<std::ranges::range_value_t<Tail>, std::ranges::range_value_t<Head>>
ListOfElements<Head> With(const Head& head, const Tail& tail) {
    ListOfElements<Head> joined(std::begin(head), std::end(head));
    joined.insert(joined.end(), std::begin(tail), std::end(tail));
    return joined;
}

template <std::ranges::range Head>
ListOfElements<Head> With(const Head& head, const std::ranges::range_value_t<Head>& item) {
    return With(head, std::ranges::subrange(&item, &item + 1));
}

// A new list with one more element at either end; duplicates stay.
template <std::ranges::range Collection>
ListOfElements<Collection> Union(const std::ranges::range_value_t<Collection>& item, const Collection& collection) {
    return With(std::ranges::subrange(&item, &item + 1), collection);
}

template <std::ranges::range Collection>
ListOfElements<Collection> Union(const Collection& collection, const std::ranges::range_value_t<Collection>& item) {
    return With(collection, item);
}

// A stable insertion sort. `compare(earlier, later)` answers above 0 to exchange the two, and need not be consistent.
void SortSafe(auto&& list, auto&& compare) {
    InsertionSort(list, [&](const auto& later, const auto& earlier) { return compare(earlier, later) > 0; });
}

} // namespace Orvane::Core::inline CollectionExtensions
