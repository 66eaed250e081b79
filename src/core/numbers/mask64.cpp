/*
 * Answers questions about a range of indexes by building a mask of that range and intersecting it
 * with the set.
 */
#include "core/numbers/mask64.h"

#include <algorithm>
#include <bit>

namespace Orvane::Core {
namespace {

std::uint64_t RangeOf(int min, int max) {
    constexpr int last = Mask64::Length - 1;
    constexpr std::uint64_t all = ~std::uint64_t{0};
    min = std::max(min, 0);
    max = std::min(max, last);
    // For 2 to 5 the left shift clears bits 0 and 1 and the right shift by 58 keeps bits 0 to 5,
    // leaving 0x3C. Testing for an empty range first also keeps both shifts below 64.
    return min > max ? 0 : all << min & all >> (last - max);
}

} // namespace

bool Mask64::AnyInRange(int min, int max) const {
    return (Value & RangeOf(min, max)) != 0;
}

bool Mask64::TryGetBitsInRange(int start, int end, std::vector<std::uint16_t>& result) const {
    result.clear();
    // Each step drops the lowest set bit, so indexes come out ascending: 0b1010 gives 1, then 3.
    for (std::uint64_t rest = Value & RangeOf(start, end); rest != 0; rest &= rest - 1) {
        result.push_back(static_cast<std::uint16_t>(std::countr_zero(rest)));
    }
    return !result.empty();
}

std::array<bool, Mask64::Length> Mask64::Bits() const {
    std::array<bool, Length> bits{};
    std::ranges::generate(bits, [this, index = 0]() mutable { return Contains(index++); });
    return bits;
}

} // namespace Orvane::Core
