/*
 * Parses markup into characters with a style for each, and checks both what is shown and how it is
 * styled. Parsed does the parsing for every test; the last test first passes its text through
 * Literal, which must keep markup characters from acting as tags.
 */
#include <gtest/gtest.h>

#include "platform/base/text/unicode.h"
#include "platform/canvas/text/rich_text.h"

namespace Orvane::Canvas {
namespace {

RichText Parsed(std::string_view markup) {
    RichText text;
    text.Parse(markup);
    return text;
}

TEST(RichText, ShowsWhatIsNoTagAsItStands) {
    // An unknown tag or one with a bad value stays as text, while a known closing tag with nothing
    // to close vanishes. A line break shows as one newline, however it is written.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>a</b><s>b</s><#f00>c</color>", "abc"},
        {"1 < 2 > 0", "1 < 2 > 0"},
        {"<<b>b>", "<b>"},
        {"<wave>a", "<wave>a"},
        {"<color=#12>a", "<color=#12>a"},
        {"<line-indent=nan>a", "<line-indent=nan>a"},
        {"a<b", "a<b"},
        {"</b></color>a", "a"},
        {"a\r\nb<br>c", "a\nb\nc"},
    };
    for (const auto& [markup, shown] : cases) {
        EXPECT_EQ(ToUtf8(Parsed(markup).Characters), shown) << markup;
    }
}

TEST(RichText, TagsNestAndLastToTheEndWhenUnclosed) {
    // The sprite takes the place of one character, which makes six. Closing the inner colour
    // brings back the outer red for d, and closing that leaves e with none.
    const RichText text =
        Parsed("a<color=#FF0000>b<#00ff00><b>c</color>d</color>e<line-indent=48><sprite name=\"coin\">");

    ASSERT_EQ(text.Count(), 6);
    const std::optional<Color> colors[] = {{}, Colors::Red, Colors::Green, Colors::Red, {}, {}};
    for (std::size_t at = 0; at < 6; ++at) {
        EXPECT_EQ(text.Styles[at].Color, colors[at]) << at;
        // The bold tag stands before c, at 2, and is never closed.
        EXPECT_EQ(text.Styles[at].IsBold, at >= 2) << at;
    }
    EXPECT_EQ(text.Styles[5].LineIndent, 48);
    EXPECT_EQ(text.SpriteNames.at(static_cast<std::size_t>(text.Styles[5].Sprite)), "coin");
}

TEST(RichText, LiteralTextSurvivesInsideMarkup) {
    // The text added after the literal begins with b>, so a literal that ends in a bare < would
    // turn into a bold tag if it were not kept apart.
    for (const std::string written : {"<b>x", "</color>", "<lt>", "<<b>b>", "<", "<sprite name=a>"}) {
        const RichText text = Parsed("<#f00>" + Literal(written) + "b></color>");

        EXPECT_EQ(ToUtf8(text.Characters), written + "b>");
        EXPECT_EQ(text.Styles.back().Color, Colors::Red) << written;
    }
}

} // namespace
} // namespace Orvane::Canvas
