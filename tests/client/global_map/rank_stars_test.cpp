/*
 * Checks how a rank becomes a number of stars and a sprite: the sprite moves on after three ranks,
 * and the last one serves the ranks beyond the list.
 */
#include <gtest/gtest.h>

#include "client/global_map/ranks/rank_selection.h"

namespace Orvane::Client::GlobalMap {
namespace {

TEST(RankStars, EachThreeRanksTakeTheNextSpriteAndRankZeroShowsNone) {
    Rules::RankVisualEntry entry;
    entry.Location = {AssetReference::Parse("icons/glyphs/flag"), AssetReference::Parse("icons/glyphs/star"),
                      AssetReference::Parse("icons/glyphs/crown")};
    struct Case {
        std::uint16_t Rank;
        int Count;
        int Sprite;
    };
    // With the rank counted from zero, the remainder by three gives the count and the quotient the
    // sprite. Rank 6: 5 % 3 + 1 = 3 stars, 5 / 3 = sprite 1. Rank 13 gives quotient 4, held at the
    // last index, 2.
    for (const Case& test : {Case{1, 1, 0}, Case{3, 3, 0}, Case{4, 1, 1}, Case{6, 3, 1}, Case{7, 1, 2}, Case{9, 3, 2},
                             Case{13, 1, 2}, Case{0xFFFF, 3, 2}}) {
        const RankStars::Preview preview = RankStars::GetPreview(entry, test.Rank);
        EXPECT_EQ(preview.Count, test.Count) << "rank " << test.Rank;
        EXPECT_EQ(preview.Sprite, At(entry.Location, test.Sprite)) << "rank " << test.Rank;
    }
    const RankStars::Preview none = RankStars::GetPreview(entry, 0);
    EXPECT_EQ(none.Count, 0) << "rank 0 is one below the first star, not a wrap to the last";
    EXPECT_EQ(none.Sprite, entry.Location.front());
    EXPECT_EQ(RankStars::GetPreview({}, 5).Count, 2) << "without sprites the count stands";
}

} // namespace
} // namespace Orvane::Client::GlobalMap
