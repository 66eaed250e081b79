/*
 * Turns a string and its styling into canvas geometry in lazy steps: shaping gives glyphs measured
 * in ems, arranging places them in a frame, and BuildMesh hands both to the mesh. A change of
 * text, font or weight discards both cached steps, while a change of size or wrapping keeps the
 * shaped glyphs. Shaped and GetLayout redo a step that is out of date, so readers need no update
 * call first.
 */
#include "platform/canvas/text.h"

#include "platform/canvas/text/glyph_atlas.h"
#include "platform/canvas/text/text_mesh.h"
#include "platform/canvas/ui_canvas.h"

namespace Orvane::Canvas {

void Text::SetText(std::string_view value) {
    if (Change(text, value)) {
        MarkShapeDirty();
    }
}

void Text::SetLiteral(std::string_view value) {
    // Escaping is for markup alone: with tags off, "<lt>" would show as four characters.
    tags&& value.find('<') != std::string_view::npos ? SetText(Literal(value)) : SetText(value);
}

void Text::SetFont(const Ref<Font>& value) {
    if (Change(font, value)) {
        MarkShapeDirty();
    }
}

void Text::SetFontSize(float value) {
    if (Change(fontSize, value)) {
        MarkMeshDirty();
        MarkLayoutDirty();
    }
}

void Text::SetBold(bool value) {
    if (Change(bold, value)) {
        MarkShapeDirty();
    }
}

void Text::SetWraps(bool value) {
    if (Change(wraps, value)) {
        MarkMeshDirty();
        MarkLayoutDirty();
    }
}

void Text::MarkShapeDirty() {
    isShaped = false;
    // An equal frame cannot reveal that the glyphs changed, so without this GetLayout would keep
    // the old arrangement.
    arrangedIn.reset();
    MarkMeshDirty();
    MarkLayoutDirty();
}

const ShapedText& Text::Shaped() {
    if (!isShaped) {
        shaped.Shape(text, font ? *font : Font::Default(), {tags, bold, letterSpacing});
        isShaped = true;
    }
    return shaped;
}

void Text::PrepareGlyphs(std::string_view characters) const {
    ShapedText prepared;
    prepared.Shape(characters, font ? *font : Font::Default(), {.HasTags = false, .IsBold = bold});
    for (const ShapedGlyph& glyph : prepared.Glyphs()) {
        GlyphAtlas::Get(*glyph.Face, glyph.Index);
    }
}

TextFrame Text::Frame() const {
    return {TextArea(), fontSize, minFontSize, lineSpacing, align, overflow, wraps};
}

// The whole frame is compared, so a resized rectangle or another alignment is noticed without a
// dirty mark.
const TextLayout& Text::GetLayout() {
    if (const TextFrame frame = Frame(); arrangedIn != frame) {
        layout.Arrange(Shaped(), frame);
        arrangedIn = frame;
    }
    return layout;
}

float Text::PreferredWidth() {
    TextFrame frame = Frame();
    frame.Wraps = false;
    return TextLayout::Measure(Shaped(), frame).x + padding.Total().x;
}

float Text::PreferredHeight() {
    return TextLayout::Measure(Shaped(), Frame()).y + padding.Total().y;
}

SizeWish Text::Measure(LayoutAxis axis) {
    const float preferred = axis == Horizontal ? PreferredWidth() : PreferredHeight();
    // Wrapping makes only the width negotiable; shrinking or an overflow other than Spill makes
    // both axes so, and the minimum is then 0.
    const bool canYield = minFontSize > 0 || overflow != TextOverflow::Spill || (wraps && axis == Horizontal);
    return {canYield ? 0 : preferred, preferred};
}

// The page is clamped and made zero-based here: with 3 pages, page 5 draws index 2 and page 0
// draws index 0.
void Text::BuildMesh(CanvasMesh& mesh) {
    AddText(mesh, Shaped(), GetLayout(),
            {.Color = GetColor(),
             .Outline = outline,
             .OutlineWidth = outlineWidth,
             .Shadow = shadow,
             .ShadowOffset = shadowOffset,
             .IsStruck = struck,
             .Page = Clamp(page, 1, PageCount()) - 1,
             .VisibleCharacters = visibleCharacters,
             .Sprites = sprites});
}

WorldText::WorldText() {
    SetAlignment(Alignment::Center);
    SetWraps(false);
}

void WorldText::OnInstantiated() {
    if (!UICanvas::RootAbove(Owner())) {
        Owner().AddComponent<UICanvas>(Render::DrawSpace::World);
    }
}

} // namespace Orvane::Canvas
