/*
 * Checks how unit parameters become the texts a player reads, and how the bonuses of class ranks
 * and stats are gathered into such rows. The fixture pairs a registry of parameters with one of
 * their looks through a provider, and the tests ask the utilities for single parameters or for
 * whole lists. The expected texts follow from three choices in the looks: the format of the
 * current value, the format of the change, and whether a multiplier is shown as what it adds to 1.
 */
#include <gtest/gtest.h>

#include "client/unit_parameters/class_parameters_utils.h"
#include "client/unit_parameters/unit_parameter_display.h"
#include "support/configuration/registries.h"
#include "support/expected_log.h"

namespace Orvane::Client::UnitParameters {
namespace {

using Rules::UnitParameterType;
using Testing::MakeRegistry;

// Attack speed shown as what it adds, capped at 100 per cent; evasion limited to 0.6; health without a limit.
struct UnitParameterDisplay : testing::Test {
    // The keys tie the two registries together: the look under "1" belongs to the parameter under
    // "1". ARMOR is left out of both, for the test of a missing look.
    const Ref<Rules::UnitParameterRegistry> parameters = MakeRegistry<Rules::UnitParameterRegistry>(R"({
        "1": {"Type": "ATTACK_SPEED"},
        "2": {"Type": "EVASION", "Limit": {"IsLimited": true, "UpperBound": 0.6}},
        "3": {"Type": "MAX_HEALTH"}})");
    const Ref<Rules::UnitParameterVisualRegistry> visuals = MakeRegistry<Rules::UnitParameterVisualRegistry>(R"({
        "1": {"NameId": 1, "Icon": "icons/stats/attack_speed", "CurrentValueFormat": "Percent",
              "NextValueFormat": "PercentPlusMinus", "ConvertToAddativePart": true},
        "2": {"NameId": 2, "CurrentValueFormat": "Percent", "NextValueFormat": "PercentPlusMinus"},
        "3": {"CurrentValueFormat": "IntOnly", "NextValueFormat": "IntOnlyPlusMinus"}})");
    // Holds a text for name 1 only, the label of attack speed.
    const Ref<Configuration::LocalizationProvider> texts = MakeRef<Configuration::LocalizationProvider>(
        Configuration::LocalizationProvider::Table{{Core::UILocalizationId(1), "Attack speed"}});
    // Must stay below the two registries: members are initialised in the order of their
    // declaration, and the provider is built from both.
    const UnitParametersProvider provider{*parameters, *visuals};

    // Passes the one value for both of the call's value arguments. The defaults mean no change, a
    // next value read as a difference, and no raise of the limit.
    UnitInfoParameter Get(UnitParameterType type, float value, float next = 0, bool isAbsoluteNext = false,
                          float limitDelta = 0) const {
        return UnitParametersInfoUtils::GetParameter(type, provider, *texts, value, value, next, isAbsoluteNext,
                                                     limitDelta);
    }
};

TEST_F(UnitParameterDisplay, AMultiplierShowsWhatItAddsWithinItsBounds) {
    // 1.15 is a multiplier, so the text is made from 1.15 - 1 = 0.15, giving "15%" and not "115%".
    const UnitInfoParameter speed = Get(UnitParameterType::ATTACK_SPEED, 1.15f);
    EXPECT_EQ(speed.Label, "Attack speed");
    EXPECT_EQ(speed.ValueText, "15%");
    EXPECT_EQ(speed.FullValueText, "15%");
    EXPECT_EQ(speed.Icon, AssetReference("icons/stats/attack_speed"));
    // A next value is a difference unless it is given in the current format.
    EXPECT_EQ(Get(UnitParameterType::ATTACK_SPEED, 1.15f, 0.05f).NextValueText, "+5%");
    // Given as an absolute value, 1.25 is treated like the current one: 1.25 - 1 = 0.25, shown as
    // "25%" without a sign.
    EXPECT_EQ(Get(UnitParameterType::ATTACK_SPEED, 1.15f, 1.25f, true).NextValueText, "25%");

    // The old look under key 1 has to go before its replacement is added under the same key.
    visuals->Remove(Core::ConfigId(1));
    visuals->Add(Core::UnitParameterId(1), Testing::ReadEntry<Rules::UnitParameterVisualEntry>(
                                               R"({"CurrentValueFormat": "Percent", "ConvertToAddativePart": true,
                                                  "ClampValue": true, "MaxValue": 0.1})"));
    // A new provider is built from the changed registry. The bound applies to the part that is
    // added: 0.15 is cut to 0.1 and shown as "10%". Cutting 1.15 first would give 0.1 - 1, a
    // negative share.
    const UnitParametersProvider clamped{*parameters, *visuals};
    EXPECT_EQ(UnitParametersInfoUtils::GetParameter(UnitParameterType::ATTACK_SPEED, clamped, *texts, 1.15f, 1.15f, 0,
                                                    false, 0)
                  .ValueText,
              "10%");
}

