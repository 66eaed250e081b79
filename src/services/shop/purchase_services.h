/*
 * Declares the local and the online purchase for currency. The local one draws on injected state,
 * registries and the unpacking service, the online one on a connector and the analytics
 * parameters. Shop activation registers one of the two, so consumers can depend on the interface
 * alone.
 */
#pragma once

#include "core/container/injected.h"
#include "model/shop/purchase_analytics_parameters.h"
#include "rules/shop/shop_operations.h"
#include "services/grpc/cluster_connector.h"
#include "services/shop/purchase_service_api.h"

namespace Orvane::Services {

// Has no co_await in its purchase, so once the body runs it goes through to the end without
// suspending.
class EmbeddedPurchaseServiceApi final : public IPurchaseServiceApi {
public:
    Task<PurchaseResult> PurchaseForCurrencyAsync(Core::ShopOfferConfigId offerId) override;

private:
    Need<State::CurrencyState> currency;
    Need<Rules::IGoodsPackUnpackingService> unpacking;
    Need<IStore> store;
    Need<Rules::ShopOfferCurrencyConfigRegistry> prices;
    Need<Rules::ShopOfferConfigRegistry> offers;
    Need<Rules::ShopOfferVisualRegistry> visuals;
    Need<Rules::ShopOfferGoodsPackConfigRegistry> goodsPacks;
    Need<Rules::ShopOfferInternalPriceConfigRegistry> internalPrices;

    ORVANE_FIELDS(currency, unpacking, store, prices, offers, visuals, goodsPacks, internalPrices)
};

class PurchaseServiceApiGrpc final : public IPurchaseServiceApi {
public:
    PurchaseServiceApiGrpc(Ref<ClusterConnector> connector, Ref<Model::PurchaseAnalyticsParameters> analytics)
        : connector(std::move(connector)), analytics(std::move(analytics)) {}

    // Fails when the answer has no unpacking result.
    Task<PurchaseResult> PurchaseForCurrencyAsync(Core::ShopOfferConfigId offerId) override;

private:
    Ref<ClusterConnector> connector;
    // Read and turned into a message at each purchase, not when the service is built.
    Ref<Model::PurchaseAnalyticsParameters> analytics;
};

} // namespace Orvane::Services
