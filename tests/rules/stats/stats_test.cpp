/*
 * Checks the arithmetic that turns stat levels into unit parameters, the price of stat points and
 * the levels that worn items add. The same stats go through the battle's calculation and the one
 * for the screens, and both must agree. A stat state holds a base level, the levels put in and the
 * levels from gear, and the sum of the three drives the bonuses. The item tests share registries
 * that tie modifiers to stats and items to their level pools.
 */
#include <gtest/gtest.h>

#include "platform/base/exception.h"
#include "rules/stats/player_stats_utils.h"
#include "rules/stats/stat_level_up_registry.h"
#include "rules/stats/stats_to_parameters_utils.h"
#include "support/configuration/registries.h"

namespace Orvane::Rules {
namespace {

using namespace StatsToParametersUtils;
using enum UnitParameterType;
using PlayerInventoryStatsUtils::StatLevelList;
using Testing::MakeRegistry;

constexpr Core::StatId Strength(1);
constexpr Core::StatId Luck(2);

TEST(StatFormulas, GrowWithTheStepsTaken) {
    using enum DependencyFormulaType;
    const auto valueAt = [](int level, int frequency, DependencyFormulaType formula) {
        return JobsCalculateStatLevelBonus(ARMOR, {frequency, formula, {{ARMOR, {}, 2}}}, level, {});
    };
    // Level 10 at frequency 3 takes 10 / 3 = 3 whole steps of value 2. The plain formulas multiply
    // 2 by 3, 9 or 27, the cumulative ones by 1+2+3 = 6, 1+4+9 = 14 and 1+8+27 = 36. CONSTANT
    // ignores how many steps there are.
    const std::pair<DependencyFormulaType, float> cases[]{
        {LINEAR, 6}, {LINEAR_CUMULATIVE, 12}, {QUADRATIC, 18}, {QUADRATIC_CUMULATIVE, 28},
        {CUBIC, 54}, {CUBIC_CUMULATIVE, 72},  {CONSTANT, 2}};
    for (const auto& [formula, expected] : cases) {
        EXPECT_EQ(valueAt(10, 3, formula), expected);
        // Level 2 has not completed a step, which gives 0 even for CONSTANT. Frequency 0 gives 0
        // as well, not a division by zero.
        EXPECT_EQ(valueAt(2, 3, formula), 0);
        EXPECT_EQ(valueAt(10, 0, formula), 0);
    }
    EXPECT_THROW(valueAt(10, 3, DependencyFormulaType{7}), ArgumentOutOfRangeException);
}

TEST(StatFormulas, GiveTheBattleAndTheScreensTheSameValues) {
    const auto registry = MakeRegistry<StatRegistry>(R"({
        "1": {"LevelBonuses": [
            {"IncreaseFrequency": 2, "ParameterBonuses": [
                {"ParameterType": "MAX_HEALTH", "ParameterChangeType": "PERCENT", "Value": 0.125},
                {"ParameterType": "MAX_HEALTH", "Value": 1}]},
            {"IncreaseFrequency": 50, "ParameterBonuses": [{"ParameterType": "EVASION", "Value": 1}]}]},
        "2": {"LevelBonuses": [{"IncreaseFrequency": 1, "ParameterBonuses": [
            {"ParameterType": "ARMOR_MULTIPLIER", "ParameterChangeType": "PERCENT", "Value": 1},
            {"ParameterType": "MAX_HEALTH", "Value": 5}]}]}})");
    const BattleParameters base{.Health = 200, .ArmorMultiplier = 3};

    const StatsBufferElement buffer[]{{1, 5}, {2, 3}, {99, 9}};
    // Strength 5 takes 5 / 2 = 2 steps of 200 * 0.125 + 1 = 26, and Luck 3 takes 3 steps of 5.
    // Stat 99 has no registry entry and adds nothing.
    EXPECT_EQ(JobsConvertStatsToParameter(MAX_HEALTH, buffer, base, *registry), 2 * 26 + 15);

    // The same levels as in the buffer, split into their parts: Strength is 1 + 2 + 2 = 5 and Luck
    // is 1 + 2 = 3.
    const OrderedMap<Core::StatId, PlayerStatState> states{
        {Strength, {{1, 2}, 2}}, {Luck, {{1, 2}}}, {Core::StatId(99), {{9}}}};
    // EVASION is absent because level 5 does not reach its frequency of 50, while ARMOR_MULTIPLIER
    // keeps its key with the value 0.
    EXPECT_EQ(ConvertStatsToParameters(states, base, *registry),
              (ParameterValues{{MAX_HEALTH, 67}, {ARMOR_MULTIPLIER, 0}}));
}

TEST(StatPoints, CostMoreEveryFewLevelsAndComeWithClassLevels) {
    const auto entry = Testing::ReadEntry<StatLevelUpEntry>(R"({"StatPointsFromClassLevel": [0, 3, 3, 5],
        "CostIncreaseParameters": {"DefaultValue": {"IncreaseFrequency": 5, "IncreaseDelta": 2, "DefaultDelta": 1}}})");
    // The prices fit (level / 5 + 1) * 2 + 1 in whole numbers: level 4 costs 3, level 5 costs 5.
    for (const auto& [level, cost] : {std::pair(0, 3), {4, 3}, {5, 5}, {9, 5}, {10, 7}}) {
        EXPECT_EQ(GetStatLevelUpCost(entry, level), cost) << level;
    }
    // Three levels were bought from level 3 on, at the prices of levels 3, 4 and 5. The 9 levels
    // from gear cost nothing.
    EXPECT_EQ(GetTotalSpentStatPoints(entry, std::vector<PlayerStatState>{{{3, 3}, 9}, {{1, 0}}}), 3 + 3 + 5);

