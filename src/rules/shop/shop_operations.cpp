/*
 * Grants the goods pack behind a shop offer, either for free or against the offer's price. The
 * paid path checks the price and the contents first, spends the currency and then runs the free
 * path, so both grant and count a purchase in the same way. Charging and counting go through the
 * store, while the pack itself goes through the unpacking service.
 */
#include "rules/shop/shop_operations.h"

#include "rules/items/player_items_index.h"
#include "rules/items/player_items_transfers.h"
#include "state/shop/shop_state.h"

namespace Orvane::Rules {

namespace {

// Having a pack is not enough: the id must also have its ShopOfferConfig. Null covers both gaps.
const ShopOfferGoodsPack* FindContents(const ShopCatalogue& catalogue, Core::ShopOfferConfigId offerId) {
    return catalogue.Offers.ContainsKey(offerId) ? catalogue.GoodsPacks.TryGet(offerId) : nullptr;
}

} // namespace

GoodsPackDecorations ShopUtils::GetDecorations(const ShopOfferConfigRegistry& offers,
                                               const ShopOfferVisualRegistry& visuals,
                                               Core::ShopOfferConfigId offerId) {
    const ShopOfferConfig* offer = offers.TryGet(offerId);
    const ShopOfferVisualEntry* visual = visuals.TryGet(offerId);
    if (!offer || !visual) {
        return {};
    }
    return {.BundleGuid = visual->MainIllustration.AssetGuid(), .LabelId = offer->TitleId};
}

GoodsPackUnpackingResult ShopOperations::UnpackOffer(IStore& store, Core::ShopOfferConfigId offerId,
                                                     const DateTime& currentTime, const ShopCatalogue& catalogue,
                                                     IGoodsPackUnpackingService& unpacking) {
    const ShopOfferGoodsPack* contents = FindContents(catalogue, offerId);
    if (!contents) {
        return {.Status = GoodsPackUnpackStatus::InvalidArguments};
    }
    // A missing picture or title does not stop the purchase; the pack is then unpacked with
    // default decorations.
    const GoodsPackDecorations decorations = ShopUtils::GetDecorations(catalogue.Offers, catalogue.Visuals, offerId);
    GoodsPackUnpackingResult result = unpacking.Unpack(contents->GoodsPackId, decorations, currentTime);
    // An offer without an internal price still counts as a purchase, at 0 dollars.
    const double value = catalogue.InternalPrices.GetOrDefault(offerId).priceInDollar;
    store.Dispatch(
        State::ShopPurchasedOfferCountChanged{.Id = offerId, .InternalPriceInDollarForOne = value, .Delta = 1});
    return result;
}

GoodsPackUnpackingResult
ShopOperations::UnpackForCurrency(IStore& store, Core::ShopOfferConfigId offerId, const DateTime& currentTime,
                                  const ShopOfferCurrencyConfigRegistry& prices, const State::CurrencyState& currency,
                                  const ShopCatalogue& catalogue, IGoodsPackUnpackingService& unpacking) {
    const ShopOfferCurrencyConfig* price = prices.TryGet(offerId);
    if (price && !IsEnoughCurrency(currency, price->Currency)) {
        return {.Status = GoodsPackUnpackStatus::NoCurrency};
    }
    // This has to come before the spending: UnpackOffer makes the same check of the contents, but
    // by then the price would be gone.
    if (!price || !FindContents(catalogue, offerId)) {
        return {.Status = GoodsPackUnpackStatus::InvalidArguments};
    }
    SpendCurrency(store, price->Currency);
    return UnpackOffer(store, offerId, currentTime, catalogue, unpacking);
}

} // namespace Orvane::Rules
