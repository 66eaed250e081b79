#include "rules/shop/config/module.h"

#include "configuration/registry/registration.h"
#include "rules/shop/config/ads_registries.h"
#include "rules/shop/config/catalogue_registries.h"
#include "rules/shop/config/loot_box_registries.h"
#include "rules/shop/config/offer_registries.h"
#include "rules/shop/config/special_offer_registries.h"

namespace Orvane::Rules {

void RegisterShopConfigTypes(Module& module) {
    using Configuration::AddRegistry;
    const char* const package = "shop";
    const char* const offers = ShopOfferConfigRegistry::CategoryName;
    const char* const specialOffers = ShopSpecialOfferRegistry::CategoryName;

    AddRegistry<ShopOfferConfigRegistry>(module, package, offers, "ShopOfferConfig");
    AddRegistry<ShopOfferCurrencyConfigRegistry>(module, package, offers, "ShopOfferCurrencyConfig");
    AddRegistry<ShopOfferGoodsPackConfigRegistry>(module, package, offers, "ShopOfferGoodsPack");
    AddRegistry<ShopOfferSaleConfigRegistry>(module, package, offers, "ShopOfferSaleConfig");
    AddRegistry<ShopOfferLootBoxConfigRegistry>(module, package, offers, "ShopOfferLootBoxConfig");
    AddRegistry<ShopOfferAdsConfigRegistry>(module, package, offers, "ShopOfferAdsConfig");
    AddRegistry<HierarchicalShopOfferConfigRegistry>(module, package, offers, "HierarchicalShopOfferConfig");
    AddRegistry<ShopOfferInternalPriceConfigRegistry>(module, package, offers, "ShopOfferInternalPriceConfig");
    AddRegistry<ShopOfferVisualRegistry>(module, package, offers, "ShopOfferVisual");
    AddRegistry<ShopOfferAvailabilityRegistry>(module, package, offers, "ShopOfferAvailabilityEntry");

    AddRegistry<ShopSectionsRegistry>(module, package, "shopsections", "ShopSections");
    AddRegistry<ShopOfferViewRegistry>(module, package, "shopviews", "ShopOfferView");
    AddRegistry<ShopOfferNotificationViewRegistry>(module, package, "shopnotificationviews",
                                                   "ShopOfferNotificationView");
    AddRegistry<ShopLabelsVisualRegistry>(module, package, "shoplabels", "ShopLabelsVisual");
    AddRegistry<ShopPurchaseCurrencyRegistry>(module, package, "shoppurchasecurrency", "ShopPurchaseCurrency");
    AddRegistry<ShopScheduleRegistry>(module, package, "shopSchedule", "ShopScheduleEntry");
    AddRegistry<PlayerNameChangePriceRegistry>(module, package, "playerName", "PlayerNameChangePrice");

    AddRegistry<LootBoxRegistry>(module, package, "lootboxes", "LootBoxEntry");
    AddRegistry<LootBoxVisualRegistry>(module, package, "lootboxes", "LootBoxVisualEntry");
    AddRegistry<LootBoxGroupRegistry>(module, package, "lootboxGroups", "LootBoxGroupEntry");
    AddRegistry<LootBoxPackRegistry>(module, package, "lootboxPacks", "LootBoxPackEntry");

    AddRegistry<ShopSpecialOfferRegistry>(module, package, specialOffers, "SpecialOfferEntry");
    AddRegistry<ShopSpecialOfferActivationAvailabilityRegistry>(module, package, specialOffers,
                                                                "SpecialOfferActivationAvailabilityEntry");
    AddRegistry<ShopSpecialOfferActivationPreviewRegistry>(module, package, specialOffers,
                                                           "SpecialOfferActivationPreviewEntry");
    AddRegistry<ShopSpecialOfferActivationLimitResetRegistry>(module, package, specialOffers,
                                                              "ShopSpecialOfferActivationLimitResetEntry");

    AddRegistry<AdsConfigRegistry>(module, "shop.ads", "adsConfigs", "AdsConfig");
    AddRegistry<AdsSettingsRegistry>(module, "shop.ads", "adsSettings", "AdsSettings");
    AddRegistry<AdsConfigVisualRegistry>(module, package, "adsConfigs", "AdsConfigVisualEntry");
    AddRegistry<AdsSettingsVisualRegistry>(module, package, "adsSettings", "AdsSettingsVisualEntry");
}

} // namespace Orvane::Rules
