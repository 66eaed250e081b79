#pragma once

#include "configuration/localization/localization_provider.h"
#include "core/container/dependency_tree.h"
#include "core/container/injected.h"
#include "core/store/store.h"
#include "model/goods_packs/client_goods_pack_service_interface.h"
#include "rules/shop/config/offer_registries.h"
#include "services/meta_store/transaction_orchestrator_interface.h"
#include "services/shop/shop_purchase_service_interface.h"

namespace Orvane::Client {

// Hands an offer to the first component that can buy it, and shows what came of that.
class ShopPurchaseService final : public Services::IShopPurchaseService {
public:
    explicit ShopPurchaseService(std::vector<Ref<Services::IShopPurchaseComponent>> components)
        : components(std::move(components)) {}

    Task<bool> PurchaseAsync(Core::ShopOfferConfigId id) override;

private:
    bool HandlePurchaseResult(const Services::PurchaseResult& result);
    void OnSuccessPurchase(const Services::PurchaseResult& result);
    Task<> ShowFailNotificationNextFrame(Services::PurchaseResult result);

    std::vector<Ref<Services::IShopPurchaseComponent>> components;
    Need<IStore> store;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Model::IClientGoodsPackService> goodsPackService;
    Need<Rules::ShopOfferGoodsPackConfigRegistry> offerPacks;
    Need<Rules::ShopOfferCurrencyConfigRegistry> prices;
    Need<GroupComponent> targetGroup;

    ORVANE_FIELDS(store, localizationProvider, goodsPackService, offerPacks, prices, targetGroup)
};

// Buys the offers that are priced in a currency of the game. The backend is asked only when the player has enough.
class ShopCurrencyPurchaseComponent final : public Services::IShopPurchaseComponent {
public:
    bool IsSuitable(Core::ShopOfferConfigId id) const override { return prices->ContainsKey(id); }
    Task<Services::PurchaseResult> PurchaseAsync(Core::ShopOfferConfigId id) override;

private:
    Need<IStore> store;
    Need<Rules::ShopOfferCurrencyConfigRegistry> prices;
    Need<Services::IPurchaseServiceApi> purchaseServiceApi;
    Need<Services::IMetaStoreTransactionOrchestrator> transactionOrchestrator;

    ORVANE_FIELDS(store, prices, purchaseServiceApi, transactionOrchestrator)
};

namespace ShopPurchaseServiceActivator {

void Install(DependencyTree& tree);

} // namespace ShopPurchaseServiceActivator
} // namespace Orvane::Client
