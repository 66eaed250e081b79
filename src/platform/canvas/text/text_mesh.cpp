/*
 * Turns an arranged text into coloured quads, painting the whole text once for each coat. AddText
 * orders the coats from back to front; for each, TextWriter goes through the lines of the chosen
 * page and adds their glyphs, then their sprites and strikes. Shapes are given in ems, and Place
 * scales them by the layout's font size. The layout must have been arranged from the same text,
 * because both are read by the same character indices.
 */
#include "platform/canvas/text/text_mesh.h"

#include <algorithm>

#include "platform/canvas/drawing/canvas_mesh.h"
#include "platform/canvas/text/glyph_atlas.h"
#include "platform/canvas/text/shaped_text.h"
#include "platform/canvas/text/text_layout.h"
#include "platform/render/sprite.h"

namespace Orvane::Canvas {
namespace {

// What a distance field holds on the edge of its glyph, and by how much that falls over an em.
constexpr float GlyphEdge = 0.5f;
constexpr float FieldPerEm = GlyphField::PixelsPerEm / (2.0f * GlyphField::Spread);
constexpr float OutermostEdge = 0.05f;

// In ems. The middle of a capital letter is where sprites are centred.
constexpr float CapitalMiddle = 0.36f;
constexpr float SpriteSize = 1.05f;
constexpr float StrikeHeight = 0.27f;
// Through figures alone the stroke goes higher, clear of the bar of a 4, which lies where the lower one would.
constexpr float FigureStrikeHeight = 0.38f;
constexpr float StrikeThickness = 0.07f;
constexpr float ShadowBlur = 0.06f;

// One coat of paint over the whole text.
struct Coat {
    std::optional<Orvane::Color> Color; // the characters' own when there is none
    Vector2 Offset{};
    float Growth = 0;
    float Blur = 0;
};

class TextWriter {
public:
    TextWriter(CanvasMesh& mesh, const ShapedText& text, const TextLayout& layout, const TextLook& look)
        : mesh(mesh), text(text), layout(layout), look(look), size(layout.FontSize()) {}

    void Paint(const Coat& newCoat) {
        coat = newCoat;
        for (const TextLine& line : layout.Lines()) {
            if (line.Page == look.Page) {
                // When VisibleCharacters ends before this line, End falls below First and the
                // loops over the range do nothing.
                const CharacterRange shown{line.Characters.First, Min(line.ShownEnd, look.VisibleCharacters)};
                AddGlyphs(line, shown);
                AddSpritesAndStrikes(line, shown);
            }
        }
    }

private:
    // The look's own colour enters with alpha 1 because the look's alpha is applied to every coat
    // below; at 0.5 it would otherwise count twice and give 0.25.
    Color ColorOf(int character) const {
        const Color chosen = coat.Color.value_or(text.StyleAt(character).Color.value_or(look.Color.WithAlpha(1)));
        return chosen.WithAlpha(chosen.a * look.Color.a);
    }

    Rect Place(const Rect& ems, const Vector2& pen) const {
        return Rect::FromCorners(pen + (ems.Min() + coat.Offset) * size, pen + (ems.Max() + coat.Offset) * size);
    }

    void AddGlyphs(const TextLine& line, const CharacterRange& shown) {
        const auto glyphs = text.Glyphs();
        // Glyphs are sorted by character, so the search finds the first one of the line, and a
        // character with several glyphs gets them all.
        auto glyph = std::ranges::lower_bound(glyphs, shown.First, {}, &ShapedGlyph::Character);
        for (; glyph != glyphs.end() && glyph->Character < shown.End; ++glyph) {
            AddGlyph(*glyph, {layout.CharacterStart(glyph->Character), line.Origin.y}, ColorOf(glyph->Character));
        }
        if (line.HasEllipsis && line.ShownEnd < look.VisibleCharacters && text.Count() > 0) {
            // Width runs from the edge of the box and includes both indent and ellipsis: with an
            // origin of 10, an indent of 10, a width of 100 and an ellipsis of 20, it starts at
            // 80.
            const float start = line.Origin.x - line.Indent + line.Width - text.Ellipsis().Advance * size;
            AddGlyph(text.Ellipsis(), {start, line.Origin.y}, ColorOf(Max(line.ShownEnd - 1, 0)));
        }
    }

