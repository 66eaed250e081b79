/*
 * Parses small outlines and records what the nested reading callbacks see, then checks the exact
 * text of the errors. Options and flags are taken out of a line by name, and what nobody took is
 * left as its remaining words.
 */
#include <gmock/gmock.h>

#include "platform/base/exception.h"
#include "platform/base/outline.h"

namespace Orvane {
namespace {

using testing::ElementsAre;

TEST(Outline, ReadsWordsOptionsAndChildren) {
    std::vector<std::string> read;
    // Both b and c belong to a although their indents differ, the blank line is skipped, and x==1
    // counts as a word, so the option x falls back to 7.
    Outline::Parse("a size=2 \"two words\" loud x==1 // note\r\n\n    b\n  c\nd", "text")
        .ReadChildren([&](Outline& line) {
            read.push_back(
                fmt::format("{0} {1} {2}", line.NumberOption("size", 0), line.Flag("loud"), line.NumberOption("x", 7)));
            // Rest has to come after the flag is read, or "loud" would still be among the words.
            read.push_back(fmt::format("{0}", fmt::join(line.Rest(), "|")));
            line.ReadChildren([&](Outline& child) { read.push_back("under " + child.Next("a word")); });
        });
    EXPECT_THAT(read, ElementsAre("2 true 7", "a|two words|x==1", "under b", "under c", "0 false 7", "d"));
}

TEST(Outline, ErrorsNameSourceAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"1\n  2 3", "text:2: unexpected '3'"},
        {"1\n\n  nan", "text:3: 'nan' is not a number"},
        {"1\n  2\n    3", "text:3: nothing belongs under the line above"},
        {"\"1", "text:1: a quote is not closed"},
    };
    for (const auto& [text, message] : cases) {
        const auto read = [text = text] {
            Outline::Parse(text, "text").ReadChildren([](Outline& line) {
                line.Next("a word");
                line.ReadChildren([](Outline& child) { NumberOfWord(child.Next("a number")); });
            });
        };
        EXPECT_THAT(read, testing::ThrowsMessage<FormatException>(testing::StrEq(message)));
    }
}

} // namespace
} // namespace Orvane
