/*
 * Reads markup into parallel lists of characters and styles. The reader walks the text once,
 * carrying a current style that tags change and that Add copies for each character. A tag that is
 * not understood consumes nothing, so its '<' is then read as an ordinary character. Plain text
 * takes the same path with tags switched off.
 */
#include "platform/canvas/text/rich_text.h"

#include <array>
#include <cmath>

#include "platform/base/text/strings.h"
#include "platform/base/text/unicode.h"

namespace Orvane::Canvas {
namespace {

// Keeps the search for the end of a tag from making a text full of '<' quadratic.
constexpr std::size_t MaxTagLength = 128;
// Bounds the fixed array of outer colours, so nesting needs no allocation.
constexpr std::size_t MaxColorDepth = 16;

std::string_view Unquote(std::string_view value) {
    const bool isQuoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<std::string_view> ValueAfter(std::string_view tag, std::string_view key) {
    return tag.starts_with(key) ? std::optional(Unquote(tag.substr(key.size()))) : std::nullopt;
}

// One reader serves one text: open tags live in its members, so nothing carries over to the next
// parse.
class Reader {
public:
    explicit Reader(RichText& result) : result(result) {
        result.Characters.clear();
        result.Styles.clear();
        result.SpriteNames.clear();
    }

    void Read(std::string_view text, bool hasTags) {
        while (!text.empty()) {
            if (hasTags && text.front() == '<' && TakeTag(text)) {
                continue;
            }
            // Dropping carriage returns makes "\r\n" a single line break.
            if (const char32_t character = TakeCodePoint(text); character != '\r') {
                Add(character);
            }
        }
    }

private:
    void Add(char32_t character) {
        result.Characters.push_back(character);
        result.Styles.push_back(style);
    }

    bool TakeTag(std::string_view& text) {
        // The search starts after the opening '<' and stops at either bracket. In "a < b <b>" the
        // first '<' meets another '<' and is shown, and the second opens a tag.
        const std::size_t end = text.substr(0, MaxTagLength).find_first_of("<>", 1);
        if (end == std::string_view::npos || text[end] == '<') {
            return false;
        }
        const std::string_view tag = text.substr(1, end - 1);
        // Each attempt changes state only when it accepts the tag, so they can be tried in turn.
        if (!ApplyCharacter(tag) && !ApplySwitch(tag) && !ApplyColor(tag) && !ApplyIndent(tag)) {
            return false;
        }
        text.remove_prefix(end + 1);
        return true;
    }

    bool ApplyCharacter(std::string_view tag) {
        if (tag == "br" || tag == "lt") {
            Add(tag == "br" ? '\n' : '<');
            return true;
        }
        const auto name = ValueAfter(tag, "sprite name=");
        if (name) {
            Add(RichText::SpriteCharacter);
            // The index is taken before the name is appended, so the first sprite gets 0. It goes
            // on the stored style, not the current one, so the characters that follow are not
            // sprites.
            result.Styles.back().Sprite = static_cast<int>(result.SpriteNames.size());
            result.SpriteNames.emplace_back(*name);
        }
        return name.has_value();
    }

    bool ApplySwitch(std::string_view tag) {
        const bool closes = tag.starts_with('/');
        const std::string_view name = tag.substr(closes ? 1 : 0);
        if (name != "b" && name != "s") {
            return false;
        }
        int& depth = name == "b" ? boldDepth : struckDepth;
        // Depth is counted, so "<b><b>x</b>y" leaves y bold. A closing tag too many stops at 0 and
        // cannot cancel a later opening one.
        depth = Max(depth + (closes ? -1 : 1), 0);
        style.IsBold = boldDepth > 0;
        style.IsStruck = struckDepth > 0;
        return true;
    }

    bool ApplyColor(std::string_view tag) {
        if (tag == "/color") {
            // Closing brings back the colour that was active outside, or none when no colour is
            // open.
            style.Color = colorDepth > 0 ? outerColors[--colorDepth] : std::nullopt;
            return true;
        }
        // The short form keeps its '#', so both forms hand the same kind of value to the colour
        // parser.
        const auto value = tag.starts_with('#') ? tag : ValueAfter(tag, "color=");
        const auto color = value ? Color::TryParse(*value) : std::nullopt;
        if (!color) {
            return false;
        }
        if (colorDepth < MaxColorDepth) {
            outerColors[colorDepth++] = style.Color;
        }
        style.Color = color;
        return true;
    }

    bool ApplyIndent(std::string_view tag) {
        const auto value = tag == "/line-indent" ? "0" : ValueAfter(tag, "line-indent=");
        const auto indent = value ? TryParseNumber<float>(*value) : std::nullopt;
        // A number that is infinite or not a number is refused, and the tag shows as text instead
        // of reaching the layout.
        if (!indent || !std::isfinite(*indent)) {
            return false;
        }
        // Indents do not nest: a new one replaces the last, and closing sets 0.
        style.LineIndent = *indent;
        return true;
    }

    RichText& result;
    CharacterStyle style;
    std::array<std::optional<Color>, MaxColorDepth> outerColors;
    std::size_t colorDepth = 0;
    int boldDepth = 0;
    int struckDepth = 0;
};

} // namespace

void RichText::Parse(std::string_view markup) {
    Reader(*this).Read(markup, true);
}

void RichText::SetPlain(std::string_view text) {
    Reader(*this).Read(text, false);
}

// Escaping '<' is enough, because a tag cannot start without it: "<b>" becomes "<lt>b>", which
// reads back as "<b>".
std::string Literal(std::string_view text) {
    return ReplaceAll(text, "<", "<lt>");
}

} // namespace Orvane::Canvas
