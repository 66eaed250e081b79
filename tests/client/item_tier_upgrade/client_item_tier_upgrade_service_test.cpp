/*
 * Covers a shop's tier upgrade, in which an item becomes another item of a higher tier. The tests
 * follow it from the candidate list and its grouping through the tapped choice and the button's
 * check to the charged request. Tapping stores slot and recipe in the state, the button's check
 * works on a recipe and the player's items, and the request looks up the slot again by itself.
 * Making the screen free waives the price in both the check and the request.
 */
#include <gtest/gtest.h>

#include "client/item_tier_upgrade/client_item_tier_upgrade_service.h"
#include "client/item_tier_upgrade/item_tier_upgrade_utils.h"
#include "configuration/localization/localization_provider.h"
#include "model/item_upgrades/item_tier_upgrade_state.h"
#include "model/popups/popup_state.h"
#include "services/exchange/exchange_shops.h"
#include "support/item_upgrades/item_upgrade_fixture.h"

namespace Orvane::Client::ItemTierUpgrade {
namespace {

using namespace Testing;
using Configuration::ItemType;
using Rules::ExchangeStatus;
using Rules::TargetItem;
using State::SlotReference;

constexpr ItemType Weapons[]{ItemType::Weapon};

// Shop 1 makes a common sword a great sword for 100 gold and 10 essence.
struct TierUpgrade : ItemUpgradeTest {
    ClientItemTierUpgradeService& Service() { return *group->Cast<ClientItemTierUpgradeService>(); }

    // Flattens the groups into slot references so that grouping and order are compared together.
    // The revision is checked on the way, so a list that does not match the current items fails in
    // whichever test uses this.
    std::vector<std::vector<SlotReference>> Candidates(std::span<const ItemType> types = Weapons) {
        const auto groups = Service().GetItemsForUpgradeTier(Shop, types);
        EXPECT_EQ(groups.Revision(), static_cast<std::int64_t>(playerItems.Revision()));
        std::vector<std::vector<SlotReference>> slots;
        for (const ItemTypedFuseTierGroup& tier : groups) {
            // The inner lists carry a revision of their own, which must agree with the outer one.
            EXPECT_EQ(tier.Items.Revision(), groups.Revision());
            slots.emplace_back();
            for (const TargetItem& item : tier.Items) {
                slots.back().push_back(item.Reference);
            }
        }
        return slots;
    }

    TargetItem At(SlotReference slot) { return TargetItem::Slot(*player.At(slot), slot); }

    // Passes the stored state as it is at the moment of the tap, so a repeated tap sees the
    // earlier choice.
    void Select(const TargetItem& item) {
        ItemTierUpgradeUtils::SelectItem(item, *store, *store->Get<Model::ItemTierUpgradeState>(), Service(), Shop,
                                         texts);
    }

    ExchangeStatus Upgrade(SlotReference slot) { return Service().UpgradeItemTierAsync(slot, Shop).Result().Status; }

    // A single text is enough here: the one refusal with a message that these tests provoke is the
    // missing recipe.
    Configuration::LocalizationProvider texts{{{ItemTierUpgradeUtils::SomethingWentWrong, "Not here"}}};
};

TEST_F(TierUpgrade, OffersEveryWholeUsableItemOfTheShopsRarityOnceForEachSlotWornFirst) {
    player.Put(InPocket(0), ItemOf("sword"));
    player.Put(InPocket(1), WithDurability(ItemOf("sword"), 0)); // broken
    State::Item rare = ItemOf("sword");
    rare.Rarity = 100;
    player.Put(InPocket(2), rare);
    player.Put(InPocket(3), ItemOf("great_sword")); // nothing to become
    player.Put(InPocket(4), ItemOf("essence", 5));
    player.Put(InPreset(State::PresetSlot::Weapon), ItemOf("sword"));

    // Of six filled slots two remain. The worn sword leads although it was put last, and the rare
    // sword drops out because the shop's recipe is for common ones.
    EXPECT_EQ(Candidates(),
              (std::vector<std::vector<SlotReference>>{{InPreset(State::PresetSlot::Weapon), InPocket(0)}}));
    constexpr ItemType Armour[]{ItemType::Armor};
    EXPECT_TRUE(Candidates(Armour).empty());
}

TEST_F(TierUpgrade, GroupsAscendByTierAndKeepTheSortedOrderWithin) {
    player.Put(InPocket(0), ItemOf("great_sword"));
    player.Put(InPocket(1), ItemOf("sword"));
    player.Put(InPreset(State::PresetSlot::Weapon), ItemOf("sword"));
    // The input runs against the expected order, with the higher tier first and the worn sword
    // last, so neither order can come from the input. The 7 is an arbitrary revision that must
    // reach the outer and the inner lists unchanged.
    const auto groups =
        Service().SortAndGroup({At(InPocket(0)), At(InPocket(1)), At(InPreset(State::PresetSlot::Weapon))}, 7);
    ASSERT_EQ(groups.Count(), 2);
    EXPECT_EQ(groups.Revision(), 7);
    EXPECT_EQ(groups[0].Tier, 1);
    EXPECT_FALSE(groups[0].CanUpgrade);
    ASSERT_EQ(groups[0].Items.Count(), 2);
    EXPECT_TRUE(groups[0].Items[0].IsEquipped());
    EXPECT_EQ(groups[1].Tier, 2);
    EXPECT_EQ(groups[1].Items.Revision(), 7);
}

TEST_F(TierUpgrade, ATapChoosesTogglesIgnoresStacksAndRefusesWhatHasNoRecipe) {
    player.Put(InPocket(0), ItemOf("sword"));
    player.Put(InPocket(1), ItemOf("great_sword"));
    // The reference is kept across the taps and read after each of them, so it relies on the store
    // updating this state in place.
    const auto& state = *store->Get<Model::ItemTierUpgradeState>();

    Select(At(InPocket(0)));
    EXPECT_EQ(state.TargetItemSlot, At(InPocket(0)));
    EXPECT_EQ(state.UpgradeTierRecipe.NewItemId, ItemIdOf("great_sword"));
    EXPECT_EQ(state.UpgradeTierRecipe.Currency.Count, 100u);

    // Neither tap may disturb the sword chosen before. The stack is ignored in silence and the
    // great sword gives a message, hence exactly one in the queue.
    Select(TargetItem::Stack(ItemOf("sword")));
    Select(At(InPocket(1)));
    EXPECT_EQ(state.TargetItemSlot, At(InPocket(0))) << "a stack and an item without a recipe keep the choice";
    const auto& messages = store->Get<Model::PopupState>()->MessagesQueue;
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], (Model::PopupMessage{Model::MessagePopupPosition::MiddleLow, "Not here"}));

