/*
 * Exercises the listing, the choice and the disassembly of jewels on a player's slots, with the
 * exchange played locally. The Disassemble helper joins the last two steps: it selects a target,
 * hands the resulting selection to the service and waits for the result. Items and currency carry
 * over from call to call within a test, so the order of the calls decides which status comes back.
 */
#include <gtest/gtest.h>

#include "client/accessory_disassembly/client_accessory_disassemble_service.h"
#include "rules/inventory/item_comparer.h"
#include "services/exchange/exchange_shops.h"
#include "services/exchange/installer/exchange_apis_activator.h"
#include "support/item_upgrades/item_upgrade_fixture.h"

namespace Orvane::Client::AccessoryDisassembly {
namespace {

using namespace Testing;
using Rules::ExchangeStatus;
using Rules::TargetItem;
using State::SlotReference;

// The only disassembly takes a ring of level 1 apart into 4 ore, for 20 gold and 2 essence.
struct Disassembly : ItemUpgradeTest {
    Disassembly() {
        Install([](DependencyTree& tree) { tree.Register<ClientAccessoryDisassembleService>(); });
    }

    ClientAccessoryDisassembleService& Service() { return *group->Cast<ClientAccessoryDisassembleService>(); }
    // Dereferences what lies in the slot, so the slot has to be filled first.
    TargetItem At(SlotReference slot) { return TargetItem::Slot(*player.At(slot), slot); }
    // Selects with no earlier choice, so the call cannot count as choosing the same item again,
    // which would clear it. The error of the selection is not looked at here; a refusal shows in
    // the status of the result.
    Rules::AccessoryDisassembleResult Disassemble(const TargetItem& item) {
        return Service().DisassembleAccessoryAsync(Service().SelectDisassembleTarget(item, {}).SelectionInfo).Result();
    }
};

TEST_F(Disassembly, OffersLevelledWholeJewelleryFromHighestLevelDown) {
    player.Put(InPocket(0), ItemOf("ring", 1, 3));
    player.Put(InPocket(1), ItemOf("ring", 1, 0)); // the first level
    player.Put(InPocket(2), ItemOf("ring", 1, 5));
    player.Put(InPocket(3), ItemOf("sword", 1, 4)); // no jewel
    player.Put(InPocket(4), ItemOf("ring", 1, 3));
    const UI::EquatableList<TargetItem> suitable = Service().GetDisassembleSuitableItems();
    // The list bears the revision of the items it was drawn from, and the grouping below hands it
    // on, so a list can be matched to a state of the inventory.
    EXPECT_EQ(suitable.Revision(), static_cast<std::int64_t>(playerItems.Revision()));
    ASSERT_EQ(suitable.Count(), 3);
    const auto groups = Service().GroupByCategoryAndSortByRank(suitable);
    ASSERT_EQ(groups.Count(), 1);
    std::vector<std::uint16_t> ranks;
    for (const TargetItem& item : groups[0].Items) {
        ranks.push_back(item.Item.Rank);
    }
    // Equal levels are both kept, not merged.
    EXPECT_EQ(ranks, (std::vector<std::uint16_t>{5, 3, 3}));
    EXPECT_EQ(groups[0].Items.Revision(), suitable.Revision());
}

TEST_F(Disassembly, AChoiceRefusesLockedAndWornJewelsAndClearsTheChosenOne) {
    State::Item locked = ItemOf("ring", 1, 1);
    locked.Flags = State::ItemFlags::Lock;
    player.Put(InPocket(0), locked);
    player.Put(InPocket(1), ItemOf("ring"));
    // Locked and worn at once, to show which of the two errors wins.
    const TargetItem worn = TargetItem::Slot(locked, InPreset(State::PresetSlot::Weapon));
    EXPECT_EQ(Service().SelectDisassembleTarget(worn, {}).Error, DisassembleError::ItemLocked) << "before the wearing";
    State::Item unlocked = locked;
    unlocked.Flags = {};
    EXPECT_EQ(
        Service().SelectDisassembleTarget(TargetItem::Slot(unlocked, InPreset(State::PresetSlot::Weapon)), {}).Error,
        DisassembleError::ItemEquipped);

    const DisassembleSelectionResult chosen = Service().SelectDisassembleTarget(At(InPocket(1)), {});
    EXPECT_EQ(chosen.Error, DisassembleError::None);
    EXPECT_EQ(chosen.SelectionInfo.Recipe.ResultItem.Id, ItemIdOf("ore"));
    // The second argument is the current choice. Picking the same slot again is no error and gives
    // back an empty target.
    const DisassembleSelectionResult again = Service().SelectDisassembleTarget(At(InPocket(1)), At(InPocket(1)));
    EXPECT_EQ(again.Error, DisassembleError::None);
    EXPECT_EQ(again.SelectionInfo.TargetItem, TargetItem());
}

TEST_F(Disassembly, ADisassemblyIsChargedInLocalPlayAndFreeWhileTheTutorialSaysSo) {
    player.Put(InPocket(0), ItemOf("ring"));
    player.Put(InPocket(1), ItemOf("ring"));
    player.Put(InPocket(2), ItemOf("ring", 1, 2)); // no recipe at that level
    // The player lacks both gold and essence here, so the status also shows that currency is
    // checked first.
    EXPECT_EQ(Disassemble(At(InPocket(0))).Status, ExchangeStatus::NoCurrency);
    player.Give("gold", 20);
    EXPECT_EQ(Disassemble(At(InPocket(0))).Status, ExchangeStatus::NoResources);
    player.Put(InPocket(3), ItemOf("essence", 2));
    // Succeeds on the same 20 gold, so the refused attempt before it took nothing.
    const Rules::AccessoryDisassembleResult done = Disassemble(At(InPocket(0)));
    EXPECT_EQ(done.Status, ExchangeStatus::Success);
    EXPECT_EQ(player.Count("ring"), 2u);
    EXPECT_EQ(player.Count("ore"), 4u);
    EXPECT_EQ(player.Count("gold"), 0u);
    EXPECT_EQ(Disassemble(At(InPocket(2))).Status, ExchangeStatus::NoRecipe);

    // The gold is down to 0 by now, so the success below can only come from the waived price.
    MakeFree(Rules::ScreenType::AccessoryDisassemble);
    EXPECT_EQ(Disassemble(At(InPocket(2))).Status, ExchangeStatus::NoRecipe) << "free, and still without a recipe";
    EXPECT_EQ(Disassemble(At(InPocket(1))).Status, ExchangeStatus::Success);
    // The 4 from the paid disassembly and 4 more from the free one: the yield is not reduced.
    EXPECT_EQ(player.Count("ore"), 8u);
}

} // namespace
} // namespace Orvane::Client::AccessoryDisassembly
