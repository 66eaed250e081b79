/*
 * Shapes markup into glyphs, arranges them in a box and checks lines, character boxes, pages and
 * the mesh. Arrange in the fixture runs both steps with the current frame and returns each line as
 * it shows, so a test changes the frame first and arranges again afterwards. Text and layout are
 * shared members, and the layout describes whatever was arranged last. A random test checks rules
 * that must hold for any input, and StrikeAbove measures strokes from the finished mesh.
 */
#include <random>

#include <gmock/gmock.h>

#include "platform/base/exception.h"
#include "platform/base/text/unicode.h"
#include "platform/canvas/drawing/canvas_mesh.h"
#include "platform/canvas/text/font.h"
#include "platform/canvas/text/shaped_text.h"
#include "platform/canvas/text/text_layout.h"
#include "platform/canvas/text/text_mesh.h"

namespace Orvane::Canvas {
namespace {

using testing::ElementsAre;

class TextLayoutTest : public testing::Test {
protected:
    // A line is 25 high at this size, and a Japanese character 20 wide.
    TextFrame frame{.Box = {0, 0, 100, 100}, .FontSize = 20};
    ShapedText text;
    TextLayout layout;

public:
    // Public, as is Laid, because StrikeAbove is a free function and can't reach the protected
    // members.
    const ShapedText& Shaped(std::string_view markup) {
        Arrange(markup);
        return text;
    }
    const TextLayout& Laid() const { return layout; }

protected:
    // Leaves text and layout filled for checks that go beyond the returned lines.
    std::vector<std::string> Arrange(std::string_view markup) {
        text.Shape(markup, Font::Default());
        layout.Arrange(text, frame);
        std::vector<std::string> shown;
        for (const TextLine& line : layout.Lines()) {
            const auto first = text.Content().Characters.begin();
            // ShownEnd can lie before the end of the line's characters: a space at a wrap or
            // characters cut for an ellipsis belong to the line but are not shown.
            shown.push_back(ToUtf8(std::u32string_view(first + line.Characters.First, first + line.ShownEnd)) +
                            (line.HasEllipsis ? "…" : ""));
        }
        return shown;
    }
};

TEST_F(TextLayoutTest, HasGlyphsForEveryLanguageInBothWeights) {
    for (const bool isBold : {false, true}) {
        text.Shape("Größe façade ação ñ İğş Привет ё こんにちは世界 안녕 Tiếng Việt → ★ ≥ ×", Font::Default(),
                   {.IsBold = isBold});

        for (const ShapedGlyph& glyph : text.Glyphs()) {
            // Glyph 0 is what a font gives for a character it lacks.
            EXPECT_NE(glyph.Index, 0u) << "character " << glyph.Character;
        }
    }
}

// An emoji from the chat is drawn; a character that no font has shows as the replacement character, in its place.
TEST_F(TextLayoutTest, DrawsEmojiAndReplacesWhatNoFontHas) {
    for (const bool isBold : {false, true}) {
        text.Shape("é 🙂👍 \U0010FFFD!", Font::Default(), {.IsBold = isBold});

        for (const ShapedGlyph& glyph : text.Glyphs()) {
            EXPECT_NE(glyph.Index, 0u) << "character " << glyph.Character;
        }
        ShapedText replacement;
        replacement.Shape("\uFFFD", Font::Default(), {.IsBold = isBold});
        // The characters are é, a space, two emoji, a space, the private one at 5 and the
        // exclamation mark at 6, so the last glyph but one belongs to the private character.
        const auto last = text.Glyphs().end() - 2;
        EXPECT_EQ(last->Character, 5);
        EXPECT_EQ(last->Index, replacement.Glyphs().front().Index);
        EXPECT_EQ(text.AdvanceAt(5), replacement.AdvanceAt(0));
        EXPECT_EQ(text.Glyphs().back().Character, 6);
    }
}

TEST_F(TextLayoutTest, ShapesKerningAndCombiningAccents) {
    const auto widthOf = [&](std::string_view markup) {
        Arrange(markup);
        return layout.Lines()[0].Width;
    };
    EXPECT_LT(widthOf("AV"), widthOf("A") + widthOf("V") - 0.1f);
    // The letter with two combining accents must be as wide as the single composed character.
    EXPECT_FLOAT_EQ(widthOf("e\u0323\u0302"), widthOf("ệ"));
    EXPECT_GT(widthOf("<b>mmm"), widthOf("mmm"));
}

TEST_F(TextLayoutTest, AFallbackServesWhatTheFontLacks) {
    const auto symbols = MakeRef<Font>("/usr/share/fonts/truetype/noto/NotoSansSymbols2-Regular.ttf");
    const auto serif = MakeRef<Font>("/usr/share/fonts/truetype/noto/NotoSerif-Regular.ttf");
    EXPECT_EQ(&symbols->FaceFor(U'Ж', false), &Font::Default().FaceFor(U'Ж', false));

    // The two fonts name each other, so the search must end despite the circle. It finds the
    // Cyrillic letter in the serif, no longer in the default font as above.
    symbols->Fallbacks = {serif};
    serif->Fallbacks = {symbols};
    EXPECT_EQ(&symbols->FaceFor(U'Ж', false), &serif->FaceFor(U'Ж', false));
    EXPECT_THROW(Font("/no such font.ttf").FaceFor('a', false), IOException);
}

TEST_F(TextLayoutTest, WrapsEachScriptByItsOwnRules) {
    EXPECT_THAT(Arrange("one two three four"), ElementsAre("one two", "three four"));
    EXPECT_THAT(Arrange("well-mannered"), ElementsAre("well-", "mannered"));
    // A word too long for the line, with no place to break, is split between characters.
    EXPECT_THAT(Arrange("mmmmmmmm"), ElementsAre("mmmmm", "mmm"));
    EXPECT_THAT(Arrange("a\n\nb\n"), ElementsAre("a", "", "b", ""));
    // Five characters of 20 fill the box, but a full stop may not begin a line, so it takes the
    // character before it along. An opening bracket may not end a line, so the second line stops
    // at four.
    EXPECT_THAT(Arrange("あいうえお。かき「くけ」"), ElementsAre("あいうえ", "お。かき", "「くけ」"));
    // Korean wraps at spaces, not between syllables.
    EXPECT_THAT(Arrange("안녕하세요 여러분"), ElementsAre("안녕하세요", "여러분"));

    // Even a box without width gets one character on each line, so the arranging always moves on.
    frame.Box.Width = 0;
    EXPECT_THAT(Arrange("ab"), ElementsAre("a", "b"));
}

TEST_F(TextLayoutTest, ABoxOfTheMeasuredSizeHoldsTheText) {
    text.Shape("Several words in a row", Font::Default());
    frame.Wraps = false;
    const Vector2 size = TextLayout::Measure(text, frame);
    frame.Wraps = true;
    // The box is exactly as wide as the text and begins left of zero, so a comparison that rounds
    // the wrong way would wrap the last word.
    frame.Box = {-size.x / 2, 0, size.x, size.y};

    EXPECT_EQ(size.y, 25);
    EXPECT_THAT(Arrange("Several words in a row"), testing::SizeIs(1));
}

TEST_F(TextLayoutTest, AlignsAndIndentsOnlyTheFirstLineOfAParagraph) {
    Arrange("<line-indent=48>あいうえ");
    // After the indent of 48 two characters of 20 reach 88 and a third would not fit. The third
    // therefore starts the second line at 0, without indent. Y runs upwards: 100 - 25 = 75 for the
    // first line, 50 for the second.
    EXPECT_EQ(layout.CharacterBox(0), (Rect{48, 75, 20, 25}));
    EXPECT_EQ(layout.CharacterBox(2), (Rect{0, 50, 20, 25}));

    frame.Align = Alignment::BottomRight;
    Arrange("あい  ");
    // The spaces at the end don't count for the alignment: 100 - 2 * 20 = 60.
    EXPECT_NEAR(layout.CharacterBox(0).X, 60, 0.01);
    EXPECT_NEAR(layout.CharacterBox(0).Y, 0, 0.01);
    // The text has four characters. Index 4, its end, still has a box, but 5 is out of range.
    EXPECT_THROW(layout.CharacterBox(5), ArgumentOutOfRangeException);
}

TEST_F(TextLayoutTest, ShrinksUntilItFitsWithoutSplittingWords) {
    frame.MinFontSize = 8;
    Arrange("fits");
    EXPECT_EQ(layout.FontSize(), 20);

    EXPECT_THAT(Arrange("Unabhängigkeit"), ElementsAre("Unabhängigkeit"));
    // The size must not drop further than needed, so the shrunken word nearly fills the width of
    // 100.
    EXPECT_NEAR(layout.Lines()[0].Width, 99, 1.1);

    // This doesn't fit even at the smallest size, where the shrinking stops.
    Arrange(std::string(60, 'm'));
    EXPECT_EQ(layout.FontSize(), 8);
}

TEST_F(TextLayoutTest, CutsPagesAndEllipses) {
    // Room for two lines of 25.
    frame.Box.Height = 55;
    frame.Overflow = TextOverflow::Pages;
    Arrange("a\nb\nc\nd\n");
    // The newline at the end opens a fifth, empty line, but that line gets no page of its own. Its
    // newline still belongs to the second page, which runs from 4 to 8.
    EXPECT_EQ(layout.PageCount(), 2);
    EXPECT_EQ(layout.CharactersOnPage(1), (CharacterRange{4, 8}));
    // Each page starts again at the top of the box.
    EXPECT_EQ(layout.CharacterBox(4).Y, layout.CharacterBox(0).Y);

    frame.Overflow = TextOverflow::Ellipsis;
    // The ellipsis goes on the last line that fits the height and takes the place of a character
    // there. The line below is still kept in the layout.
    EXPECT_THAT(Arrange("あいうえおかきくけこさ"), ElementsAre("あいうえお", "かきくけ…", "さ"));
    EXPECT_EQ(layout.PageCount(), 1);
    frame.Wraps = false;
    EXPECT_THAT(Arrange("あいうえおか"), ElementsAre("あいうえ…"));
}

TEST_F(TextLayoutTest, AnyTextInAnyBoxKeepsEveryCharacter) {
    constexpr std::array pieces{"a",
                                "word ",
                                " ",
                                "\n",
                                "\t",
                                "-",
                                "。",
                                "あ",
                                "\u0301",
                                "\u200d",
                                "😀",
                                "\xff",
                                "<",
                                "<b>",
                                "<s>",
                                "</color>",
                                "<#f00>",
                                "<line-indent=-900>",
                                "<line-indent=900>",
                                "<sprite name=>"};
    constexpr std::array lengths{-10.0f, 0.0f, 15.0f, 80.0f};
    constexpr std::array overflows{TextOverflow::Spill, TextOverflow::Ellipsis, TextOverflow::Pages};
    // A fixed seed gives the same texts on every run, so a failure can be repeated.
    std::mt19937 random(1);
    const auto anyOf = [&](const auto& choices) { return choices[random() % choices.size()]; };

    for (int round = 0; round < 500; ++round) {
        std::string markup;
        // Every twentieth round has no pieces and tests empty text.
        for (int count = round % 20; count > 0; --count) {
            markup += anyOf(pieces);
        }
        frame = {.Box = {0, 0, anyOf(lengths), anyOf(lengths)},
                 .FontSize = 20,
                 .MinFontSize = anyOf(lengths),
                 .Overflow = anyOf(overflows),
                 .Wraps = round % 3 > 0};
        Arrange(markup);

        int next = 0;
        for (const TextLine& line : layout.Lines()) {
            // Each line must begin where the one before it ended, the first at 0, so that no
            // character is lost or counted twice.
            ASSERT_EQ(std::exchange(next, line.Characters.End), line.Characters.First) << markup;
        }
        ASSERT_EQ(next, text.Count()) << markup;
        // The place after the last character has a box without width, even in empty text.
        ASSERT_EQ(layout.CharacterBox(next).Width, 0);
        CanvasMesh mesh;
        // Drawing the last page needs a page count of at least one, whatever the text and the box.
        AddText(mesh, text, layout, {.Page = layout.PageCount() - 1});
    }
}

// The lowest edge of the strokes that strike the text, above the first line's baseline, in ems.
float StrikeAbove(TextLayoutTest& test, std::string_view markup) {
    CanvasMesh mesh;
    AddText(mesh, test.Shaped(markup), test.Laid(), {.IsStruck = true});
    const std::span<const CanvasMesh::Run> runs = mesh.Runs();
    float lowest = std::numeric_limits<float>::max();
    for (std::size_t run = 0; run < runs.size(); ++run) {
        // A run reaches to the first vertex of the next one, and the last run to the end of the
        // mesh.
        const int end = run + 1 < runs.size() ? runs[run + 1].FirstVertex : mesh.VertexCount();
        // Only runs without a texture are measured: the strokes are plain shapes, while glyphs are
        // drawn from a texture.
        for (int vertex = runs[run].FirstVertex; !runs[run].Texture && vertex < end; ++vertex) {
            lowest = std::min(lowest, mesh.Vertices()[static_cast<std::size_t>(vertex)].Position.y);
        }
    }
    // Dividing by the font size gives ems, so at size 20 a stroke 5.4 above the baseline comes out
    // as 0.27.
    return (lowest - test.Laid().Lines().front().Origin.y) / test.Laid().FontSize();
}

// Struck words are struck through the middle of their small letters; a struck price, of figures alone, higher, where
// the bar of a 4 does not hide the stroke.
TEST_F(TextLayoutTest, AStrokeThroughFiguresAloneClearsTheBarOfAFour) {
    // Wide enough to keep the longest sample on one line, since the height is taken from the first
    // baseline.
    frame.Box = {0, 0, 1000, 100};
    const float word = StrikeAbove(*this, "done");
    EXPECT_NEAR(word, 0.27f, 0.01f);
    // A figure among words leaves the stroke at the height for words.
    EXPECT_NEAR(StrikeAbove(*this, "Kill 4 wolves"), word, 0.01f);
    // A comma or a percent sign doesn't turn a price into words.
    for (const std::string_view price : {"4", "1,240", "40%"}) {
        EXPECT_NEAR(StrikeAbove(*this, price), 0.38f, 0.01f) << price;
    }
}

} // namespace
} // namespace Orvane::Canvas
