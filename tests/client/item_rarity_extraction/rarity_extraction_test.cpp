/*
 * Follows a rarity extraction from the list of suitable items through the choice to the outcome,
 * and checks its analytics report. The service keeps the choice in RarityExtractionState, puts a
 * refusal into the popup queue as a text, and tells how an attempt ended by the active
 * notification. The tests therefore act through the service and read the store and the player's
 * items. An item has to be selected before ExtractFromItemAsync has anything to work on.
 */
#include <gmock/gmock.h>

#include "client/item_rarity_extraction/client_rarity_extraction_service.h"
#include "client/item_rarity_extraction/rarity_extraction_popup.h"
#include "client/item_rarity_extraction/rarity_extraction_utils.h"
#include "configuration/localization/localization_provider.h"
#include "model/item_upgrades/rarity_extraction_state.h"
#include "model/popups/popup_state.h"
#include "model/screens/notification_state.h"
#include "rules/inventory/item_comparer.h"
#include "services/exchange/exchange_shops.h"
#include "services/exchange/installer/exchange_apis_activator.h"
#include "support/analytics/analytics_fixture.h"
#include "support/item_upgrades/item_upgrade_fixture.h"

namespace Orvane::Client::RarityExtraction {
namespace {

using namespace Testing;
using Configuration::ItemType;
using Rules::TargetItem;
using State::SlotReference;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

State::Item Rare(std::string_view name) {
    State::Item item = ItemOf(name);
    item.Rarity = 100;
    return item;
}

// The shop's extraction takes a common sword of tier 1 for 40 gold and gives an ore whether the roll goes well or not.
// The screen offers only rarer items; the service extracts what it is given.
struct Extraction : ItemUpgradeTest {
    Extraction() : ItemUpgradeTest(false) {
        // The texts are those that the installing scene names.
        const RarityExtractionMessages ids{.LockedItemCannotBeSelected = Core::IdOf<Core::UILocalizationId>("locked"),
                                           .EquippedItemCannotBeSelected = Core::IdOf<Core::UILocalizationId>("worn"),
                                           .SelectItemToExtract = Core::IdOf<Core::UILocalizationId>("single")};
        // Each text is short and different, so that the tests can tell from the message alone
        // which rule refused an item.
        DefineNew<Configuration::LocalizationProvider>(
            Configuration::LocalizationProvider::Table{{ids.LockedItemCannotBeSelected, "Locked"},
                                                       {ids.EquippedItemCannotBeSelected, "Worn"},
                                                       {ids.SelectItemToExtract, "One item"}});
        // The ids are captured by value, so the registration has its own copy and does not depend
        // on this constructor's local.
        Install([ids](DependencyTree& tree) {
            tree.Register<Services::ExchangeApisActivator>();
            tree.Register<ClientRarityExtractionService>(ids);
        });
    }

    ClientRarityExtractionService& Service() { return *group->Cast<ClientRarityExtractionService>(); }
    const Model::RarityExtractionState& State() { return *store->Get<Model::RarityExtractionState>(); }
    // The slot must hold an item, as its content is taken without a check. The result pairs that
    // item as it is now with its slot and does not follow later changes.
    TargetItem At(SlotReference slot) { return TargetItem::Slot(*player.At(slot), slot); }
    // Reading leaves the queue as it is, so the texts of several refusals add up in the order in
    // which they came.
    std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const Model::PopupMessage& message : store->Get<Model::PopupState>()->MessagesQueue) {
            texts.push_back(message.Message);
        }
        return texts;
    }
    // Returns slots instead of items, because two swords that are alike can only be told apart by
    // where they lie.
    std::vector<SlotReference> Suitable(ItemType type) {
        std::vector<SlotReference> slots;
        for (const TargetItem& item : RarityExtractionUtils::GetSuitableForExtractionItems(
                 playerItems, *group->Cast<Configuration::ItemRegistry>(), *group->Cast<Rules::IItemComparer>(),
                 type)) {
            slots.push_back(item.Reference);
        }
        return slots;
    }
};

