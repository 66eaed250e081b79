#include <gtest/gtest.h>

#include "app/shop_road.h"
#include "client/lootboxes/lootbox_screen.h"
#include "client/shop_offers/offer_card.h"
#include "core/ids/id_of_name.h"
#include "model/rewards/reward_screen_states.h"
#include "model/user/user_storage.h"
#include "services/contracts/meta.lootbox.public.pb.h"
#include "services/contracts/meta.shop.pb.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/rewards/loot_box_state.h"
#include "state/shop/shop_state.h"
#include "support/backend/backend_meta_store.h"
#include "support/backend/backend_shop.h"
#include "support/backend/test_backend.h"
#include "support/backend/wire_bytes.h"
#include "support/canvas/player.h"
#include "ui/notifications/loading_notification.h"
#include "ui/notifications/notification_root.h"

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
    UI::NotificationRoot::Show(*Store(), Rules::NotificationType::None);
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

} // namespace
} // namespace Orvane::App
