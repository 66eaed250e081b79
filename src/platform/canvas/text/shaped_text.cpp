/*
 * Turns a text into glyphs and gives every character an advance in ems. The content is read first,
 * then split into runs that share a face, and the glyph advances are finally summed by character.
 * Shape replaces the whole result, ellipsis included, and its steps depend on that order.
 */
#include "platform/canvas/text/shaped_text.h"

#include "platform/base/text/unicode.h"
#include "platform/canvas/text/font.h"

namespace Orvane::Canvas {
namespace {

constexpr char32_t EllipsisCharacter = U'…';
constexpr float TabAdvance = 2;

// Control characters, such as tabs and line breaks, and sprites get no glyph; they also end the
// current run.
bool HasGlyph(char32_t character) {
    return character >= ' ' && character != RichText::SpriteCharacter;
}

// Accents, joiners and variation selectors have to be shaped together with the character they follow.
bool ClingsToPrevious(char32_t character) {
    return (character >= 0x300 && character <= 0x36F) || character == 0x200D || character == 0x3099 ||
           character == 0x309A || (character >= 0xFE00 && character <= 0xFE0F);
}

} // namespace

void ShapedText::Shape(std::string_view text, const Font& font, const ShapingOptions& options) {
    options.HasTags ? content.Parse(text) : content.SetPlain(text);

    glyphs.clear();
    // The glyph list serves as scratch space here, so the ellipsis is copied out before the list
    // is cleared for the text.
    font.FaceFor(EllipsisCharacter, options.IsBold).Shape({&EllipsisCharacter, 1}, 0, 1, glyphs);
    ellipsis = glyphs.front();

    glyphs.clear();
    ShapeRuns(font, options.IsBold);
    MeasureCharacters(options.LetterSpacing);
}

void ShapedText::ShapeRuns(const Font& font, bool isBold) {
    FontFace* runFace = nullptr;
    int runStart = 0;
    // The loop goes one step past the end, where the face is null, so that the last run is shaped
    // too.
    for (int at = 0; at <= Count(); ++at) {
        FontFace* face = nullptr;
        bool isMissing = false;
        if (at < Count() && HasGlyph(CharacterAt(at))) {
            // A clinging character stays with the face before it even if another font would suit
            // it, since an accent shaped in its own run could not attach to its letter.
            const bool clings = runFace && ClingsToPrevious(CharacterAt(at));
            face = clings ? runFace : font.FaceWith(CharacterAt(at), isBold || StyleAt(at).IsBold);
            isMissing = !face;
        }
        if (face != runFace) {
            if (runFace) {
                runFace->Shape(content.Characters, runStart, at - runStart, glyphs);
            }
            runFace = face;
            runStart = at;
        }
        // This comes after the finished run was shaped, so the glyphs stay in text order.
        if (isMissing) {
            ShapeReplacement(font, isBold || StyleAt(at).IsBold, at);
        }
    }
}

// A character that no font has shows as the replacement character, not as an empty box.
void ShapedText::ShapeReplacement(const Font& font, bool isBold, int at) {
    const std::size_t first = glyphs.size();
    font.FaceFor(ReplacementCharacter, isBold).Shape({&ReplacementCharacter, 1}, 0, 1, glyphs);
    for (std::size_t index = first; index < glyphs.size(); ++index) {
        // The replacement was shaped as a text of its own and reports character 0, so it is
        // pointed at its real place.
        glyphs[index].Character = at;
    }
}

void ShapedText::MeasureCharacters(float letterSpacing) {
    advances.assign(content.Characters.size(), 0);
    for (ShapedGlyph& glyph : glyphs) {
        float& advance = advances[static_cast<std::size_t>(glyph.Character)];
        // Later glyphs of the same character are moved past the earlier ones: after a letter of
        // 0.5, an accent with offset -0.1 ends up at 0.4 from the start.
        glyph.Offset.x += advance;
        advance += glyph.Advance;
    }
    for (int at = 0; at < Count(); ++at) {
        float& advance = advances[static_cast<std::size_t>(at)];
        if (StyleAt(at).Sprite >= 0) {
            advance = SpriteAdvance;
        } else if (CharacterAt(at) == '\t') {
            advance = TabAdvance;
        } else if (advance > 0) {
            advance += letterSpacing;
        }
    }
}

} // namespace Orvane::Canvas