TEST_F(UnitParameterDisplay, ALimitIsShownRaisedByTheTalentsAndAnUnlimitedOneNot) {
    // The last argument raises the bound: 0.6 + 0.05 = 0.65, shown in the parameter's own format
    // as "65%".
    const UnitInfoParameter evasion = Get(UnitParameterType::EVASION, 0.2f, 0, false, 0.05f);
    EXPECT_TRUE(evasion.Limit.IsLimited);
    EXPECT_FLOAT_EQ(evasion.Limit.UpperBound, 0.65f);
    EXPECT_EQ(evasion.LimitText, "65%");
    // A raise of 5 on a parameter without a limit must not create one; the limit's text stays
    // empty.
    const UnitInfoParameter health = Get(UnitParameterType::MAX_HEALTH, 900, 0, false, 5);
    EXPECT_FALSE(health.Limit.IsLimited);
    EXPECT_EQ(health.LimitText, "");
    EXPECT_EQ(health.ValueText, "900");
}

TEST_F(UnitParameterDisplay, ATypeWithoutALookFailsAndSoDoesAProviderWithAnUnseenParameter) {
    {
        // The block bounds the life of the expected log, so the error is awaited only for the call
        // inside it.
        Testing::ExpectedLog error(LogLevel::Error, "There is NO visualEntry For UnitParameterType: ARMOR");
        EXPECT_ANY_THROW(Get(UnitParameterType::ARMOR, 1));
        EXPECT_EQ(error.Count(), 1);
    }
    // Unlike GetParameter, these two lookups take an unknown type without throwing: one reports
    // failure, the other answers with no limit.
    EXPECT_FALSE(provider.TryGetVisualByType(UnitParameterType::ARMOR));
    EXPECT_FALSE(provider.GetLimitOrDefault(UnitParameterType::ARMOR).IsLimited);
    // Now ARMOR is a parameter without a look, and building a provider fails at once instead of at
    // the first use of that type.
    parameters->Add(Core::UnitParameterId(4), {.Type = UnitParameterType::ARMOR});
    EXPECT_ANY_THROW(UnitParametersProvider(*parameters, *visuals));
}

TEST(ClassParametersUtils, RankBonusesCountTheTypesOfTheRanksBelowAndAllTheirSteps) {
    const auto entry = Testing::ReadEntry<Rules::ClassEntry>(R"({"ClassRanksParameters": [
        {"Rank": 1, "ClassRanksUnitParameterBonusModificators": [{"ParameterType": "MAX_HEALTH", "Value": 10}]},
        {"Rank": 2, "ClassRanksUnitParameterBonusModificators": [{"ParameterType": "ARMOR", "Value": 3},
                                                                 {"ParameterType": "MAX_HEALTH", "Value": 5}]},
        {"Rank": 3, "ClassRanksUnitParameterBonusModificators": [{"ParameterType": "EVASION", "Value": 0.1}]}]})");
    // A rank's own bonuses are not counted, only those of the ranks below it, so rank 1 is as
    // empty as rank 0.
    EXPECT_TRUE(ClassParametersUtils::CollectAllClassRankBonusParameters(entry, 0).Count() == 0);
    EXPECT_TRUE(ClassParametersUtils::CollectAllClassRankBonusParameters(entry, 1).Count() == 0);
    // Ranks 1 and 2 count, with MAX_HEALTH in both: its two bonuses share one key, so there are 2
    // types and not 3. The keys stand in the order in which the types first appear.
    const ParameterMap three = ClassParametersUtils::CollectAllClassRankBonusParameters(entry, 3);
    ASSERT_EQ(three.Count(), 2);
    EXPECT_EQ(three.Keys()[0], UnitParameterType::MAX_HEALTH);
    EXPECT_EQ(three.Keys()[1], UnitParameterType::ARMOR);
    // A rank past the last one in the table is accepted and takes in all three ranks, which adds
    // EVASION.
    EXPECT_EQ(ClassParametersUtils::CollectAllClassRankBonusParameters(entry, 9).Count(), 3);
}

