/*
 * Tests buying shop offers for currency, once with the embedded service that changes the player's
 * state itself and once with the gRPC client. The local tests compare the player's holdings, the
 * shop's counters and the storage kits with amounts worked out from the configured offers. The
 * online test compares request and response with hand-written protobuf bytes. Results of local
 * purchases are also converted to the wire form and back, so that both ways of buying report
 * alike.
 */
#include <random>

#include <gtest/gtest.h>

#include "services/contracts/meta.shop.pb.h"
#include "services/goods_packs/wire/converter.h"
#include "services/shop/purchase_services.h"
#include "state/inventory/player_storage_state.h"
#include "state/shop/shop_state.h"
#include "support/backend/backend_test_fixture.h"
#include "support/backend/wire_bytes.h"
#include "support/goods_packs/goods_pack_test_fixture.h"

namespace Orvane::Services {

namespace {

using namespace Rules;
using enum GoodsPackUnpackStatus;
using Testing::ItemOf;

// The wire has no absent lists.
GoodsPackUnpackingResult AsReadFromTheWire(GoodsPackUnpackingResult result) {
    // An absent list comes back from the conversion as an empty one, so both lists are filled in
    // before the comparison. A list that is present stays as it is.
    result.UnlockedRecipeIds = result.UnlockedRecipeIds.value_or(std::vector<Core::RecipeId>{});
    result.UpgradedNpcShops = result.UpgradedNpcShops.value_or(std::vector<NpcShopUpgrade>{});
    return result;
}

// Offer 1 sells 13 wood for 10 gold, and offer 2 sells 7 gold for 2 gems. The others are
// incomplete on purpose, so that refusals can be tested. The registries are configured before the
// API is built.
struct LocalPurchase : Testing::GoodsPackTest {
    LocalPurchase() {
        Configure<ShopOfferConfigRegistry>(R"({"1": {}, "2": {}, "3": {}, "4": {}})");
        Configure<ShopOfferCurrencyConfigRegistry>(R"({"1": {"Currency": {"Id": "gold", "Count": 10}},
            "2": {"Currency": {"Id": "gems", "Count": 2}}, "4": {"Currency": {"Id": "gold", "Count": 1}},
            "5": {"Currency": {"Id": "gold", "Count": 1}}})");
        Configure<ShopOfferGoodsPackConfigRegistry>(R"({"1": {"GoodsPackId": "timber"}, "2": {"GoodsPackId": "purse"},
            "3": {"GoodsPackId": "purse"}, "5": {"GoodsPackId": "purse"}})");
        Configure<ShopOfferInternalPriceConfigRegistry>(R"({"2": {"priceInDollar": 0.5}})");
        Configure<ShopOfferVisualRegistry>();
        Configure<UnpackingInventoryItemsConfigRegistry>(R"({"timber": {"Items": [{"Id": "wood", "Count": 13}]}})");
        Configure<UnpackingCurrencyConfigRegistry>(R"({"purse": {"Currency": [{"Id": "gold", "Count": 7}]}})");
        Install(&GoodsPackUnpackingServiceActivator::Install);
        api = Build<EmbeddedPurchaseServiceApi>();
    }

    Ref<IPurchaseServiceApi> api;
};

// Offer 3 has no price, 4 has no pack, and 5 is not in the catalogue.
TEST_F(LocalPurchase, ChangesOnlyWhatTheOffersGrantAndCharge) {
    // A fixed seed and a plain remainder give the same offers on every standard library, which a
    // distribution class would not promise.
    std::mt19937 random(20);
    std::uint32_t gold = 0;
    std::uint32_t gems = 60;
    std::uint32_t wood = 0;
    player.Give("gems", 60);
    for (int round = 0; round < 300; ++round) {
        const auto offer = static_cast<int>(random() % 5 + 1);
        GoodsPackUnpackStatus expected = Success;
        // The model checks the balance before it subtracts, since these unsigned counts would wrap
        // below zero.
        if (offer == 1 && gold >= 10) {
            gold -= 10;
            wood += 13;
        } else if (offer == 2 && gems >= 2) {
            gems -= 2;
            gold += 7;
        } else {
            // The price is checked before the pack and the catalogue. With no gold, offers 4 and 5
            // fail with NoCurrency; with 1 gold or more they fail with InvalidArguments and the
            // gold is kept. Offer 3 has no price to check, so it gives InvalidArguments whatever
            // the player holds.
            expected = offer <= 2 || (offer >= 4 && gold == 0) ? NoCurrency : InvalidArguments;
        }

        const PurchaseResult result = api->PurchaseForCurrencyAsync(Core::ShopOfferConfigId(offer)).Result();

        ASSERT_EQ(result.GoodsPackUnpackingResult.Status, expected) << round;
        ASSERT_EQ(Converter::Convert(Converter::Convert(result.GoodsPackUnpackingResult)),
                  AsReadFromTheWire(result.GoodsPackUnpackingResult))
            << "the backend answers the same";
        ASSERT_EQ(result.Status, expected == Success ? PurchaseStatus::Success : PurchaseStatus::GoodsPackError);
        ASSERT_EQ(std::tuple(player.Count("gold"), player.Count("gems"), player.Count("wood")),
                  std::tuple(gold, gems, wood));
    }
    const auto shop = store->Get<State::ShopState>();
    // The 60 gems pay for 30 purchases of offer 2 at 2 gems each, and 30 * 0.5 dollars = 15. Offer
    // 1 has no dollar price and adds nothing.
    EXPECT_EQ(shop->TotalSpendInDollar, 15);
    EXPECT_EQ(shop->ShopOfferToTotalPurchaseCount.At(Core::ShopOfferConfigId(1)), static_cast<int>(wood / 13));
    // Just offers 1 and 2 can succeed, and a refused purchase leaves no counter behind.
    EXPECT_EQ(shop->ShopOfferToCurrentPurchaseCount.Count(), 2);
    EXPECT_FALSE(player.Kits().empty());
}

