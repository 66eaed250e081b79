
#include <gtest/gtest.h>

#include "app/ads_by_backend.h"
#include "app/shop_road.h"
#include "client/battle_hud/hud_root.h"
#include "client/dialogs/message_popup.h"
#include "client/items_received/items_received_popup.h"
#include "client/lootboxes/lootbox_screen.h"
#include "client/shop_offers/offer_card.h"
#include "client/shop_screens/shop_root.h"
#include "client/side_menu/side_menu.h"
#include "client/storage/storage_kits.h"
#include "client/wheel_of_fortune/wheel_of_fortune_screen.h"
#include "core/ids/id_of_name.h"
#include "model/rewards/reward_screen_states.h"
#include "model/screens/notification_state.h"
#include "model/user/user_storage.h"
#include "platform/render/screen.h"
#include "rules/items/player_items_transfers.h"
#include "services/contracts/meta.lootbox.public.pb.h"
#include "services/contracts/meta.shop.pb.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/inventory/player_storage_state.h"
#include "state/notifiers/active_notifiers_state.h"
#include "state/rewards/loot_box_state.h"
#include "state/shop/shop_state.h"
#include "state/tutorial/tutorial_state.h"
#include "support/backend/backend_meta_store.h"
#include "support/backend/backend_rules.h"
#include "support/backend/backend_shop.h"
#include "support/backend/hand_play.h"
#include "support/backend/seeded_players.h"
#include "support/backend/test_backend.h"
#include "support/backend/wire_bytes.h"
#include "support/canvas/player.h"
#include "support/shop/ads_stand_in.h"
#include "ui/notifications/loading_notification.h"

// Each test of this file is a CTest entry of its own

namespace Orvane::App {
namespace {

using Testing::Player::Tap;

// The shop of a player signed in to the backend, which buys and opens by the game's own rules on the states it holds.
struct SignedInShopRoad : ShopRoad {
    SignedInShopRoad() {
        ServeTheClient(backend);
        backend.Get<Testing::BackendShop>();
    }

    void EnterSignedInPastTheTutorial() {
        StartSignedIn(backend);
        EnterTheTutorial();
        StepSeconds(1);
        PassTheTutorial();
        user = Find<Model::UserStorage>()->CurrentUserAuthResult.UserId;
    }

    template <class T>
    Ref<T> Stored() {
        return backend.Get<Testing::BackendMetaStore>().Get<T>(user);
    }
    int StoredHeld(std::string_view currency) {
        return static_cast<int>(
            Stored<State::CurrencyState>()->Currency.GetOrDefault(Core::IdOf<Core::ItemId>(currency)));
    }
    // Gives the player this much, and waits for the backend to hold it too.
    void GiveAndStore(std::string_view currency, int count) {
        SetHeld(currency, count);
        StepWithBackendUntil([&] { return StoredHeld(currency) == count; });
    }
    // Whether the client's pockets hold what the backend's do.
    bool PocketsAgree() {
        return Stored<State::PlayerInventoryState>()->Pockets.Items ==
               Store()->Get<State::PlayerInventoryState>()->Pockets.Items;
    }

    Testing::BackendShop& Shop() { return backend.Get<Testing::BackendShop>(); }

    void TurnTheAdsOnByTheBackend() {
        ASSERT_TRUE(App::TurnTheAdsOnByTheBackend(backend, ads)) << "no package holds the ads' settings";
    }

    Ref<Testing::AdsStandIn> ads = MakeRef<Testing::AdsStandIn>();

