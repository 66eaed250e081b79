#pragma once

#include <span>
#include <vector>

#include "platform/base/math/rect.h"
#include "platform/canvas/alignment.h"

namespace Orvane::Canvas {

class ShapedText;

// What becomes of text that does not fit its box.
enum class TextOverflow { Spill, Ellipsis, Pages };
ORVANE_ENUM(TextOverflow, Spill, Ellipsis, Pages)

struct TextFrame {
    Rect Box;
    float FontSize = 28;
    // Above zero, the text shrinks as far as this size in order to fit.
    float MinFontSize = 0;
    float LineSpacing = 1;
    Alignment Align = Alignment::TopLeft;
    TextOverflow Overflow = TextOverflow::Spill;
    bool Wraps = true;

    bool operator==(const TextFrame&) const = default;
};

// The characters from First up to, not including, End.
struct CharacterRange {
    int First = 0;
    int End = 0;

    bool operator==(const CharacterRange&) const = default;
};

struct TextLine {
    CharacterRange Characters; // with the spaces and the line feed that end it
    int ShownEnd = 0;          // without them, and without what an ellipsis replaces
    float Indent = 0;
    float Width = 0;  // from the edge of the box to the end of what is shown
    Vector2 Origin{}; // where its first character starts, on the baseline
    int Page = 0;     // from 0; a line that an ellipsis dropped is on a page that does not count
    bool HasEllipsis = false;
};

// Where the lines and characters of a shaped text lie in a box.
class TextLayout {
public:
    // In ems. They are the same for every font, so that a label does not move when the language changes.
    static constexpr float Ascent = 0.98f;
    static constexpr float Descent = 0.27f;

    // Reuses the memory of the layout before.
    void Arrange(const ShapedText& text, const TextFrame& frame);

    // The size that the text takes at the frame's full font size, when only the width of the box limits it.
    static Vector2 Measure(const ShapedText& text, const TextFrame& frame);

    // After shrinking.
    float FontSize() const { return fontSize; }
    // An empty text has one empty line.
    std::span<const TextLine> Lines() const { return lines; }
    const TextLine& LineOf(int character) const;
    int PageCount() const { return pageCount; }
    // Pages count from 0 here.
    CharacterRange CharactersOnPage(int page) const;

    // From the character's start to its end, and from the descent to the ascent. The index after the last character
    // gives the empty box where a caret would stand.
    Rect CharacterBox(int character) const;
    float CharacterStart(int character) const { return spans[static_cast<std::size_t>(character)].x; }

private:
    bool Fits(const ShapedText& text, const TextFrame& frame, float size);
    float LargestSizeThatFits(const ShapedText& text, const TextFrame& frame);
    void Paginate(const ShapedText& text, const TextFrame& frame);
    void Place(const ShapedText& text, const TextFrame& frame);

    std::vector<TextLine> lines;
    std::vector<Vector2> spans; // start and width of each character, and of the end of the text
    float fontSize = 0;
    int linesPerPage = 1;
    int pageCount = 1;
};

} // namespace Orvane::Canvas
