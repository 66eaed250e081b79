/*
 * Turns the short texts of colour ranges, gradients and bursts into values and back, and finds the
 * colour of a gradient at a given time. Gradients and bursts go through one reader of TIME:VALUE
 * words, which differs only in how it reads the value. That reader refuses times that go
 * backwards, and Evaluate needs this order for its binary search.
 */
#include "platform/animation/particles/particle_values.h"

#include <algorithm>

#include "platform/base/exception.h"
#include "platform/base/text/strings.h"

namespace Orvane::Animation {

namespace {

Color ColorOfWord(std::string_view word) {
    const auto color = Color::TryParse(word);
    if (!color) {
        throw FormatException("'{0}' is not a colour", word);
    }
    return *color;
}

// The first time may not be below 0, nor a later one below the one before it. Equal times pass and
// keep their order: with "0.5:red 0.5:blue" a gradient jumps from red to blue at 0.5.
template <class Entry, class ReadValue>
std::vector<Entry> ReadTimed(std::string_view text, ReadValue readValue) {
    std::vector<Entry> entries;
    for (const std::string_view word : SplitAtAny(text, " \t\r\n")) {
        const auto parts = Split(word, ':');
        const float time = NumberOfWord(parts.front());
        if (parts.size() != 2 || time < (entries.empty() ? 0 : entries.back().Time)) {
            throw FormatException("'{0}' is not TIME:VALUE, later than the one before", word);
        }
        entries.push_back({time, readValue(parts[1])});
    }
    return entries;
}

} // namespace

ColorRange ColorRange::Parse(std::string_view text) {
    const std::size_t dots = text.find("..");
    if (dots == std::string_view::npos) {
        return ColorOfWord(text);
    }
    return {ColorOfWord(text.substr(0, dots)), ColorOfWord(text.substr(dots + 2))};
}

// A fixed colour is written as a range too, with the same colour at both ends.
std::string ColorRange::ToString() const {
    return fmt::format("#{0}..#{1}", First.ToHexRgba(), Second.ToHexRgba());
}

Gradient Gradient::Parse(std::string_view text) {
    return {ReadTimed<Stop>(text, ColorOfWord)};
}

std::string Gradient::ToString() const {
    std::string text;
    for (const auto& [time, color] : Stops) {
        text += fmt::format("{0}:#{1} ", time, color.ToHexRgba());
    }
    return std::string(Trim(text));
}

// With stops at 0, 0.5 and 1, a time of 0.25 finds 0.5 as the next stop and 0 as the one before,
// and mixes them half and half. Before the first stop, and from the last one on, both names refer
// to the same stop.
Color Gradient::Evaluate(float time) const {
    if (Stops.empty()) {
        return Colors::White;
    }
    const auto next = std::ranges::upper_bound(Stops, time, {}, &Stop::Time);
    const Stop& before = next == Stops.begin() ? *next : *std::prev(next);
    const Stop& after = next == Stops.end() ? before : *next;
    return Lerp(before.Value, after.Value, InverseLerp(before.Time, after.Time, time));
}

Bursts Bursts::Parse(std::string_view text) {
    return {ReadTimed<Burst>(text, NumberRange::Parse)};
}

std::string Bursts::ToString() const {
    std::string text;
    for (const auto& [time, count] : All) {
        text += fmt::format("{0}:{1} ", time, count.ToString());
    }
    return std::string(Trim(text));
}

} // namespace Orvane::Animation