    void AddGlyph(const ShapedGlyph& glyph, const Vector2& pen, const Color& color) {
        const GlyphPicture& picture = GlyphAtlas::Get(*glyph.Face, glyph.Index);
        if (!picture.Page) {
            return;
        }
        mesh.SetTexture(picture.Page);
        for (Vertex& vertex : mesh.AddQuad(Place(picture.Box, pen + glyph.Offset * size), color, picture.Uv)) {
            // Growth lowers the field value at which the letter ends and leaves the quad as large
            // as before. The floor keeps that value above zero, where the whole quad would be
            // filled.
            vertex.Edge = {Max(GlyphEdge - coat.Growth * FieldPerEm, OutermostEdge), coat.Blur * FieldPerEm};
        }
    }

    bool IsStruck(int character) const { return look.IsStruck || text.StyleAt(character).IsStruck; }

    // A stroke runs through the middle of the small letters, or, through figures alone such as a price, higher.
    float StrikeHeightOf(const CharacterRange& shown) const {
        // Only struck characters that are shown decide: "-25%" gets the higher stroke, while one
        // struck letter lowers it for the whole line.
        for (int character = shown.First; character < shown.End; ++character) {
            const char32_t code = text.CharacterAt(character);
            if (IsStruck(character) && !(code >= U'0' && code <= U'9') && code != U' ' && code != U',' &&
                code != U'.' && code != U'%' && code != U'+' && code != U'-') {
                return StrikeHeight;
            }
        }
        return FigureStrikeHeight;
    }

    void AddSpritesAndStrikes(const TextLine& line, const CharacterRange& shown) {
        const float strikeHeight = StrikeHeightOf(shown);
        for (int character = shown.First; character < shown.End; ++character) {
            const CharacterStyle& style = text.StyleAt(character);
            const Vector2 pen{layout.CharacterStart(character), line.Origin.y};
            // Only the coat without a colour, that of the letters, adds sprites, so they get no
            // shadow and no outline.
            if (style.Sprite >= 0 && !coat.Color) {
                AddSprite(text.Content().SpriteNames[static_cast<std::size_t>(style.Sprite)], pen);
            }
            if (IsStruck(character)) {
                // Each struck character adds a piece as wide as its advance, and neighbouring
                // pieces join. They follow the coat's offset and colour but not its growth or
                // blur.
                const Rect stroke{0, strikeHeight, text.AdvanceAt(character), StrikeThickness};
                mesh.SetTexture(nullptr);
                mesh.AddQuad(Place(stroke, pen), ColorOf(character));
            }
        }
    }

    void AddSprite(std::string_view name, const Vector2& pen) {
        const auto found =
            std::ranges::find_if(look.Sprites, [&](const auto& sprite) { return sprite && sprite->Name == name; });
        if (found == look.Sprites.end()) {
            return;
        }
        const Render::Sprite& sprite = **found;
        // Half the size in ems: the longer side becomes SpriteSize and the other keeps its
        // proportion, so a sprite of 64 by 32 reaches 0.525 by 0.2625 from its centre.
        const Vector2 reach = sprite.Size * (SpriteSize / 2 / Max(sprite.Size.x, sprite.Size.y));
        const Vector2 center{ShapedText::SpriteAdvance / 2, CapitalMiddle};
        mesh.SetTexture(sprite.Texture);
        mesh.AddQuad(Place(Rect::FromCorners(center - reach, center + reach), pen),
                     Colors::White.WithAlpha(look.Color.a), sprite.Uv);
    }

    CanvasMesh& mesh;
    const ShapedText& text;
    const TextLayout& layout;
    const TextLook& look;
    float size;
    Coat coat;
};

} // namespace

void AddText(CanvasMesh& mesh, const ShapedText& text, const TextLayout& layout, const TextLook& look) {
    TextWriter writer(mesh, text, layout, look);
    // A width under a transparent outline counts as none. The shadow grows by the same amount, to
    // match the outlined letters.
    const float growth = look.Outline.a > 0 ? look.OutlineWidth : 0;
    if (look.Shadow.a > 0) {
        writer.Paint({look.Shadow, look.ShadowOffset, growth, ShadowBlur});
    }
    if (growth > 0) {
        writer.Paint({look.Outline, {}, growth});
    }
    writer.Paint({});
}

} // namespace Orvane::Canvas
