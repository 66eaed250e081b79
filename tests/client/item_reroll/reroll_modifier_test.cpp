/*
 * Covers the reroll of one modifier: the tapped choice with its price, the reading of an item's
 * modifiers, the charged request, and the analytics of the choice that follows. Selecting fills a
 * reroll info in the store, which the button's check then reads together with the player's items.
 * The request itself pays and locks the slot but leaves the modifier as it was, since the new one
 * is picked in a separate step. The analytics tests skip the service and feed that last step
 * straight into the store.
 */
#include <gmock/gmock.h>

#include "client/item_rarity_upgrade/item_rarity_upgrade_utils.h"
#include "client/item_reroll/client_reroll_modifier_service.h"
#include "client/item_reroll/reroll_modifier_result.h"
#include "client/item_reroll/reroll_modifier_utils.h"
#include "model/item_upgrades/reroll_modifier_state.h"
#include "rules/exchange/config/price_table_registries.h"
#include "rules/items/item_modifier_service.h"
#include "services/exchange/exchange_shops.h"
#include "support/analytics/analytics_fixture.h"
#include "support/item_upgrades/item_upgrade_fixture.h"

namespace Orvane::Client::ItemReroll {
namespace {

using namespace Testing;
using Rules::ExchangeStatus;
using Rules::TargetItem;
using State::SlotReference;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Core::ItemModifierId Rolled{5};

// Fills slot 0 alone and sets no lock, so a first reroll is still free to settle on a slot.
State::Item RolledSword(std::uint16_t rarity = 0) {
    State::Item sword = ItemOf("sword");
    sword.Rarity = rarity;
    sword.Modifiers[0] = {Rolled, 0.5f};
    return sword;
}

// A common sword of tier 1 is rerolled for 30 gold and 3 essence, with two new modifiers on offer.
struct Reroll : ItemUpgradeTest {
    ClientRerollModifierService& Service() { return *group->Cast<ClientRerollModifierService>(); }
    const Model::RerollModifierState& State() { return *store->Get<Model::RerollModifierState>(); }
    TargetItem At(SlotReference slot) { return TargetItem::Slot(*player.At(slot), slot); }

