/*
 * Parses indented text into a tree of lines and lets readers consume it word by word. Parse splits
 * each row with WordsOf and hangs it under the nearest open line with a smaller indent. The taking
 * methods remove what they return, so End can report whatever is left, and RethrowLocated adds the
 * place to errors that do not carry one yet.
 */
#include "platform/base/outline.h"

#include <algorithm>
#include <cmath>

#include "platform/base/exception.h"
#include "platform/base/text/strings.h"

namespace Orvane {

namespace {

// With the carriage return among the blanks, lines ending in CRLF read like those ending in LF.
constexpr std::string_view Blanks = " \t\r";
constexpr std::size_t MaxDepth = 32;

// Already names its place, so the lines around it pass it on as it is.
ORVANE_EXCEPTION(OutlineException, FormatException);

// Quotes may open in the middle of a word and are dropped: key="a b" becomes the single word key=a
// b, and "" becomes an empty word. A comment starts only where a word would, so a//b stays one
// word.
std::vector<std::string> WordsOf(std::string_view line, std::string_view place) {
    std::vector<std::string> words;
    std::size_t at = line.find_first_not_of(Blanks);
    while (at != std::string_view::npos && !line.substr(at).starts_with("//")) {
        std::string& word = words.emplace_back();
        bool quoted = false;
        for (; at < line.size() && (quoted || Blanks.find(line[at]) == std::string_view::npos); ++at) {
            if (line[at] == '"') {
                quoted = !quoted;
            } else {
                word += line[at];
            }
        }
        if (quoted) {
            throw OutlineException("{0}: a quote is not closed", place);
        }
        at = line.find_first_not_of(Blanks, at);
    }
    return words;
}

} // namespace

Outline Outline::Parse(std::string_view text, std::string_view source) {
    struct Level {
        std::size_t Indent;
        Outline* Line;
    };
    Outline root;
    root.place = source;
    std::vector<Level> open;

    int number = 0;
    for (const std::string_view row : Split(text, '\n')) {
        Outline line;
        line.place = fmt::format("{0}:{1}", source, ++number);
        line.words = WordsOf(row, line.place);
        // Blank and comment rows still count in the line number but never close an open line,
        // whatever their indent.
        if (line.words.empty()) {
            continue;
        }
        const std::size_t indent = row.find_first_not_of(Blanks);
        // For indents 0, 4, 2 the third line closes the second and becomes its sibling under the
        // first.
        while (!open.empty() && open.back().Indent >= indent) {
            open.pop_back();
        }
        if (open.size() == MaxDepth) {
            throw OutlineException("{0}: nested too deeply", line.place);
        }
        Outline& parent = open.empty() ? root : *open.back().Line;
        // Adding a child may move its earlier siblings in memory, but the loop above has already
        // dropped any pointer to them.
        open.push_back({indent, &parent.children.emplace_back(std::move(line))});
    }
    return root;
}

// Takes the first match only, so a repeated option stays behind for End to reject. A comparison
// such as Speed==1 is left as a word.
std::optional<std::string> Outline::Option(std::string_view key) {
    const auto found = std::ranges::find_if(words, [key](std::string_view word) {
        return word.starts_with(key) && word.substr(key.size()).starts_with('=') &&
               !word.substr(key.size()).starts_with("==");
    });
    if (found == words.end()) {
        return std::nullopt;
    }
    std::string value = found->substr(key.size() + 1);
    words.erase(found);
    return value;
}

// The fallback covers a missing option only; a malformed value throws.
float Outline::NumberOption(std::string_view key, float absent) {
    const auto value = Option(key);
    return value ? NumberOfWord(*value) : absent;
}

// Removes all copies, so a repeated flag is accepted.
bool Outline::Flag(std::string_view word) {
    return std::erase(words, word) > 0;
}

bool Outline::Accept(std::string_view word) {
    if (!HasWords() || words.front() != word) {
        return false;
    }
    words.erase(words.begin());
    return true;
}

std::string Outline::Next(std::string_view meaning) {
    if (!HasWords()) {
        throw FormatException("expected {0}", meaning);
    }
    std::string word = std::move(words.front());
    words.erase(words.begin());
    return word;
}

std::vector<std::string> Outline::Rest() {
    return std::exchange(words, {});
}

// Children count as unread until ReadChildren has taken them out.
void Outline::End() const {
    if (HasWords()) {
        throw OutlineException("{0}: unexpected '{1}'", place, words.front());
    }
    if (HasChildren()) {
        throw OutlineException("{0}: nothing belongs under the line above", children.front().place);
    }
}

// Call only while an exception is being handled, since a bare throw ends the program otherwise.
// The innermost place wins: an error already located in a nested line passes through its parents
// unchanged.
void Outline::RethrowLocated() const {
    try {
        throw;
    } catch (const OutlineException&) {
        throw;
    } catch (const std::exception& error) {
        throw OutlineException("{0}: {1}", place, error.what());
    }
}

float NumberOfWord(std::string_view word) {
    const auto value = TryParseNumber<float>(word);
    if (!value || !std::isfinite(*value)) {
        throw FormatException("'{0}' is not a number", word);
    }
    return *value;
}

// "0.5..2" splits at the dots into 0.5 and 2, while "3" becomes both bounds. The bounds keep their
// written order.
NumberRange NumberRange::Parse(std::string_view text) {
    const std::size_t dots = text.find("..");
    if (dots == std::string_view::npos) {
        return NumberOfWord(text);
    }
    return {NumberOfWord(text.substr(0, dots)), NumberOfWord(text.substr(dots + 2))};
}

std::string NumberRange::ToString() const {
    return Min == Max ? fmt::format("{0}", Min) : fmt::format("{0}..{1}", Min, Max);
}

} // namespace Orvane
