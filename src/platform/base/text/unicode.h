#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text is UTF-8 everywhere. Whatever is malformed reads as U+FFFD, so no function here fails on outside input.
namespace Orvane {

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

// Removes the first character from a text that is not empty, and returns it.
char32_t TakeCodePoint(std::string_view& text);
void AppendCodePoint(std::string& text, char32_t codePoint);

std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(std::u32string_view text);

bool IsValidUtf8(std::string_view text);

// The length that limits on names and messages are measured in.
int Utf16Length(std::string_view text);

// The longest start of the text that fits the limit and does not end inside a character.
std::string_view CutToBytes(std::string_view text, std::size_t maxBytes);
std::string_view CutToUtf16Length(std::string_view text, int maxLength);

// Letters of any script, one for one, whatever the player's language.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool IsLetterOrDigit(char32_t codePoint);

} // namespace Orvane
