/*
 * Checks how chat lines and player names are cut, masked and flattened to plain text on one line.
 * Lines pass through a list of filters in a fixed order, while names have a function of their own
 * that works in another order.
 */
#include <gtest/gtest.h>

#include "battle/render/hud/config/hud_visual_registries.h"
#include "client/chat/chat_filters.h"
#include "support/configuration/registries.h"

namespace Orvane::Client::Chat {
namespace {

// The order of the list is the order of the work. The words come from two entries, and their mixed
// case shows that matching ignores case, in Cyrillic too.
ChatFilterList Filters(int maxLength) {
    Battle::ProfanityWordsRegistry words;
    Testing::AddEntries(words, R"({"a": {"Words": ["blight", "Cur"]}, "b": {"Words": ["ЗЛО"]}})");
    return {MakeRef<LengthFilter>(maxLength), MakeRef<ProfanityDetectorFilter>(words), MakeRef<RegexFilter>()};
}

TEST(ChatFilters, CutMaskAndFlattenInThatOrder) {
    const ChatFilterList filters = Filters(12);
    const std::vector<std::pair<std::string, std::string>> cases{
        {"abcdefghijklmnop", "abcdefghijkl"},
        {"   ", ""},
        {"", ""},
        {"a<b>c", "a c"},
        {"one\r\ntwo\nsix", "one two six"},
        {"a\rb", "a b"},
        {" x ", "x"},
        {"<color=red>x", "x"},
        {"a < b", "a < b"}, // an unclosed bracket stays, and is shown literally
        {"Blight, cur!", "******, ***!"},
        {"blighted", "blighted"}, // only a word that stands alone
        {"зло Зло", "*** ***"},
        {"xx blighted", "xx blighted"},
        {"abcdefghij blight", "abcdefghij b"}, // the cut comes first
        {"😀😀😀😀😀😀😀", "😀😀😀😀😀😀"},    // six pairs of UTF-16 units, none cut in two
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(FilterText(filters, text), shown) << text;
    }
}

TEST(ChatFilters, ANameIsShortAndOnOneLine) {
    // Tags and the line break become spaces before the cut: "Mallory  the adm" has 16 characters.
    // Cutting first would have left "Mallory  t".
    EXPECT_EQ(FilterUserName("<b>Mallory</b>\nthe admin says"), "Mallory  the adm");
    EXPECT_EQ(FilterUserName(std::string(2048, 'n')), std::string(16, 'n'));
    EXPECT_EQ(FilterUserName(" Ann "), "Ann");
}

} // namespace
} // namespace Orvane::Client::Chat
