/*
 * Checks how a season's parameters are put together, which season and location apply to a request,
 * and which seasons a weekly schedule names for a moment. The generator picks variants by the
 * season index, the provider chooses between the current and the previous season, and the schedule
 * works out index and bounds from configured weekdays. Tiers and ranks are bit masks in which bit
 * n stands for tier or rank n, so several expectations turn on single bits. Times are built from
 * seconds or parsed from text, so no test depends on the clock.
 */
#include <gtest/gtest.h>

#include "platform/base/exception.h"
#include "rules/locations/astral_tide/astral_tide_parameters_generator.h"
#include "rules/locations/astral_tide/astral_tide_provider.h"
#include "rules/locations/astral_tide/astral_tide_schedule.h"
#include "support/configuration/registries.h"

namespace Orvane::Rules {
namespace {

DateTime At(int seconds) {
    return DateTime::FromUnixSeconds(seconds);
}

TEST(AstralTide, SeasonsTakeTheirVariantsInTurn) {
    const AstralTideParametersGenerator generator(*Testing::MakeSingletonRegistry<AstralTideRegistry>(R"({
        "GeneralLocationModifierIds": [1], "AdditionalModifiersGroups": [{}, {}, {"LocationModifierIds": [2]}],
        "Groups": [{}, {"LabelId": 6, "CommonLocationModifierIds": [3], "LocationParameters": [{
            "LocationIds": [7, 8], "LocationModifierIds": [1],
            "LocationTierRange": {"IncludeStartIndex": 1, "ExcludeEndIndex": 3},
            "LocationRankRange": {"IncludeStartIndex": 0, "ExcludeEndIndex": 2147483647}}]}]})"));

    // Index 5 picks each variant by remainder: 5 % 3 = 2 gives the additional group with modifier
    // 2, and 5 % 2 = 1 gives the group with label 6.
    const AstralTideParameters season = generator.CreateParameters(5, At(1), At(2));
    using Id = Core::LocationModifierId;
    EXPECT_EQ(season.DescriptionId.Value, 6);
    ASSERT_EQ(season.LocationsParameters.size(), 2u);
    // Both locations get an entry of their own with the same masks. Tiers 1 and 2 give 0b110, as
    // the end is exclusive, and a rank range past 64 sets all the bits. Modifiers come in the
    // order general, additional, common, own, and the repeated 1 is kept.
    EXPECT_EQ(season.LocationsParameters[1],
              (AstralTideLocationParameters{Core::LocationId(8), {0b110}, {~0ull}, {Id(1), Id(2), Id(3), Id(1)}}));

    const AstralTideParametersGenerator empty(*Testing::MakeSingletonRegistry<AstralTideRegistry>());
    // Without groups there is no variant to pick for any index.
    EXPECT_THROW(empty.CreateParameters(0, At(1), At(2)), InvalidOperationException);
}

TEST(AstralTide, TheCurrentSeasonWinsAndTheFirstLocationOfTheTierDecides) {
    const Core::LocationId ids[] = {Core::LocationId(1), Core::LocationId(2), Core::LocationId(3)};
    const AstralTideParameters previous{.Index = 1, .Start = At(1), .End = At(10)};
    // Overlaps the previous season from second 8 to 10. The first location is on tier 2 only; the
    // other two are both on tier 1, with ranks 2 and 5 for the one and rank 1 for the other.
    const AstralTideParameters current{
        .Index = 2,
        .Start = At(8),
        .End = At(20),
        .LocationsParameters = {{ids[0], {0b100}, {0b1}}, {ids[1], {0b10}, {0b100100}}, {ids[2], {0b10}, {0b10}}}};
    const auto provider = MakeRef<AstralTideProvider>(AstralTideSeasons{previous, current});

    // The start is exclusive: at second 8 the previous season still applies, and at 9 the current
    // one takes over. The end is exclusive as well, so second 20 has no season.
    EXPECT_EQ(provider->TryGetAstralTideParameters(At(8))->Index, 1);
    EXPECT_EQ(provider->TryGetAstralTideParameters(At(9))->Index, 2);
    EXPECT_FALSE(provider->TryGetAstralTideParameters(At(20)));
    // The range gives the lowest and highest tier, then the lowest and highest rank. Tier 1 is
    // first met at the second location, and of its ranks 2 and 5 only 2 lies within 0 to 4.
    EXPECT_EQ(TryGetAvailableRanksInRange(*provider, At(9), ids, {0, 1, 0, 4}), std::vector<std::uint16_t>{2});
    // The third location has rank 1 but is not asked, because the second one has already decided
    // for tier 1.
    EXPECT_TRUE(TryGetAvailableRanksInRange(*provider, At(9), ids, {0, 1, 0, 1}).empty());
    // The same range still counts as a target, and the third location does have rank 1 on tier 1.
    EXPECT_TRUE(IsAstralTideTarget(*provider, At(9), ids, {0, 1, 0, 1}));
    EXPECT_TRUE(IsAstralTideTarget(*provider, At(9), ids, 1, 5));
    // Shifting a 64-bit value by 69 is undefined in C++ and acts as a shift by 5 on common
    // processors, so a rank has to be checked against the width of the mask before the shift.
    EXPECT_FALSE(IsAstralTideTarget(*provider, At(9), ids, 1, 64 + 5)) << "a rank past the mask is not rank 5";
    EXPECT_FALSE(IsAstralTideTarget(*provider, At(9), ids, 64 + 1, 5)) << "nor a tier past it tier 1";
    // Second 5 falls in the previous season, which has no locations.
    EXPECT_FALSE(IsAstralTideTarget(*provider, At(5), ids, 1, 5));
}

// The seasons that the backend names at a time, from the days and hours of the week that the configuration gives.
TEST(AstralTide, TheScheduleNamesTheSeasonsOfTheConfiguredWeekdays) {
    struct Case {
        // The JSON text of TimeParameters. Day 5 is Friday and day 1 is Monday.
        std::string_view time;
        std::string_view at;
        int index;
        std::string_view start;
        std::string_view end;
        std::string_view previousStart;
        // Whether a season applies at the moment itself. The schedule names a current season in a
        // pause too, so the two answers can differ.
        bool active;
    };
    constexpr std::string_view Weekend =
        R"({"StartTime": {"DayOfWeek": 5, "Hours": 18}, "EndTime": {"DayOfWeek": 1, "Hours": 6}})";
    constexpr std::string_view Week =
        R"({"StartTime": {"DayOfWeek": 1, "Hours": 6}, "EndTime": {"DayOfWeek": 1, "Hours": 6}})";
    constexpr std::string_view Fortnight =
        R"({"StartTime": {"DayOfWeek": 1, "Hours": 6}, "EndTime": {"DayOfWeek": 1, "Hours": 6}, "SeasonGapWeeks": 1})";
    // The indexes fit a count of weeks that starts with the one holding the Unix epoch. With a
    // week of gap a season spans two weeks, so weeks 2870 and 2872 are seasons 1435 and 1436. The
    // second Week case asks at the very start: season 2871 is already named, but it applies only
    // after that instant, and the previous one has just ended.
    const Case cases[] = {
        // Friday evening to Monday morning: on Saturday in the season, on Monday noon after it.
        {Weekend, "2025-01-04T00:00:00Z", 2870, "2025-01-03T18:00:00Z", "2025-01-06T06:00:00Z", "2024-12-27T18:00:00Z",
         true},
        {Weekend, "2025-01-06T12:00:00Z", 2870, "2025-01-03T18:00:00Z", "2025-01-06T06:00:00Z", "2024-12-27T18:00:00Z",
         false},
        // An end equal to the start: one season a week, each taking over from the last.
        {Week, "2025-01-06T12:00:00Z", 2871, "2025-01-06T06:00:00Z", "2025-01-13T06:00:00Z", "2024-12-30T06:00:00Z",
         true},
        {Week, "2025-01-06T06:00:00Z", 2871, "2025-01-06T06:00:00Z", "2025-01-13T06:00:00Z", "2024-12-30T06:00:00Z",
         false},
        // A week of gap after each season.
        {Fortnight, "2025-01-06T12:00:00Z", 1435, "2024-12-30T06:00:00Z", "2025-01-06T06:00:00Z",
         "2024-12-16T06:00:00Z", false},
        {Fortnight, "2025-01-14T00:00:00Z", 1436, "2025-01-13T06:00:00Z", "2025-01-20T06:00:00Z",
         "2024-12-30T06:00:00Z", true},
    };
    for (const Case& test : cases) {
        const auto registry = Testing::MakeSingletonRegistry<AstralTideRegistry>(
            std::string(R"({"Groups": [{"LabelId": 4}, {"LabelId": 5}], "TimeParameters": )") + std::string(test.time) +
            "}");
        const DateTime at = DateTime::Parse(test.at);
        const AstralTideSeasons seasons = AstralTideSchedule(*registry).SeasonsAt(at);
        // Several cases share their expectations, so the moment is added to failure messages to
        // tell which case failed.
        SCOPED_TRACE(test.at);
        EXPECT_EQ(seasons.CurrentParameters.Index, test.index);
        // For example 2870 % 2 = 0 gives label 4 and 2871 % 2 = 1 gives label 5.
        EXPECT_EQ(seasons.CurrentParameters.DescriptionId.Value, 4 + test.index % 2) << "the variants take turns";
        EXPECT_EQ(seasons.CurrentParameters.Start, DateTime::Parse(test.start));
        EXPECT_EQ(seasons.CurrentParameters.End, DateTime::Parse(test.end));
        EXPECT_EQ(seasons.PreviousParameters.Index, test.index - 1);
        EXPECT_EQ(seasons.PreviousParameters.Start, DateTime::Parse(test.previousStart));
        EXPECT_EQ(TryGetParametersByRequestTime(seasons, at) != nullptr, test.active);
    }
}

} // namespace

} // namespace Orvane::Rules