    Testing::TestBackend backend;
    Core::UserId user;
};

// Signed in, the warden's ration is bought in the shop by touches: the backend takes its price and gives what it holds
// by the rules, the client shows what came and comes to hold what the backend holds. Then a reliquary is opened from
// the treasury's card: the backend takes its gems, rolls it, keeps the guarantee's count, and the client agrees.
TEST_F(SignedInShopRoad, APurchaseAndAnOpeningAreMadeByTheBackend) {
    EnterSignedInPastTheTutorial();
    GiveAndStore("gold", 100);
    GiveAndStore("gems", 30);
    ReopenTheShop();

    OpenOfferAndBuy("wardens_ration");
    StepWithBackendUntil([] { return Notification() == Rules::NotificationType::ItemReceived; });
    EXPECT_EQ(Shop().Purchases, 1);
    EXPECT_EQ(StoredHeld("gold"), 80) << "the backend did not take the ration's price";
    EXPECT_EQ(Stored<State::ShopState>()->ShopOfferToCurrentPurchaseCount.GetOrDefault(Offer("wardens_ration")), 1);
    StepWithBackendUntil(
        [&] { return Held("gold") == 80 && PocketsAgree() && !UI::LoadingNotificationScope::IsActive(Store()); });
    StepFrames(10);
    LookAtBothSizes("road_signed_in_shop_bought");
    // What came is shown over the shop: a tap on it, once it has played, goes on until it closes.
    for (int page = 0; page < 10 && Notification() == Rules::NotificationType::ItemReceived; ++page) {
        StepSeconds(1);
        Tap(In<Client::ItemsReceived::ItemReceivedNotificationRootUIComponent>("View/Tap"));
        StepFrames(3);
    }
    ASSERT_NE(Notification(), Rules::NotificationType::ItemReceived);
    StepFrames(10);
    EXPECT_FALSE(Shows("wardens_ration")) << "the limited offer stays on sale";

    GoToTab("treasury");
    const Handle<Client::ShopOffers::ShopOfferUIComponent> reliquaries = Card("reliquary_offer");
    ASSERT_TRUE(reliquaries);
    Tap(*reliquaries->Owner().FindChild("Price/Root/Button"));
    StepFrames(3);
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::LootBox);
    Tap(In<Client::Lootboxes::LootBoxRootUIComponent>("LootBoxView/OpenOne"));
    StepWithBackendUntil([] { return Notification() == Rules::NotificationType::LootBoxResult; });
    EXPECT_EQ(Shop().Openings, 1);
    EXPECT_EQ(StoredHeld("gems"), 20) << "the backend did not take the reliquary's price";
    EXPECT_GT(Stored<State::LootBoxState>()->GroupToCategoryMissCount.Count(), 0) << "the guarantee did not count";
    StepWithBackendUntil([&] {
        return Held("gems") == 20 && PocketsAgree() &&
               Store()->Get<State::LootBoxState>()->GroupToCategoryMissCount ==
                   Stored<State::LootBoxState>()->GroupToCategoryMissCount;
    });
    EXPECT_EQ(Store()->Get<Model::LootBoxUiNotificationState>()->Items.size(), 1u);

    // Each call took the path of its service, with the offer, or the lootbox and the count of one, in field 1 and 2.
    const std::vector<Testing::BackendCall> purchases = backend.Calls(meta::shop::PurchaseService::PurchaseForCurrency);
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(purchases[0].Path, "/meta.shop.PurchaseService/PurchaseForCurrency");
    EXPECT_TRUE(Testing::Hex(purchases[0].Request).starts_with("08 ")) << "the offer is not in field 1";
    const std::vector<Testing::BackendCall> openings =
        backend.Calls(meta::lootbox::public_::LootboxPublicService::OpenLootBox);
    ASSERT_EQ(openings.size(), 1u);
    EXPECT_EQ(openings[0].Path, "/meta.lootbox.public.LootboxPublicService/OpenLootBox");
    EXPECT_NE(Testing::Hex(openings[0].Request).find(" 10 01"), std::string::npos) << "the count is not in field 2";
}

// Signed in with a full bag, the starter kit bought in the shop does not fit, and the backend keeps it as a new kit of
// the storage. The backend hands the storage back whole, with no event of the kit's addition, and the new kit comes
// with its dot all the same, in the storage and on the way there, as a kit made in local play does.
TEST_F(SignedInShopRoad, AKitThatTheBackendMakesOfAPurchaseComesWithItsDot) {
    EnterSignedInPastTheTutorial();
    Store()->Dispatch(State::TutorialStepCompletedEvent{.Step = State::TutorialStep::VisitNeutralCapitalLocation});
    State::ItemList gear;
    for (const std::string_view name : {"iron_helm", "iron_boots", "iron_greaves", "iron_cuirass", "leather_hood",
                                        "leather_boots", "leather_pants", "leather_jerkin", "ember_sword"}) {
        gear.insert(gear.end(), 4, State::Item{.Id = Core::IdOf<Core::ItemId>(name), .Count = 1});
    }
    Testing::BackendOperation filling(backend.Get<Testing::BackendRules>(), user);
    Rules::RouteToInventoryOrStorage(filling.Items(), gear, 0, "", "");
    ASSERT_FALSE(filling.Get<State::PlayerStorageState>().Elements.empty()) << "the gear did not fill the bag";
    filling.Commit();
    StepWithBackendUntil([&] {
        return PocketsAgree() &&
               Stored<State::PlayerStorageState>()->Elements == Store()->Get<State::PlayerStorageState>()->Elements;
    });
    GiveAndStore("gold", 300);
    const Core::NotifierSectionId storage = Core::IdOf<Core::NotifierSectionId>("storage");
    const auto dots = [&] {
        const OrderedSet<std::int64_t>* kits = Store()->Get<State::ActiveNotifiersState>()->Notifiers.Find(storage);
        return kits ? kits->ToList() : std::vector<std::int64_t>{};
    };
    Store()->Dispatch(State::NotifierRemovedEvent::Of(storage));
    const OrderedSet<std::int64_t> before = [] {
        OrderedSet<std::int64_t> ids;
        for (const auto& [id, kit] : Store()->Get<State::PlayerStorageState>()->Elements) {
            ids.Add(id);
        }
        return ids;
    }();
    ReopenTheShop();

    OpenOfferAndBuy("starter_offer");
    StepWithBackendUntil([] { return Notification() == Rules::NotificationType::ItemReceived; });
    StepWithBackendUntil([&] {
        return Stored<State::PlayerStorageState>()->Elements == Store()->Get<State::PlayerStorageState>()->Elements &&
               !UI::LoadingNotificationScope::IsActive(Store());
    });
    std::vector<std::int64_t> made;
    for (const auto& [id, kit] : Store()->Get<State::PlayerStorageState>()->Elements) {
        if (!before.Contains(id)) {
            made.push_back(id);
        }
    }
    ASSERT_EQ(Shop().Purchases, 1);
    ASSERT_EQ(made.size(), 1u) << "the starter kit did not go to the storage";
    EXPECT_EQ(dots(), made) << "the kit that the backend made has no dot";

    // The message that the rest went to the storage comes over the window that shows the kit, and keeps off the kit.
    StepSeconds(1);
    const Handle<Client::Dialogs::MessagePopupRootUIComponent> popup =
        Scenes::FindComponent<Client::Dialogs::MessagePopupRootUIComponent>();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(popup->Owner().FindChild("View/Popup")->IsActiveInHierarchy()) << "no message of the storage";
    EXPECT_TRUE(Testing::Player::FindText("Not enough space: the rest went to your storage."));
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        const Rect message = Testing::Player::ScreenRectOf(*popup->Owner().FindChild("View/Popup"));
        const Rect kit = Testing::Player::ScreenRectOf(
            In<Client::ItemsReceived::ItemReceivedNotificationRootUIComponent>("View/SingleStage/Single/Element/Cell"));
        EXPECT_FALSE(message.Overlaps(kit)) << width << ": the message covers the kit";
    }
    Render::Screen::SetSize(1920, 1080);
    LookAtBothSizes("road_signed_in_kit_with_message");

