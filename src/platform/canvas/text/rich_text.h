#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math/color.h"

namespace Orvane::Canvas {

// What the tags around a character say about it.
struct CharacterStyle {
    std::optional<Orvane::Color> Color;
    float LineIndent = 0;
    int Sprite = -1; // into RichText::SpriteNames
    bool IsBold = false;
    bool IsStruck = false;
};

// A text with its tags read. They are <b>, <s>, <color=#rrggbb> or just <#rrggbb>, and <line-indent=48>, which last
// until they are closed or the text ends, and <sprite name="coin">, <br> and <lt>, which stand for one character.
// Anything else between angle brackets is shown as it is written.
struct RichText {
    static constexpr char32_t SpriteCharacter = 0xFFFC;

    // Both reuse the memory of the text before.
    void Parse(std::string_view markup);
    void SetPlain(std::string_view text);

    int Count() const { return static_cast<int>(Characters.size()); }

    std::u32string Characters;
    std::vector<CharacterStyle> Styles; // one for each character
    std::vector<std::string> SpriteNames;
};

// Makes a text safe to put inside markup: it shows exactly as it is. For everything another player wrote.
std::string Literal(std::string_view text);

} // namespace Orvane::Canvas
