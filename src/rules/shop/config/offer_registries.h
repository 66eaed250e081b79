#pragma once

#include "configuration/core/availability_rules.h"
#include "configuration/core/currency_item.h"
#include "configuration/registry/config_registry.h"
#include "platform/base/math/color.h"
#include "platform/content/asset_reference.h"
#include "rules/portraits/asset_reference_portraits.h"

namespace Orvane::Rules {

// An offer is the set of its facets: the entries that the registries of this section hold under its id. An ads facet
// makes it an ad offer, or else a lootbox facet makes it a door to that screen; any other offer is bought directly.
template <class TEntry>
struct AbstractShopOfferConfigRegistry : Configuration::ConfigRegistry<Core::ShopOfferConfigId, TEntry> {
    static constexpr const char* CategoryName = "shopoffer";
};

// Without it an id is no offer.
struct ShopOfferConfig {
    Core::UILocalizationId TitleId;
    Core::UILocalizationId DescriptionId;

    ORVANE_FIELDS(TitleId, DescriptionId)
};

// The price of one purchase.
struct ShopOfferCurrencyConfig {
    Configuration::CurrencyItem Currency;

    ORVANE_FIELDS(Currency)
};

struct ShopOfferGoodsPack {
    Core::GoodsPackConfigId GoodsPackId;

    ORVANE_FIELDS(GoodsPackId)
};

// For show: the configured price is already the reduced one.
struct ShopOfferSaleConfig {
    int SalePercent = 0;

    ORVANE_FIELDS(SalePercent)
};

struct ShopOfferLootBoxConfig {
    Core::LootBoxPackId LootBoxPackId;

    ORVANE_FIELDS(LootBoxPackId)
};

// One draw of the wheel of fortune for watching an ad.
struct ShopOfferAdsConfig {
    Core::AdConfigId AdConfigId;
    Core::LootBoxId LootBoxId;

    ORVANE_FIELDS(AdConfigId, LootBoxId)
};

// A parent that stands for a list of offers.
struct HierarchicalShopOfferConfig {
    std::vector<Core::ShopOfferConfigId> boxes;
    Core::ShopOfferConfigId PreviewOffer;

    ORVANE_FIELDS(boxes, PreviewOffer)
};

// What one purchase adds to the player's spend total.
struct ShopOfferInternalPriceConfig {
    double priceInDollar = 0;

    ORVANE_FIELDS(priceInDollar)
};

struct ShopOfferVisualEntry {
    Core::ShopOfferViewConfigId OfferViewId;
    Core::ShopOfferNotificationViewConfigId NotificationViewId;
    AssetReference MainIllustration; // also the picture of the storage element that takes the overflow
    AssetReference AdditionalIllustration;
    AssetReference MarketingIllustration;
    AssetReferencePortraits Portraits;
    Core::UILocalizationId MarketingLabelId;
    Color MarketingColor;
    Color HighlightColor;
    Core::ShopLabelConfigId LabelConfigId;
    bool IsCustomHeaderColot = false;
    Color CustomHeaderColor;
    bool IsCustomBorderColor = false;
    Color CustomBorderColor;
    bool IsClassRankDeltaPreview = false;

    ORVANE_FIELDS(OfferViewId, NotificationViewId, MainIllustration, AdditionalIllustration, MarketingIllustration,
                  Portraits, MarketingLabelId, MarketingColor, HighlightColor, LabelConfigId, IsCustomHeaderColot,
                  CustomHeaderColor, IsCustomBorderColor, CustomBorderColor, IsClassRankDeltaPreview)
};

// Purchase limits and the tie to a special offer are rules of the And list.
struct ShopOfferAvailabilityEntry {
    Configuration::AvailabilityRules Rules;

    ORVANE_FIELDS(Rules)
};

struct ShopOfferConfigRegistry final : AbstractShopOfferConfigRegistry<ShopOfferConfig> {};
struct ShopOfferCurrencyConfigRegistry final : AbstractShopOfferConfigRegistry<ShopOfferCurrencyConfig> {};
struct ShopOfferGoodsPackConfigRegistry final : AbstractShopOfferConfigRegistry<ShopOfferGoodsPack> {};
struct ShopOfferSaleConfigRegistry final : AbstractShopOfferConfigRegistry<ShopOfferSaleConfig> {};
struct ShopOfferLootBoxConfigRegistry final : AbstractShopOfferConfigRegistry<ShopOfferLootBoxConfig> {};
struct ShopOfferAdsConfigRegistry final : AbstractShopOfferConfigRegistry<ShopOfferAdsConfig> {};
struct HierarchicalShopOfferConfigRegistry final : AbstractShopOfferConfigRegistry<HierarchicalShopOfferConfig> {};
struct ShopOfferInternalPriceConfigRegistry final : AbstractShopOfferConfigRegistry<ShopOfferInternalPriceConfig> {};
struct ShopOfferVisualRegistry final : AbstractShopOfferConfigRegistry<ShopOfferVisualEntry> {};
struct ShopOfferAvailabilityRegistry final : AbstractShopOfferConfigRegistry<ShopOfferAvailabilityEntry> {};

} // namespace Orvane::Rules