    for (int page = 0; page < 10 && Notification() == Rules::NotificationType::ItemReceived; ++page) {
        StepSeconds(1);
        Tap(Vector2(480, 270)); // clear of the single kit's cell in the middle
        StepFrames(3);
    }
    ASSERT_NE(Notification(), Rules::NotificationType::ItemReceived);
    Tap(*ShopRoad::Shop()->Owner().FindChild("View/Panel/Header/Close"));
    StepFrames(10);
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::None) << "the shop does not close";
    Tap(*CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>()->Owner().FindChild(
        "Root/Buttons/SideMenu"));
    StepFrames(10);
    ASSERT_EQ(Notification(), Rules::NotificationType::SideMenu);
    EXPECT_TRUE(
        In<Client::SideMenu::SideMenuNotificationRootUIComponent>("View/Panel/Storage/Dot/Dot").IsActiveInHierarchy())
        << "the menu's storage has no dot";
    LookAtBothSizes("road_signed_in_kit_dot_menu");
    Tap(In<Client::SideMenu::SideMenuNotificationRootUIComponent>("View/Panel/Storage"));
    StepFrames(10);
    ASSERT_EQ(Notification(), Rules::NotificationType::PlayerStorage);
    LookAtBothSizes("road_signed_in_kit_dot");
    EXPECT_TRUE(Testing::Player::FindText("Kits")) << "the storage's count of kits has no word";
    const auto kits =
        In<Client::Storage::PlayerStorageNotificationRootUIComponent>("View/Panel/Scroll/Kits").Children();
    ASSERT_EQ(kits.size(), before.Count() + 1);
    EXPECT_TRUE(kits.back()->FindChild("Head/Main/Tile/Notifier/Dot")->IsActiveInHierarchy())
        << "the storage shows the new kit without its dot";
    EXPECT_EQ(dots(), made) << "opening the storage put the dot out";
}