TEST_F(Extraction, OffersTheWholeItemsAboveCommonOfTheTypeOnceForEachSlot) {
    player.Put(InPocket(0), Rare("sword"));
    player.Put(InPocket(1), ItemOf("sword"));                  // common
    player.Put(InPocket(2), WithDurability(Rare("sword"), 0)); // broken
    player.Put(InPocket(3), Rare("helmet"));
    // A ring is neither weapon nor armour, so it is missing even from the list without a type.
    player.Put(InPocket(4), Rare("ring"));
    player.Put(InPreset(State::PresetSlot::Weapon), Rare("sword"));
    // The worn sword comes first although it was put in last. Two equal rare swords stay two
    // entries, one for each slot.
    EXPECT_EQ(Suitable(ItemType::Weapon),
              (std::vector<SlotReference>{InPreset(State::PresetSlot::Weapon), InPocket(0)}));
    EXPECT_EQ(Suitable(ItemType::None),
              (std::vector<SlotReference>{InPreset(State::PresetSlot::Weapon), InPocket(0), InPocket(3)}))
        << "no type is weapons and armour";
}

TEST_F(Extraction, AChoiceRefusesLockedWornAndStackedItemsAndTogglesTheChosenOne) {
    State::Item locked = ItemOf("sword");
    locked.Flags = State::ItemFlags::Lock;
    player.Put(InPocket(0), locked);
    player.Put(InPocket(1), ItemOf("sword"));
    player.Put(InPreset(State::PresetSlot::Weapon), locked);

    // This sword is both locked and worn, and only the lock is told.
    Service().SelectRarityExtractionTarget(At(InPreset(State::PresetSlot::Weapon)));
    // The slot still holds the locked sword, but the target passed in is an unlocked one. The
    // answer "Worn" shows that the lock is read from the target and not from the slot.
    Service().SelectRarityExtractionTarget(TargetItem::Slot(ItemOf("sword"), InPreset(State::PresetSlot::Weapon)));
    Service().SelectRarityExtractionTarget(TargetItem::Stack(ItemOf("sword")));
    EXPECT_EQ(State().TargetItemSlot, TargetItem());
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Locked", "Worn", "One item"}))
        << "a lock is told before the wearing";

    // A common sword is accepted, since the service does not repeat the rarity filter of the list.
    // Its price is known as soon as it is chosen.
    Service().SelectRarityExtractionTarget(At(InPocket(1)));
    EXPECT_EQ(State().TargetItemSlot, At(InPocket(1)));
    EXPECT_EQ(Service().GetRarityExtractionInfo().CurrencyItem, (Configuration::CurrencyItem{ItemIdOf("gold"), 40}));
    // Choosing the same target again takes the choice back, and the extraction info returns to its
    // empty value with it.
    Service().SelectRarityExtractionTarget(At(InPocket(1)));
    EXPECT_EQ(State().TargetItemSlot, TargetItem());
    EXPECT_EQ(Service().GetRarityExtractionInfo(), Rules::RarityExtractionArguments());
}

