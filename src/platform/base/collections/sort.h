#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <vector>

// The standard sorts may run off the list when a comparer contradicts itself, as one does on a NaN. These always end
// with the same elements in some order, even when the comparer throws, and equal elements keep theirs.
namespace Orvane {

namespace Detail {

using PlaceComparer = bool (*)(void* context, std::size_t a, std::size_t b);

// The places 0 to count - 1, merge-sorted.
std::vector<std::size_t> SortPlaces(std::size_t count, PlaceComparer comesBefore, void* context);

} // namespace Detail

// Never allocates, but is quadratic: for short or nearly sorted lists.
template <class Less = std::less<>>
void InsertionSort(auto&& list, Less comesBefore = {}) {
    const auto first = std::begin(list);
    for (auto next = first; next != std::end(list); ++next) {
        for (auto place = next; place != first && comesBefore(place[0], place[-1]); --place) {
            std::iter_swap(place, place - 1);
        }
    }
}

template <class Less = std::less<>>
void StableSort(auto&& list, Less comesBefore = {}) {
    constexpr std::size_t shortList = 32;
    if (std::size(list) <= shortList) {
        InsertionSort(list, std::ref(comesBefore));
        return;
    }
    auto* const elements = std::data(list);
    auto compare = [&](std::size_t a, std::size_t b) -> bool { return comesBefore(elements[a], elements[b]); };
    auto sources = Detail::SortPlaces(
        std::size(list),
        [](void* context, std::size_t a, std::size_t b) { return (*static_cast<decltype(compare)*>(context))(a, b); },
        &compare);

    // Each cycle of the permutation is followed once, marking its places as settled.
    for (std::size_t start = 0; start < sources.size(); ++start) {
        std::size_t place = start;
        while (sources[place] != start) {
            std::iter_swap(elements + place, elements + sources[place]);
            std::swap(place, sources[place]);
        }
        sources[place] = place;
    }
}

// The key is a function or a member pointer; return a tuple to sort by several things.
void StableSortBy(auto&& list, auto key) {
    StableSort(list, [&](const auto& a, const auto& b) { return std::invoke(key, a) < std::invoke(key, b); });
}

void StableSortByDescending(auto&& list, auto key) {
    StableSort(list, [&](const auto& a, const auto& b) { return std::invoke(key, b) < std::invoke(key, a); });
}

} // namespace Orvane
