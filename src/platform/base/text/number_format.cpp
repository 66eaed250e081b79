/*
 * Writes a number by first turning it into a Decimal, a string of digits with a movable point, so
 * that rounding and scaling work on decimal digits rather than on binary fractions. FormatNumber
 * sends a letter pattern to FormatByLetter, which rewrites it as a picture, except for
 * hexadecimal, which fmt writes. FormatPicture reads the sections with TakePicture, scales and
 * rounds with Fit, and only then decides whether the zero section applies and calls Draw.
 */
#include "platform/base/text/number_format.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/base/exception.h"
#include "platform/base/text/strings.h"

namespace Orvane {
namespace {

// 0.Digits times ten to the power of Point. Digits has no zero at either end, and is empty for zero.
struct Decimal {
    bool IsNegative = false;
    std::string Digits;
    // 12.5 is Digits "125" with Point 2, and 0.05 is "5" with Point -1.
    int Point = 0;

    bool IsZero() const { return Digits.empty(); }
    int WholeDigits() const { return IsZero() ? 0 : std::max(Point, 0); }
    int FractionDigits() const { return IsZero() ? 0 : std::max(static_cast<int>(Digits.size()) - Point, 0); }

    // Place 0 holds the units, 1 the tens and -1 the tenths.
    char DigitAt(int place) const {
        const int index = Point - 1 - place;
        return index >= 0 && index < std::ssize(Digits) ? Digits[static_cast<std::size_t>(index)] : '0';
    }

    // When every digit matches, find_last_not_of gives npos, and adding 1 wraps to 0, so the whole
    // string goes.
    void DropTrailing(char digit) { Digits.erase(Digits.find_last_not_of(digit) + 1); }

    // A 9 that takes a carry becomes a trailing 0, which Digits may not have, so the 9s are
    // dropped and the digit before them goes up. 9.96 to one decimal: "996" is cut to "99", both
    // go, and "1" with Point 2 makes 10.
    void Round(int decimals) {
        const bool roundsUp = DigitAt(-decimals - 1) >= '5';
        Digits = Digits.substr(0, static_cast<std::size_t>(std::max(Point + decimals, 0)));
        DropTrailing(roundsUp ? '9' : '0');
        if (roundsUp && Digits.empty()) {
            Digits = "1";
            ++Point;
        } else if (roundsUp) {
            ++Digits.back();
        }
    }
};

template <class T>
Decimal ToDecimal(T value) {
    Decimal decimal;
    if constexpr (std::is_floating_point_v<T>) {
        // A large float is a whole number, and is shown with all the digits it has.
        const int significant = std::is_same_v<T, float> && std::abs(value) < 1e7f ? 7 : 15;
        const std::string text = fmt::format("{:.{}e}", std::abs(value), significant - 1);
        const std::size_t exponentMark = text.find('e');
        // "1.250000e+01" gives "1250000" and Point 2: the exponent counts from after the first
        // digit, Point from before it.
        decimal.Digits = text.front() + text.substr(2, exponentMark - 2);
        decimal.Point = ParseNumber<int>(text.substr(exponentMark + 1)) + 1;
    } else {
        decimal.Digits = fmt::to_string(value);
        // Taking the sign off the text avoids negating the lowest integer, which has no positive
        // counterpart.
        std::erase(decimal.Digits, '-');
        decimal.Point = static_cast<int>(decimal.Digits.size());
    }
    decimal.IsNegative = value < T{};
    decimal.DropTrailing('0');
    return decimal;
}

// One section of a picture. The letter patterns are pictures too, with no text between their digits.
struct Picture {
    // The text before each whole-digit mark and after the last; then the same for the marks after the point.
    std::vector<std::string> WholeTexts{""};
    // Empty until a point is read, which is how later marks and texts know their side. The point
    // itself adds the first entry, so there is one more entry than marks.
    std::vector<std::string> FractionTexts;
    int MinWholeDigits = 0;
    int MinDecimals = 0;
    int PowerOfTen = 0;
    bool IsGrouped = false;

