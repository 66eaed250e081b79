/*
 * Replaces a worn ring by what its disassembly or extraction gives, and checks where the result
 * ends up. Both operations run over the same four cases, a currency and a resource, each with free
 * and with full pockets. The fixture wears the ring and fills the pockets as the case asks, then
 * the received amount is compared with the count taken before the call.
 */
#include <gtest/gtest.h>

#include "platform/base/random/random.h"
#include "rules/exchange/accessory_disassembly.h"
#include "rules/exchange/rarity_extraction.h"
#include "support/player_items/test_player.h"

namespace Orvane {
namespace {

using namespace Rules;
using namespace Testing;

// The defaults describe a result that fits. A case has to set FitsInInventory and Kits together,
// because what did not fit is expected as a kit in the storage.
struct ReplaceCase {
    std::string Name;
    State::Item Result;
    bool FillPockets = false;
    bool FitsInInventory = true;
    std::size_t Kits = 0;
};

// What a disassembly or an extraction gives goes where it belongs, and the result says whether any of it had to go to
// the storage: a currency goes to the purse and never counts as not having fit.
struct ReplaceItems : PlayerItemsTest, ::testing::WithParamInterface<ReplaceCase> {
    // The slot reference is a member with an initialiser, so it is ready before this body runs
    // even though it is declared further down.
    ReplaceItems() {
        if (GetParam().FillPockets) {
            player.FillPockets(ItemOf("tonic", 5));
        }
        player.Put(Worn, ItemOf("ring"));
    }

    std::string Received() const { return GetParam().Result.Id == ItemIdOf("gems") ? "gems" : "ore"; }
    // The count is taken as a difference, so the player may own some beforehand. It must also rise
    // when the ore went into a kit, so stored items are part of it. The ring is gone in each case.
    void ExpectReceived(std::uint32_t before) const {
        EXPECT_EQ(player.Count(Received()), before + GetParam().Result.Count);
        EXPECT_EQ(player.Kits().size(), GetParam().Kits);
        EXPECT_EQ(player.Count("ring"), 0u);
    }

    // Where the ring lies, which takes nothing else, so that it leaves no room for what it gives.
    const State::SlotReference Worn = InPreset(State::PresetSlot::Ring1);
    // Without enchanters, creating the result adds nothing to it.
    Ref<ItemCreationService> creation = MakeRef<ItemCreationService>(std::vector<Ref<IItemEnchanter>>{});
};

TEST_P(ReplaceItems, ADisassemblyReportsTheStorageOnlyWhenSomethingWentThere) {
    const std::uint32_t before = player.Count(Received());
    // The ring's own slot becomes free but cannot take the ore, so with full pockets the four
    // pieces go to one kit and the flag turns false.
    const AccessoryDisassembleResult result = AccessoryDisassembleOperations::ReplaceItems(
        Worn, playerItems, *store, *player.Items, *creation, {.ResultItem = GetParam().Result});
    EXPECT_EQ(result.HasFitInInventory, GetParam().FitsInInventory);
    ExpectReceived(before);
}

TEST_P(ReplaceItems, AnExtractionPutsACurrencyInThePurse) {
    const std::uint32_t before = player.Count(Received());
    Random random(7);
    // Success and failure give the same item, so the outcome of the roll cannot change what is
    // expected.
    const RarityExtractionResult result = RarityExtractionOperations::ReplaceItems(
        Worn, random, playerItems, *store, *player.Items,
        {.SuccessChance = 1, .SuccessItem = GetParam().Result, .FailItem = GetParam().Result});
    EXPECT_EQ(result.Item, GetParam().Result);
    ExpectReceived(before);
}

// The case name becomes part of the generated test name, so it must be unique and made of letters,
// digits or underscores. Full pockets change nothing for gems, while ore then needs the storage.
INSTANTIATE_TEST_SUITE_P(Results, ReplaceItems,
                         ::testing::Values(ReplaceCase{.Name = "Currency",
                                                       .Result = {.Id = ItemIdOf("gems"), .Count = 5}},
                                           ReplaceCase{.Name = "CurrencyWithFullPockets",
                                                       .Result = {.Id = ItemIdOf("gems"), .Count = 5},
                                                       .FillPockets = true},
                                           ReplaceCase{.Name = "Resource", .Result = ItemOf("ore", 4)},
                                           ReplaceCase{.Name = "ResourceWithFullPockets",
                                                       .Result = ItemOf("ore", 4),
                                                       .FillPockets = true,
                                                       .FitsInInventory = false,
                                                       .Kits = 1}),
                         [](const ::testing::TestParamInfo<ReplaceCase>& info) { return info.param.Name; });

} // namespace
} // namespace Orvane
