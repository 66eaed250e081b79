#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/base/collections/ordered_map.h"
#include "platform/base/math/color.h"

namespace Orvane::Canvas {
class Text;
}

namespace Orvane::UI {

struct TextPage {
    std::string Text;
    int SubPagesCount = 0;
};

namespace TextUtils {

// Appends each message with the number of pages it takes in the target, which is left showing the last one.
void SplitIntoFittingPages(Canvas::Text& target, std::span<const std::string> messages, std::vector<TextPage>& result);

bool ValidateEmail(std::string_view email);

// Drops keycaps, everything outside the basic plane, and the symbols inside it that are drawn as emoji.
std::string RemoveEmojis(std::string_view input);

// Drops what looks like a tag: "<", a letter or a slash, and all up to a space or through a ">". That is repeated
// until none is left, so that no tag can be made of what stood around another.
std::string RemoveTags(std::string_view input);

// Keeps every character of a text that somebody else wrote, a name among them, when it is put into a text with tags:
// each "<" stands for itself.
std::string EscapeTags(std::string_view input);

} // namespace TextUtils

struct ColorPair {
    Color From;
    Color To;

    ORVANE_FIELDS(From, To)
};

// Swaps the upper-case RRGGBB codes in texts, pair after pair, so that a pair may rewrite the result of an earlier one.
class TextColorsConverter {
public:
    explicit TextColorsConverter(std::span<const ColorPair> pairs = {});

    std::string GetConvertedText(std::string_view text) const;

private:
    OrderedMap<std::string, std::string> cachedConvertedColors;
};

} // namespace Orvane::UI
