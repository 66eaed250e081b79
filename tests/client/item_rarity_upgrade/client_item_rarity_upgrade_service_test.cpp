/*
 * Covers a shop's rarity upgrade from the list of candidates through the tapped choice and the
 * button's check to the paid upgrade and the modifier choice after it. The tests fill the player's
 * pockets and worn slots, call the service or the static helpers, and compare the result, the
 * store's state or the popup queue. The choice and its recipe live in the store, so a second tap
 * depends on what the first one left there.
 */
#include <gtest/gtest.h>

#include "client/item_rarity_upgrade/client_item_rarity_upgrade_service.h"
#include "client/item_rarity_upgrade/item_rarity_upgrade_utils.h"
#include "configuration/localization/localization_provider.h"
#include "model/item_upgrades/item_modifier_change_state.h"
#include "model/item_upgrades/item_rarity_upgrade_state.h"
#include "model/popups/popup_state.h"
#include "model/screens/notification_state.h"
#include "services/exchange/exchange_shops.h"
#include "support/item_upgrades/item_upgrade_fixture.h"

namespace Orvane::Client::ItemRarityUpgrade {
namespace {

using namespace Testing;
using Configuration::ItemType;
using Rules::ExchangeStatus;
using Rules::TargetItem;
using State::SlotReference;

constexpr ItemType Weapons[]{ItemType::Weapon};
constexpr Core::NpcShopId HighShop{2}; // asks a level that no sword reaches

// Shop 1 makes a common sword rare for 200 gold and 20 essence, and takes 5 levels for it.
struct RarityUpgrade : ItemUpgradeTest {
    // The registry must know this shop before a test asks it for candidates, hence the
    // constructor.
    RarityUpgrade() { group->Cast<Rules::NpcShopUpgradeRarityRegistry>()->Add(HighShop, {.RequiredItemRank = 9}); }

    ClientItemRarityUpgradeService& Service() { return *group->Cast<ClientItemRarityUpgradeService>(); }

    // Reduces the groups to slot references, one inner vector for a tier, so that one comparison
    // covers both grouping and order. An empty result means that there is no group at all, not a
    // group without items.
    std::vector<std::vector<SlotReference>> Candidates(Core::NpcShopId shop = Shop,
                                                       std::span<const ItemType> types = Weapons) {
        const auto groups = Service().GetItemsForUpgradeRarity(shop, types);
        // The list carries the revision of the items it was built from. The two counters differ in
        // signedness, hence the cast.
        EXPECT_EQ(groups.Revision(), static_cast<std::int64_t>(playerItems.Revision()));
        std::vector<std::vector<SlotReference>> slots;
        for (const ItemTypedFuseTierGroup& tier : groups) {
            slots.emplace_back();
            for (const TargetItem& item : tier.Items) {
                slots.back().push_back(item.Reference);
            }
        }
        return slots;
    }

    // Dereferences the slot's content, so the slot must be filled first.
    TargetItem At(SlotReference slot) { return TargetItem::Slot(*player.At(slot), slot); }

    // The current state goes in beside the store because a tap is judged against the earlier
    // choice.
    void Select(const TargetItem& item) {
        ItemRarityUpgradeUtils::SelectItem(item, *store, State(), Service(), Shop, texts);
    }
    const Model::ItemRarityUpgradeState& State() { return *store->Get<Model::ItemRarityUpgradeState>(); }
    // Copies the queue and takes nothing off it, so messages of earlier taps in the same test are
    // still included.
    std::vector<Model::PopupMessage> Messages() {
        const auto& queue = store->Get<Model::PopupState>()->MessagesQueue;
        return {queue.begin(), queue.end()};
    }

    Rules::RerollResult Upgrade(SlotReference slot) { return Service().UpgradeItemRarityAsync(slot, Shop).Result(); }

