/*
 * Sorts a handful of recipes into craft groups and checks the fractions, tiers, kinds and tabs
 * that come out. The fixture's constructor fills the item, recipe, craft and custom visual
 * registries from JSON, and Build passes them to BuildPlayerCraftGroups with the order groups and
 * the tab order that a test picks. The last test needs no registries and calls the comparison of
 * kinds directly.
 */
#include <gtest/gtest.h>

#include "client/crafting/player_craft_groups.h"
#include "configuration/core/item_registry.h"
#include "core/ids/id_of_name.h"
#include "rules/client_core/recipe_custom_visual_registry.h"
#include "rules/inventory/item_comparer.h"
#include "support/configuration/registries.h"
#include "support/player_items/test_player.h"

namespace Orvane::Client::Crafting {
namespace {

using Rules::RecipeType;

// Results compare equal: the recipes keep the order of the configuration.
struct SameItems final : Rules::IItemComparer {
    void SortItems(State::ItemList&, bool) const override {}
    int CompareItems(const State::Item&, const State::Item&, bool) const override { return 0; }
};

// The registries key their entries by name, so hashing or otherwise turning the same name into an
// id here finds the entry again.
Core::RecipeId RecipeOf(std::string_view name) {
    return Core::IdOf<Core::RecipeId>(name);
}

Core::FractionId FractionOf(std::string_view name) {
    return Core::IdOf<Core::FractionId>(name);
}

// Swords and helmets of the wardens and of the watch, bread of no fraction, and a kit of the watch shown as a set.
struct PlayerCraftGroupsTest : Testing::PlayerItemsTest {
    PlayerCraftGroupsTest() {
        Testing::AddEntries(*player.Items, R"({
            "w_sword": {"Type": "Weapon", "Fraction": "wardens", "Tier": 2},
            "w_helm": {"Type": "Armor", "Fraction": "wardens", "Tier": 1},
            "g_sword": {"Type": "Weapon", "Fraction": "watch", "Tier": 1},
            "loaf": {"Type": "Resource", "Tier": 0}})");
        // A recipe states no fraction or tier of its own; w_sword, for one, takes wardens and tier
        // 2 from the item it yields. The kit yields an item of each fraction, so its place comes
        // from its custom visual below.
        Configure<Rules::RecipeRegistry>(R"({
            "w_sword": {"ResultItems": [{"Id": "w_sword", "Count": 1}]},
            "w_helm": {"ResultItems": [{"Id": "w_helm", "Count": 1}]},
            "g_sword": {"ResultItems": [{"Id": "g_sword", "Count": 1}]},
            "loaf": {"ResultItems": [{"Id": "loaf", "Count": 1}]},
            "g_kit": {"ResultItems": [{"Id": "g_sword", "Count": 1}, {"Id": "w_helm", "Count": 1}]}})");
        Configure<Rules::PlayerCraftRecipeRegistry>(
            R"({"w_sword": {}, "w_helm": {}, "g_sword": {}, "loaf": {}, "g_kit": {}})");
        Configure<Rules::RecipeCustomVisualRegistry>(R"({"g_kit": {"Fraction": "watch", "Tier": 1}})");
    }

    PlayerCraftGroups Build(std::vector<Core::FractionId> tabs) {
        return BuildPlayerCraftGroups({.PlayerCraftRecipes = *group->Cast<Rules::PlayerCraftRecipeRegistry>(),
                                       .Recipes = *group->Cast<Rules::RecipeRegistry>(),
                                       .Items = *player.Items,
                                       .CustomVisuals = *group->Cast<Rules::RecipeCustomVisualRegistry>(),
                                       .Comparer = *comparer,
                                       .TypeOrderGroups = orderGroups,
                                       .TabsOrder = tabs});
    }

    // A kind's rank is the position of the group that lists it: Weapon 0, Armor and Set both 1.
    std::vector<RecipeTypeOrderGroup> orderGroups{{.recipeTypes = {RecipeType::Weapon}},
                                                  {.recipeTypes = {RecipeType::Armor, RecipeType::Set}}};
    Ref<SameItems> comparer = MakeRef<SameItems>();
};

