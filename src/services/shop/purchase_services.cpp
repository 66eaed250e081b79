/*
 * Buys shop offers for currency in two ways behind one interface. The embedded way runs the shop
 * rules on the local store and wraps the unpacking outcome in a PurchaseResult. The online way
 * sends the offer id and the analytics parameters to the backend and converts its answer into the
 * same type, so a caller needs no knowledge of which one ran.
 */
#include "services/shop/purchase_services.h"

#include "services/contracts/meta.shop.pb.h"
#include "services/goods_packs/wire/converter.h"

namespace Orvane::Services {

namespace {

meta::shop::AnalyticsParameters ToMessage(const Model::PurchaseAnalyticsParameters& analytics) {
    meta::shop::AnalyticsParameters message;
    message.set_attributionid(analytics.AttributionId);
    message.set_ip(analytics.Ip);
    message.set_deviceid(analytics.DeviceId);
    message.set_advertisingid(analytics.AdvertisingId);
    // Sent as a plain number, so renumbering the enum would change what the backend reads.
    message.set_att(static_cast<int>(analytics.AttStatus));
    message.set_appplatform(analytics.AppPlatform);
    message.set_country(analytics.Country);
    message.set_language(analytics.Language);
    message.set_level(analytics.Level);
    return message;
}

} // namespace

Task<PurchaseResult> EmbeddedPurchaseServiceApi::PurchaseForCurrencyAsync(Core::ShopOfferConfigId offerId) {
    const Rules::ShopCatalogue catalogue{*offers, *goodsPacks, *visuals, *internalPrices};
    const Rules::GoodsPackUnpackingResult result = Rules::ShopOperations::UnpackForCurrency(
        *store, offerId, DateTime::UtcNow(), *prices, *currency, catalogue, *unpacking);
    // OrderId and ErrorMessage stay unset; the reason for a failure has to be read from the
    // unpacking result.
    co_return PurchaseResult{
        .OfferId = offerId,
        .Status = result.IsSuccess() ? PurchaseStatus::Success : PurchaseStatus::GoodsPackError,
        .GoodsPackUnpackingResult = result,
    };
}

Task<PurchaseResult> PurchaseServiceApiGrpc::PurchaseForCurrencyAsync(Core::ShopOfferConfigId offerId) {
    meta::shop::PurchaseForCurrencyRequest request;
    request.set_offerid(offerId.Value);
    *request.mutable_analyticsparameters() = ToMessage(*analytics);
    const auto response = co_await connector->Call(meta::shop::PurchaseService::PurchaseForCurrency, request);
    // The presence flag goes along because protobuf hands out an empty default message for an
    // absent field, which would otherwise be converted as if it were a real result.
    const auto& unpacked = Converter::Require(response.has_goodspackunpackresult(), response.goodspackunpackresult());
    // The offer id is the one the backend names, not the argument. OrderId and ErrorMessage are
    // set even when the backend left them out, then to an empty string.
    co_return PurchaseResult{
        .OfferId = Core::ShopOfferConfigId(response.offerid()),
        .OrderId = response.orderid(),
        .Status = static_cast<PurchaseStatus>(response.status()),
        .ErrorMessage = response.errormessage(),
        .GoodsPackUnpackingResult = Converter::Convert(unpacked),
    };
}

} // namespace Orvane::Services
