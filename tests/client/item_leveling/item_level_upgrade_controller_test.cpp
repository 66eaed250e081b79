/*
 * Runs the level upgrade controller against a store, player items and a service, with messages,
 * notifications and completion events as the visible results. A test selects a target, then
 * donors, through one and the same request, and then asks for the upgrade; the controller checks
 * each step against the selection state. A derived fixture swaps in a backend that refuses.
 */
#include <gtest/gtest.h>

#include "client/item_leveling/client_item_level_upgrade_service.h"
#include "client/item_leveling/item_level_upgrade_controller.h"
#include "client/item_leveling/module.h"
#include "configuration/localization/localization_provider.h"
#include "model/dialogs/yes_no_notification.h"
#include "model/item_upgrades/item_level_notification_states.h"
#include "model/item_upgrades/item_level_upgrade_state.h"
#include "model/npc_shops/selected_npc_shop_state.h"
#include "model/popups/popup_state.h"
#include "model/screens/notification_state.h"
#include "model/shop/shop_events.h"
#include "model/shop/shop_screen_states.h"
#include "platform/base/types/registry.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "rules/client_core/npc_registries.h"
#include "rules/exchange/config/npc_shop_registries.h"
#include "services/exchange/exchange_shops.h"
#include "support/container/heard.h"
#include "support/item_upgrades/item_upgrade_fixture.h"

namespace Orvane::Client::ItemLeveling {
namespace {

using namespace Testing;
using Rules::NotificationType;
using Rules::TargetItem;

// A backend that refuses for want of currency, as one does when the balance changed on the way, with no price.
struct Refusing final : Services::IItemLevelUpgradeServiceApi {
    Task<Rules::ItemLevelUpgradeResult> LevelUpItemAsync(State::SlotReference, std::vector<State::SlotReference>,
                                                         std::vector<Configuration::ItemPrice>) override {
        // Nothing but the status is set, so a price in the offer must come from the controller's
        // own reckoning.
        co_return Rules::ItemLevelUpgradeResult{Rules::ExchangeStatus::NoCurrency};
    }
};

// The messages by their ids in the controller's settings.
const Configuration::LocalizationProvider::Table MessageTexts{
    {Core::UILocalizationId(1), "select a target"},  {Core::UILocalizationId(2), "locked"},
    {Core::UILocalizationId(3), "equipped"},         {Core::UILocalizationId(4), "max rank"},
    {Core::UILocalizationId(5), "reaches the top"},  {Core::UILocalizationId(6), "slots full"},
    {Core::UILocalizationId(7), "tier too low"},     {Core::UILocalizationId(8), "not selected"},
    {Core::UILocalizationId(9), "cannot level"},     {Core::UILocalizationId(10), "not enough"},
    {Core::UILocalizationId(11), "experience added"}};

// Shop 1 takes two donors. A new sword levels at 100 a level and 16 gold for each; an axe gives 50, an essence 25.
struct LevelUpgradeController : ItemUpgradeTest {
    // With false, the refusing service is defined and the client service registered here, ahead of
    // the controller that is instantiated further down.
    explicit LevelUpgradeController(bool embeddedBackend = true) : ItemUpgradeTest(embeddedBackend) {
        if (!embeddedBackend) {
            DefineNew<Refusing>();
            Install([](DependencyTree& tree) { tree.Register<ClientItemLevelUpgradeService>(); });
        }
        group->Define(MakeRef<Configuration::LocalizationProvider>(MessageTexts));
        group->Define(MakeRegistry<Rules::NpcItemTypedRankUpgradeRegistry>(
            R"({"1": {"Sections": ["Weapon"], "CostItems": ["gold"], "MaxIgniteSlots": 2}})"));
        // The shop event that follows changes one of these states, so they have to be in the store
        // first.
        store->Dispatch(InitializeState::Of<Model::NotificationState>(),
                        InitializeState::Of<Model::SelectedNpcShopState>(),
                        InitializeState::Of<Model::ItemLevelUpgradeState>());
        store->Dispatch(Model::SelectedNpcShopChangedEvent{.SelectedShopId = Shop});
        TypeRegistry::AddModule("orvane.client.item_leveling", &RegisterItemLevelingTypes);
        // The listeners are in place before the controller, so its first announcement is already
        // recorded.
        completions = Add<Heard<Model::ItemLevelUpgradeCompleted>>();
        offers = Add<Heard<Model::ShopPurchaseCurrencyScreenOpenedEvent>>();
        // Ids 1 to 11 are the keys of MessageTexts, which lets the tests compare short texts. A
        // new id here needs a text there.
        Catalog::Get().AddFile("tests/level_controller.blueprint", R"(<ItemLevelUpgradeController
            selectItemToLevelUpMessageId="1" lockedItemCannotBeSelectedMessageId="2"
            equippedItemCannotBeSelectedMessageId="3" maxRankMessageId="4" itemReachedMaxLevelMessageId="5"
            maxIgniteSlotsSelectedMessageId="6" itemTierIsToLowMessageId="7" upgradeItemNotSelectedMessageId="8"
            itemCantBeLevelUpMessageId="9" notEnoughResourcesMessageId="10" experienceAddedMessageId="11"
            useUpgradedItemsParameters.IsApplyButtonEnable="true"/>)");
        controller =
            Instantiate(*Content::Load<ItemLevelUpgradeController>("tests/level_controller"), SceneParent(group));
        StepFrame();

        player.Put(InPocket(0), ItemOf("sword"));
        player.Put(InPocket(1), ItemOf("axe"));
        player.Put(InPocket(2), ItemOf("axe"));
        player.Put(InPocket(3), ItemOf("essence", 10));
    }

