/*
 * Measures, checks and rewrites text. RemoveEmojis and RemoveTags share one loop, Without, which
 * is given a function that tells how many units to drop at the current position, in UTF-16 for
 * emojis and in bytes for tags. ValidateEmail splits its input in two and checks each side as
 * UTF-32 with small predicates. TextColorsConverter prepares its codes once, for use on many
 * texts.
 */
#include "ui/text/text_utils.h"

#include "platform/base/collections/list.h"
#include "platform/base/text/strings.h"
#include "platform/base/text/unicode.h"
#include "platform/canvas/layout.h"
#include "platform/canvas/text.h"

namespace Orvane::UI {

namespace {

constexpr char16_t ZVT = 0x200D;
constexpr char16_t CombineKeycapKey = 0x20E3;
constexpr char16_t VartiationSelector16 = 0xFE0F;

// Both ends belong to a group.
constexpr std::pair<char16_t, char16_t> EmojiGroups[] = {
    {0x2600, 0x27BF}, {0x3200, 0x32FF}, {0x2194, 0x2199}, {0x23E9, 0x23F3}};
// Joiners and selectors count as emoji units too, or they would stay behind as stray characters
// once the symbols around them were dropped.
constexpr char16_t EmojiCodes[] = {ZVT,    CombineKeycapKey, VartiationSelector16,
                                   0xFE0E, 0x21A9,           0x21AA,
                                   0x23F8, 0x23F9,           0x23FA,
                                   0x25B6, 0x25C0,           0x25FB,
                                   0x25FC, 0x25FD,           0x25FE,
                                   0x2B05, 0x2B06,           0x2B07,
                                   0x2B1B, 0x2B1C,           0x2B50,
                                   0x2B55, 0x2934,           0x2935,
                                   0x2049, 0x303D,           0x24C2,
                                   0x2139};

bool IsEmojiUnit(char16_t unit) {
    return Contains(EmojiCodes, unit) ||
           std::ranges::any_of(EmojiGroups, [&](auto group) { return unit >= group.first && unit <= group.second; });
}

// How many units at the start of the text are an emoji; 0 when none is there.
std::size_t EmojiLength(std::u16string_view text) {
    const auto unitAt = [&](std::size_t index) { return index < text.size() ? text[index] : u'\0'; };
    const char16_t first = text.front();
    // Digits, # and * are ordinary text unless a keycap mark follows, straight away or after the
    // selector: 1, FE0F, 20E3 gives 3 units, while the first digit of 12 gives 0 and is kept.
    if ((first >= u'0' && first <= u'9') || first == u'#' || first == u'*') {
        const std::size_t keycap = unitAt(1) == VartiationSelector16 ? 2 : 1;
        return unitAt(keycap) == CombineKeycapKey ? keycap + 1 : 0;
    }
    // The top six bits tell the halves of a pair apart: D83D masks to D800, and DE00 to DC00. A
    // half on its own gives 0 and is kept.
    const bool isSurrogatePair = (first & 0xFC00) == 0xD800 && (unitAt(1) & 0xFC00) == 0xDC00;
    return isSurrogatePair ? 2 : IsEmojiUnit(first);
}

bool IsAsciiLetter(char32_t character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

// How many bytes at the start of the text are a tag; 0 when none is there.
std::size_t TagLength(std::string_view text) {
    if (text.size() < 2 || text[0] != '<' || !(text[1] == '/' || IsAsciiLetter(static_cast<unsigned char>(text[1])))) {
        return 0;
    }
    // A space ends the match but stays in the text, while a ">" is taken along: "<b>" gives 3 and
    // "<b x>" gives 2. With neither, everything to the end goes.
    const std::size_t end = text.find_first_of(" >", 2);
    return end == std::string_view::npos ? text.size() : end + (text[end] == '>');
}

template <class Unit>
std::basic_string<Unit> Without(std::basic_string_view<Unit> text,
                                std::size_t (*matchLength)(std::basic_string_view<Unit>)) {
    std::basic_string<Unit> kept;
    while (!text.empty()) {
        const std::size_t length = matchLength(text);
        if (length == 0) {
            kept += text.front();
        }
        // At least one unit goes each time, so the loop ends even where nothing matches.
        // matchLength is not called on an empty text, which EmojiLength relies on for front().
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return kept;
}

// The parts of an address are matched by hand: a regular expression overflows the stack on long input.

bool IsAddressLetter(char32_t character) {
    return IsAsciiLetter(character) || (character >= 0xA0 && character <= 0xD7FF) ||
           (character >= 0xF900 && character <= 0xFDCF) || (character >= 0xFDF0 && character <= 0xFFEF);
}

bool IsAddressLetterOrDigit(char32_t character) {
    return IsAddressLetter(character) || (character >= '0' && character <= '9');
}

bool ConsistsOfLettersDigitsAnd(std::u32string_view signs, std::u32string_view text) {
    return std::ranges::all_of(text,
                               [&](char32_t each) { return IsAddressLetterOrDigit(each) || Contains(signs, each); });
}

bool IsPlainLocalPart(std::u32string_view text) {
    return !text.empty() && text.front() != '.' && text.back() != '.' && text.find(U"..") == text.npos &&
           ConsistsOfLettersDigitsAnd(U".!#$%&'*+-/=?^_`{|}~", text);
}

bool IsQuotedLocalPart(std::u32string_view text) {
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') {
        return false;
    }
    const auto isBlank = [](char32_t each) { return each == ' ' || each == '\t'; };
    const auto canBeQuoted = [](char32_t each) {
        return (each > 0 && each < 0x80 && each != '\n') || IsAddressLetter(each);
    };
    // A run of white space may be folded once.
    bool isFolded = false;
    for (text = text.substr(1, text.size() - 2); !text.empty(); text.remove_prefix(1)) {
        // A line break must be followed by a blank and may come once in a run of blanks; a second
        // one falls through to the '\r' test below and is refused.
        if (text.starts_with(U"\r\n") && text.size() > 2 && isBlank(text[2]) && !isFolded) {
            isFolded = true;
            text.remove_prefix(2);
        } else if (text.front() == '\\') {
            // The character after a backslash skips the quote test but must still pass
            // canBeQuoted. A backslash at the very end leaves nothing and fails.
            text.remove_prefix(1);
            isFolded = false;
        } else if (text.front() == '"' || text.front() == '\r') {
            return false;
        }
        if (text.empty() || !canBeQuoted(text.front())) {
            return false;
        }
        isFolded &= isBlank(text.front());
    }
    return true;
}

// Labels may hold dots themselves, so one dot that can stand before the last label is enough.
bool IsDomain(std::u32string_view text) {
    if (text.ends_with(U'.')) {
        text.remove_suffix(1);
    }
    if (text.empty() || !IsAddressLetterOrDigit(text.front()) || !IsAddressLetter(text.back()) ||
        !ConsistsOfLettersDigitsAnd(U"-._~", text)) {
        return false;
    }
    // In "a.bc" the dot at index 1 has a before it and the letter b after it, which is enough. The
    // bounds keep both neighbours inside the text.
    for (std::size_t index = 1; index + 1 < text.size(); ++index) {
        if (text[index] == '.' && IsAddressLetterOrDigit(text[index - 1]) && IsAddressLetter(text[index + 1])) {
            return true;
        }
    }
    return false;
}

} // namespace

void TextUtils::SplitIntoFittingPages(Canvas::Text& target, std::span<const std::string> messages,
                                      std::vector<TextPage>& result) {
    for (const std::string& message : messages) {
        target.SetText(message);
        // The layout is brought up to date before the count is read, so that the count belongs to
        // this message.
        Canvas::Layout::Flush();
        result.push_back({message, target.PageCount()});
    }
}

bool TextUtils::ValidateEmail(std::string_view email) {
    // The last sign splits the text, because a quoted local part may hold the sign itself while a
    // domain cannot.
    const std::size_t atSign = email.rfind('@');
    if (atSign == std::string_view::npos) {
        return false;
    }
    const std::u32string local = ToUtf32(email.substr(0, atSign));
    return (IsPlainLocalPart(local) || IsQuotedLocalPart(local)) && IsDomain(ToUtf32(email.substr(atSign + 1)));
}

std::string TextUtils::RemoveEmojis(std::string_view input) {
    return ToUtf8(Without<char16_t>(ToUtf16(input), &EmojiLength));
}

std::string TextUtils::RemoveTags(std::string_view input) {
    std::string text(input);
    // A pass can join what stood around a tag: "<<b>b>" becomes "<b>", and the next pass leaves
    // nothing. The text only shrinks, so an unchanged size means that nothing matched.
    for (std::size_t sizeBefore = 0; text.size() != sizeBefore;) {
        sizeBefore = text.size();
        text = Without<char>(text, &TagLength);
    }
    return text;
}

std::string TextUtils::EscapeTags(std::string_view input) {
    // RemoveTags would take the inserted tag out again, so it has to run before this, not after.
    return ReplaceAll(input, "<", "<lt>");
}

TextColorsConverter::TextColorsConverter(std::span<const ColorPair> pairs) {
    for (const ColorPair& pair : pairs) {
        cachedConvertedColors.Set(pair.From.ToHexRgb(), pair.To.ToHexRgb());
    }
}

std::string TextColorsConverter::GetConvertedText(std::string_view text) const {
    std::string converted(text);
    // With A to B followed by B to C, an A ends as C. Codes are matched anywhere in the text, not
    // only inside tags.
    for (const auto& [from, to] : cachedConvertedColors) {
        converted = ReplaceAll(converted, from, to);
    }
    return converted;
}

} // namespace Orvane::UI
