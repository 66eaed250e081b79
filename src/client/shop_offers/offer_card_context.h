/*
 * Gathers into one object the registries and services that offer widgets look things up in. A
 * card's state carries a Ref to it, and each widget follows that Ref with the offer's id as the
 * first key. Lookups then chain from one registry to the next: an offer id gives a goods pack id,
 * which in turn finds class unlocks or pack items. Player data is not held here; it travels beside
 * the context in ShopOfferSnapshots.
 */
#pragma once

#include "battle/declarations.h"
#include "configuration/declarations.h"
#include "core/container/data.h"
#include "core/container/injected.h"
#include "platform/base/types/described_once.h"
#include "rules/declarations.h"

namespace Orvane::Core {
// Forward declarations are enough for the Need members, so including this header doesn't pull in
// the registries. A source file that calls through a member includes the defining header itself,
// as offer_details_class.cpp does for the time provider.
class ITimeProvider;
}

namespace Orvane::Model {
class IAdsProviderService;
class IAvailableShopOffersService;
class IShopScheduleService;
} // namespace Orvane::Model

namespace Orvane::Rules {
// Keep struct or class here the same as in the definition. A mismatch is legal C++, but the
// Microsoft ABI encodes the keyword in mangled names, so linking can fail.
struct AdsConfigVisualRegistry;
struct AvailabilityByShopOfferLimitPurchaseCountRegistry;
struct AvailabilityByShopSpecialOfferActivityRegistry;
class GoodsPackProvider;
struct HierarchicalShopOfferConfigRegistry;
class IClassRankExperienceService;
struct LootBoxPackRegistry;
struct LootBoxRegistry;
struct ShopLabelsVisualRegistry;
struct ShopOfferAdsConfigRegistry;
struct ShopOfferAvailabilityRegistry;
struct ShopOfferConfigRegistry;
struct ShopOfferCurrencyConfigRegistry;
struct ShopOfferGoodsPackConfigRegistry;
struct ShopOfferLootBoxConfigRegistry;
struct ShopOfferSaleConfigRegistry;
struct ShopOfferViewRegistry;
struct ShopOfferVisualRegistry;
struct UnpackingClassConfigRegistry;
struct UnpackingClassExperiencePremiumConfigRegistry;
struct UnpackingInventoryItemsConfigRegistry;
} // namespace Orvane::Rules

namespace Orvane::Client {
class ShopOffersPool;
}

namespace Orvane::Client::GoodsPacks {
class GoodsPackContext;
}

namespace Orvane::Client::ShopOffers {

// Everything that an offer card and its widgets read besides the player's states, gathered once and handed down as
// one: the facets of the catalogue, the services that judge an offer, and the looks and texts of what it grants.
class ShopOfferCardContext final : public Data {
public:
    // The title and description widgets read this with Get and have no branch for a missing offer,
    // so an offer shown on a card needs an entry here and in Visuals.
    Need<Rules::ShopOfferConfigRegistry> Offers;
    Need<Rules::ShopOfferCurrencyConfigRegistry> Prices;
    Need<Rules::ShopOfferSaleConfigRegistry> Sales;
    Need<Rules::ShopOfferLootBoxConfigRegistry> LootBoxOffers;
    Need<Rules::ShopOfferAdsConfigRegistry> AdOffers;
    Need<Rules::ShopOfferVisualRegistry> Visuals;
    Need<Rules::ShopLabelsVisualRegistry> Labels;
    // Consulted for the contents preview only when the offer has no entry in GoodsPacks; the
    // parent entry then names the offer whose pack is shown.
    Need<Rules::HierarchicalShopOfferConfigRegistry> Hierarchy;
    Need<Rules::ShopOfferViewRegistry> Views;
    // Absence is normal here: readers use TryGet and treat null as an offer without a pack of its
    // own.
    Need<Rules::ShopOfferGoodsPackConfigRegistry> GoodsPacks;
    Need<Rules::ShopOfferAvailabilityRegistry> OfferRules;
    Need<Rules::AvailabilityByShopOfferLimitPurchaseCountRegistry> LimitRules;
    Need<Rules::AvailabilityByShopSpecialOfferActivityRegistry> SpecialOfferRules;
    Need<Rules::LootBoxPackRegistry> LootBoxPacks;
    Need<Rules::LootBoxRegistry> LootBoxes;
    Need<Rules::UnpackingClassConfigRegistry> ClassUnlocks;
    Need<Rules::UnpackingClassExperiencePremiumConfigRegistry> ExperiencePremiums;
    Need<Rules::UnpackingInventoryItemsConfigRegistry> PackItems;
    Need<Rules::ItemVisualRegistry> ItemVisuals;
    Need<Rules::ClassConfigRegistry> Classes;
    Need<Battle::ClassVisualRegistry> ClassVisuals;
    Need<Rules::RankVisualRegistry> RankVisuals;
    Need<Battle::LeaderboardVisualRegistry> LeaderboardVisuals;
    Need<Rules::AdsConfigVisualRegistry> AdsVisuals;
    Need<Rules::GoodsPackProvider> GoodsPackProvider;
    Need<Model::IAvailableShopOffersService> AvailableOffers;
    Need<Model::IShopScheduleService> Schedule;
    Need<Rules::IClassRankExperienceService> ClassRankExperience;
    Need<Model::IAdsProviderService> Ads;
    Need<Core::ITimeProvider> Time;
    Need<Configuration::ILocalizationProvider> Texts;
    Need<ShopOffersPool> Pool;
    // What the offer grants is drawn as every other reward preview is.
    Need<GoodsPacks::GoodsPackContext> GoodsPackPreviews;

    // Repeats every Need above, so a member that is added, renamed or removed must be changed in
    // both places.
    ORVANE_FIELDS(Offers, Prices, Sales, LootBoxOffers, AdOffers, Visuals, Labels, Hierarchy, Views, GoodsPacks,
                  OfferRules, LimitRules, SpecialOfferRules, LootBoxPacks, LootBoxes, ClassUnlocks, ExperiencePremiums,
                  PackItems, ItemVisuals, Classes, ClassVisuals, RankVisuals, LeaderboardVisuals, AdsVisuals,
                  GoodsPackProvider, AvailableOffers, Schedule, ClassRankExperience, Ads, Time, Texts, Pool,
                  GoodsPackPreviews)
};

} // namespace Orvane::Client::ShopOffers

ORVANE_DESCRIBED_ONCE(Orvane::Client::ShopOffers::ShopOfferCardContext)