    Configuration::LocalizationProvider texts{{{ItemRarityUpgradeUtils::ItemWithMaxRarityId, "As rare as can be"},
                                               {ItemRarityUpgradeUtils::LevelIsLowId, "Level {0} first"}}};
};

TEST_F(RarityUpgrade, OffersEveryWholeSingleItemThatCanReachTheShopsLevelWornFirst) {
    player.Put(InPocket(0), ItemOf("sword"));
    player.Put(InPocket(1), WithDurability(ItemOf("sword"), 0)); // broken
    player.Put(InPocket(2), ItemOf("axe"));                      // never levelled
    player.Put(InPocket(3), ItemOf("essence", 5));               // a stack
    player.Put(InPreset(State::PresetSlot::Weapon), ItemOf("sword"));

    // The worn sword was put last and still comes first. Both swords share a tier and so a group.
    EXPECT_EQ(Candidates(),
              (std::vector<std::vector<SlotReference>>{{InPreset(State::PresetSlot::Weapon), InPocket(0)}}));
    constexpr ItemType Armour[]{ItemType::Armor};
    EXPECT_TRUE(Candidates(Shop, Armour).empty());
    EXPECT_TRUE(Candidates(HighShop).empty()) << "a sword reaches level 8, below the 9 that the shop asks";
}

TEST_F(RarityUpgrade, ATapChoosesTogglesAndRefusesWhatHasNoRecipeOrTooFewLevels) {
    player.Put(InPocket(0), ItemOf("sword", 1, 5));
    player.Put(InPocket(1), ItemOf("sword", 1, 4));
    State::Item rare = ItemOf("sword", 1, 6);
    rare.Rarity = 100;
    player.Put(InPocket(2), rare);

    // Level 4 is one short of the 5 levels that the upgrade takes. The 0 in the expected text is
    // the shop's required level, not the 5 that stopped the tap.
    Select(At(InPocket(1)));
    Select(At(InPocket(2)));
    // A stack is passed over without a message, which is why three refused taps leave two
    // messages.
    Select(TargetItem::Stack(ItemOf("sword", 1, 5)));
    EXPECT_EQ(State().TargetItemSlot, TargetItem());
    EXPECT_EQ(Messages(),
              (std::vector<Model::PopupMessage>{{Model::MessagePopupPosition::MiddleLow, "Level 0 first"},
                                                {Model::MessagePopupPosition::MiddleLow, "As rare as can be"}}))
        << "the level gate is the levels it loses, the message names the level that the shop asks";

    Select(At(InPocket(0)));
    EXPECT_EQ(State().TargetItemSlot, At(InPocket(0))) << "five levels are just enough to lose";
    // The recipe is stored with the choice and must be cleared with it: the button's check takes
    // the recipe and not the slot, so a stale one would still look payable.
    EXPECT_EQ(State().UpgradeRarityRecipe, (Rules::UpgradeRarityRecipe{.CanUpgrade = true,
                                                                       .NextRarity = Core::RarityType::Rare,
                                                                       .Currency = {ItemIdOf("gold"), 200},
                                                                       .Essence = {ItemIdOf("essence"), 20},
                                                                       .NewModifiersCount = 1}));
    Select(At(InPocket(0)));
    EXPECT_EQ(State().TargetItemSlot, TargetItem()) << "the chosen slot again clears the choice";
    EXPECT_EQ(State().UpgradeRarityRecipe, Rules::UpgradeRarityRecipe());
}

TEST_F(RarityUpgrade, TheButtonAsksForARecipeThenThePriceUnlessTheScreenIsFree) {
    const Rules::UpgradeRarityRecipe recipe = Service().GetUpgradeRarityRecipe(ItemOf("sword"), Shop);
    // The checks run in order: recipe, gold, essence. Each step below removes one obstacle and
    // uncovers the next, so 200 gold without essence turns NoCurrency into NoResources.
    EXPECT_EQ(ItemRarityUpgradeUtils::CanUpgradeItem({}, playerItems), ExchangeStatus::NoRecipe);
    EXPECT_EQ(ItemRarityUpgradeUtils::CanUpgradeItem(recipe, playerItems), ExchangeStatus::NoCurrency);
    player.Give("gold", 200);
    EXPECT_EQ(ItemRarityUpgradeUtils::CanUpgradeItem(recipe, playerItems), ExchangeStatus::NoResources);
    player.Put(InPocket(0), ItemOf("essence", 20));
    EXPECT_EQ(ItemRarityUpgradeUtils::CanUpgradeItem(recipe, playerItems), ExchangeStatus::Success);

    // On a free screen even an empty recipe passes, so this check alone does not prove that
    // something was chosen.
    MakeFree(Rules::ScreenType::NpcItemRarityUpgrade);
    EXPECT_EQ(ItemRarityUpgradeUtils::CanUpgradeItem({}, playerItems), ExchangeStatus::Success);
}

TEST_F(RarityUpgrade, AnUpgradeIsChargedInLocalPlayAndFreeWhileTheTutorialSaysSo) {
    player.Put(InPocket(0), ItemOf("sword", 1, 7));
    player.Put(InPocket(1), ItemOf("sword", 1, 5));
    player.Put(InPocket(2), ItemOf("essence", 20));
    // One short of the 200 asked, with essence and levels sufficient, so the refusal can come from
    // the gold alone.
    player.Give("gold", 199);
    const std::uint64_t revision = playerItems.Revision();
    EXPECT_EQ(Upgrade(InPocket(0)).Status, ExchangeStatus::NoCurrency);
    EXPECT_EQ(playerItems.Revision(), revision) << "a refusal changes nothing";

    player.Give("gold", 1);
    const Rules::RerollResult done = Upgrade(InPocket(0));
    ASSERT_EQ(done.Status, ExchangeStatus::Success);
    EXPECT_EQ(done.ResultItem.Rarity, 100);
    // The sword went in at level 7 and lost 5, which leaves 2.
    EXPECT_EQ(done.ResultItem.Rank, 2);
    EXPECT_EQ(State::CountModifiers(done.ResultItem.Modifiers), 2) << "a modifier for each group of the rarity";
    // The slot open to the choice is locked and named in the result. The item is already stored
    // with the first variant in place before a choice is made.
    EXPECT_TRUE(State::IsModifierLocked(done.ResultItem, 0));
    EXPECT_EQ(done.RerollModifierIndex, 0);
    ASSERT_FALSE(done.RerollModifierVariants.empty());
    EXPECT_EQ(done.RerollModifierVariants[0], done.ResultItem.Modifiers[0]) << "the first choice is what it has";
    EXPECT_EQ(*player.At(InPocket(0)), done.ResultItem);
    EXPECT_EQ(player.Count("gold"), 0u);
    EXPECT_EQ(player.Count("essence"), 0u);

    // Gold and essence are down to 0 by now, so the success below rests on the free screen.
    MakeFree(Rules::ScreenType::NpcItemRarityUpgrade);
    EXPECT_EQ(Upgrade(InPocket(1)).Status, ExchangeStatus::Success);
    EXPECT_EQ(player.At(InPocket(1))->Rarity, 100);
    EXPECT_EQ(Upgrade(InPocket(5)).Status, ExchangeStatus::NoItem);
    // The free screen waives the price but not the recipe: this slot became rare just above.
    EXPECT_EQ(Upgrade(InPocket(1)).Status, ExchangeStatus::NoRecipe) << "the shop has no step above rare";
}

TEST_F(RarityUpgrade, TheChoiceOfAModifierOpensWithTheItemAndItsPrice) {
    const State::Item item = ItemOf("sword", 1, 2);
    const std::vector<State::Modifier> variants{{Core::ItemModifierId(5), 0.5f}, {Core::ItemModifierId(6), 0.1f}};
    // Pocket 3 is empty here, so the state has to be built from the arguments and not from the
    // player's items.
    ItemRarityUpgradeUtils::ShowChangeModifierNotification(*store, InPocket(3), item, variants, 0,
                                                           {ItemIdOf("gold"), 200}, Shop,
                                                           Model::ChangeModifierSource::UpgradeRarity);
    const Model::ItemModifierChangeState& choice = *store->Get<Model::ItemModifierChangeState>();
    EXPECT_EQ(choice.TargetItemSlot, TargetItem::Slot(item, InPocket(3)));
    EXPECT_EQ(choice.Modifiers, variants);
    EXPECT_EQ(choice.Cost, (Configuration::CurrencyItem{ItemIdOf("gold"), 200}));
    EXPECT_EQ(choice.NpcShopId, Shop);
    EXPECT_EQ(store->Get<Model::NotificationState>()->ActiveNotification,
              Rules::NotificationType::ItemChangeModifierNotification);
}

} // namespace
} // namespace Orvane::Client::ItemRarityUpgrade
