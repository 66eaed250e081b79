/*
 * Breaks a shaped text into lines, settles its font size, deals the lines out to pages and places
 * every character in the box. Arrange needs its order: the breaks depend on the size, Paginate on
 * the lines, and Place on their pages and final widths. Each size that is tried breaks the text
 * anew from its start. The queries read what the last Arrange stored, and y grows upwards.
 */
#include "platform/canvas/text/text_layout.h"

#include <algorithm>

#include "platform/base/exception.h"
#include "platform/canvas/text/line_breaks.h"
#include "platform/canvas/text/shaped_text.h"

namespace Orvane::Canvas {
namespace {

// A box that was sized to fit a text must still hold it after rounding.
constexpr float Tolerance = 0.02f;
constexpr float LineHeight = TextLayout::Ascent + TextLayout::Descent;
constexpr float FontSizeStep = 0.25f;

// LineSpacing scales only the lines after the first: three lines at size 20 and spacing 1.2 take
// 1.25 * 20 * (1 + 2 * 1.2) = 85.
float HeightOf(int lineCount, float size, const TextFrame& frame) {
    return LineHeight * size * (1 + static_cast<float>(lineCount - 1) * frame.LineSpacing);
}

// Cuts a text into lines, one at a time.
class LineBreaker {
public:
    LineBreaker(const ShapedText& text, const TextFrame& frame, float size)
        : text(text), limit(frame.Wraps ? frame.Box.Width + Tolerance : Infinity), size(size) {}

    bool IsDone() const { return isDone; }
    bool HasSplitAWord() const { return hasSplitAWord; }

    // A final line feed leaves isDone false, so one more call returns the empty line after it. An
    // empty text gives one empty line.
    TextLine Next() {
        TextLine line{.Characters = {next, next}, .ShownEnd = next};
        const bool startsParagraph = next == 0 || text.CharacterAt(next - 1) == '\n';
        line.Indent = startsParagraph && next < text.Count() ? text.StyleAt(next).LineIndent : 0;
        line.Width = line.Indent;
        Fill(line);
        next = line.Characters.End;
        return line;
    }

private:
    // Takes characters until one passes the limit, then goes back to the last allowed break, or
    // splits the word if there is none. With characters 10 wide and a limit of 35, "aa bb" passes
    // it at the first b, where pen is 40. If a break is allowed there, the line keeps Width 20 and
    // ShownEnd 2.
    void Fill(TextLine& line) {
        TextLine atLastBreak = line;
        float pen = line.Indent;
        for (int at = next; at < text.Count(); ++at) {
            const char32_t character = text.CharacterAt(at);
            if (character == '\n') {
                line.Characters.End = at + 1;
                return;
            }
            const float advance = text.AdvanceAt(at) * size;
            // The first character is taken however wide it is, or the breaker would never advance.
            // A mark without advance cannot start a line, so it stays with the character before
            // it.
            const bool mayStartALine = at > next && advance > 0;
            if (mayStartALine && CanBreakBetween(text.CharacterAt(at - 1), character)) {
                atLastBreak = line;
            }
            pen += advance;
            // A space moves the pen but cannot overflow the line, and it counts in Width only once
            // something visible follows.
            if (!IsBreakingSpace(character)) {
                if (mayStartALine && pen > limit) {
                    const bool hasBreak = atLastBreak.Characters.End > next;
                    hasSplitAWord |= !hasBreak;
                    line = hasBreak ? atLastBreak : line;
                    return;
                }
                line.ShownEnd = at + 1;
                line.Width = pen;
            }
            line.Characters.End = at + 1;
        }
        isDone = true;
    }