    // The slot must hold an item, as the result is dereferenced. The item is read at the time of
    // the call, so a changed item needs a new At.
    TargetItem At(State::SlotReference slot) { return TargetItem::Slot(*player.At(slot), slot); }
    // The same request serves for targets and donors; the controller tells them apart by whether a
    // target is already chosen.
    void Select(const TargetItem& item) { group->Send(Model::ItemLevelUpgradeSelectRequest::WithValue(item)); }
    void Upgrade() {
        // A frame passes after the request, so that the upgrade has run before a test looks.
        group->Send(Model::ItemLevelUpgradeUpgradeRequest{});
        StepFrame();
    }
    const Model::ItemLevelUpgradeState& Selection() { return *store->Get<Model::ItemLevelUpgradeState>(); }

    // The messages shown since the last call.
    std::vector<std::string> Messages() {
        // The texts are copied first, then the queue is emptied by events, one message each. The
        // loop gets the state from the store again for each check, because every dispatch changes
        // it.
        std::vector<std::string> texts;
        auto& queue = store->Get<Model::PopupState>()->MessagesQueue;
        for (const Model::PopupMessage& message : queue) {
            texts.push_back(message.Message);
        }
        while (!store->Get<Model::PopupState>()->MessagesQueue.empty()) {
            store->Dispatch(Model::PopupMessageDequeuedEvent{});
        }
        return texts;
    }
    using Texts = std::vector<std::string>;

