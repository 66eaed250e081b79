/*
 * Checks item leveling in two places: the client service, which takes donors and resources and
 * either applies the upgrade or refuses it, and the selection state, to which events are applied
 * directly without a store. The service tests start from the same three pockets and compare the
 * inventory revision around refused calls. One of them makes the screen free, which leaves the
 * donors and the resources with the player.
 */
#include <gtest/gtest.h>

#include "client/item_leveling/client_item_level_upgrade_service.h"
#include "model/item_upgrades/item_level_upgrade_state.h"
#include "support/item_upgrades/item_upgrade_fixture.h"

namespace Orvane::Client::ItemLeveling {
namespace {

using namespace Testing;
using Rules::ExchangeStatus;
using Rules::TargetItem;

// A new sword takes an axe (50) and essence (25 each); a level is 100 and costs 16 gold.
struct LevelUpgrade : ItemUpgradeTest {
    LevelUpgrade() {
        player.Put(InPocket(0), ItemOf("sword"));
        player.Put(InPocket(1), ItemOf("axe"));
        player.Put(InPocket(2), ItemOf("essence", 10));
    }

    // With essence at 0 the resource list stays empty rather than holding a price of zero pieces.
    // Result takes the value out of the task, so the tests read on without stepping frames.
    Rules::ItemLevelUpgradeResult LevelUp(std::vector<State::SlotReference> donors, std::uint32_t essence) {
        auto& service = *group->Cast<ClientItemLevelUpgradeService>();
        std::vector<Configuration::ItemPrice> resources;
        if (essence > 0) {
            resources.push_back({ItemIdOf("essence"), essence});
        }
        return service.LevelUpItemAsync(InPocket(0), std::move(donors), std::move(resources)).Result();
    }
};

TEST_F(LevelUpgrade, InLocalPlayTheDonorsThePiecesAndThePriceAreTaken) {
    player.Give("gold", 23);
    const std::uint64_t revision = playerItems.Revision();
    // The choice is worth 50 + 4 * 25 = 150, or one and a half levels of 100. At 16 gold a level
    // that costs 24, one more than the 23 here. The success below leaves rank 1 and 0.5 of the
    // next level.
    EXPECT_EQ(LevelUp({InPocket(1)}, 4).Status, ExchangeStatus::NoCurrency);
    EXPECT_EQ(playerItems.Revision(), revision) << "a refusal changes nothing";

    player.Give("gold", 1);
    const Rules::ItemLevelUpgradeResult result = LevelUp({InPocket(1)}, 4);
    EXPECT_EQ(result.Status, ExchangeStatus::Success);
    EXPECT_EQ(result.LevelUp.NewLevel, 1);
    EXPECT_EQ(result.LevelUp.Cost, (Configuration::CurrencyItem{ItemIdOf("gold"), 24}));
    EXPECT_FALSE(player.At(InPocket(1))) << "the axe is given";
    EXPECT_EQ(player.Count("essence"), 6u);
    EXPECT_EQ(player.Count("gold"), 0u);
    EXPECT_EQ(player.At(InPocket(0))->Rank, 1);
    EXPECT_FLOAT_EQ(player.At(InPocket(0))->NormalizedExperience, 0.5f);
}

TEST_F(LevelUpgrade, WhileTheScreenIsFreeOnlyTheItemChanges) {
    MakeFree(Rules::ScreenType::NpcItemLevelUpgrade);
    const std::uint64_t revision = playerItems.Revision();
    // Pocket 5 is empty, and one missing donor refuses the whole request even on a free screen.
    EXPECT_EQ(LevelUp({InPocket(1), InPocket(5)}, 0).Status, ExchangeStatus::NoItem);
    EXPECT_EQ(playerItems.Revision(), revision);

    EXPECT_EQ(LevelUp({InPocket(1)}, 4).Status, ExchangeStatus::Success) << "with no gold at all";
    EXPECT_EQ(player.At(InPocket(0))->Rank, 1);
    EXPECT_TRUE(player.At(InPocket(1)));
    EXPECT_EQ(player.Count("essence"), 10u);
}

TEST(ItemLevelUpgradeState, DonorsAreAddedInOrderRemovedByIndexAndClearedWithTheTarget) {
    const auto donor = [](int slot) { return TargetItem::Slot(ItemOf("axe"), InPocket(slot)); };
    Model::ItemLevelUpgradeState state;
    Model::ItemLevelUpgradeTargetItemChangedEvent{.ItemSlot = donor(9)}.ApplyTo(state);
    for (int slot : {1, 2, 3}) {
        Model::ItemLevelUpgradeIgniteItemAddedEvent{.Item = donor(slot)}.ApplyTo(state);
    }
    // A new target keeps the donors already chosen; after index 0 goes, slots 2 and 3 remain in
    // order.
    Model::ItemLevelUpgradeTargetItemChangedEvent{.ItemSlot = donor(8)}.ApplyTo(state);
    Model::ItemLevelUpgradeIgniteItemRemovedEvent{.Index = 0}.ApplyTo(state);
    EXPECT_EQ(state.IgniteItems, (std::vector{donor(2), donor(3)}));
    // Two donors are left, so index 2 is one past the end.
    EXPECT_THROW(Model::ItemLevelUpgradeIgniteItemRemovedEvent{.Index = 2}.ApplyTo(state), ArgumentOutOfRangeException);
    EXPECT_EQ(state.IgniteItems.size(), 2u);
    Model::ItemLevelUpgradeResetEvent{}.ApplyTo(state);
    EXPECT_EQ(state.TargetItemSlot, TargetItem());
    EXPECT_TRUE(state.IgniteItems.empty());
}

} // namespace
} // namespace Orvane::Client::ItemLeveling
