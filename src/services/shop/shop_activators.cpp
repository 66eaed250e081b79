/*
 * Registers the shop's services in the dependency tree in two steps. The package activator adds
 * config loading, goods packs, the offer services and a further activator. That one then picks the
 * purchase implementation by asking the connector whether this is local play.
 */
#include "services/shop/shop_activators.h"

#include "configuration/packages/config_activators.h"
#include "services/goods_packs/goods_pack_services_activator.h"
#include "services/shop/available_offers_service.h"
#include "services/shop/purchase_services.h"
#include "services/shop/special_offers_service.h"

namespace Orvane::Services {

void ShopPackageActivator::Install(DependencyTree& tree) {
    tree.Register<Configuration::LoadConfigsActivator>("shop");
    GoodsPackServicesActivator::Install(tree);
    ShopAvailabilityServiceActivator::Install(tree);
    // Left to an activator of its own because the choice needs the connector, which this static
    // method does not have.
    tree.Register<MetaShopServerSelectedActivator>();
}

Task<> ShopPackageActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    Install(tree);
    // Registration is already done here, so there is nothing to await.
    return {};
}

void ShopAvailabilityServiceActivator::Install(DependencyTree& tree) {
    tree.Register<AvailableShopOffersService>();
    tree.Register<ShopSpecialOffersService>();
}

Task<> MetaShopServerSelectedActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    if (connector->IsLocalPlay()) {
        tree.Register<EmbeddedPurchaseServiceApi>();
    } else {
        tree.Register<PurchaseServiceApiGrpc>();
    }
    return {};
}

} // namespace Orvane::Services
