/*
 * Walks once from left to right through a text for DateTime::Parse and TimeSpan::Parse: `rest`
 * shrinks with each piece taken, while `text` stays whole for error messages. A caller ends with
 * Require(AtEnd()), or trailing characters would go unnoticed.
 */
#pragma once

#include "platform/base/exception.h"
#include "platform/base/text/strings.h"
#include "platform/base/time/time_span.h"

namespace Orvane::Detail {

// Reads the pieces that the texts of spans and date-times share. Any mismatch throws FormatException.
class TimeScanner {
public:
    // Stores views, so both texts must outlive the scanner. `text` must stay declared before
    // `rest`, which is made from it.
    TimeScanner(std::string_view scanned, std::string_view expected)
        : text(scanned), rest(Trim(text)), kind(expected) {}

    bool AtEnd() const { return rest.empty(); }

    void Require(bool condition) const {
        if (!condition) {
            throw FormatException("'{0}' is not {1}", text, kind);
        }
    }

    // Consumes nothing on a mismatch, so callers can try one character after another.
    bool Accept(char character) {
        const bool isThere = rest.starts_with(character);
        rest.remove_prefix(isThere ? 1 : 0);
        return isThere;
    }

    void Expect(char character) { Require(Accept(character)); }

    // Digits beyond maxDigits stay for the next step: "123" with a limit of 2 gives 12 and leaves
    // "3".
    int Number(std::size_t minDigits, std::size_t maxDigits, int maxValue) {
        const std::string_view digits = TakeDigits(maxDigits);
        Require(digits.size() >= minDigits);
        const int value = ParseNumber<int>(digits);
        Require(value <= maxValue);
        return value;
    }

    // :mm[:ss[.fffffff]]; digits finer than a tick are dropped.
    TimeSpan AfterHours() {
        Expect(':');
        TimeSpan span = TimeSpan::FromMinutes(Number(2, 2, 59));
        if (!Accept(':')) {
            return span;
        }
        span += TimeSpan::FromSeconds(Number(2, 2, 59));
        if (Accept('.')) {
            std::string fraction(TakeDigits(rest.size()));
            Require(!fraction.empty());
            // Seven digits count ticks: "5" becomes "5000000", half a second.
            fraction.resize(7, '0');
            span += TimeSpan::FromTicks(ParseNumber<int>(fraction));
        }
        return span;
    }

private:
    std::string_view TakeDigits(std::size_t limit) {
        const std::string_view digits = rest.substr(0, std::min(rest.find_first_not_of("0123456789"), limit));
        rest.remove_prefix(digits.size());
        return digits;
    }

    std::string_view text;
    std::string_view rest;
    std::string_view kind;
};

} // namespace Orvane::Detail
