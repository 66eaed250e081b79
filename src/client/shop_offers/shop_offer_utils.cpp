/*
 * Works out what an offer costs and how its price is written, and answers a few questions about
 * its rules for the shop widgets. GetCostParameters finds the offer's own price, or for a parent
 * that of a child, then adds the sale. The price before the sale is not stored but calculated back
 * from the current price, rounded and formatted. Amounts stay integers in hundredths throughout,
 * so no floating point is involved.
 */
#include "client/shop_offers/shop_offer_utils.h"

#include <fmt/format.h>

#include "client/lootbox/lootbox_screen_utils.h"
#include "model/shop/available_offers_interface.h"
#include "platform/base/collections/list.h"
#include "rules/availability/availability_registries.h"
#include "rules/shop/config/loot_box_registries.h"
#include "rules/shop/config/offer_registries.h"

namespace Orvane::Client::ShopOffers {

namespace {

// Serves both as the number of hundredths in a unit and as the whole of a percentage.
constexpr std::int64_t Hundred = 100;

std::string Grouped(std::int64_t whole) {
    std::string digits = std::to_string(whole < 0 ? -whole : whole);
    // Commas go in from the right, so an insertion does not shift the places still to come:
    // 1234567 becomes 1234,567 and then 1,234,567. The signed index lets the loop end below zero
    // for short numbers. The minus sign is added last so that it is not counted as a digit.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), ",");
    }
    return whole < 0 ? "-" + digits : digits;
}

CostParameters CostOf(Core::ShopOfferConfigId offer, const Rules::ShopOfferCurrencyConfigRegistry& prices,
                      PriceFormat& previousFormat) {
    if (const Rules::ShopOfferCurrencyConfig* price = prices.TryGet(offer)) {
        previousFormat = PriceFormat::WholeGrouped;
        // The cast comes before the multiplication so that the product is formed in 64 bits. A
        // count of 250 gives 25000 and the text "250".
        const std::int64_t value = static_cast<std::int64_t>(price->Currency.Count) * Hundred;
        return {.OfferId = offer,
                .Type = CostType::Currency,
                .CurrencyItemId = price->Currency.Id,
                .Value = value,
                .ValueString = ShopOfferUtils::Format(value, PriceFormat::WholeGrouped)};
    }
    previousFormat = PriceFormat::Plain;
    return {};
}

} // namespace

bool ShopOfferUtils::IsCurrencyViewActive(Core::ShopOfferConfigId offer,
                                          const Rules::HierarchicalShopOfferConfigRegistry& hierarchy,
                                          const Rules::ShopOfferCurrencyConfigRegistry& prices) {
    if (const Rules::HierarchicalShopOfferConfig* parent = hierarchy.TryGet(offer)) {
        // The preview offer is used whether or not it is on sale, whereas GetCostParameters looks
        // for the first available child.
        offer = parent->PreviewOffer;
    }
    return prices.ContainsKey(offer);
}

CostParameters ShopOfferUtils::GetCostParameters(Core::ShopOfferConfigId offer,
                                                 const Model::IAvailableShopOffersService& available,
                                                 const Rules::ShopOfferCurrencyConfigRegistry& prices,
                                                 const Rules::ShopOfferSaleConfigRegistry& sales,
                                                 const Rules::HierarchicalShopOfferConfigRegistry& hierarchy) {
    PriceFormat previousFormat = PriceFormat::Plain;
    CostParameters cost = CostOf(offer, prices, previousFormat);
    if (cost.Type == CostType::Invalid) {
        if (const Rules::HierarchicalShopOfferConfig* parent = hierarchy.TryGet(offer)) {
            Core::ShopOfferConfigId child;
            for (const Core::ShopOfferConfigId box : parent->boxes) {
                if (available.IsOfferAvailable(box)) {
                    child = box;
                    break;
                }
            }
            // The call runs the whole calculation for the child, so its own sale is already in the
            // result, and a child that is itself a parent is resolved the same way. If no child is
            // available, the id passed on is a default one.
            cost = GetCostParameters(child, available, prices, sales, hierarchy);
            previousFormat = PriceFormat::Plain;
        }
    }
    // Value is the price after the discount and stays unchanged. This step also runs for an
    // Invalid cost, so callers must check the type before they trust the sale fields.
    if (const Rules::ShopOfferSaleConfig* sale = sales.TryGet(offer)) {
        cost.SalePercent = sale->SalePercent;
        cost.PreviousValueString = GetPreviousValue(cost.Value, sale->SalePercent, previousFormat);
    }
    return cost;
}

