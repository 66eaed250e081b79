#pragma once

#include <array>
#include <initializer_list>

#include "platform/base/collections/list.h"

namespace Orvane {

// A list that lives inside its owner and never allocates; trivially copyable when T is. It is spelt like a vector so
// that the same code serves both, but a bad index or one element too many throws ArgumentOutOfRangeException.
template <class T, std::size_t Capacity>
class FixedList {
public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    constexpr FixedList() = default;

    constexpr FixedList(std::initializer_list<T> values) {
        resize(values.size());
        std::copy(values.begin(), values.end(), begin());
    }

    static constexpr std::size_t capacity() { return Capacity; }
    constexpr std::size_t size() const { return count; }
    constexpr bool empty() const { return count == 0; }
    constexpr bool full() const { return count == Capacity; }

    constexpr T& operator[](std::integral auto index) { return elements[CheckedIndex(index, count)]; }
    constexpr const T& operator[](std::integral auto index) const { return elements[CheckedIndex(index, count)]; }
    constexpr T& front() { return FirstOf(*this); }
    constexpr const T& front() const { return FirstOf(*this); }
    constexpr T& back() { return LastOf(*this); }
    constexpr const T& back() const { return LastOf(*this); }

    constexpr T* data() { return elements.data(); }
    constexpr const T* data() const { return elements.data(); }
    constexpr T* begin() { return data(); }
    constexpr const T* begin() const { return data(); }
    constexpr T* end() { return data() + count; }
    constexpr const T* end() const { return data() + count; }

    constexpr void resize(std::size_t newCount) {
        if (newCount > Capacity) {
            Detail::ThrowCapacityExceeded(newCount, Capacity);
        }
        for (std::size_t index = newCount; index < count; ++index) {
            elements[index] = T();
        }
        count = static_cast<std::uint16_t>(newCount);
    }

    constexpr void clear() { resize(0); }

    constexpr T& emplace_back() {
        resize(size() + 1);
        return back();
    }

    constexpr void push_back(T value) { emplace_back() = std::move(value); }
    constexpr void pop_back() { resize(CheckedIndex(count - 1, count)); }

    constexpr T* insert(T* position, T value) {
        push_back(std::move(value));
        std::rotate(position, end() - 1, end());
        return position;
    }

    constexpr T* erase(T* position) {
        std::move(position + 1, end(), position);
        pop_back();
        return position;
    }

    constexpr bool operator==(const FixedList& other) const {
        return std::equal(begin(), end(), other.begin(), other.end());
    }

private:
    static_assert(Capacity <= 0xFFFF);

    std::uint16_t count = 0;
    std::array<T, Capacity> elements{}; // those past `count` hold their default value
};

// The longest list that fits a number of bytes, its own count included.
template <class T, std::size_t Bytes>
using FixedListOfBytes = FixedList<T, (Bytes - std::max(sizeof(std::uint16_t), alignof(T))) / sizeof(T)>;

template <class T>
using FixedList64Bytes = FixedListOfBytes<T, 64>;

template <class T>
using FixedList128Bytes = FixedListOfBytes<T, 128>;

} // namespace Orvane
