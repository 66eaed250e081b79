#pragma once

#include <string_view>
#include <vector>

#include "platform/canvas/text/font_face.h"
#include "platform/canvas/text/rich_text.h"

namespace Orvane::Canvas {

class Font;

struct ShapingOptions {
    bool HasTags = true;
    bool IsBold = false;
    float LetterSpacing = 0; // ems
};

// A text turned into glyphs. It is measured in ems, so it serves for every font size and every box.
class ShapedText {
public:
    // The room that an inline sprite takes.
    static constexpr float SpriteAdvance = 1.15f;

    // Reuses the memory of the text before.
    void Shape(std::string_view text, const Font& font, const ShapingOptions& options = {});

    int Count() const { return content.Count(); }
    const RichText& Content() const { return content; }
    char32_t CharacterAt(int index) const { return content.Characters[static_cast<std::size_t>(index)]; }
    const CharacterStyle& StyleAt(int index) const { return content.Styles[static_cast<std::size_t>(index)]; }
    // Zero for a mark that sits on the character before it.
    float AdvanceAt(int index) const { return advances[static_cast<std::size_t>(index)]; }

    // In the order of their characters; an offset counts from the start of the character.
    std::span<const ShapedGlyph> Glyphs() const { return glyphs; }
    const ShapedGlyph& Ellipsis() const { return ellipsis; }

private:
    void ShapeRuns(const Font& font, bool isBold);
    void ShapeReplacement(const Font& font, bool isBold, int at);
    void MeasureCharacters(float letterSpacing);

    RichText content;
    std::vector<ShapedGlyph> glyphs;
    std::vector<float> advances;
    ShapedGlyph ellipsis;
};

} // namespace Orvane::Canvas
