#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Orvane {

struct NumberStyle {
    std::string_view DecimalSeparator = ".";
    std::string_view GroupSeparator = ",";
    // For N, F and P without a precision.
    int DefaultDecimals = 2;
};

// A number of any type, remembering how many of its digits mean something.
using AnyNumber = std::variant<std::int64_t, std::uint64_t, float, double>;

template <class T>
    requires std::is_arithmetic_v<T>
constexpr AnyNumber ToAnyNumber(T value) {
    if constexpr (std::floating_point<T>) {
        return value;
    } else {
        return static_cast<std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>>(value);
    }
}

// Writes a number for a player to read. A float counts to 7 digits and a double to 15, so that 0.1f * 3 reads 0.3;
// from there halves round away from zero, and what rounds to zero has no minus sign.
//
// A pattern is empty, or a letter with an optional precision:
//   N grouped, F fixed, P percent (decimals);  D decimal, X hexadecimal (least digits; integers only);  G general
// or a picture of up to three sections, "positive;negative;zero", made of:
//   0 a digit,  # a digit if it matters,  . the point,  , grouping,  % times 100,  'text' or \c or anything else as is
std::string FormatNumber(const AnyNumber& number, std::string_view pattern = {}, const NumberStyle& style = {});

template <class T>
    requires std::is_arithmetic_v<T>
std::string FormatNumber(T number, std::string_view pattern = {}, const NumberStyle& style = {}) {
    return FormatNumber(ToAnyNumber(number), pattern, style);
}

} // namespace Orvane
