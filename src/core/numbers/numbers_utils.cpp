/*
 * Turns numbers into short display texts. For a format type, Present picks the scaled number, the
 * pattern and the suffix; GetFormattedNumberAndSuffix then renders the number and returns the
 * suffix apart. Both ToFormatted forms build on that, and the range form needs the separate
 * suffixes to avoid repeating a shared one. Health, currency, Roman and limited numbers take their
 * own routes, without a format type.
 */
#include "core/numbers/numbers_utils.h"

#include "platform/base/exception.h"
#include "platform/base/math/scalar.h"
#include "platform/base/text/number_format.h"

namespace Orvane::Core::NumbersUtils {
namespace {

constexpr NumberStyle HealthStringNumberFormat{.GroupSeparator = " ", .DefaultDecimals = 0};

// The three sections of each pattern are for positive numbers, negative numbers and zero, so the
// signed patterns show 0 without a plus.
constexpr std::string_view Whole = "#;-#;0";
constexpr std::string_view Tenths = "0.#;-0.#;0";
constexpr std::string_view Hundredths = "0.##;-0.##;0";
constexpr std::string_view SignedWhole = "+#;-#;0";
constexpr std::string_view SignedTenths = "+0.#;-0.#;0";
constexpr std::string_view SignedHundredths = "+0.##;-0.##;0";

// The number is already scaled for display. The views own nothing, so they must point at constants
// or literals, as they do below; a suffix left out is empty.
struct Presentation {
    float Number;
    std::string_view Pattern;
    std::string_view Suffix;
};

// The size is judged without its sign and before rounding: 1500 becomes 1.5 with "k", -2500000
// becomes -2.5 with "m".
Presentation Abbreviate(float number) {
    if (std::abs(number) < 1000.0f) {
        return {number, Hundredths};
    }
    const float millions = number / 1'000'000.0f;
    return std::abs(millions) >= 1.0f ? Presentation{millions, Hundredths, "m"}
                                      : Presentation{number / 1000.0f, Hundredths, "k"};
}

Presentation Present(float number, NumberFormatType formatType) {
    using enum NumberFormatType;
    switch (formatType) {
    case IntOnlyPlusMinus:
        return {number, SignedWhole};
    case Float:
        return {number, Hundredths};
    case FloatPlusMinus:
        return {number, SignedHundredths};
    // Percent types take a fraction, so 0.125 becomes 12.5 with "%".
    case Percent:
        return {number * 100.0f, Hundredths, "%"};
    case PercentPlusMinus:
        return {number * 100.0f, SignedHundredths, "%"};
    case MultiplyTen:
        return {number * 10.0f, Whole};
    case MultiplyTenPlusMinus:
        return {number * 10.0f, SignedWhole};
    case RoundedPercent:
        return {number * 100.0f, Whole, "%"};
    case RoundedPercentPlusMinus:
        return {number * 100.0f, SignedWhole, "%"};
    case FloatTenthOfAFraction:
        return {number, Tenths};
    case FloatTenthOfAFractionPlusMinus:
        return {number, SignedTenths};
    case PercentTenthOfAFraction:
        return {number * 100.0f, Tenths, "%"};
    case PercentTenthOfAFractionPlusMinus:
        return {number * 100.0f, SignedTenths, "%"};
    case FloatLetterAbbreviation:
        return Abbreviate(number);
    // IntOnly has no case of its own and ends here, as would a value outside the enumeration.
    default:
        return {number, Whole};
    }
}

} // namespace

std::string GetFormattedNumberAndSuffix(float number, NumberFormatType formatType, std::string& suffix) {
    const Presentation presentation = Present(number, formatType);
    suffix = presentation.Suffix;
    return FormatNumber(presentation.Number, presentation.Pattern);
}

std::string ToFormatted(float number, NumberFormatType formatType) {
    std::string suffix;
    const std::string text = GetFormattedNumberAndSuffix(number, formatType, suffix);
    return text + suffix;
}

std::string ToFormatted(float min, float max, NumberFormatType formatType) {
    if (min == max) {
        return ToFormatted(min, formatType);
    }
    std::string minSuffix;
    std::string maxSuffix;
    const std::string minText = GetFormattedNumberAndSuffix(min, formatType, minSuffix);
    const std::string maxText = GetFormattedNumberAndSuffix(max, formatType, maxSuffix);
    // A shared suffix is written once, at the end. Different ones both stay: 1500 and 2500000 with
    // FloatLetterAbbreviation give "1.5k-2.5m".
    return fmt::format("{}{}-{}{}", minText, minSuffix == maxSuffix ? "" : minSuffix, maxText, maxSuffix);
}

std::string ToHealthString(int value) {
    return FormatNumber(value, "N", HealthStringNumberFormat);
}

std::string ToHealthString(float value) {
    return ToHealthString(CeilToInt(value));
}

std::string ToCurrencyFormat(double amount) {
    // Each pass divides by 1000 and adds a "k": 15000000 becomes 15000, then 15, hence "15kk".
    // Infinity would never drop below the limit, so the finite check is what ends the recursion
    // for it. Negative amounts are not shortened.
    if (amount >= 10'000 && std::isfinite(amount)) {
        return ToCurrencyFormat(amount / 1000) + "k";
    }
    return FormatNumber(amount, "0.#;0");
}

std::string ToRoman(int number) {
    if (number < 0 || number > 3999) {
        throw ArgumentOutOfRangeException("insert value betwheen 1 and 3999. Value: {0}", number);
    }
    // The order must stay descending, with pairs such as CM ahead of D, because the loop takes the
    // largest value that still fits: 1994 yields M, CM, XC, IV.
    constexpr std::pair<int, std::string_view> symbols[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"},
    };
    std::string numeral;
    for (const auto& [value, symbol] : symbols) {
        for (; number >= value; number -= value) {
            numeral += symbol;
        }
    }
    return numeral;
}

std::string WithLimit(int number, int maxValue) {
    // The limit itself is still shown exactly: with 99, 99 gives "99" and 100 gives "99+".
    return number <= maxValue ? fmt::to_string(number) : fmt::format("{0}+", maxValue);
}

} // namespace Orvane::Core::NumbersUtils