// Each fraction's recipes go by tier, then by kind in the order groups' order, a set sharing the list of armour; the
// tab of every recipe holds the tiers of all fractions side by side, those of no fraction too, which have no tab.
TEST_F(PlayerCraftGroupsTest, GroupsByFractionTierAndKind) {
    const PlayerCraftGroups groups = Build({FractionOf("wardens"), FractionOf("watch")});
    EXPECT_EQ(groups.OrderedFractions, (std::vector{FractionOf("wardens"), FractionOf("watch")}));

    const PlayerCraftFractionRecipes& wardens = groups.RecipesMap.at(FractionOf("wardens"));
    // The sword is configured first but is of tier 2, so the helmet's tier 1 has to come before
    // it.
    ASSERT_EQ(wardens.TierRecipes.size(), 2u);
    EXPECT_EQ(wardens.TierRecipes[0].Tier, 1);
    EXPECT_EQ(wardens.TierRecipes[1].Tier, 2);
    // The answer is an index into TierRecipes, not a tier: tier 2 lies at index 1.
    EXPECT_EQ(wardens.FindGroupIndexWithRecipe(RecipeOf("w_sword")), 1);
    EXPECT_EQ(wardens.GetFirstRecipeId(), RecipeOf("w_helm"));

    // The sword and the kit are both of tier 1, so the watch has a single tier with two lists.
    // With no armour recipe beside it, the kit's list goes by the type Set.
    const PlayerCraftTierRecipes& watch = groups.RecipesMap.at(FractionOf("watch")).TierRecipes.at(0);
    ASSERT_EQ(watch.TypeRecipes.size(), 2u);
    EXPECT_EQ(watch.TypeRecipes[0].Type, RecipeType::Weapon);
    EXPECT_EQ(watch.TypeRecipes[1].Type, RecipeType::Set);

    EXPECT_TRUE(groups.DefaultTabRecipes.HasRecipe(RecipeOf("loaf")));
    EXPECT_EQ(groups.DefaultTabRecipes.TierRecipes.front().Tier, 0);
    // Four entries: the loaf's tier 0, tier 1 of the wardens, tier 1 of the watch and tier 2 of
    // the wardens. Merging equal tiers across fractions would leave three.
    EXPECT_EQ(groups.DefaultTabRecipes.TierRecipes.size(), 4u);
    // A default id stands for no fraction. The loaf is reachable through the default tab alone and
    // must not create a key here.
    EXPECT_FALSE(groups.FractionToSuitableIds->contains(Core::FractionId()));
    EXPECT_TRUE(groups.FractionToSuitableIds->at(FractionOf("watch")).Contains(RecipeOf("g_kit").Value));
}

// A fraction that the tab order leaves out comes first.
TEST_F(PlayerCraftGroupsTest, PutsAFractionOutsideTheTabOrderFirst) {
    // The watch is left out of the tabs but has recipes, so it must still appear in the result.
    EXPECT_EQ(Build({FractionOf("wardens")}).OrderedFractions,
              (std::vector{FractionOf("watch"), FractionOf("wardens")}));
}

TEST(PlayerCraftCompare, OrdersKindsByTheirGroup) {
    const std::vector<RecipeTypeOrderGroup> groups{{.recipeTypes = {RecipeType::Weapon}},
                                                   {.recipeTypes = {RecipeType::Armor, RecipeType::Set}}};
    using PlayerCraftCompareUtils::CompareRecipeGroupTypes;
    // Other is in neither group, and it sorts even before the group at position 0.
    EXPECT_LT(CompareRecipeGroupTypes(RecipeType::Other, RecipeType::Weapon, groups), 0) << "an ungrouped kind first";
    EXPECT_LT(CompareRecipeGroupTypes(RecipeType::Weapon, RecipeType::Set, groups), 0);
    // Zero means that the two kinds share a group, not that they are the same kind.
    EXPECT_EQ(CompareRecipeGroupTypes(RecipeType::Armor, RecipeType::Set, groups), 0);
}

} // namespace
} // namespace Orvane::Client::Crafting
