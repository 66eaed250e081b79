/*
 * Checks two plain calculations of the shop screens, without any widget: which currency packs to
 * offer for a shortfall, and how long to wait for the next schedule change.
 */
#include <gtest/gtest.h>

#include "client/shop_screens/currency_purchase_popup.h"
#include "client/shop_screens/shop_root.h"

namespace Orvane::Client::ShopScreens {
namespace {

using Core::ShopOfferConfigId;

std::vector<int> Chosen(std::uint32_t missing, int maxCount, const std::vector<std::uint32_t>& maxValues) {
    std::vector<Rules::AmountToOffers> rows;
    // Offer numbers are positions counted from 1, so an expected {2, 3} means the second and third
    // MaxValue.
    for (std::size_t index = 0; index < maxValues.size(); ++index) {
        rows.push_back({.OfferId = ShopOfferConfigId(static_cast<int>(index) + 1), .MaxValue = maxValues[index]});
    }
    std::vector<int> offers;
    for (const ShopOfferConfigId offer :
         ShopPurchaseCurrencyNotificationRootUIComponent::ChooseOffers(rows, missing, maxCount)) {
        offers.push_back(offer.Value);
    }
    return offers;
}

TEST(CurrencyPacks, CoverTheShortfallOrElseOfferTheLargest) {
    struct Case {
        std::uint32_t Missing;
        int MaxCount;
        std::vector<std::uint32_t> MaxValues;
        std::vector<int> Offers;
    };
    // For 150 missing, 200 and 500 each suffice. For 600 none does, so the largest stands in,
    // unless MaxCount is 0.
    const Case cases[] = {
        {150, 4, {100, 200, 500}, {2, 3}},
        {600, 4, {100, 200, 500}, {3}},
        {600, 4, {500, 100, 500}, {3}}, // the last of equal largest
        {600, 0, {100, 200, 500}, {}},
        {0, 4, {1, 2, 3, 4, 5}, {1, 2, 3, 4}},
        {10, 2, {}, {}},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Chosen(test.Missing, test.MaxCount, test.MaxValues), test.Offers) << test.Missing;
    }
}

// Fractions are dropped, past times give 0, and a far date is capped at the largest 32-bit
// integer.
TEST(ShopUpdates, WaitWholeSecondsUntilTheNextChangeOfTheSchedules) {
    const DateTime now(2026, 12, 30, 10, 0, 0);
    EXPECT_EQ(SecondsUntil(now.AddSeconds(2.9), now), 2);
    EXPECT_EQ(SecondsUntil(now, now), 0);
    EXPECT_EQ(SecondsUntil(now.AddSeconds(-5), now), 0);
    EXPECT_EQ(SecondsUntil(DateTime::Latest(), now), static_cast<float>(std::numeric_limits<std::int32_t>::max()))
        << "no schedule ahead";
}

} // namespace
} // namespace Orvane::Client::ShopScreens
