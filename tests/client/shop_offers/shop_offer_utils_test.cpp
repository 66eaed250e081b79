/*
 * Checks how an offer's price and sale become the strings shown in the shop, and which purchase
 * limit applies to an offer. The price tests pass bare numbers in hundredths of a currency unit,
 * while the cost tests run offers through small JSON registries and a stub that decides what is on
 * sale. Offer numbers tie the registries together, so one changed in a registry must be changed in
 * the others too.
 */
#include <gtest/gtest.h>

#include "client/shop_offers/shop_offer_utils.h"
#include "model/shop/available_offers_interface.h"
#include "rules/availability/availability_registries.h"
#include "rules/shop/config/offer_registries.h"
#include "support/configuration/registries.h"

namespace Orvane::Client::ShopOffers {
namespace {

using Core::ShopOfferConfigId;
using Testing::MakeRegistry;

struct OnSale final : Model::IAvailableShopOffersService {
    OrderedSet<ShopOfferConfigId> GetAvailableOffers() const override { return {}; }
    // Even numbers are on sale, so 2 and 4 can be sold while 1 and 3 cannot.
    bool IsOfferAvailable(ShopOfferConfigId id) const override { return id.Value % 2 == 0; }
};

// Below 50000 the last two digits become 99; from 50000 on the last four become 9000, so 125000
// gives 129000. The result can be lower than the input, as 59999 gives 59000.
TEST(ShopOfferPrices, RoundTheFormerPriceToNines) {
    struct Case {
        std::int64_t Value;
        std::int64_t Rounded;
    };
    for (const Case& test : {Case{0, 99}, Case{12345, 12399}, Case{49950, 49999}, Case{49999, 49999},
                             Case{50000, 59000}, Case{59999, 59000}, Case{100000, 109000}, Case{125000, 129000}}) {
        EXPECT_EQ(ShopOfferUtils::RoundTo9(test.Value), test.Rounded) << test.Value;
    }
}

// The former price is the present one divided by the share the sale leaves, then rounded to nines:
// 10000 at 20 % gives 12500, then 12599. At 100 % there is nothing to divide by, hence the empty
// string.
TEST(ShopOfferPrices, ShowTheFormerPriceOfASaleByTheFormatOfTheOffer) {
    EXPECT_EQ(ShopOfferUtils::GetPreviousValue(10000, 20, PriceFormat::WholeGrouped), "126") << "125.99 rounds up";
    EXPECT_EQ(ShopOfferUtils::GetPreviousValue(30000, 50, PriceFormat::WholeGrouped), "690");
    EXPECT_EQ(ShopOfferUtils::GetPreviousValue(10000, 20, PriceFormat::Plain), "125.99");
    EXPECT_EQ(ShopOfferUtils::GetPreviousValue(100000, 20, PriceFormat::Plain), "1290");
    EXPECT_EQ(ShopOfferUtils::GetPreviousValue(100000, 20, PriceFormat::WholeGrouped), "1,290");
    EXPECT_EQ(ShopOfferUtils::GetPreviousValue(10000, 100, PriceFormat::WholeGrouped), "") << "nothing before 100 %";
    EXPECT_EQ(ShopOfferUtils::Format(123456700, PriceFormat::WholeGrouped), "1,234,567");
}

struct ShopOfferCosts : testing::Test {
    CostParameters Cost(int offer) const {
        return ShopOfferUtils::GetCostParameters(ShopOfferConfigId(offer), available, *prices, *sales, *hierarchy);
    }

    OnSale available;
    Ref<Rules::ShopOfferCurrencyConfigRegistry> prices = MakeRegistry<Rules::ShopOfferCurrencyConfigRegistry>(
        R"({"2": {"Currency": {"Id": "gems", "Count": 100}}, "4": {"Currency": {"Id": "gold", "Count": 1000}}})");
    Ref<Rules::ShopOfferSaleConfigRegistry> sales =
        MakeRegistry<Rules::ShopOfferSaleConfigRegistry>(R"({"4": {"SalePercent": 10}, "11": {"SalePercent": 20}})");
    Ref<Rules::HierarchicalShopOfferConfigRegistry> hierarchy =
        MakeRegistry<Rules::HierarchicalShopOfferConfigRegistry>(
            R"({"11": {"boxes": [3, 2, 4]}, "13": {"boxes": [4]}, "15": {"boxes": [1, 3]}})");
};

TEST_F(ShopOfferCosts, PriceAnOfferOrTheFirstChildOnSaleOfAParent) {
    const CostParameters plain = Cost(2);
    EXPECT_EQ(plain.Type, CostType::Currency);
    EXPECT_EQ(plain.ValueString, "100");
    EXPECT_EQ(plain.SalePercent, 0);
    EXPECT_EQ(plain.PreviousValueString, "");

    // Offer 2 has no sale of its own, so the 20 % of parent 11 applies to its 100 gems.
    const CostParameters parent = Cost(11);
    EXPECT_EQ(parent.OfferId, ShopOfferConfigId(2)) << "3 is not on sale";
    EXPECT_EQ(parent.SalePercent, 20);
    EXPECT_EQ(parent.PreviousValueString, "125.99") << "a parent's former price is plain";

    // Child 4 costs 1000 at 10 % off: 100000 / 0.9 is about 111111, which rounds to 119000.
    const CostParameters childSale = Cost(13);
    EXPECT_EQ(childSale.SalePercent, 10) << "the child's own sale stays";
    EXPECT_EQ(childSale.PreviousValueString, "1,190");

    EXPECT_EQ(Cost(15).Type, CostType::Invalid) << "no child on sale";
    EXPECT_EQ(Cost(7).Type, CostType::Invalid);
}

TEST(ShopOfferLimits, AreTheFirstAndRuleThatCountsTheOfferItself) {
    const auto offerRules = MakeRegistry<Rules::ShopOfferAvailabilityRegistry>(
        R"({"1": {"Rules": {"AndRules": [5, 6, 7]}}, "2": {"Rules": {"OrRules": [7]}}, "3": {"Rules": {}}})");
    const auto limits = MakeRegistry<Rules::AvailabilityByShopOfferLimitPurchaseCountRegistry>(
        R"({"6": {"ShopOfferConfigId": 9, "Max": 1}, "7": {"ShopOfferConfigId": 1, "Max": 3}})");
    // Rule 5 has no limit entry and rule 6 counts offer 9, so the search goes on to rule 7. Offer
    // 2 names rule 7 as well, but under OrRules, and gets null.
    const auto* limit = ShopOfferUtils::TryGetLimitPurchaseRule(*offerRules, ShopOfferConfigId(1), *limits);
    ASSERT_TRUE(limit);
    EXPECT_EQ(limit->Max, 3);
    for (const int offer : {2, 3, 4}) {
        EXPECT_FALSE(ShopOfferUtils::TryGetLimitPurchaseRule(*offerRules, ShopOfferConfigId(offer), *limits)) << offer;
    }
}

} // namespace
} // namespace Orvane::Client::ShopOffers
