/*
 * Converts between UTF-8, UTF-16 and UTF-32, and measures, cuts and compares UTF-8 text by code
 * point. TakeCodePoint decodes and AppendCodePoint encodes; the conversions are loops over these
 * two. TakeCodePoint shortens its view by at least one byte, which is what ends the loops that run
 * until the view is empty. Both put U+FFFD in place of what has no valid encoding, so malformed
 * input alters the result instead of stopping it.
 */
#include "platform/base/text/unicode.h"

#include <locale>

namespace Orvane {
namespace {

constexpr char32_t FirstHighSurrogate = 0xD800;
constexpr char32_t FirstLowSurrogate = 0xDC00;
constexpr char32_t LastSurrogate = 0xDFFF;
constexpr char32_t FirstPaired = 0x10000;
constexpr char32_t LastCodePoint = 0x10FFFF;

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Surrogates are halves of UTF-16 pairs and not characters, so UTF-8 may not contain them.
bool IsEncodable(char32_t codePoint) {
    return codePoint <= LastCodePoint && (codePoint < FirstHighSurrogate || codePoint > LastSurrogate);
}

std::size_t EncodedSize(char32_t codePoint) {
    return codePoint < 0x80 ? 1 : codePoint < 0x800 ? 2 : codePoint < FirstPaired ? 3 : 4;
}

int Utf16Size(char32_t codePoint) {
    return codePoint < FirstPaired ? 1 : 2;
}

// The C library's own tables of letters; this locale is built into it.
const std::ctype<wchar_t>& Letters() {
    // Static, because the returned reference is good only while a locale holds the facet.
    static const std::locale locale("C.UTF-8");
    return std::use_facet<std::ctype<wchar_t>>(locale);
}

// Maps each code point to exactly one other, so their number stays the same, though the length in
// bytes may change.
std::string MapLetters(std::string_view text, wchar_t (std::ctype<wchar_t>::*map)(wchar_t) const) {
    std::string result;
    while (!text.empty()) {
        AppendCodePoint(result, static_cast<char32_t>((Letters().*map)(static_cast<wchar_t>(TakeCodePoint(text)))));
    }
    return result;
}

} // namespace

char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) {
        return lead;
    }
    // A continuation byte without a lead, or a byte that can start nothing: just this one is
    // consumed.
    if (lead < 0xC0 || lead >= 0xF8) {
        return ReplacementCharacter;
    }
    const std::size_t size = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // Keeps the payload bits of the lead: the mask is 0x1F for two bytes, 0x0F for three and 0x07
    // for four.
    char32_t codePoint = lead & (0x7Fu >> size);
    for (std::size_t taken = 1; taken < size; ++taken) {
        // The byte that breaks the sequence stays in the text, since it may start the next
        // character: E2 82 41 gives U+FFFD and then 'A'.
        if (text.empty() || !IsContinuation(text.front())) {
            return ReplacementCharacter;
        }
        codePoint = codePoint << 6 | (static_cast<unsigned char>(text.front()) & 0x3Fu);
        text.remove_prefix(1);
    }
    // Comparing sizes refuses overlong forms: C0 80 decodes to 0, which needs one byte, not two.
    return IsEncodable(codePoint) && EncodedSize(codePoint) == size ? codePoint : ReplacementCharacter;
}

void AppendCodePoint(std::string& text, char32_t codePoint) {
    if (!IsEncodable(codePoint)) {
        codePoint = ReplacementCharacter;
    }
    constexpr char32_t leadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::size_t remaining = EncodedSize(codePoint) - 1;
    // U+20AC has two bytes after the lead: E0 | 2 gives E2, then the loop adds 82 and AC.
    text += static_cast<char>(leadBits[remaining] | codePoint >> (6 * remaining));
    while (remaining-- > 0) {
        text += static_cast<char>(0x80 | (codePoint >> (6 * remaining) & 0x3F));
    }
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string result;
    while (!text.empty()) {
        const char32_t codePoint = TakeCodePoint(text);
        if (codePoint < FirstPaired) {
            result += static_cast<char16_t>(codePoint);
        } else {
            // U+1F600 becomes D83D DE00. The low half needs no subtraction, as FirstPaired has no
            // bits among the lowest ten.
            result += static_cast<char16_t>(FirstHighSurrogate + ((codePoint - FirstPaired) >> 10));
            result += static_cast<char16_t>(FirstLowSurrogate + (codePoint & 0x3FF));
        }
    }
    return result;
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string result;
    while (!text.empty()) {
        result += TakeCodePoint(text);
    }
    return result;
}

std::string ToUtf8(std::u16string_view text) {
    const auto isHalf = [&](std::size_t index, char32_t first) {
        return index < text.size() && (text[index] & 0xFC00u) == first;
    };
    std::string result;
    for (std::size_t index = 0; index < text.size(); ++index) {
        char32_t codePoint = text[index];
        // A half without its partner goes on unchanged, and AppendCodePoint turns it into U+FFFD.
        if (isHalf(index, FirstHighSurrogate) && isHalf(index + 1, FirstLowSurrogate)) {
            codePoint = FirstPaired + ((codePoint & 0x3FFu) << 10 | (text[++index] & 0x3FFu));
        }
        AppendCodePoint(result, codePoint);
    }
    return result;
}

std::string ToUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t codePoint : text) {
        AppendCodePoint(result, codePoint);
    }
    return result;
}

bool IsValidUtf8(std::string_view text) {
    while (!text.empty()) {
        // Must be looked at before TakeCodePoint consumes it: a U+FFFD written out in the text is
        // valid, yet decodes to the same value as an error.
        const bool isLiteralReplacement = text.starts_with("\uFFFD");
        if (TakeCodePoint(text) == ReplacementCharacter && !isLiteralReplacement) {
            return false;
        }
    }
    return true;
}

int Utf16Length(std::string_view text) {
    int length = 0;
    while (!text.empty()) {
        length += Utf16Size(TakeCodePoint(text));
    }
    return length;
}

std::string_view CutToBytes(std::string_view text, std::size_t maxBytes) {
    // The byte at maxBytes is the first one cut off. If it continues a character, the cut moves
    // back to that character's lead, so a two-byte letter cut to 1 byte leaves nothing.
    while (maxBytes > 0 && maxBytes < text.size() && IsContinuation(text[maxBytes])) {
        --maxBytes;
    }
    return text.substr(0, maxBytes);
}

std::string_view CutToUtf16Length(std::string_view text, int maxLength) {
    for (std::string_view rest = text; !rest.empty();) {
        // Counts the bytes before the next character, so the one that exceeds the limit is left
        // out whole: U+1F600 has length 2 and does not fit a limit of 1.
        const std::size_t taken = text.size() - rest.size();
        maxLength -= Utf16Size(TakeCodePoint(rest));
        if (maxLength < 0) {
            return text.substr(0, taken);
        }
    }
    return text;
}

std::string ToUpper(std::string_view text) {
    return MapLetters(text, &std::ctype<wchar_t>::toupper);
}

std::string ToLower(std::string_view text) {
    return MapLetters(text, &std::ctype<wchar_t>::tolower);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Identical bytes skip both conversions.
    return a == b || ToUpper(a) == ToUpper(b);
}

bool IsLetterOrDigit(char32_t codePoint) {
    return Letters().is(std::ctype_base::alnum, static_cast<wchar_t>(codePoint));
}

} // namespace Orvane