TEST_F(UnitParameterDisplay, TheNextRankShowsWhatEachOfItsBonusesGivesTheUnit) {
    const auto entry = Testing::ReadEntry<Rules::ClassEntry>(R"({"BattleParameters": {"Health": 900, "AttackSpeed": 1},
        "ClassRanksParameters": [
        {"Rank": 2, "ClassRanksUnitParameterBonusModificators": [
            {"ParameterType": "MAX_HEALTH", "ParameterChangeType": "FLAT", "Value": 100}]},
        {"Rank": 3, "ClassRanksUnitParameterBonusModificators": [
            {"ParameterType": "MAX_HEALTH", "ParameterChangeType": "PERCENT", "Value": 0.1},
            {"ParameterType": "ATTACK_SPEED", "ParameterChangeType": "FLAT", "Value": 0.05}]}]})");
    const ParameterMap stats{{UnitParameterType::MAX_HEALTH, 50}};
    // At rank 2 the health is 900 + 50 + 100 = 1050. Rank 3 adds a tenth of 900, which is 90, and
    // so shows 1140; a tenth of 1050 would have led to 1155.
    const auto atTwo = ClassParametersUtils::CollectClassRankUpgradeParameters(entry, 2, stats, provider, *texts);
    ASSERT_EQ(atTwo.size(), 2u) << "the bonuses of rank 3, in their order";
    EXPECT_EQ(atTwo[0].ValueText, "1050") << "the start, the stats and rank 2";
    EXPECT_EQ(atTwo[0].NextValueText, "1140") << "a tenth of the start value of 900, not 0.1";
    // The next value is the one reached, not the difference, and so has no plus sign: 1 + 0.05 =
    // 1.05, of which the added part is 5%.
    EXPECT_EQ(atTwo[1].NextValueText, "5%");
    // The table ends at rank 3, so there is no next rank to show and the list is empty.
    EXPECT_TRUE(ClassParametersUtils::CollectClassRankUpgradeParameters(entry, 3, stats, provider, *texts).empty());
}

TEST_F(UnitParameterDisplay, TheStatPreviewListsEveryChangedTypeOnceWithThePendingStatsAsTheChange) {
    const auto entry = Testing::ReadEntry<Rules::ClassEntry>(R"({"BattleParameters": {"Health": 900}})");
    // Health appears in three of the maps and still gets one row. Its value is 900 + 40 + 100 =
    // 1040, and its change is the pending 60 less the present 40, so "+20".
    const auto rows = ClassParametersUtils::CollectClassStatUpgradeParameters(
        entry.BattleParameters, {{UnitParameterType::EVASION, 0.1f}}, {{UnitParameterType::MAX_HEALTH, 40}},
        {{UnitParameterType::MAX_HEALTH, 100}}, {},
        {{UnitParameterType::MAX_HEALTH, 60}, {UnitParameterType::EVASION, 0.05f}},
        {{UnitParameterType::EVASION, 0.05f}}, provider, *texts);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].ParameterType, UnitParameterType::MAX_HEALTH);
    EXPECT_EQ(rows[0].ValueText, "1040");
    EXPECT_EQ(rows[0].NextValueText, "+20");
    EXPECT_EQ(rows[1].ParameterType, UnitParameterType::EVASION);
    EXPECT_EQ(rows[1].NextValueText, "+5%") << "only in the pending stats: all of it is the change";
    // The last map raises the limits: 0.6 + 0.05 gives the 65%.
    EXPECT_EQ(rows[1].LimitText, "65%");
}

} // namespace
} // namespace Orvane::Client::UnitParameters