TEST_F(Extraction, AnExtractionTakesTheItemForItsPriceAndOpensItsWindowFreeWhileTheTutorialSaysSo) {
    player.Put(InPocket(0), ItemOf("sword"));
    player.Put(InPocket(1), ItemOf("sword"));
    // One gold short of the price of 40. The attempt ends in the window for buying currency, and
    // both swords stay.
    player.Give("gold", 39);
    Service().SelectRarityExtractionTarget(At(InPocket(0)));
    Service().ExtractFromItemAsync().Result();
    EXPECT_EQ(store->Get<Model::NotificationState>()->ActiveNotification,
              Rules::NotificationType::ShopPurchaseCurrency);
    EXPECT_TRUE(player.At(InPocket(0))) << "too little gold takes nothing";

    // With 39 + 1 = 40 the price is met exactly. The item is not selected again, so this attempt
    // also shows that the refused one kept the choice.
    player.Give("gold", 1);
    Service().ExtractFromItemAsync().Result();
    EXPECT_EQ(player.Count("sword"), 1u);
    EXPECT_EQ(player.Count("gold"), 0u);
    EXPECT_EQ(player.Count("ore"), 1u) << "one ore whether the roll went well or not";
    EXPECT_EQ(store->Get<Model::NotificationState>()->ActiveNotification,
              Rules::NotificationType::RarityExtractionResult);
    EXPECT_EQ(store->Get<Model::RarityExtractionNotificationState>()->SourceItem, ItemOf("sword"));
    EXPECT_EQ(State().TargetItemSlot, TargetItem()) << "the choice is cleared";

    // The player has no gold left at this point, so the second extraction can succeed only because
    // the screen is free. Its ore brings the count to 2.
    MakeFree(Rules::ScreenType::NpcItemRarityExtraction);
    Service().SelectRarityExtractionTarget(At(InPocket(1)));
    Service().ExtractFromItemAsync().Result();
    EXPECT_EQ(player.Count("sword"), 0u);
    EXPECT_EQ(player.Count("ore"), 2u);
}

// The request names only the slot, and the choice outlives changes of the player's items: while the slot holds
// anything but the chosen item, unlocked, nothing is sent, nothing is taken and the choice is cleared.
TEST_F(Extraction, AChoiceNoLongerInItsSlotSendsNothingAndIsCleared) {
    State::Item locked = ItemOf("sword");
    locked.Flags = State::ItemFlags::Lock;
    // Each case changes one thing about what the slot holds: the id, the lock or the rarity. A
    // check of the id alone would let the last two through.
    for (const auto& [what, now] :
         {std::pair{"another item", ItemOf("ore")}, {"the sword locked", locked}, {"a rarer sword", Rare("sword")}}) {
        SCOPED_TRACE(what);
        player.Put(InPocket(0), ItemOf("sword"));
        // Tops the gold up to exactly 40, so that a lack of money cannot be what stops the
        // extraction. The first pass gives 40 and later ones 0, as nothing was taken. The cast
        // keeps the subtraction signed.
        player.Give("gold", 40 - static_cast<int>(player.Count("gold")));
        Service().SelectRarityExtractionTarget(At(InPocket(0)));
        // Without this check a choice that was never made would pass for one that was cleared.
        ASSERT_NE(State().TargetItemSlot, TargetItem());
        // The swap has to come after the selection: the choice still describes the old sword while
        // the slot already holds something else.
        player.Put(InPocket(0), now);
        Service().ExtractFromItemAsync().Result();
        EXPECT_EQ(player.At(InPocket(0)), State::Slot(now));
        EXPECT_EQ(player.Count("gold"), 40u);
        EXPECT_EQ(State().TargetItemSlot, TargetItem());
        // Only the result window is ruled out here; the test does not fix whether another one
        // opens.
        EXPECT_NE(store->Get<Model::NotificationState>()->ActiveNotification,
                  Rules::NotificationType::RarityExtractionResult);
    }
}

struct ExtractionAnalytics : AnalyticsTest {};

TEST_F(ExtractionAnalytics, AFailedRollIsReportedWithWhatItGave) {
    Add<RarityExtractionAnalyticsController>();
    // The failed roll still carries an item, and its count of 2 is reported next to
    // successful=False. The category is passed along with the event as a value of its own.
    group->Send(Model::RarityExtractionItemExtractedEvent::WithValue(
        {.Rarity = 100, .IsSuccess = false, .Item = ItemOf("ore", 2)}, Core::ItemCategoryId(4)));
    EXPECT_THAT(analytics->Of("orvane_item_extraction"),
                ElementsAre(AllOf(HasSubstr("event_id=item_extraction"), HasSubstr("successful=False"),
                                  HasSubstr("rarity=100"), HasSubstr("category=4"), HasSubstr("count=2"))));
}

} // namespace
} // namespace Orvane::Client::RarityExtraction
