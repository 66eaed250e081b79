#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>

// Checked access to vectors, arrays, spans and fixed lists. An index of any integer type is accepted, and a bad one
// throws ArgumentOutOfRangeException.
namespace Orvane {

namespace Detail {
[[noreturn]] void ThrowIndexOutOfRange(std::int64_t index, std::size_t count);
[[noreturn]] void ThrowCapacityExceeded(std::size_t wanted, std::size_t capacity);
} // namespace Detail

constexpr bool IsIndexInRange(std::integral auto index, std::size_t count) {
    return std::cmp_greater_equal(index, 0) && std::cmp_less(index, count);
}

constexpr std::size_t CheckedIndex(std::integral auto index, std::size_t count) {
    if (!IsIndexInRange(index, count)) {
        Detail::ThrowIndexOutOfRange(static_cast<std::int64_t>(index), count);
    }
    return static_cast<std::size_t>(index);
}

constexpr int CountOf(const auto& list) {
    return static_cast<int>(std::size(list));
}

constexpr decltype(auto) At(auto&& list, std::integral auto index) {
    return list[CheckedIndex(index, std::size(list))];
}

constexpr decltype(auto) FirstOf(auto&& list) {
    return At(list, 0);
}

constexpr decltype(auto) LastOf(auto&& list) {
    return At(list, CountOf(list) - 1);
}

// Null when the index is out of range.
constexpr auto* TryGetAtIndex(auto& list, std::integral auto index) {
    return IsIndexInRange(index, std::size(list)) ? std::addressof(list[static_cast<std::size_t>(index)]) : nullptr;
}

// -1 when nothing matches.
constexpr int FindIndex(const auto& list, auto&& matches) {
    int index = 0;
    for (const auto& element : list) {
        if (std::invoke(matches, element)) {
            return index;
        }
        ++index;
    }
    return -1;
}

constexpr int IndexOf(const auto& list, const auto& value) {
    return FindIndex(list, [&](const auto& element) { return element == value; });
}

constexpr bool Contains(const auto& list, const auto& value) {
    return IndexOf(list, value) >= 0;
}

// Null when nothing matches.
constexpr auto* FindFirst(auto& list, auto&& matches) {
    const auto found = std::find_if(std::begin(list), std::end(list), std::ref(matches));
    return found == std::end(list) ? nullptr : std::addressof(*found);
}

// The index may equal the count.
template <class List>
void InsertAt(List& list, std::integral auto index, typename List::value_type value) {
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(CheckedIndex(index, list.size() + 1)), std::move(value));
}

void RemoveAt(auto& list, std::integral auto index) {
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(CheckedIndex(index, list.size())));
}

// Fills the gap with the last element rather than moving all that follow.
void RemoveAtSwapBack(auto& list, std::integral auto index) {
    std::ranges::swap(At(list, index), list.back());
    list.pop_back();
}

// Removes the first element equal to the value; false when there is none.
bool RemoveFirst(auto& list, const auto& value) {
    const int index = IndexOf(list, value);
    if (index >= 0) {
        RemoveAt(list, index);
    }
    return index >= 0;
}

} // namespace Orvane
