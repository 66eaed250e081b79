#pragma once

#include <string>

#include "platform/base/types/fields.h"

namespace Orvane::Core {

// How a configured value is shown. Each PlusMinus type writes a "+" before a positive number.
enum class NumberFormatType {
    IntOnly,
    IntOnlyPlusMinus,
    Float,
    FloatPlusMinus,
    Percent,
    PercentPlusMinus,
    MultiplyTen,
    MultiplyTenPlusMinus,
    RoundedPercent,
    RoundedPercentPlusMinus,
    FloatTenthOfAFraction,
    FloatTenthOfAFractionPlusMinus,
    PercentTenthOfAFraction,
    PercentTenthOfAFractionPlusMinus,
    FloatLetterAbbreviation,
};
ORVANE_ENUM(NumberFormatType, IntOnly, IntOnlyPlusMinus, Float, FloatPlusMinus, Percent, PercentPlusMinus, MultiplyTen,
            MultiplyTenPlusMinus, RoundedPercent, RoundedPercentPlusMinus, FloatTenthOfAFraction,
            FloatTenthOfAFractionPlusMinus, PercentTenthOfAFraction, PercentTenthOfAFractionPlusMinus,
            FloatLetterAbbreviation)

// The short texts in which screens show numbers.
namespace NumbersUtils {

std::string ToFormatted(float number, NumberFormatType formatType);

// "10-25%"; a single number when the two are equal.
std::string ToFormatted(float min, float max, NumberFormatType formatType);

std::string GetFormattedNumberAndSuffix(float number, NumberFormatType formatType, std::string& suffix);

// "1 234 567". A fraction shows as the next whole number, so a living unit never reads 0.
std::string ToHealthString(int value);
std::string ToHealthString(float value);

// "9999", "12.3k", "15kk".
std::string ToCurrencyFormat(double amount);

// Empty for 0; throws ArgumentOutOfRangeException outside 0 to 3999.
std::string ToRoman(int number);

// "99+" above the limit.
std::string WithLimit(int number, int maxValue);

} // namespace NumbersUtils
} // namespace Orvane::Core