    const ShapedText& text;
    float limit;
    float size;
    int next = 0;
    bool isDone = false;
    bool hasSplitAWord = false;
};

void EndWithEllipsis(TextLine& line, const ShapedText& text, float size, float width) {
    const float ellipsisWidth = text.Ellipsis().Advance * size;
    // Dropping a mark without advance leaves the width as it was, so the loop goes on to the
    // character under it. When nothing is left, the ellipsis stays, even if the box is too narrow
    // for it.
    while (line.ShownEnd > line.Characters.First &&
           (line.Width + ellipsisWidth > width + Tolerance || IsBreakingSpace(text.CharacterAt(line.ShownEnd - 1)))) {
        line.Width -= text.AdvanceAt(--line.ShownEnd) * size;
    }
    line.Width += ellipsisWidth;
    line.HasEllipsis = true;
}

} // namespace

Vector2 TextLayout::Measure(const ShapedText& text, const TextFrame& frame) {
    if (text.Count() == 0) {
        return {0, 0};
    }
    float width = 0;
    int lineCount = 0;
    for (LineBreaker breaker(text, frame, frame.FontSize); !breaker.IsDone(); ++lineCount) {
        width = Max(width, breaker.Next().Width);
    }
    return {width, HeightOf(lineCount, frame.FontSize, frame)};
}

void TextLayout::Arrange(const ShapedText& text, const TextFrame& frame) {
    const bool shrinks = frame.MinFontSize > 0 && frame.MinFontSize < frame.FontSize;
    fontSize = shrinks ? LargestSizeThatFits(text, frame) : frame.FontSize;

    lines.clear();
    for (LineBreaker breaker(text, frame, fontSize); !breaker.IsDone();) {
        lines.push_back(breaker.Next());
    }
    Paginate(text, frame);
    Place(text, frame);
}

bool TextLayout::Fits(const ShapedText& text, const TextFrame& frame, float size) {
    LineBreaker breaker(text, frame, size);
    for (int lineCount = 1; !breaker.IsDone(); ++lineCount) {
        if (breaker.Next().Width > frame.Box.Width + Tolerance ||
            HeightOf(lineCount, size, frame) > frame.Box.Height + Tolerance) {
            return false;
        }
    }
    // A split word counts as a failure, so the text shrinks before a word is cut.
    return !breaker.HasSplitAWord();
}

float TextLayout::LargestSizeThatFits(const ShapedText& text, const TextFrame& frame) {
    if (Fits(text, frame, frame.FontSize)) {
        return frame.FontSize;
    }
    float fitting = frame.MinFontSize;
    float tooLarge = frame.FontSize;
    // tooLarge is a size that failed; fitting may be the minimum, untested, which is returned when
    // no larger size tried fits. From 28 down to 20, five halvings narrow the gap from 8 to 0.25.
    while (tooLarge - fitting > FontSizeStep) {
        const float middle = (fitting + tooLarge) / 2;
        (Fits(text, frame, middle) ? fitting : tooLarge) = middle;
    }
    return fitting;
}

void TextLayout::Paginate(const ShapedText& text, const TextFrame& frame) {
    const int lineCount = static_cast<int>(lines.size());
    // A page takes at least one line, however low the box, so the division below never divides by
    // zero. At size 20 and spacing 1, a box 80 high holds three lines (75), and seven lines get
    // the pages 0, 0, 0, 1, 1, 1, 2.
    linesPerPage = frame.Overflow == TextOverflow::Spill ? lineCount : 1;
    while (linesPerPage < lineCount && HeightOf(linesPerPage + 1, fontSize, frame) <= frame.Box.Height + Tolerance) {
        ++linesPerPage;
    }
    for (int at = 0; at < lineCount; ++at) {
        TextLine& line = lines[static_cast<std::size_t>(at)];
        line.Page = at / linesPerPage;
        const bool hidesLines = at == linesPerPage - 1 && linesPerPage < lineCount;
        if (frame.Overflow == TextOverflow::Ellipsis && (hidesLines || line.Width > frame.Box.Width + Tolerance)) {
            EndWithEllipsis(line, text, fontSize, frame.Box.Width);
        }
    }
    // The empty line after a final line feed makes no page of its own.
    pageCount = frame.Overflow == TextOverflow::Pages ? LineOf(Max(text.Count() - 1, 0)).Page + 1 : 1;
}

void TextLayout::Place(const ShapedText& text, const TextFrame& frame) {
    const Vector2 share = LeadingShare(frame.Align);
    const int lineCount = static_cast<int>(lines.size());
    spans.clear();
    float pen = 0;
    for (int at = 0; at < lineCount; ++at) {
        TextLine& line = lines[static_cast<std::size_t>(at)];
        // A shorter last page is aligned by its own height.
        const int linesOnPage = Min(linesPerPage, lineCount - line.Page * linesPerPage);
        const float top = frame.Box.Max().y - (frame.Box.Height - HeightOf(linesOnPage, fontSize, frame)) * share.y;
        const float drop = Ascent + static_cast<float>(at % linesPerPage) * LineHeight * frame.LineSpacing;
        line.Origin = {frame.Box.X + (frame.Box.Width - line.Width) * share.x + line.Indent, top - drop * fontSize};

        pen = line.Origin.x;
        // Hidden characters get a span too, so that an index into spans is the index of a
        // character.
        for (int character = line.Characters.First; character < line.Characters.End; ++character) {
            spans.emplace_back(pen, text.AdvanceAt(character) * fontSize);
            pen += spans.back().y;
        }
    }
    spans.emplace_back(pen, 0);
}

// Line starts rise strictly, so the line sought is the one before the first that starts later. An
// index past the end gives the last line; a negative one throws.
const TextLine& TextLayout::LineOf(int character) const {
    const auto after =
        std::ranges::upper_bound(lines, character, {}, [](const TextLine& line) { return line.Characters.First; });
    if (after == lines.begin()) {
        throw ArgumentOutOfRangeException("The text has no character {0}", character);
    }
    return *(after - 1);
}

CharacterRange TextLayout::CharactersOnPage(int page) const {
    if (page < 0 || page >= pageCount) {
        throw ArgumentOutOfRangeException("The text has {0} pages", pageCount);
    }
    const auto onPage = std::ranges::equal_range(lines, page, {}, &TextLine::Page);
    return {onPage.front().Characters.First, onPage.back().Characters.End};
}

Rect TextLayout::CharacterBox(int character) const {
    if (character < 0 || character >= static_cast<int>(spans.size())) {
        throw ArgumentOutOfRangeException("The text has no character {0}", character);
    }
    const Vector2 span = spans[static_cast<std::size_t>(character)];
    return {span.x, LineOf(character).Origin.y - Descent * fontSize, span.y, LineHeight * fontSize};
}

} // namespace Orvane::Canvas
