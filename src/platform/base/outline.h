#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orvane {

// A line of a text made of words, with the lines indented under it: the form of assets that are written by hand.
//
//     state Run run loop speed=1.5   // words, flags and options; "a quoted word" may hold spaces
//       to Idle if Speed<0.1
//
// Reading a word takes it off the line, so a reader takes options and flags first, then the words that are left in
// their order, and learns from End of any that it did not understand.
class Outline {
public:
    // The whole text as the children of a line without words. `source` names the text in errors.
    static Outline Parse(std::string_view text, std::string_view source);

    // The value of the word `key=value`.
    std::optional<std::string> Option(std::string_view key);
    float NumberOption(std::string_view key, float absent);
    bool Flag(std::string_view word);

    bool HasWords() const { return !words.empty(); }
    // Empty when no word is left.
    std::string_view Peek() const { return HasWords() ? std::string_view(words.front()) : std::string_view(); }
    // Takes the next word if it is this one.
    bool Accept(std::string_view word);
    // `meaning` says what is missing when no word is left.
    std::string Next(std::string_view meaning);
    std::vector<std::string> Rest();
    void End() const;

    // Hands each child to `read` and ends it. An error comes out as a FormatException that names source and line.
    template <class Reader>
    void ReadChildren(Reader&& read) {
        for (Outline& child : std::exchange(children, {})) {
            try {
                read(child);
                child.End();
            } catch (...) {
                child.RethrowLocated();
            }
        }
    }
    bool HasChildren() const { return !children.empty(); }
    // For a first pass that looks ahead without taking anything.
    const std::vector<Outline>& Children() const { return children; }

private:
    [[noreturn]] void RethrowLocated() const;

    std::string place;
    std::vector<std::string> words;
    std::vector<Outline> children;
};

// Throws FormatException for anything but a finite number.
float NumberOfWord(std::string_view word);

// A number to be drawn between two bounds, written "0.5..2", or a fixed one.
struct NumberRange {
    NumberRange() = default;
    NumberRange(float value) : Min(value), Max(value) {}
    NumberRange(float min, float max) : Min(min), Max(max) {}

    static NumberRange Parse(std::string_view text);
    std::string ToString() const;

    float At(float share) const { return Min + (Max - Min) * share; }
    bool operator==(const NumberRange&) const = default;

    float Min = 0;
    float Max = 0;
};

} // namespace Orvane
