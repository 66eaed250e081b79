/*
 * Checks the arithmetic of item levelling against small registries of its own: how a level is
 * shown, how much experience is missing, what donated items would bring and how candidates are
 * grouped. The LevelingRules fixture holds the registries, and its Delta hands them to the
 * calculation together with the player's items. Levels are stored from zero, so a preset with a
 * MaxLevel of 4 ends at stored level 3.
 */
#include <gtest/gtest.h>

#include "client/item_leveling/item_leveling_rules.h"
#include "model/item_upgrades/item_level_upgrade_state.h"
#include "support/configuration/registries.h"
#include "support/player_items/test_player.h"

namespace Orvane::Client::ItemLevelingUtils {
namespace {

using namespace Testing;
using Rules::TargetItem;

// Swords level by 100 a level up to the fourth; axes and wood only donate, 40 each.
struct LevelingRules : PlayerItemsTest {
    Ref<Rules::ItemLevelingRegistry> leveling =
        MakeRegistry<Rules::ItemLevelingRegistry>(R"({"sword": {"PresetsId": {"DefaultValue": 1}},
            "great_sword": {"PresetsId": {"DefaultValue": 1}}})");
    Ref<Rules::ItemLevelPresetRegistry> presets = MakeRegistry<Rules::ItemLevelPresetRegistry>(R"({"1": {"MaxLevel": 4,
        "LevelUpItemId": {"DefaultValue": "gold"}, "LevelUpItemAmount": {"BaseValue": 10},
        "LevelUpExperience": {"BaseValue": 100}}})");
    Ref<Rules::ItemDonationRegistry> donations = MakeRegistry<Rules::ItemDonationRegistry>(
        R"({"axe": {"PresetsId": {"DefaultValue": 1}}, "wood": {"PresetsId": {"DefaultValue": 1}}})");
    Ref<Rules::ItemLevelDonationPresetRegistry> donationPresets =
        MakeRegistry<Rules::ItemLevelDonationPresetRegistry>(R"({"1": {"DonationExperience": {"BaseValue": 40}}})");

    Model::ItemLevelAndExperienceDelta Delta(const Model::ItemLevelUpgradeState& state) {
        return CalculateItemLevelAndExperienceDelta(state, *player.Items, *leveling, *presets, *donations,
                                                    *donationPresets);
    }
};

TEST_F(LevelingRules, LevelsAreShownFromOne) {
    EXPECT_EQ(LevelString(0), "Lv.1");
    EXPECT_EQ(LevelString(9), "Lv.10");
}

TEST_F(LevelingRules, TheMissingExperienceCountsWholePointsUpToTheHighestLevel) {
    // Half of the 100 points from level 1 to 2 are there, so 50 are missing; the step from 2 to 3
    // adds its full 100, which makes 150 to the top.
    State::Item sword = ItemOf("sword", 1, 1);
    sword.NormalizedExperience = 0.5f;
    EXPECT_EQ(GetExperienceToLevelUp(sword, *leveling, *presets), std::pair(50, 100));
    EXPECT_EQ(GetExperienceToMaxLevel(sword, *leveling, *presets), 150);
    EXPECT_EQ(GetExperienceToMaxLevel(ItemOf("sword", 1, 3), *leveling, *presets), 0);
}

TEST_F(LevelingRules, TheDeltaOfAChoiceNeedsATargetThatCanBeLevelled) {
    Model::ItemLevelUpgradeState state;
    // Slot 0 is left for the sword chosen below. Three axes at 40 points bring 120: the sword goes
    // from level 1 to 2 for 100, and the 20 left over do not reach 3.
    for (int slot : {1, 2, 3}) {
        state.IgniteItems.push_back(TargetItem::Slot(ItemOf("axe"), InPocket(slot)));
    }
    EXPECT_EQ(Delta(state), Model::ItemLevelAndExperienceDelta()) << "no target";
    state.TargetItemSlot = TargetItem::Slot(ItemOf("sword", 1, 1), InPocket(0));
    const Model::ItemLevelAndExperienceDelta delta = Delta(state);
    EXPECT_EQ(delta.ExperienceDelta, 120);
    EXPECT_EQ(delta.MaxLevel, 3);
    EXPECT_EQ(delta.LevelUpResult.NewLevel, 2);
    EXPECT_FALSE(delta.IsMaxLevel);
    // An axe has no entry in the levelling registry, so even 500 points give it the empty delta.
    EXPECT_EQ(CalculateNewLevelAndExperience(ItemOf("axe"), 500, *leveling, *presets),
              Model::ItemLevelAndExperienceDelta());
    // From level 2 a single step of 100 remains; the points beyond it are more than the sword can
    // use.
    EXPECT_TRUE(CalculateNewLevelAndExperience(ItemOf("sword", 1, 2), 500, *leveling, *presets).IsMaxLevel);
    EXPECT_EQ(
        GetDonationExperienceMultiplier(ItemOf("ore"), ItemOf("sword"), *player.Items, *donations, *donationPresets),
        0.0f);
}

TEST_F(LevelingRules, GroupsAscendByTierWithTheDonorsFirstInEach) {
    UI::EquatableList<TargetItem> source;
    // Only the levelling registry is passed below, so what has no entry there counts as a donor:
    // the helmet comes before the sword though it has no donation entry either.
    source.SetData({TargetItem::Slot(ItemOf("great_sword"), InPocket(0)),
                    TargetItem::Slot(ItemOf("sword"), InPocket(1)), TargetItem::Slot(ItemOf("axe"), InPocket(2)),
                    TargetItem::Stack(ItemOf("helmet"))},
                   9);
    const auto groups = SortAndGroup(source, *player.Items, *leveling);
    ASSERT_EQ(groups.Count(), 2);
    // The source's revision is handed on to the list of groups and to the items inside a group.
    EXPECT_EQ(groups.Revision(), 9);
    EXPECT_EQ(groups[0].Tier, 1);
    ASSERT_EQ(groups[0].Items.Count(), 3);
    EXPECT_EQ(groups[0].Items[0].Item.Id, ItemIdOf("axe"));
    EXPECT_EQ(groups[0].Items[1].Item.Id, ItemIdOf("helmet"));
    EXPECT_EQ(groups[0].Items[2].Item.Id, ItemIdOf("sword"));
    EXPECT_EQ(groups[1].Tier, 2);
    EXPECT_EQ(groups[1].Items.Revision(), 9);
}

} // namespace
} // namespace Orvane::Client::ItemLevelingUtils