    // The helper gets its registries and services as arguments, so the fixture looks them up anew
    // for each tap. The state passed in holds the earlier choice, which decides between choosing
    // and clearing.
    void Select(const TargetItem& item) {
        RerollModifierUtils::SelectItem(item, *store, group->Cast<Rules::RerollModifierRegistry>()->GetSingleton(),
                                        State(), *group->Cast<Configuration::ItemRegistry>(), playerItems,
                                        *group->Cast<Rules::IItemModifierService>());
    }
    // Names a slot without saying which item is expected there. The other form of the request
    // takes a TargetItem and is refused if the slot's content has changed.
    Rules::RerollResult RerollSlot(SlotReference slot, std::uint8_t index) {
        return Service().RerollItemModifierAsync(slot, index).Result();
    }
};

TEST_F(Reroll, ATapChoosesWhatTheShopRerollsWithItsPriceAndTogglesIt) {
    player.Put(InPocket(0), RolledSword());
    player.Put(InPocket(1), RolledSword(100)); // no reroll of rare swords
    player.Put(InPocket(2), ItemOf("essence", 2));

    // Neither tap may leave a trace: the stack has no slot, and the rare sword has no price in the
    // table.
    Select(TargetItem::Stack(RolledSword()));
    Select(At(InPocket(1)));
    EXPECT_EQ(State().SelectedItem, TargetItem());
    EXPECT_FALSE(State().RerollInfo);

    Select(At(InPocket(0)));
    ASSERT_TRUE(State().RerollInfo);
    // This refers into the stored state, so it is read before the next tap, which clears the info.
    const Model::RerollInfo& info = *State().RerollInfo;
    EXPECT_EQ(State().SelectedItem, At(InPocket(0)));
    EXPECT_EQ(info.Config.RequiredCurrency, (Configuration::CurrencyItem{ItemIdOf("gold"), 30}));
    // The pocket holds 2 essence and the price is 3, and no gold was given, so both flags are
    // false and the button's check fails.
    EXPECT_EQ(info.AvailableAmount, 2u);
    EXPECT_EQ(info.RequiredAmount, 3u);
    EXPECT_FALSE(info.IsEnoughCurrency);
    EXPECT_FALSE(info.IsEnoughEssences);
    EXPECT_EQ(info.CurrentModifiers, (std::vector<State::Modifier>{{Rolled, 0.5f}}));
    // Empty because the sword has not been rerolled yet. A reroll sets the lock.
    EXPECT_FALSE(info.LockedModifierIndex);
    EXPECT_FALSE(RerollModifierUtils::CanRerollItem(info, playerItems));

    Select(At(InPocket(0)));
    EXPECT_FALSE(State().RerollInfo) << "the chosen item again clears the choice";

    // The info is worked out at the moment of selection, so the item is tapped again after the
    // screen becomes free.
    MakeFree(Rules::ScreenType::NpcItemReroll);
    Select(At(InPocket(0)));
    ASSERT_TRUE(State().RerollInfo);
    EXPECT_TRUE(State().RerollInfo->IsEnoughCurrency);
    EXPECT_TRUE(State().RerollInfo->IsEnoughEssences);
    // The pocket still holds 2 essence, yet the amount reads 5, which equals the 2 held plus the 3
    // required.
    EXPECT_EQ(State().RerollInfo->AvailableAmount, 5u);
    EXPECT_TRUE(RerollModifierUtils::CanRerollItem(*State().RerollInfo, playerItems));
}

TEST_F(Reroll, TheModifiersAreTheFilledSlotsOfTheRarityAndTheFlaggedOneIsLocked) {
    State::Item item = RolledSword();
    item.Modifiers[1] = {Core::ItemModifierId(6), 0.1f};
    item.Modifiers[2] = {Core::ItemModifierId(7), 0.2f};
    State::SetModifierLocked(item, 2, true);
    State::SetModifierLocked(item, 4, true); // an empty slot
    struct Case {
        int Max;
        std::size_t Count;
        std::optional<std::uint8_t> Locked;
    };
    // Slots 0 to 2 are filled and 2 is locked. A maximum of 2 cuts off the locked slot, so no lock
    // is reported. A maximum of 6 still gives 3 modifiers and lock 2, because the flag on slot 4
    // belongs to an empty slot.
    for (const Case& test : {Case{3, 3, 2}, Case{2, 2, std::nullopt}, Case{0, 0, std::nullopt}, Case{6, 3, 2}}) {
        // Starts at a value that no case expects, so a call that leaves the output untouched
        // fails, also where no lock is due.
        std::optional<std::uint8_t> locked = 9;
        EXPECT_EQ(RerollModifierUtils::GetModifiers(item, test.Max, locked).size(), test.Count) << test.Max;
        EXPECT_EQ(locked, test.Locked) << test.Max;
    }
}

TEST_F(Reroll, ARerollIsChargedInLocalPlayKeepsToItsSlotAndIsFreeWhileTheTutorialSaysSo) {
    player.Put(InPocket(0), RolledSword());
    player.Put(InPocket(1), ItemOf("essence", 3));
    player.Give("gold", 30);

    const Rules::RerollResult done = RerollSlot(InPocket(0), 0);
    ASSERT_EQ(done.Status, ExchangeStatus::Success);
    // The lock ties later rerolls of this sword to slot 0, which the request for index 1 below
    // runs into.
    EXPECT_TRUE(State::IsModifierLocked(done.ResultItem, 0));
    EXPECT_EQ(done.ResultItem.Modifiers[0], (State::Modifier{Rolled, 0.5f})) << "the choice comes afterwards";
    ASSERT_FALSE(done.RerollModifierVariants.empty());
    EXPECT_EQ(done.RerollModifierVariants[0], (State::Modifier{Rolled, 0.5f}));
    EXPECT_EQ(*player.At(InPocket(0)), done.ResultItem);
    EXPECT_EQ(player.Count("gold"), 0u);
    EXPECT_EQ(player.Count("essence"), 0u);

    // The full price is put back, so the refusal below can come from the index alone.
    player.Give("gold", 30);
    player.Put(InPocket(1), ItemOf("essence", 3));
    const std::uint64_t revision = playerItems.Revision();
    EXPECT_EQ(RerollSlot(InPocket(0), 1).Status, ExchangeStatus::InvalidArguments) << "only the rerolled slot again";
    EXPECT_EQ(playerItems.Revision(), revision) << "a refusal changes nothing";

    MakeFree(Rules::ScreenType::NpcItemReroll);
    EXPECT_EQ(RerollSlot(InPocket(0), 0).Status, ExchangeStatus::Success);
    // The refused request left the 30 gold and 3 essence in place, and the free one must leave
    // them too.
    EXPECT_EQ(player.Count("gold"), 30u) << "nothing is spent";
    EXPECT_EQ(player.Count("essence"), 3u);
}

// The request names only the slot, and the screen's choice outlives changes of the player's items: while the slot holds
// anything but the chosen item, unlocked, nothing is sent and nothing is taken.
TEST_F(Reroll, AChoiceNoLongerInItsSlotIsRefusedAndChargesNothing) {
    State::Item locked = RolledSword();
    locked.Flags = State::ItemFlags::Lock;
    State::Item axe = RolledSword();
    axe.Id = ItemIdOf("axe");
    // One item keeps its id and gains a lock flag, the other keeps its modifiers and changes its
    // id, so both parts of the comparison are tried.
    for (const auto& [what, now] : {std::pair{"the sword locked", locked}, {"an axe", axe}}) {
        SCOPED_TRACE(what);
        player.Put(InPocket(0), RolledSword());
        player.Put(InPocket(1), ItemOf("essence", 3));
        // Tops the gold up to 30 and not by 30: in the second round the refusal has left 30, so 0
        // is added.
        player.Give("gold", 30 - player.Count("gold"));
        // The choice is captured while the sword is still in its slot. Taken after the swap it
        // would match the new content and test nothing.
        const TargetItem chosen = At(InPocket(0));
        player.Put(InPocket(0), now);
        EXPECT_EQ(Service().RerollItemModifierAsync(chosen, 0).Result().Status, ExchangeStatus::NoItem);
        EXPECT_EQ(player.At(InPocket(0)), State::Slot(now));
        EXPECT_EQ(player.Count("gold"), 30u);
        EXPECT_EQ(player.Count("essence"), 3u);
    }
    // With the same gold and essence an unchanged choice goes through, so the refusals above were
    // not caused by the price.
    player.Put(InPocket(0), RolledSword());
    EXPECT_EQ(Service().RerollItemModifierAsync(At(InPocket(0)), 0).Result().Status, ExchangeStatus::Success);
}

// As with the service, the first variant is the old modifier, so index 0 keeps it. The change
// state is set up before the controller listens and before an offer fills it.
struct RerollAnalytics : AnalyticsTest {
    RerollAnalytics() {
        store->Dispatch(InitializeState::Of<Model::ItemModifierChangeState>());
        Add<RerollModifierAnalyticsController>();
    }

