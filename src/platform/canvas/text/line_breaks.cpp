/*
 * Decides from two neighbouring characters whether a line may end between them. Spaces, dashes and
 * scripts written without spaces offer a break, and the punctuation sets can then forbid it.
 */
#include "platform/canvas/text/line_breaks.h"

#include <string_view>

namespace Orvane::Canvas {
namespace {

constexpr std::u32string_view NeverStartALine =
    U"!%),.:;?]}»’”…‥、。々〉》」』】〕〜ぁぃぅぇぉっゃゅょゎゝゞァィゥェォッャュョヮヵヶ・ーヽヾ！％），．：；？］｝～";
constexpr std::u32string_view NeverEndALine = U"([{«‘“〈《「『【〔（［｛";
constexpr std::u32string_view Dashes = U"-‐–—";

bool IsOneOf(char32_t character, std::u32string_view set) {
    return set.find(character) != std::u32string_view::npos;
}

// Kana, ideographs and their punctuation. Korean is not among them: it breaks at its spaces.
bool IsWrittenWithoutSpaces(char32_t character) {
    return (character >= 0x2E80 && character <= 0x30FF) || (character >= 0x31F0 && character <= 0x9FFF) ||
           (character >= 0xF900 && character <= 0xFAFF) || (character >= 0xFF00 && character <= 0xFF9F) ||
           (character >= 0x20000 && character <= 0x3FFFF);
}

bool IsAsciiDigit(char32_t character) {
    return character >= '0' && character <= '9';
}

} // namespace

bool IsBreakingSpace(char32_t character) {
    // The last two are the zero-width space and the ideographic space. A no-break space is left
    // out, so it holds its neighbours together.
    return character == ' ' || character == '\t' || character == 0x200B || character == 0x3000;
}

bool CanBreakBetween(char32_t before, char32_t after) {
    // In a run of spaces the break comes after the last one, so the next line does not start with
    // a space.
    if (IsBreakingSpace(after)) {
        return false;
    }
    // A dash before a digit gives no break, which keeps "-5" and "10-20" whole, while "well-known"
    // may break after its dash.
    const bool isOpportunity = IsBreakingSpace(before) || IsWrittenWithoutSpaces(before) ||
                               IsWrittenWithoutSpaces(after) || (IsOneOf(before, Dashes) && !IsAsciiDigit(after));
    return isOpportunity && !IsOneOf(after, NeverStartALine) && !IsOneOf(before, NeverEndALine);
}

} // namespace Orvane::Canvas