    // The tapped item differs in level from the one chosen, yet the tap still clears the choice:
    // the slot decides, not the content.
    State::Item levelled = ItemOf("sword", 1, 3);
    Select(TargetItem::Slot(levelled, InPocket(0)));
    EXPECT_EQ(state.TargetItemSlot, TargetItem()) << "the chosen slot again clears the choice";
    EXPECT_EQ(state.UpgradeTierRecipe, Rules::UpgradeTierRecipe());
}

TEST_F(TierUpgrade, TheButtonAsksForAChoiceThenForThePriceUnlessTheScreenIsFree) {
    player.Put(InPocket(0), ItemOf("sword"));
    const Rules::UpgradeTierRecipe recipe = Service().GetUpgradeTierRecipe(ItemOf("sword"), Shop);
    // Gold is checked before essence. With neither the answer is NoCurrency, with 100 gold it
    // becomes NoResources, and with 10 essence as well it succeeds.
    EXPECT_EQ(ItemTierUpgradeUtils::CanUpgradeItem(recipe, playerItems), ExchangeStatus::NoCurrency);
    player.Give("gold", 100);
    EXPECT_EQ(ItemTierUpgradeUtils::CanUpgradeItem(recipe, playerItems), ExchangeStatus::NoResources);
    player.Put(InPocket(1), ItemOf("essence", 10));
    EXPECT_EQ(ItemTierUpgradeUtils::CanUpgradeItem(recipe, playerItems), ExchangeStatus::Success);

    // A negative amount takes the gold away again, so the success below comes from the free screen
    // and not from the purse.
    player.Give("gold", -100);
    MakeFree(Rules::ScreenType::NpcItemTierUpgrade);
    EXPECT_EQ(ItemTierUpgradeUtils::CanUpgradeItem(recipe, playerItems), ExchangeStatus::Success);
    // An empty recipe stands for no choice, and a free screen does not make up for that.
    EXPECT_EQ(ItemTierUpgradeUtils::CanUpgradeItem({}, playerItems), ExchangeStatus::NoItem);
}

TEST_F(TierUpgrade, ARequestIsChargedInLocalPlayAndFreeWhileTheTutorialSaysSo) {
    player.Put(InPocket(0), ItemOf("sword"));
    player.Put(InPocket(1), ItemOf("sword"));
    player.Put(InPocket(2), ItemOf("essence", 10));
    // One short of the 100 asked while the essence suffices, so the gold alone causes the refusal.
    player.Give("gold", 99);
    const std::uint64_t revision = playerItems.Revision();
    EXPECT_EQ(Upgrade(InPocket(0)), ExchangeStatus::NoCurrency);
    EXPECT_EQ(playerItems.Revision(), revision) << "a refusal changes nothing";

    player.Give("gold", 1);
    const Rules::ItemTierUpgradeResult done = Service().UpgradeItemTierAsync(InPocket(0), Shop).Result();
    EXPECT_EQ(done.Status, ExchangeStatus::Success);
    // The result reports the item before and after, and the slot itself must already hold the new
    // one.
    EXPECT_EQ(done.SourceItem.Id, ItemIdOf("sword"));
    EXPECT_EQ(done.ResultItem.Id, ItemIdOf("great_sword"));
    EXPECT_EQ(player.At(InPocket(0))->Id, ItemIdOf("great_sword"));
    EXPECT_EQ(player.Count("gold"), 0u);
    EXPECT_EQ(player.Count("essence"), 0u);

    // The first upgrade used up gold and essence, so the second sword can pass only because the
    // screen is free.
    MakeFree(Rules::ScreenType::NpcItemTierUpgrade);
    EXPECT_EQ(Upgrade(InPocket(1)), ExchangeStatus::Success);
    EXPECT_EQ(player.At(InPocket(1))->Id, ItemIdOf("great_sword"));
    EXPECT_EQ(Upgrade(InPocket(5)), ExchangeStatus::NoItem);
    // This slot turned into a great sword just above, and nothing further can be made of it. Free
    // screens still need a recipe.
    EXPECT_EQ(Upgrade(InPocket(1)), ExchangeStatus::NoRecipe);
}

} // namespace
} // namespace Orvane::Client::ItemTierUpgrade
