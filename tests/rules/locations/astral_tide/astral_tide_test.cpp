#include <gtest/gtest.h>

#include "platform/base/exception.h"
#include "rules/locations/astral_tide/astral_tide_parameters_generator.h"
#include "rules/locations/astral_tide/astral_tide_provider.h"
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

    const AstralTideParameters season = generator.CreateParameters(5, At(1), At(2));
    using Id = Core::LocationModifierId;
    EXPECT_EQ(season.DescriptionId.Value, 6);
    ASSERT_EQ(season.LocationsParameters.size(), 2u);
    EXPECT_EQ(season.LocationsParameters[1],
              (AstralTideLocationParameters{Core::LocationId(8), {0b110}, {~0ull}, {Id(1), Id(2), Id(3), Id(1)}}));

    const AstralTideParametersGenerator empty(*Testing::MakeSingletonRegistry<AstralTideRegistry>());
    EXPECT_THROW(empty.CreateParameters(0, At(1), At(2)), InvalidOperationException);
}

TEST(AstralTide, TheCurrentSeasonWinsAndTheFirstLocationOfTheTierDecides) {
    const Core::LocationId ids[] = {Core::LocationId(1), Core::LocationId(2), Core::LocationId(3)};
    const AstralTideParameters previous{.Index = 1, .Start = At(1), .End = At(10)};
    const AstralTideParameters current{
        .Index = 2,
        .Start = At(8),
        .End = At(20),
        .LocationsParameters = {{ids[0], {0b100}, {0b1}}, {ids[1], {0b10}, {0b100100}}, {ids[2], {0b10}, {0b10}}}};
    const auto provider = MakeRef<AstralTideProvider>(AstralTideSeasons{previous, current});

    EXPECT_EQ(provider->TryGetAstralTideParameters(At(8))->Index, 1);
    EXPECT_EQ(provider->TryGetAstralTideParameters(At(9))->Index, 2);
    EXPECT_FALSE(provider->TryGetAstralTideParameters(At(20)));
    EXPECT_EQ(TryGetAvailableRanksInRange(*provider, At(9), ids, {0, 1, 0, 4}), std::vector<std::uint16_t>{2});
    EXPECT_TRUE(TryGetAvailableRanksInRange(*provider, At(9), ids, {0, 1, 0, 1}).empty());
    EXPECT_TRUE(IsAstralTideTarget(*provider, At(9), ids, {0, 1, 0, 1}));
    EXPECT_TRUE(IsAstralTideTarget(*provider, At(9), ids, 1, 5));
    EXPECT_FALSE(IsAstralTideTarget(*provider, At(5), ids, 1, 5));
}

} // namespace

} // namespace Orvane::Rules
