#pragma once

#include <limits>
#include <string>

#include "platform/canvas/graphic.h"
#include "platform/canvas/text/font.h"
#include "platform/canvas/text/shaped_text.h"
#include "platform/canvas/text/text_layout.h"
#include "platform/render/sprite.h"

namespace Orvane::Canvas {

// A label or a paragraph; rich_text.h lists its tags. It takes no pointer unless it is told to.
//
// Characters are counted after the tags are read, in code points. What is asked about them is always up to date for
// the rectangle as it is; Layout::Flush brings the rectangle up to date.
class Text : public Graphic {
public:
    Text() : Graphic(false) {}

    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);
    // Makes room for a text of this many bytes, so that a widget that shows many texts in turn, such as a pooled card,
    // sets those up to that length without an allocation.
    void ReserveText(std::size_t bytes) { text.reserve(bytes); }
    // Shows a text exactly as it is, such as one that another player wrote.
    void SetLiteral(std::string_view value);

    const Ref<Font>& GetFont() const { return font; }
    void SetFont(const Ref<Font>& value);
    float FontSize() const { return fontSize; }
    void SetFontSize(float value);
    // Above zero, the text shrinks as far as this in order to fit.
    void SetMinFontSize(float value) { Set(minFontSize, value); }
    bool IsBold() const { return bold; }
    void SetBold(bool value);
    void SetStruck(bool value) { Set(struck, value); }
    void SetAlignment(Alignment value) { Set(align, value); }
    void SetWraps(bool value);
    void SetOutlineColor(const Color& value) { Set(outline, value); }
    // Draws the glyphs of these characters, in this text's font and weight, into the atlas now, so that a screen that
    // is shown later does not draw them in the frame that shows it.
    void PrepareGlyphs(std::string_view characters) const;

    // Pages count from 1; a text has several only with the overflow Pages.
    int Page() const { return page; }
    void SetPage(int value) { Set(page, value); }
    int PageCount() { return GetLayout().PageCount(); }
    CharacterRange CharactersOnPage(int number) { return GetLayout().CharactersOnPage(number - 1); }

    // Counts from the start of the whole text. Hiding characters moves none.
    int VisibleCharacters() const { return visibleCharacters; }
    void SetVisibleCharacters(int value) { Set(visibleCharacters, value); }
    int CharacterCount() { return Shaped().Count(); }
    // Both in local space.
    Rect TextArea() const { return padding.Shrink(GetRect().LocalRect()); }
    Rect CharacterBox(int index) { return GetLayout().CharacterBox(index); }
    const TextLayout& GetLayout();

    // On one line, and at the present width.
    float PreferredWidth();
    float PreferredHeight();
    SizeWish Measure(LayoutAxis axis) override;
    void OnFieldsWritten() override { MarkShapeDirty(); }

protected:
    void BuildMesh(CanvasMesh& mesh) override;

private:
    const ShapedText& Shaped();
    TextFrame Frame() const;
    void MarkShapeDirty();

    std::string text;
    Ref<Font> font;
    float fontSize = 28;
    // Above zero, the text shrinks as far as this in order to fit.
    float minFontSize = 0;
    Alignment align = Alignment::Left;
    TextOverflow overflow = TextOverflow::Spill;
    Insets padding;
    float lineSpacing = 1;
    float letterSpacing = 0; // this and the lengths below are in ems
    Color outline;
    float outlineWidth = 0.07f;
    Color shadow;
    Vector2 shadowOffset{0.04f, -0.06f};
    std::vector<Ref<Render::Sprite>> sprites;
    int visibleCharacters = std::numeric_limits<int>::max();
    bool bold = false;
    bool struck = false;
    bool wraps = true;
    bool tags = true;

    int page = 1;
    ShapedText shaped;
    TextLayout layout;
    std::optional<TextFrame> arrangedIn;
    bool isShaped = false;

    ORVANE_FIELDS(text, font, fontSize, minFontSize, align, overflow, padding, lineSpacing, letterSpacing, outline,
                  outlineWidth, shadow, shadowOffset, sprites, visibleCharacters, bold, struck, wraps, tags)
    ORVANE_METHODS(SetText)
};

// A text that stands in the world by itself, centred on its object. Sizes are in that object's units.
class WorldText final : public Text {
public:
    WorldText();

private:
    void OnInstantiated() override;
};

} // namespace Orvane::Canvas