    Handle<ItemLevelUpgradeController> controller;
    Handle<Heard<Model::ItemLevelUpgradeCompleted>> completions;
    Handle<Heard<Model::ShopPurchaseCurrencyScreenOpenedEvent>> offers;
};

TEST_F(LevelUpgradeController, EachChoiceOfATargetOrADonorIsCheckedInTurn) {
    // No target is chosen yet. Neither the stack nor the axe becomes one, and the two tries
    // together leave a single message.
    Select(TargetItem::Stack(ItemOf("essence", 3)));
    Select(At(InPocket(1))); // an axe has no leveling entry
    EXPECT_EQ(Messages(), (Texts{"select a target"}));
    State::Item locked = ItemOf("sword");
    locked.Flags = State::ItemFlags::Lock;
    player.Put(InPocket(0), locked);
    Select(At(InPocket(0)));
    EXPECT_EQ(Selection().TargetItemSlot, At(InPocket(0))) << "a locked item may be the target";

    State::Item lockedAxe = ItemOf("axe");
    lockedAxe.Flags = State::ItemFlags::Lock;
    player.Put(InPocket(4), lockedAxe);
    player.Put(InPreset(State::PresetSlot::Weapon), ItemOf("axe"));
    // With a target set, the next choices are donors. The locked axe and the worn one are refused
    // with their own messages, the two free axes fill the two slots, and the essence finds no
    // room. The refused ones add nothing: 2 * 50 = 100.
    Select(At(InPocket(4)));
    Select(At(InPreset(State::PresetSlot::Weapon)));
    Select(At(InPocket(1)));
    Select(At(InPocket(2)));
    Select(TargetItem::Stack(ItemOf("essence", 1)));
    EXPECT_EQ(Messages(), (Texts{"locked", "equipped", "slots full"}));
    EXPECT_EQ(Selection().IgniteItems, (std::vector{At(InPocket(1)), At(InPocket(2))}));
    EXPECT_EQ(controller->LastItemDeltas().ExperienceDelta, 100);

    Select(At(InPocket(1)));
    EXPECT_EQ(Selection().IgniteItems, (std::vector{At(InPocket(2))})) << "a chosen donor again is taken back";
    Select(At(InPocket(0)));
    EXPECT_EQ(Selection().TargetItemSlot, TargetItem()) << "the target again clears the choice";
    EXPECT_TRUE(Selection().IgniteItems.empty());
}

TEST_F(LevelUpgradeController, AStackAsksHowManyUnlessOneIsLeft) {
    Select(At(InPocket(0)));
    // Ten pieces open the popup and choose nothing yet. The answer comes back as the same request
    // with a smaller count, and since the popup is the active notification it is taken instead of
    // asking again.
    Select(TargetItem::Stack(ItemOf("essence", 10)));
    EXPECT_EQ(store->Get<Model::NotificationState>()->ActiveNotification,
              NotificationType::ItemTypedLevelUpgradeSelection);
    EXPECT_EQ(store->Get<Model::ItemLevelUpgradeSelectionNotificationState>()->TargetItem.Item.Count, 10u);
    EXPECT_TRUE(Selection().IgniteItems.empty());

    Select(TargetItem::Stack(ItemOf("essence", 4))); // the popup's answer, while it is open
    ASSERT_EQ(Selection().IgniteItems.size(), 1u);
    EXPECT_EQ(Selection().IgniteItems[0].Item.Count, 4u);
}

TEST_F(LevelUpgradeController, AnUpgradeIsRefusedForNoDonorsAndOffersTheCurrencyThatTheChoiceCosts) {
    Select(At(InPocket(0)));
    Upgrade();
    EXPECT_EQ(Messages(), (Texts{"not enough"}));
    // One axe gives 50, half a level, so the price is 8. The offer names that whole price and not
    // the 1 gold that is missing.
    Select(At(InPocket(1)));
    player.Give("gold", 7);
    Upgrade();
    ASSERT_EQ(offers->Events.size(), 1u);
    EXPECT_EQ(offers->Events[0].Source, "NpcItemLevelUpgrade");
    EXPECT_EQ(store->Get<Model::ShopPurchaseCurrencyNotificationState>()->RequiredItem,
              (Configuration::CurrencyItem{ItemIdOf("gold"), 8}));
    EXPECT_EQ(Selection().IgniteItems.size(), 1u) << "a refusal keeps the choice";
    EXPECT_EQ(player.Count("gold"), 7u);
}

struct RefusedLevelUpgrade : LevelUpgradeController {
    RefusedLevelUpgrade() : LevelUpgradeController(false) {}
};

TEST_F(RefusedLevelUpgrade, ARefusalOfTheBackendOffersThePriceOfTheChoiceAndNotAnEmptyOne) {
    // 100 gold would cover the price, so this refusal can only come from the backend. The offered
    // 8 is the half level of one axe at 16 a level.
    player.Give("gold", 100);
    Select(At(InPocket(0)));
    Select(At(InPocket(1)));
    Upgrade();
    ASSERT_EQ(offers->Events.size(), 1u);
    EXPECT_EQ(offers->Events[0].CurrencyId, ItemIdOf("gold"));
    EXPECT_EQ(store->Get<Model::ShopPurchaseCurrencyNotificationState>()->RequiredItem,
              (Configuration::CurrencyItem{ItemIdOf("gold"), 8}));
    EXPECT_EQ(Selection().IgniteItems.size(), 1u);
}

TEST_F(LevelUpgradeController, ASuccessShowsTheNewLevelAnnouncesItAndClearsTheChoice) {
    // Two axes make 100, exactly one level, and 100 - 16 leaves 84 gold.
    player.Give("gold", 100);
    Select(At(InPocket(0)));
    Select(At(InPocket(1)));
    Select(At(InPocket(2)));
    Upgrade();
    EXPECT_EQ(player.At(InPocket(0))->Rank, 1);
    EXPECT_EQ(player.Count("gold"), 84u);
    EXPECT_FALSE(player.At(InPocket(1)));
    const auto& shown = *store->Get<Model::ItemLevelUpgradeNotificationState>();
    EXPECT_EQ(shown.PreviousLevel, 0);
    EXPECT_EQ(shown.TargetItem.Rank, 1);
    EXPECT_EQ(store->Get<Model::NotificationState>()->ActiveNotification, NotificationType::ItemLevelChanged);
    ASSERT_EQ(completions->Events.size(), 1u);
    // Refers into the list that the second upgrade below adds to, so its fields are read before
    // then.
    const Model::ItemLevelUpgradeCompleted& completed = completions->Events[0];
    EXPECT_EQ(completed.NpcShopId, Shop);
    EXPECT_EQ(completed.StartLevel, 0);
    EXPECT_FALSE(completed.IsEquipped);
    EXPECT_EQ(completed.Delta.ExperienceDelta, 100);
    EXPECT_EQ(completed.Delta.LevelUpResult.Cost.Count, 16u);
    EXPECT_EQ(Selection().TargetItemSlot, TargetItem());

    // The axe has left pocket 1, so the essence can go there. A single piece needs no popup. Its
    // 25 is a quarter of a level: the rank stays, a message tells of the experience, and the
    // completion is still announced.
    player.Put(InPocket(1), ItemOf("essence", 1));
    Select(At(InPocket(0)));
    Select(TargetItem::Stack(ItemOf("essence", 1)));
    Upgrade();
    EXPECT_EQ(Messages(), (Texts{"experience added"}));
    EXPECT_EQ(completions->Events.size(), 2u);
}

TEST_F(LevelUpgradeController, ALevelledDonorAsksFirst) {
    player.Give("gold", 100);
    // The 2 is the axe's level, which is what brings up the question; the new axes in the other
    // tests go straight through.
    player.Put(InPocket(1), ItemOf("axe", 1, 2));
    Select(At(InPocket(0)));
    Select(At(InPocket(1)));
    Upgrade();
    const auto& dialog = *store->Get<Model::YesNoNotificationState>();
    ASSERT_TRUE(dialog.IsActive);
    EXPECT_TRUE(player.At(InPocket(1))) << "nothing before the answer";
    // Calls what the yes button would call. Upgrade has already stepped a frame, so the axe still
    // lying there shows that the upgrade waits for this.
    dialog.Parameters.OnApplyClick();
    StepFrame();
    EXPECT_FALSE(player.At(InPocket(1)));
    EXPECT_EQ(completions->Events.size(), 1u);
}

} // namespace
} // namespace Orvane::Client::ItemLeveling
