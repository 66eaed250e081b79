/*
 * Registers the shop's configuration registries with a module and holds the descriptions of many
 * of their entry types. A PackageRegistries object joins the module to a package name, and each
 * Add on it gives a registry type its category and entry name. Several registries can share a
 * category, which keeps the data, visuals and availability of the same things together under
 * different entry names. The object that Add is called on decides the package, which matters for
 * the ads at the end.
 */
#include "rules/shop/config/module.h"

#include "configuration/registry/registration.h"
#include "platform/base/types/type_of.h"
#include "rules/shop/config/ads_registries.h"
#include "rules/shop/config/catalogue_registries.h"
#include "rules/shop/config/loot_box_registries.h"
#include "rules/shop/config/offer_registries.h"
#include "rules/shop/config/special_offer_registries.h"

namespace Orvane::Rules {

void RegisterShopConfigTypes(Module& module) {
    const Configuration::PackageRegistries registries(module, "shop");
    // These two categories come from constants of the registries themselves, so a change there
    // carries over to every line that uses them here; the other categories are literals.
    const char* const offers = ShopOfferConfigRegistry::CategoryName;
    const char* const specialOffers = ShopSpecialOfferRegistry::CategoryName;

    // All the registries of this group share one category, so the entry name is what tells their
    // entries apart.
    registries.Add<ShopOfferConfigRegistry>(offers, "ShopOfferConfig");
    registries.Add<ShopOfferCurrencyConfigRegistry>(offers, "ShopOfferCurrencyConfig");
    registries.Add<ShopOfferGoodsPackConfigRegistry>(offers, "ShopOfferGoodsPack");
    registries.Add<ShopOfferSaleConfigRegistry>(offers, "ShopOfferSaleConfig");
    registries.Add<ShopOfferLootBoxConfigRegistry>(offers, "ShopOfferLootBoxConfig");
    registries.Add<ShopOfferAdsConfigRegistry>(offers, "ShopOfferAdsConfig");
    registries.Add<HierarchicalShopOfferConfigRegistry>(offers, "HierarchicalShopOfferConfig");
    registries.Add<ShopOfferInternalPriceConfigRegistry>(offers, "ShopOfferInternalPriceConfig");
    registries.Add<ShopOfferVisualRegistry>(offers, "ShopOfferVisual");
    registries.Add<ShopOfferAvailabilityRegistry>(offers, "ShopOfferAvailabilityEntry");

    // The names follow no single spelling: "shopsections" is all lower case while "shopSchedule"
    // is not, and only some entry names end in Entry. Neither name can be derived from the
    // registry's type.
    registries.Add<ShopSectionsRegistry>("shopsections", "ShopSections");
    registries.Add<ShopOfferViewRegistry>("shopviews", "ShopOfferView");
    registries.Add<ShopOfferNotificationViewRegistry>("shopnotificationviews", "ShopOfferNotificationView");
    registries.Add<ShopLabelsVisualRegistry>("shoplabels", "ShopLabelsVisual");
    registries.Add<ShopPurchaseCurrencyRegistry>("shoppurchasecurrency", "ShopPurchaseCurrency");
    registries.Add<ShopScheduleRegistry>("shopSchedule", "ShopScheduleEntry");
    // The settings module uses the category "playerName" too, but in the package "client.core" and
    // with the entry name "PlayerNameEntry".
    registries.Add<PlayerNameChangePriceRegistry>("playerName", "PlayerNameChangePrice");

    // A box and its visuals share the category and are both keyed by LootBoxId, so one id leads to
    // both; groups and packs have id types and categories of their own.
    registries.Add<LootBoxRegistry>("lootboxes", "LootBoxEntry");
    registries.Add<LootBoxVisualRegistry>("lootboxes", "LootBoxVisualEntry");
    registries.Add<LootBoxGroupRegistry>("lootboxGroups", "LootBoxGroupEntry");
    registries.Add<LootBoxPackRegistry>("lootboxPacks", "LootBoxPackEntry");

    registries.Add<ShopSpecialOfferRegistry>(specialOffers, "SpecialOfferEntry");
    registries.Add<ShopSpecialOfferActivationAvailabilityRegistry>(specialOffers,
                                                                   "SpecialOfferActivationAvailabilityEntry");
    registries.Add<ShopSpecialOfferActivationPreviewRegistry>(specialOffers, "SpecialOfferActivationPreviewEntry");
    registries.Add<ShopSpecialOfferActivationLimitResetRegistry>(specialOffers,
                                                                 "ShopSpecialOfferActivationLimitResetEntry");

    // The working settings of the ads belong to a package of their own, while their texts stay in
    // "shop" under the same category names. Calling Add on the wrong one of the two objects would
    // still compile, but put the registry in the other package.
    const Configuration::PackageRegistries ads(module, "shop.ads");
    ads.Add<AdsConfigRegistry>("adsConfigs", "AdsConfig");
    ads.Add<AdsSettingsRegistry>("adsSettings", "AdsSettings");
    // Keyed like its counterpart in "shop.ads", by AdConfigId, so one id leads to both the limits
    // of a placement and the texts of its button.
    registries.Add<AdsConfigVisualRegistry>("adsConfigs", "AdsConfigVisualEntry");
    registries.Add<AdsSettingsVisualRegistry>("adsSettings", "AdsSettingsVisualEntry");
}

} // namespace Orvane::Rules

// The ads, catalogue and loot box headers announce these entries with ORVANE_DESCRIBED_ONCE, and
// their descriptions are placed here, in a file that includes all three.
ORVANE_DESCRIBE_HERE(Orvane::Rules::AdsConfigRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::AdsConfigVisualRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::AdsSettingsRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::AdsSettingsVisualRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::PlayerNameChangePriceRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::ShopLabelsVisualRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::ShopOfferNotificationViewRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::ShopOfferViewRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::ShopPurchaseCurrencyRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::ShopScheduleRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::ShopSectionsRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::LootBoxGroupRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::LootBoxPackRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::LootBoxRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::LootBoxVisualRegistry::Entry)