TEST_F(LocalPurchase, PutsWhatDoesNotFitIntoAKitWithTheLabelAndPictureOfTheOffer) {
    Configure<ShopOfferConfigRegistry>(R"({"6": {"TitleId": 21}, "7": {"TitleId": 22}})");
    Configure<ShopOfferCurrencyConfigRegistry>(
        R"({"6": {"Currency": {"Id": "gold", "Count": 1}}, "7": {"Currency": {"Id": "gold", "Count": 1}}})");
    Configure<ShopOfferGoodsPackConfigRegistry>(R"({"6": {"GoodsPackId": "timber"}, "7": {"GoodsPackId": "timber"}})");
    Configure<ShopOfferVisualRegistry>(R"({"6": {"MainIllustration": "ui/shop/timber"}})");
    // With the pockets full of ore the wood has to go to storage, and 2 gold pay for one purchase
    // of each offer.
    player.FillPockets(ItemOf("ore", 10));
    player.Give("gold", 2);

    for (const int offer : {6, 7}) {
        const PurchaseResult result = api->PurchaseForCurrencyAsync(Core::ShopOfferConfigId(offer)).Result();
        EXPECT_EQ(result.Status, PurchaseStatus::Success);
        EXPECT_TRUE(result.GoodsPackUnpackingResult.IsInventoryRewardSentToStorage);
    }

    std::vector<std::tuple<int, std::string, State::ItemList>> kits;
    for (const auto& [id, element] : store->Get<State::PlayerStorageState>()->Elements) {
        // The names refer to the tuple inside the vector, so the items pushed below land in kits.
        // The references hold until the next emplace_back.
        auto& [label, picture, items] = kits.emplace_back(element.LabelId, element.IconGuid, State::ItemList{});
        for (const State::Slot& slot : element.Items) {
            items.push_back(slot.value());
        }
    }
    // A stack holds 10 wood, so a pack of 13 is split into 10 and 3.
    const auto timber = State::ItemList{ItemOf("wood", 10), ItemOf("wood", 3)};
    // Offer 7 has TitleId 22 but no visual entry, so its kit gets label 0 and not 22.
    EXPECT_EQ(kits, (std::vector<std::tuple<int, std::string, State::ItemList>>{
                        {21, AssetReference::GuidOfPath("ui/shop/timber"), timber}, {0, "", timber}}))
        << "an offer without a picture gives a kit without a label";
}

struct OnlinePurchase : Testing::BackendTest {};

TEST_F(OnlinePurchase, SendsTheAnalyticsAndNeedsAnUnpackingResult) {
    const auto method = meta::shop::PurchaseService::PurchaseForCurrency;
    const auto analytics = MakeRef<Model::PurchaseAnalyticsParameters>();
    std::tie(analytics->AttributionId, analytics->Ip, analytics->DeviceId) = std::tuple("a", "b", "c");
    std::tie(analytics->AdvertisingId, analytics->AppPlatform, analytics->Country) = std::tuple("d", "e", "f");
    analytics->Language = "g";
    analytics->AttStatus = Model::AppTrackingTransparencyStatus::Denied;
    analytics->Level = 9;
    const auto api = MakeRef<PurchaseServiceApiGrpc>(connector, analytics);
    // Field by field: offer 5, order "o", status 2, error message "x", and a nested unpacking
    // result with status 2. A hex escape takes in every hex digit that follows it, so a text
    // starting with a digit or a letter from a to f would need its literal split.
    backend.Answer(method,
                   ParseMessage<meta::shop::PurchaseResponse>("\x08\x05\x12\x01o\x18\x02\x22\x01x\x2a\x02\x08\x02"));

    const PurchaseResult result = Await(api->PurchaseForCurrencyAsync(Core::ShopOfferConfigId(5)));

    EXPECT_EQ(backend.Calls(method).at(0).Path, "/meta.shop.PurchaseService/PurchaseForCurrency");
    // Offer 5, then the analytics as a nested message of 0x19 = 25 bytes. The strings "a" to "d"
    // are fields 1 to 4, Denied is sent as 2 in field 5, "e" to "g" follow, and the level 9 comes
    // last.
    EXPECT_EQ(Testing::Hex(backend.Calls(method).at(0).Request),
              "08 05 12 19 0a 01 61 12 01 62 1a 01 63 22 01 64 28 02 32 01 65 3a 01 66 42 01 67 48 09");
    EXPECT_EQ(result.OfferId.Value, 5);
    EXPECT_EQ(result.OrderId, "o");
    EXPECT_EQ(result.ErrorMessage, "x");
    EXPECT_EQ(result.Status, PurchaseStatus::GoodsPackError);
    EXPECT_EQ(result.GoodsPackUnpackingResult.Status, NoCurrency);

    // An empty response carries no unpacking result, and the client throws instead of returning a
    // result without one.
    backend.Answer(method, {});
    EXPECT_THROW(Await(api->PurchaseForCurrencyAsync({})), NullReferenceException);
}

} // namespace

} // namespace Orvane::Services
