/*
 * Checks the arithmetic behind class rank upgrades: what an item is worth, how far a donation
 * carries, which items are offered and how many of a stack to suggest. The first three use a
 * fixture with its own worth table and ranks; the last is a pure function and needs none.
 */
#include "client/class_rank/class_upgrade_utils.h"
#include "support/goods_packs/goods_pack_test_fixture.h"

namespace Orvane::Client {
namespace {

using namespace ClassUpgradeUtils;
using namespace Rules;
using Testing::InPocket;
using Testing::ItemOf;

// Treats all items as equal and sorts nothing, so the order seen in a test comes from the function
// under test alone.
struct Unordered final : IItemComparer {
    void SortItems(State::ItemList&, bool) const override {}
    int CompareItems(const State::Item&, const State::Item&, bool) const override { return 0; }
};

// Wood and swords are worth 15, and at rank 1 an item of tier 1 half as much again.
struct ClassRank : Testing::GoodsPackTest {
    ClassRank() {
        const char* const worth = R"({"RarityToExperience": {"DefaultValue": {"BaseValue": 15}}})";
        Configure<ClassUpgradeExperienceRegistry>(fmt::format(R"({{"wood": {0}, "sword": {0}}})", worth));
        Configure<ExperienceModifierRegistry>(R"({"3": {"Coefficient": 1.5}})");
        Configure<ClassUpgradeExperienceModifiersPresetRegistry>(R"({"1": {"ClassLevelToModifiersMaps": [
            {"ClassLevel": 1, "ItemTierToModifierPairs": [{"ItemTier": 1, "ExperienceModifierId": 3}]}]}})");
        // Rank 2 names no required experience and so costs nothing: the climb from rank 1 to rank
        // 4 takes 0 + 100 + 200 = 300.
        Configure<ClassConfigRegistry>(R"({"4": {"ClassRanksParameters": [
            {"Rank": 2}, {"Rank": 3, "RequiredExperienceCount": 100}, {"Rank": 4, "RequiredExperienceCount": 200}]}})");
        experience = Build<ClassRankExperienceService>();
    }

    Ref<ClassRankExperienceService> experience;
    const Core::ClassId classId{4};
};

TEST_F(ClassRank, RoundsUpAfterWearAndAgainAfterTheModifier) {
    State::Item sword = ItemOf("sword");
    sword.Durability = 0.45f;
    // The modifier is listed for class level 1 only, so rank 2 shows the worn sword's plain worth
    // of 8, and rank 1 gives 8 * 1.5 = 12.
    EXPECT_EQ(experience->CalculateOneItemExperience(sword, 2), 8);
    EXPECT_EQ(experience->CalculateOneItemExperience(sword, 1), 12);
    // Ore has no entry in the worth table, which means 0 rather than an error.
    EXPECT_EQ(experience->CalculateOneItemExperience(ItemOf("ore"), 1), 0);
}

TEST_F(ClassRank, CarriesADonationOverRanks) {
    for (const auto& [rank, donation, reachesTop] :
         {std::tuple(1, 0, false), {1, 289, false}, {1, 290, true}, {4, 0, true}}) {
        EXPECT_EQ(CalculateClassRankUpgradeDelta(classId, rank, 10, donation, *player.Classes),
                  (ClassRankUpgradeDelta{classId, 4, reachesTop, donation}));
    }
}

TEST_F(ClassRank, OffersStacksFirstAndCountsOnlyResourcesForTheMarker) {
    State::Item broken = ItemOf("sword");
    broken.Durability = 0;
    player.Put(InPocket(0), ItemOf("sword"));
    player.Put(InPocket(1), broken);
    player.Put(InPocket(2), ItemOf("wood", 3));
    player.Put(InPocket(3), ItemOf("wood", 4));
    const auto donations = group->Cast<ClassUpgradeExperienceRegistry>();
    const auto offered = GetClassRankUpgradeItems(playerItems, *MakeRef<Unordered>(), *player.Items, *donations);
    // The two wood stacks are merged into one entry of 3 + 4 = 7, and the sword with no durability
    // left is not offered.
    ASSERT_EQ(offered.Count(), 2);
    EXPECT_EQ(offered[0].Item.Count, 7u);
    EXPECT_EQ(offered[1].Reference, InPocket(0));

    const auto slots = GetUpgradeClassItems(playerItems, 2, *donations, *experience);
    // Seven pieces of wood at 15 make 105; the intact sword is left out. That covers the 100 of
    // rank 3 but not the 200 of rank 4, hence the two answers below.
    EXPECT_EQ(GetResourcesExperience(slots, *player.Items), 105);
    const auto progress = store->Get<State::PlayerClassProgressState>();
    EXPECT_TRUE(IsClassRankUpgradable(classId, 2, player.Classes->Get(classId), slots, *progress, *player.Items));
    EXPECT_FALSE(IsClassRankUpgradable(classId, 3, player.Classes->Get(classId), slots, *progress, *player.Items));
}

// The amount window offers what the next rank still needs, and always one at least.
TEST(ClassRankStackPick, OffersWhatTheNextRankStillNeeds) {
    struct Case {
        const char* What;
        int Needed;
        int One;
        std::uint32_t Stack;
        int Offered;
    };
    for (const Case& c :
         {Case{"100 needed at 30 each", 100, 30, 10, 4}, Case{"the picks reach the rank", 0, 30, 10, 1},
          Case{"one item is enough", 20, 30, 10, 1}, Case{"a stack shorter than the need", 100, 30, 2, 2},
          Case{"an item worth nothing", 100, 0, 10, 1}, Case{"nothing needed, worth nothing", 0, 0, 5, 1},
          Case{"more than a window can count", 1 << 30, 1, 100000, 65535}}) {
        EXPECT_EQ(ClassUpgradeUtils::GetMaxStackPick(c.Needed, c.One, c.Stack), c.Offered) << c.What;
    }
}

} // namespace
} // namespace Orvane::Client