std::string ShopOfferUtils::GetPreviousValue(std::int64_t priceHundredths, int salePercent, PriceFormat format) {
    // Stops a division by zero at 100 and a negative divisor above it.
    if (salePercent >= 100) {
        return {};
    }
    // A price of 700 at 30 % is 70000 * 100 / 70 = 100000, which RoundTo9 turns into 109000,
    // written as "1,090" when grouped.
    const std::int64_t before = priceHundredths * Hundred / (Hundred - salePercent);
    return Format(RoundTo9(before), format);
}

std::int64_t ShopOfferUtils::RoundTo9(std::int64_t valueHundredths) {
    constexpr std::int64_t FiveHundred = 500 * Hundred;
    if (valueHundredths < FiveHundred) {
        // Integer division drops the fraction first: 14285 becomes 14200 + 99 = 14299, which is
        // "142.99" in plain form and "143" when rounded to a whole number.
        return valueHundredths / Hundred * Hundred + 99;
    }
    // Dividing by 10000 leaves the count of whole hundreds: 50000 gives 5, then 590, and 59000 in
    // hundredths.
    return (valueHundredths / (Hundred * Hundred) * Hundred + 90) * Hundred;
}

std::string ShopOfferUtils::Format(std::int64_t valueHundredths, PriceFormat format) {
    if (format == PriceFormat::WholeGrouped) {
        // The half takes the sign of the amount, so halves round away from zero: 150 gives 2 and
        // -150 gives -2.
        const std::int64_t half = valueHundredths < 0 ? -Hundred / 2 : Hundred / 2;
        return Grouped((valueHundredths + half) / Hundred);
    }
    const std::int64_t fraction = valueHundredths % Hundred;
    if (fraction == 0) {
        return std::to_string(valueHundredths / Hundred);
    }
    // The remainder has the sign of the amount, so it is dropped here to keep a second minus out
    // of the text. Two digits are padded: 1205 gives "12.05".
    return fmt::format("{}.{:02}", valueHundredths / Hundred, fraction < 0 ? -fraction : fraction);
}

bool ShopOfferUtils::IsOfferWithScreenView(Core::ShopOfferConfigId offer,
                                           const Rules::ShopOfferLootBoxConfigRegistry& lootBoxOffers) {
    return lootBoxOffers.ContainsKey(offer);
}

void ShopOfferUtils::OpenLootBoxScreen(IStore& store, ObjectComponent& caller, Core::ShopOfferConfigId offer,
                                       const Rules::ShopOfferLootBoxConfigRegistry& lootBoxOffers,
                                       const Rules::LootBoxPackRegistry& lootBoxPacks, std::string source) {
    // The pack and its first lootbox are both looked up before the screen is asked to open.
    const Core::LootBoxPackId pack = lootBoxOffers.Get(offer).LootBoxPackId;
    const Core::LootBoxId first = At(lootBoxPacks.Get(pack).LootBoxes, 0);
    LootboxScreenUtils::OpenLootBoxScreen(store, caller, pack, first, std::move(source));
}

const Rules::AvailabilityByShopOfferLimitPurchaseCountEntry*
ShopOfferUtils::TryGetLimitPurchaseRule(const Rules::ShopOfferAvailabilityRegistry& offerRules,
                                        Core::ShopOfferConfigId offer,
                                        const Rules::AvailabilityByShopOfferLimitPurchaseCountRegistry& limits) {
    const Rules::ShopOfferAvailabilityEntry* entry = offerRules.TryGet(offer);
    if (!entry) {
        return nullptr;
    }
    for (const Core::AvailabilityId id : entry->Rules.AndRules) {
        const Rules::AvailabilityByShopOfferLimitPurchaseCountEntry* limit = limits.TryGet(id);
        // An offer may depend on a limit that counts purchases of another offer. Without the id
        // check, that limit would be shown as the offer's own.
        if (limit && limit->ShopOfferConfigId == offer) {
            return limit;
        }
    }
    return nullptr;
}

} // namespace Orvane::Client::ShopOffers
