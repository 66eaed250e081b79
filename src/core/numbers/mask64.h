#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/base/types/fields.h"

namespace Orvane::Core {

// A set of the indexes 0 to 63; one number in JSON. An index outside that range is taken modulo 64.
struct Mask64 {
    static constexpr int Length = 64;

    std::uint64_t Value = 0;

    ORVANE_SCALAR(Value)

    constexpr bool Contains(int index) const { return (Value & BitOf(index)) != 0; }
    constexpr bool operator[](int index) const { return Contains(index); }
    constexpr void Set(int index, bool isIn = true) { Value = isIn ? Value | BitOf(index) : Value & ~BitOf(index); }

    constexpr void Combine(Mask64 other) { Value |= other.Value; }
    constexpr void Remove(Mask64 other) { Value &= ~other.Value; }

    // Both ends count. Here the range is cut to 0..63 rather than wrapped.
    bool AnyInRange(int min, int max) const;
    bool TryGetBitsInRange(int start, int end, std::vector<std::uint16_t>& result) const;

    // For walking: whether each index is in the set, from 0 up.
    std::array<bool, Length> Bits() const;

    std::size_t Hash() const { return Value; }
    bool operator==(const Mask64&) const = default;

private:
    static constexpr std::uint64_t BitOf(int index) { return std::uint64_t{1} << (index & (Length - 1)); }
};

} // namespace Orvane::Core