    void Offer(Model::ChangeModifierSource source) {
        ItemRarityUpgrade::ItemRarityUpgradeUtils::ShowChangeModifierNotification(
            *store, InPocket(0), RolledSword(100),
            {{Rolled, 0.5f}, {Core::ItemModifierId(6), 0.1f}, {Core::ItemModifierId(7), 0.9f}}, 0,
            {ItemIdOf("gold"), 60}, Core::NpcShopId(3), source);
    }
    void Choose(int index) { store->Dispatch(Model::ItemModifierChangeCompleteEvent{.SelectedModifier = index}); }
};

TEST_F(RerollAnalytics, TheChoiceIsReportedWithWhetherTheOldModifierWasKept) {
    // Rarity upgrades end in the same completion event, so the controller has to look at the
    // source and stay silent here.
    Offer(Model::ChangeModifierSource::UpgradeRarity);
    Choose(2);
    EXPECT_THAT(analytics->Of("orvane_item_reroll"), IsEmpty()) << "the rarity upgrade reports its own";
    // Two offers in a row must give two events in order. Index 0 keeps modifier 5 and reports
    // True; index 2 takes modifier 7 and reports False.
    Offer(Model::ChangeModifierSource::Reroll);
    Choose(0);
    Offer(Model::ChangeModifierSource::Reroll);
    Choose(2);
    const std::string sword = std::to_string(ItemIdOf("sword").Value);
    EXPECT_THAT(analytics->Of("orvane_item_reroll"),
                ElementsAre(AllOf(HasSubstr("event_id=item_reroll_modifier"), HasSubstr("entity_id=" + sword),
                                  HasSubstr("rarity=100"), HasSubstr("current_modifier_id=5"),
                                  HasSubstr("player_left_old_modifier=True")),
                            AllOf(HasSubstr("current_modifier_id=7"), HasSubstr("player_left_old_modifier=False"))));
}

} // namespace
} // namespace Orvane::Client::ItemReroll