// Signed in, with the ads turned on by the backend's configuration, the wheel's card in the shop opens the wheel, and
// its turn for a watched ad is the backend's: it draws the prize by the rules and keeps it, and the client shows the
// prize and comes to hold what the backend holds. The call takes the wheel's path, with the wheel's lootbox in field
// 1, the storage's label in field 3, its icon in field 4 and no count.
TEST_F(SignedInShopRoad, TheWheelsTurnForAnAdIsTheBackends) {
    ASSERT_NO_FATAL_FAILURE(TurnTheAdsOnByTheBackend());
    EnterSignedInPastTheTutorial();
    ReopenTheShop();
    GoToTab("fortune");
    const Handle<Client::ShopOffers::ShopOfferUIComponent> wheel = Card("fortune_spin");
    ASSERT_TRUE(wheel) << "the fortune tab has no card of the wheel";
    EXPECT_FALSE(Testing::Player::FindText("No ad right now")) << "the ads are not on";
    Tap(*wheel->Owner().FindChild("Ads/Button"));
    StepFrames(3);
    ASSERT_EQ(Notification(), Rules::NotificationType::WheelOfFortune) << "the wheel's card opens no wheel";
    StepSeconds(0.5);
    const int items = Road::OwnedItems();
    Tap(In<Client::WheelOfFortune::WheelOfFortuneNotificationRootUIComponent>("Wheel/Panel/Spin"));
    StepWithBackendUntil([&] { return Shop().Spins == 1; });
    EXPECT_EQ(ads->Shown, std::vector<std::string>{"WheelOfFortune"});
    StepWithBackendUntil([] { return Notification() == Rules::NotificationType::ItemReceived; });
    StepWithBackendUntil([&] {
        return PocketsAgree() &&
               Stored<State::CurrencyState>()->Currency == Store()->Get<State::CurrencyState>()->Currency &&
               Stored<State::PlayerStorageState>()->Elements == Store()->Get<State::PlayerStorageState>()->Elements;
    });
    EXPECT_GT(Road::OwnedItems() + static_cast<int>(Store()->Get<State::CurrencyState>()->Currency.Count()), items)
        << "the prize did not come";
    StepFrames(10);
    LookAtBothSizes("road_signed_in_wheel");

    const std::vector<Testing::BackendCall> spins =
        backend.Calls(meta::lootbox::public_::WheelOfFortunePublicService::GetRewards);
    ASSERT_EQ(spins.size(), 1u);
    EXPECT_EQ(spins[0].Path, "/meta.lootbox.public.WheelOfFortunePublicService/GetRewards");
    meta::lootbox::public_::OpenRequest asked;
    ASSERT_TRUE(asked.ParseFromString(spins[0].Request));
    EXPECT_EQ(asked.id(), Core::IdOf<Core::LootBoxId>("fortune_wheel").Value);
    EXPECT_FALSE(asked.iconguid().empty()) << "the storage's icon is not sent";
    const auto zigzag = [](std::int32_t value) {
        return (static_cast<std::uint32_t>(value) << 1) ^ static_cast<std::uint32_t>(value >> 31);
    };
    EXPECT_EQ(Testing::Hex(spins[0].Request),
              fmt::format("08 {0} 18 {1} 22 {2} {3}", Testing::Varint(zigzag(asked.id())),
                          Testing::Varint(zigzag(asked.label())), Testing::Varint(asked.iconguid().size()),
                          Testing::Hex(asked.iconguid())))
        << "sint32 id in field 1, sint32 label in field 3, the icon in field 4, and no count in field 2";
}

// Not run by the suite: serves windows started by hand for the shop signed in. A player who has chosen a class and a
// name and closed the window comes back past the tutorial in the camp, with the gold and gems that ten reliquaries, the
// altar's steps and a few offers cost, and the bones of the altar's token steps.
TEST_F(SignedInShopRoad, DISABLED_ServesTheCampsShopForHandPlay) {
    Testing::ServeForHandPlay(backend, device / "online_settings.json", [&](Core::UserId player, const auto&) {
        Testing::BackendMetaStore& meta = backend.Get<Testing::BackendMetaStore>();
        meta.Change(player, Testing::ThroughTheTutorialInTheCamp(), Testing::BackendMetaStore::Notice::Withheld);
        meta.Change(player,
                    {State::PlayerCurrencyChangedEvent{.Id = Core::IdOf<Core::ItemId>("gems"), .Delta = 400},
                     State::PlayerCurrencyChangedEvent{.Id = Core::IdOf<Core::ItemId>("gold"), .Delta = 1000}},
                    Testing::BackendMetaStore::Notice::Withheld);
        Testing::BackendOperation supplies(backend.Get<Testing::BackendRules>(), player);
        Rules::RouteToInventoryOrStorage(
            supplies.Items(), {State::Item{.Id = Core::IdOf<Core::ItemId>("bone"), .Count = 60, .Durability = 1}}, 0,
            "", "");
        supplies.Commit();
    });
}

} // namespace
} // namespace Orvane::App
