/*
 * Checks how worn equipment turns into a gear score, and how that score is set against a
 * location's recommendation to pick a warning. An item scores its tier's multiplier times its rank
 * plus one; the weapon gives half of the total and the armour the other half. The fixture puts
 * both registries into the group, then builds LocationGearScoreProvider, and the tests change the
 * player's preset and ask the provider again.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "client/global_map/location_panel/location_gear_score.h"
#include "support/player_items/test_player.h"

namespace Orvane::Client::GlobalMap {
namespace {

using Testing::InPreset;
using Testing::ItemOf;
using Slot = State::PresetSlot;
namespace Utils = LocationGearScoreUtils;

constexpr Core::LocationId Keep{1};

struct GearScore : Testing::PlayerItemsTest {
    GearScore() {
        // A tier-1 item scores 3 a rank step, a tier-2 item 5, a tier-9 item nothing.
        gearScores = Testing::MakeSingletonRegistry<Rules::LocationGearScoreRegistry>(R"({
            "TierMultipliers": {"DefaultValue": 1, "Intervals": [
                {"Interval": {"IncludeStartIndex": 1, "ExcludeEndIndex": 2}, "Value": 3},
                {"Interval": {"IncludeStartIndex": 2, "ExcludeEndIndex": 9}, "Value": 5},
                {"Interval": {"IncludeStartIndex": 9, "ExcludeEndIndex": 10}, "Value": 0}]},
            "GearScoreWarnings": {"Warnings": [
                {"MinValueInclude": 0, "MaxValueExclude": 0.5, "MessageId": 1},
                {"MinValueInclude": 0.25, "MaxValueExclude": 1, "MessageId": 2},
                {"MinValueInclude": 1, "MaxValueExclude": 100, "MessageId": 3}]}})");
        // The scores these rows lead to: location 1 asks for 3 * (1 + 1) = 6 at rank 0 and 5 * (3
        // + 1) = 20 at rank 1, location 2 for 1 * (0 + 1) = 1 by the default multiplier, and
        // location 4 for 0 * (0 + 1) = 0. Location 3 has no row.
        recommended = Testing::MakeRegistry<Battle::LocationRecommendedParametersRegistry>(R"({
            "1": {"Parameters": [{"Tier": 1, "ParametersByRank": [{"Tier": 1, "Level": 1}, {"Tier": 2, "Level": 3}]}]},
            "2": {"Parameters": [{"Tier": 1, "ParametersByRank": [{"Tier": 0, "Level": 0}]}]},
            "4": {"Parameters": [{"Tier": 1, "ParametersByRank": [{"Tier": 9, "Level": 0}]}]}})");
        group->Define(gearScores);
        group->Define(recommended);
        // Built last, after both registries are defined in the group it draws on.
        provider = Build<LocationGearScoreProvider>();
    }

    const Rules::LocationGearScoreEntry& Entry() const { return gearScores->GetSingleton(); }
    float Score() const { return provider->GetPresetGearScore(); }
    // The message id of the band, or 0 for none.
    int WarningAt(Core::LocationId location, std::uint16_t rank) const {
        const auto warning = provider->TryGetGearScoreWarning(location, 1, rank);
        return warning ? warning->Warning->MessageId.Value : 0;
    }

    Ref<Rules::LocationGearScoreRegistry> gearScores;
    Ref<Battle::LocationRecommendedParametersRegistry> recommended;
    Ref<LocationGearScoreProvider> provider;
};

TEST_F(GearScore, TheWeaponCountsHalfAndEachArmourPieceAnEighth) {
    EXPECT_EQ(Score(), 0);
    player.Put(InPreset(Slot::Weapon), ItemOf("sword", 1, 3));
    // EXPECT_EQ on floats holds here because 6, 6.75 and 0.75 are exact in binary; other weights
    // may need a tolerance.
    EXPECT_EQ(Score(), 3 * (3 + 1) * 0.5f);
    player.Put(InPreset(Slot::Head), ItemOf("helmet", 1, 1));
    EXPECT_EQ(Score(), (12 + 3 * 2 / 4.0f) * 0.5f) << "one armour piece is a quarter of the armour score";

    State::Item broken = ItemOf("great_sword", 1, 3);
    broken.Durability = 0;
    // Takes the place of the sword in the same slot, so only the helmet's 6 / 4 = 1.5 is left.
    player.Put(InPreset(Slot::Weapon), broken);
    EXPECT_EQ(Score(), 1.5f * 0.5f) << "a broken weapon scores 0";
}

TEST_F(GearScore, AnItemTheRegistryDoesNotKnowScoresNothing) {
    EXPECT_EQ(
        Utils::GetItemGearScore(Entry(), State::Item{.Id = Core::ItemId(999), .Count = 1, .Rank = 4}, *player.Items),
        0);
    EXPECT_EQ(Utils::GetItemGearScore(Entry(), std::nullopt, *player.Items), 0);
    // Level 2 with the default multiplier gives 1 * (2 + 1) = 3.
    EXPECT_EQ(Utils::GetGearScoreByLevelAndTier(Entry(), 2, -4), 3) << "a negative tier takes tier 0";
}

TEST_F(GearScore, TheRecommendedScoreComesFromTheTierAndRankOfTheLocation) {
    EXPECT_EQ(provider->TryGetLocationRecommendedGearScore(Keep, 1, 0), 3 * 2);
    EXPECT_EQ(provider->TryGetLocationRecommendedGearScore(Keep, 1, 1), 5 * 4);
    EXPECT_EQ(provider->TryGetLocationRecommendedGearScore(Keep, 1, 7), 5 * 4) << "past the list, its last";
    EXPECT_FALSE(provider->TryGetLocationRecommendedGearScore(Core::LocationId(3), 1, 0));
    EXPECT_EQ(WarningAt(Core::LocationId(3), 0), 0) << "no recommendation, no warning";
}

TEST_F(GearScore, TheRatioPicksTheFirstBandThatHoldsIt) {
    const Rules::GearScoreWarnings& bands = Entry().GearScoreWarnings;
    const auto band = [&](float ratio) {
        const Rules::GearScoreWarning* warning = Utils::TryGetWarning(bands, ratio);
        return warning ? warning->MessageId.Value : 0;
    };
    EXPECT_EQ(band(0), 1);
    EXPECT_EQ(band(0.3f), 1) << "overlapping bands resolve to the earlier one";
    EXPECT_EQ(band(0.5f), 2) << "the end of a band falls into the next that holds it";
    EXPECT_EQ(band(1), 3);
    EXPECT_EQ(band(100), 0);
    EXPECT_EQ(band(-1), 0);
    // A score above 0 against a recommendation of 0 gives infinity in floating point; it lies past
    // the open end at 100, as 100 itself does.
    EXPECT_EQ(band(std::numeric_limits<float>::infinity()), 0);
    // Comparisons with NaN are false, so a band must be found by asking whether the ratio is
    // inside it, not whether it is outside.
    EXPECT_EQ(band(std::nanf("")), 0) << "not a number lies in no band";
}

TEST_F(GearScore, TheWarningSetsTheEquipmentAgainstTheRecommendation) {
    EXPECT_EQ(WarningAt(Keep, 0), 1) << "nothing worn: 0 of 6";
    EXPECT_EQ(WarningAt(Core::LocationId(4), 0), 0) << "0 of 0 warns of nothing, least of all of being far too weak";

    // The sword scores 3 * (1 + 1) = 6 and the weapon counts half, so the player stands at 3 for
    // the three checks below.
    player.Put(InPreset(Slot::Weapon), ItemOf("sword", 1, 1));
    EXPECT_EQ(WarningAt(Keep, 0), 2) << "3 of 6 is 0.5";
    EXPECT_EQ(WarningAt(Keep, 1), 1) << "3 of 20";
    EXPECT_EQ(WarningAt(Core::LocationId(2), 0), 3) << "3 of 1";
}

} // namespace
} // namespace Orvane::Client::GlobalMap