    // The delta looks one entry past the given level, so level 1 gives the 3 at index 2 and the
    // last level gives 0. The total adds up the entries through the level, 0 + 3 + 3 for level 2,
    // and throws past the end.
    EXPECT_EQ(GetClassLevelUpStatPointsDelta(entry, 1), 3);
    EXPECT_EQ(GetClassLevelUpStatPointsDelta(entry, 3), 0);
    EXPECT_EQ(GetTotalStatPointsOnLevel(entry, 2), 6);
    EXPECT_THROW(GetTotalStatPointsOnLevel(entry, 4), ArgumentOutOfRangeException);
}

struct PlayerStats : testing::Test {
    static constexpr Core::ItemModifierId OfStrength{11};
    static constexpr Core::ItemModifierId OfLuck{12};

    StatLevelList LevelsOf(const State::Item& item) const {
        return PlayerInventoryStatsUtils::TryGetStatLevelsFromItem(item, *itemStats, *enchants, *modifiers);
    }

    Ref<ItemStatsRegistry> itemStats =
        MakeRegistry<ItemStatsRegistry>(R"({"8": {"StatLevels": [{"StatId": 1, "Level": 2}]}})");
    Ref<ItemStatEnchantRegistry> enchants = MakeRegistry<ItemStatEnchantRegistry>(R"({
        "7": {"EnchantParameters": [{"MaxStatLevels": 4}, {"MaxStatLevels": 2}]},
        "8": {"EnchantParameters": [{"MaxStatLevels": 4}]}})");
    Ref<ItemModifierStatRegistry> modifiers =
        MakeRegistry<ItemModifierStatRegistry>(R"({"11": {"StatId": 1}, "12": {"StatId": 2}})");
};

TEST_F(PlayerStats, RolledLevelsShareAPoolSmallestFirst) {
    // The pool at rank 0 is 4. Luck's 0.125 * 4 = 0.5 ends as 1, and Strength's 0.375 * 4 = 1.5
    // ends as 2.
    EXPECT_EQ(LevelsOf({.Id = Core::ItemId(7), .Modifiers = {{OfStrength, 0.375f}, {OfLuck, 0.125f}}}),
              (StatLevelList{{Luck, 1}, {Strength, 2}}));
    // Luck has the smaller roll and goes first: 0.625 * 4 = 2.5 ends as 2, which leaves 2 for
    // Strength although its roll asks for all 4.
    EXPECT_EQ(LevelsOf({.Id = Core::ItemId(7), .Modifiers = {{OfStrength, 1}, {OfLuck, 0.625f}}}),
              (StatLevelList{{Luck, 2}, {Strength, 2}}));
    // Rank 9 is past the end of the list, and the last pool, 2, applies. The two Luck rolls use it
    // up with 1 each, yet Strength still gets 1.
    EXPECT_EQ(
        LevelsOf({.Id = Core::ItemId(7), .Rank = 9, .Modifiers = {{OfLuck, 0.5f}, {OfLuck, 0.5f}, {OfStrength, 0.5f}}}),
        (StatLevelList{{Luck, 2}, {Strength, 1}}));
    EXPECT_TRUE(LevelsOf({.Id = Core::ItemId(9), .Modifiers = {{OfLuck, 1}}}).empty());
}

TEST_F(PlayerStats, StoredProgressReplacesTheStartLevelsAndGearAddsToBoth) {
    const auto classes = MakeRegistry<ClassConfigRegistry>(
        R"({"1": {"StartStatLevels": [{"StatId": 1, "Level": 5}, {"StatId": 2, "Level": 2}]}})");
    const auto stored = MakeRef<State::PlayerClassStatsState>();
    const auto inventory = MakeRef<State::PlayerInventoryState>();
    const State::Item item{.Id = Core::ItemId(8), .Modifiers = {{OfStrength, 0.25f}}};
    inventory->Preset.Items.resize(9);
    inventory->Preset.Items[SlotIdOf(State::PresetSlot::Head)] = item;
    inventory->Preset.Items[SlotIdOf(State::PresetSlot::Belt)] = item;
    inventory->Preset.Items[SlotIdOf(State::PresetSlot::Pocket1)] = item;
    const auto levels = [&] {
        return PlayerStatsUtils::GetStatsStates(*stored, *inventory, Core::ClassId(1), std::array{Strength, Luck},
                                                *classes, *itemStats, *enchants, *modifiers)
            .Values();
    };

    // One item gives 2 fixed levels plus 0.25 * 4 = 1 rolled, so 6 from gear means that two of the
    // three filled slots count.
    EXPECT_EQ(levels(), (std::vector<PlayerStatState>{{{1, 5}, 6}, {{1, 2}, 0}}));
    stored->ClassToStats[Core::ClassId(1)].StatToLevel[Strength] = 3;
    // One stored stat is enough to drop the start levels of the whole class, so Luck falls from 2
    // to 0.
    EXPECT_EQ(levels(), (std::vector<PlayerStatState>{{{1, 3}, 6}, {{1, 0}, 0}}));
}

} // namespace
} // namespace Orvane::Rules
