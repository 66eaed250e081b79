/*
 * Runs purchases for currency through the real purchase service against a scripted backend, and
 * checks the notification, the collected items and the failure event that follow. The fixture
 * prices offer 1 at 50 gems and leaves the player one gem short, so a test that is to reach the
 * backend first gives one more. Notifications about missing currency or failure appear two frames
 * after the purchase ends, so the tests step frames before they look.
 */
#include "client/shop_purchase/shop_purchase_service.h"
#include "model/items/item_received_state.h"
#include "model/popups/popup_state.h"
#include "model/quests/items_collected_event.h"
#include "model/screens/notification_state.h"
#include "model/shop/shop_screen_states.h"
#include "services/goods_pack_client/client_goods_pack_service.h"
#include "support/goods_packs/goods_pack_test_fixture.h"
#include "support/time/test_time.h"
#include "ui/notifications/loading_notification.h"

namespace Orvane::Client {
namespace {

using namespace Services;
using Rules::NotificationType;

struct ScriptedApi final : IPurchaseServiceApi {
    Task<PurchaseResult> PurchaseForCurrencyAsync(Core::ShopOfferConfigId offerId) override {
        if (!Answer) {
            // The co_return below makes this a coroutine, so the exception goes into the task and
            // reaches the test when Buy awaits it.
            throw IOException("The backend is away");
        }
        // The reply names the offer that was asked for, so a scripted answer can leave OfferId
        // out.
        Answer->OfferId = offerId;
        co_return *Answer;
    }

    std::optional<PurchaseResult> Answer;
};

struct OneText final : Configuration::ILocalizationProvider {
    const std::string& GetLocalizedString(Core::UILocalizationId) const override { return Text; }

    std::string Text = "Moved to the storage";
};

struct CollectedItems final : ObjectComponent {
    void OnCollected(const Model::ItemsCollectedEvent& event) { Items = event.Items; }

    State::ItemList Items;

    ORVANE_HANDLERS(OnCollected)
};

struct ShopPurchase : Testing::GoodsPackTest {
    ShopPurchase() {
        Configure<Rules::ShopOfferCurrencyConfigRegistry>(R"({"1": {"Currency": {"Id": "gems", "Count": 50}}})");
        Configure<Rules::ShopOfferGoodsPackConfigRegistry>(R"({"1": {"GoodsPackId": 7}})");
        DefineNew<OneText>();
        DefineNew<Testing::TestTime>();
        DefineNew<StubMetaStoreTransactionOrchestrator>();
        // The API is already defined here, since member initialisers run before this body. The
        // service is cast and subscribed to after its activator has run.
        Install(&Rules::GoodsPackUnpackingServiceActivator::Install);
        Build<ClientGoodsPackService>(group);
        Install(&ShopPurchaseServiceActivator::Install);
        service = group->Cast<IShopPurchaseService>();
        service->OnPurchaseFailed.Subscribe([this](const PurchaseResult&) { ++failures; });
        player.Give("gems", 49);
    }

    bool Buy(int offer = 1) { return Await(service->PurchaseAsync(Core::ShopOfferConfigId(offer))); }
    NotificationType Shown() { return store->Get<Model::NotificationState>()->ActiveNotification; }

    Ref<ScriptedApi> api = DefineNew<ScriptedApi>();
    Ref<IShopPurchaseService> service;
    int failures = 0;
};

// Answer stays empty, so a request to the backend would throw out of Buy instead of returning
// false. Offer 2 has no price and brings up no notification.
TEST_F(ShopPurchase, OffersTheMissingCurrencyTwoFramesLaterWithoutAskingTheBackend) {
    EXPECT_FALSE(Buy(2));
    EXPECT_FALSE(Buy());
    StepFrame();
    EXPECT_EQ(Shown(), NotificationType::None);
    StepFrame();
    EXPECT_EQ(Shown(), NotificationType::ShopPurchaseCurrency);
    // This is the whole price of 50, not the single gem that is missing.
    EXPECT_EQ(store->Get<Model::ShopPurchaseCurrencyNotificationState>()->RequiredItem.Count, 50u);
    EXPECT_EQ(failures, 0);
}

TEST_F(ShopPurchase, ShowsAndAnnouncesWhatWasBought) {
    const auto collected = Add<CollectedItems>();
    player.Give("gems", 1);
    api->Answer = {.GoodsPackUnpackingResult = {.Status = Rules::GoodsPackUnpackStatus::Success,
                                                .NewItems = {Testing::ItemOf("wood", 2)},
                                                .NewCurrency = {{Testing::ItemIdOf("gold"), 100}},
                                                .IsInventoryRewardSentToStorage = true}};
    EXPECT_TRUE(Buy());
    EXPECT_EQ(Shown(), NotificationType::ItemReceived);
    EXPECT_EQ(store->Get<Model::ItemReceivedNotificationState>()->Message, "Moved to the storage");
    EXPECT_EQ(store->Get<Model::PopupState>()->MessagesQueue.size(), 1u);
    // The two wood come first and the 100 gold last, as items and currency are announced in one
    // list. The size is asserted because back() on an empty list is undefined.
    ASSERT_EQ(collected->Items.size(), 2u);
    EXPECT_EQ(collected->Items.back().Count, 100u);
}

TEST_F(ShopPurchase, ReportsARefusalAndPassesOnAnError) {
    player.Give("gems", 1);
    EXPECT_THROW(Buy(), IOException);
    // The loading notification must end on the exception path too, or it would stay over the
    // screen.
    EXPECT_FALSE(UI::LoadingNotificationScope::IsActive(store));

    api->Answer = {.Status = PurchaseStatus::Pending};
    EXPECT_FALSE(Buy());
    StepFrames(2);
    EXPECT_EQ(Shown(), NotificationType::None) << "a purchase still pending is no failure";
    EXPECT_EQ(failures, 0);

    // The gems are still there after two attempts; had they been spent, the notification would ask
    // for currency instead.
    api->Answer = {.Status = PurchaseStatus::GoodsPackError};
    EXPECT_FALSE(Buy());
    StepFrames(2);
    EXPECT_EQ(Shown(), NotificationType::ShopFailedPurchase);
    EXPECT_EQ(failures, 1);
}

} // namespace
} // namespace Orvane::Client
