#pragma once

#include "core/store/store.h"
#include "rules/goods_packs/unpacking_service.h"
#include "rules/shop/config/offer_registries.h"
#include "state/inventory/currency_state.h"

namespace Orvane::Rules {

// The facets that say what a purchase grants.
struct ShopCatalogue {
    const ShopOfferConfigRegistry& Offers;
    const ShopOfferGoodsPackConfigRegistry& GoodsPacks;
    const ShopOfferVisualRegistry& Visuals;
    const ShopOfferInternalPriceConfigRegistry& InternalPrices;
};

namespace ShopUtils {

// The offer's title and main picture; nothing for an offer that lacks either facet.
GoodsPackDecorations GetDecorations(const ShopOfferConfigRegistry& offers, const ShopOfferVisualRegistry& visuals,
                                    Core::ShopOfferConfigId offerId);

} // namespace ShopUtils

namespace ShopOperations {

// Grants the pack of the offer and counts one purchase, without charging for it.
GoodsPackUnpackingResult UnpackOffer(IStore& store, Core::ShopOfferConfigId offerId, const DateTime& currentTime,
                                     const ShopCatalogue& catalogue, IGoodsPackUnpackingService& unpacking);

// A refusal changes nothing. Whether the offer is on sale is for the caller to check.
GoodsPackUnpackingResult UnpackForCurrency(IStore& store, Core::ShopOfferConfigId offerId, const DateTime& currentTime,
                                           const ShopOfferCurrencyConfigRegistry& prices,
                                           const State::CurrencyState& currency, const ShopCatalogue& catalogue,
                                           IGoodsPackUnpackingService& unpacking);

} // namespace ShopOperations

} // namespace Orvane::Rules
