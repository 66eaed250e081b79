#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/container/object_component.h"
#include "core/ids/ids.h"
#include "core/store/store.h"
#include "platform/base/types/fields.h"

namespace Orvane::Model {
class IAvailableShopOffersService;
}

namespace Orvane::Rules {
struct LootBoxPackRegistry;
struct AvailabilityByShopOfferLimitPurchaseCountEntry;
struct AvailabilityByShopOfferLimitPurchaseCountRegistry;
struct HierarchicalShopOfferConfigRegistry;
struct ShopOfferAvailabilityRegistry;
struct ShopOfferCurrencyConfigRegistry;
struct ShopOfferLootBoxConfigRegistry;
struct ShopOfferSaleConfigRegistry;
} // namespace Orvane::Rules

namespace Orvane::Client::ShopOffers {

enum class CostType { Invalid = -1, Currency = 1, Free = 2 };
ORVANE_ENUM(CostType, Invalid, Currency, Free)

// What a price widget shows. Amounts are counted in hundredths, so that the price before a sale rounds as written.
struct CostParameters {
    Core::ShopOfferConfigId OfferId; // for a parent offer, the child whose price it is
    CostType Type = CostType::Invalid;
    Core::ItemId CurrencyItemId;
    std::int64_t Value = 0; // in hundredths
    std::string ValueString;
    std::string PreviousValueString; // the crossed-out price of a sale, or empty
    int SalePercent = 0;
    std::string CurrencyLabel;

    bool operator==(const CostParameters&) const = default;
};

// How an amount in hundredths is written: rounded to a whole number with grouped thousands, or as it is.
enum class PriceFormat { WholeGrouped, Plain };

namespace ShopOfferUtils {

// Whether the offer, or the offer that previews a parent, is paid in a currency of the game.
bool IsCurrencyViewActive(Core::ShopOfferConfigId offer, const Rules::HierarchicalShopOfferConfigRegistry& hierarchy,
                          const Rules::ShopOfferCurrencyConfigRegistry& prices);

// A parent is priced by its first child on sale. A sale of the offer itself replaces that of the child.
CostParameters GetCostParameters(Core::ShopOfferConfigId offer, const Model::IAvailableShopOffersService& available,
                                 const Rules::ShopOfferCurrencyConfigRegistry& prices,
                                 const Rules::ShopOfferSaleConfigRegistry& sales,
                                 const Rules::HierarchicalShopOfferConfigRegistry& hierarchy);

// The price before the discount, rounded to end in nines. A sale of 100 % or more leaves none, and gives empty text.
std::string GetPreviousValue(std::int64_t priceHundredths, int salePercent, PriceFormat format);

// Below 500 the whole part and .99; from 500 the whole hundreds and 90. Both in hundredths.
std::int64_t RoundTo9(std::int64_t valueHundredths);

std::string Format(std::int64_t valueHundredths, PriceFormat format);

// Such an offer opens the lootbox screen instead of its popup.
bool IsOfferWithScreenView(Core::ShopOfferConfigId offer, const Rules::ShopOfferLootBoxConfigRegistry& lootBoxOffers);

// Opens the lootbox screen on the pack of an offer that opens one, at the pack's first lootbox. A pack that is missing
// or holds no lootbox is an error of the configuration, and opens nothing.
void OpenLootBoxScreen(IStore& store, ObjectComponent& caller, Core::ShopOfferConfigId offer,
                       const Rules::ShopOfferLootBoxConfigRegistry& lootBoxOffers,
                       const Rules::LootBoxPackRegistry& lootBoxPacks, std::string source);

// The first limit of the offer's And rules that counts this very offer; the Or rules are not searched.
const Rules::AvailabilityByShopOfferLimitPurchaseCountEntry*
TryGetLimitPurchaseRule(const Rules::ShopOfferAvailabilityRegistry& offerRules, Core::ShopOfferConfigId offer,
                        const Rules::AvailabilityByShopOfferLimitPurchaseCountRegistry& limits);

} // namespace ShopOfferUtils
} // namespace Orvane::Client::ShopOffers