    int WholeMarks() const { return static_cast<int>(WholeTexts.size()) - 1; }
    int MaxDecimals() const { return std::max(static_cast<int>(FractionTexts.size()) - 1, 0); }
    std::string& LastText() { return FractionTexts.empty() ? WholeTexts.back() : FractionTexts.back(); }

    void AddDigitMark(bool isForced) {
        if (FractionTexts.empty()) {
            WholeTexts.emplace_back();
            // A '0' also forces the whole-digit marks after it, so "0#" writes at least two
            // digits.
            MinWholeDigits += isForced || MinWholeDigits > 0;
        } else {
            FractionTexts.emplace_back();
            // After the point a '0' forces the marks before it instead, so ".#0" shows two
            // decimals.
            MinDecimals = isForced ? MaxDecimals() : MinDecimals;
        }
    }
};

// Takes one section, and the ';' after it, off the pattern.
Picture TakePicture(std::string_view& pattern) {
    Picture picture;
    // Asking for more than is left takes the rest, so an unclosed quote runs to the end of the
    // pattern, past any ';'.
    const auto take = [&](std::size_t count) {
        const std::string_view taken = pattern.substr(0, count);
        pattern.remove_prefix(taken.size());
        return taken;
    };
    while (!pattern.empty()) {
        const char mark = take(1).front();
        if (mark == ';') {
            break;
        }
        if (mark == '0' || mark == '#') {
            picture.AddDigitMark(mark == '0');
        } else if (mark == '.') {
            picture.FractionTexts.resize(std::max<std::size_t>(picture.FractionTexts.size(), 1));
        } else if (mark == ',') {
            picture.IsGrouped = true;
        } else if (mark == '\\') {
            picture.LastText() += take(1);
        } else if (mark == '\'' || mark == '"') {
            picture.LastText() += take(pattern.find(mark));
            take(1);
        } else {
            picture.LastText() += mark;
            picture.PowerOfTen += mark == '%' ? 2 : 0;
        }
    }
    return picture;
}

Decimal Fit(Decimal decimal, const Picture& picture) {
    // Scaling comes before rounding, so decimals are counted in the number as shown: 0.1256 as
    // "0.0%" becomes 12.56, then 12.6%.
    decimal.Point += picture.PowerOfTen;
    decimal.Round(picture.MaxDecimals());
    return decimal;
}

std::string Draw(const Decimal& decimal, const Picture& picture, const NumberStyle& style) {
    std::string text = decimal.IsNegative && !decimal.IsZero() ? "-" : "";
    text += picture.WholeTexts.front();

    const bool hasDigitMarks = picture.WholeMarks() > 0 || !picture.FractionTexts.empty();
    const int wholeDigits = hasDigitMarks ? std::max(decimal.WholeDigits(), picture.MinWholeDigits) : 0;
    // Digits beyond the marks are written ahead of the first mark's digit, and marks beyond the
    // digits add only their text: 1234 as "0-0" gives 123-4.
    for (int place = std::max(wholeDigits, picture.WholeMarks()) - 1; place >= 0; --place) {
        if (place < wholeDigits) {
            text += decimal.DigitAt(place);
            text += picture.IsGrouped && place > 0 && place % 3 == 0 ? style.GroupSeparator : "";
        }
        if (place < picture.WholeMarks()) {
            text += picture.WholeTexts.rbegin()[place];
        }
    }

    const int decimals = std::max(decimal.FractionDigits(), picture.MinDecimals);
    text += decimals > 0 ? style.DecimalSeparator : "";
    for (int place = 0; const std::string& following : picture.FractionTexts) {
        if (place > 0 && place <= decimals) {
            text += decimal.DigitAt(-place);
        }
        text += following;
        ++place;
    }
    return text;
}

std::string FormatPicture(Decimal decimal, std::string_view pattern, const NumberStyle& style) {
    const auto takeIfGiven = [&] {
        // An empty section counts as missing, but its ';' is still taken so that the next one
        // lines up: "0;;none" has a zero section and no negative one.
        const bool isGiven = !pattern.empty() && pattern.front() != ';';
        Picture picture = TakePicture(pattern);
        return isGiven ? std::optional(std::move(picture)) : std::nullopt;
    };
    const Picture positive = TakePicture(pattern);
    const std::optional<Picture> negative = takeIfGiven();
    const std::optional<Picture> zero = takeIfGiven();

    const Picture* picture = &positive;
    if (decimal.IsNegative && negative) {
        picture = &*negative;
        // The negative section brings its own sign: -5 as "0;(0)" gives (5).
        decimal.IsNegative = false;
    }
    decimal = Fit(decimal, *picture);
    // Zero is judged after rounding, so 0.004 as "0.00;;none" writes none. Without a zero section
    // the positive one serves, even for a number that was negative.
    return Draw(decimal, decimal.IsZero() ? zero.value_or(positive) : *picture, style);
}

std::string FormatGeneral(Decimal decimal, int significant, const NumberStyle& style) {
    if (significant > 0) {
        // 1234.5 to 3 digits has Point 4, so it is rounded to -1 decimals and gives 1230.
        decimal.Round(significant - decimal.Point);
    }
    return FormatPicture(decimal, "0." + std::string(static_cast<std::size_t>(decimal.FractionDigits()), '#'), style);
}

template <class T>
std::string FormatByLetter(T value, char letter, std::optional<int> precision, const NumberStyle& style) {
    const Decimal decimal = ToDecimal(value);
    const std::string decimals(static_cast<std::size_t>(precision.value_or(style.DefaultDecimals)), '0');
    switch (letter | 0x20) {
    case 'g':
        return FormatGeneral(decimal, precision.value_or(0), style);
    case 'f':
        return FormatPicture(decimal, "0." + decimals, style);
    case 'n':
        return FormatPicture(decimal, "#,0." + decimals, style);
    case 'p':
        return FormatPicture(decimal, "#,0." + decimals + "%", style);
    }
    if constexpr (std::is_integral_v<T>) {
        // At least one digit is forced, or D0 would make an empty picture that writes nothing.
        const int width = std::max(precision.value_or(1), 1);
        if (letter == 'D' || letter == 'd') {
            return FormatPicture(decimal, std::string(static_cast<std::size_t>(width), '0'), style);
        }
        if (letter == 'X' || letter == 'x') {
            return fmt::format(fmt::runtime(letter == 'X' ? "{:0{}X}" : "{:0{}x}"), value, width);
        }
    }
    throw FormatException("The number format '{0}' does not apply to {1}", letter, value);
}

// The pattern must not be empty. A lone letter such as "k" counts, and FormatByLetter then throws,
// while "kg" is a picture.
bool IsLetterPattern(std::string_view pattern) {
    const int lower = pattern.front() | 0x20;
    return lower >= 'a' && lower <= 'z' && pattern.size() <= 3 && std::ranges::all_of(pattern.substr(1), IsDigit);
}

} // namespace

std::string FormatNumber(const AnyNumber& number, std::string_view pattern, const NumberStyle& style) {
    pattern = pattern.empty() ? "G" : pattern;
    const auto format = [&](auto value) -> std::string {
        // This has to come before ToDecimal, which looks for digits and an exponent that infinity
        // and NaN do not have.
        if (!std::isfinite(value)) {
            return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
        }
        if (IsLetterPattern(pattern)) {
            return FormatByLetter(value, pattern.front(), TryParseNumber<int>(pattern.substr(1)), style);
        }
        return FormatPicture(ToDecimal(value), pattern, style);
    };
    return std::visit(format, number);
}

} // namespace Orvane
