/*
 * Decides at activation whether goods pack operations run on local rules or through the backend.
 * Install registers the unpacking service and this activator; ActivateAsync then asks the
 * connector and registers one family of implementations, never both.
 */
#include "services/goods_packs/goods_pack_services_activator.h"

#include "services/goods_packs/embedded_apis.h"
#include "services/goods_packs/grpc_apis.h"

namespace Orvane::Services {

void GoodsPackServicesActivator::Install(DependencyTree& tree) {
    Rules::GoodsPackUnpackingServiceActivator::Install(tree);
    tree.Register<GoodsPackServicesActivator>();
}

Task<> GoodsPackServicesActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    if (connector->IsLocalPlay()) {
        tree.Register<EmbeddedGoodsPackPlayerServiceApi>();
        tree.Register<EmbeddedGoodsPackEquipmentServiceApi>();
        tree.Register<EmbeddedGoodsPackGlobalMapServiceApi>();
        tree.Register<EmbeddedEnterRewardsServiceApi>();
        // Returning here keeps the online clients out of the tree in local play.
        return {};
    }
    // The online clients share the token of destroyTokenSource, not one from the source passed to
    // this method.
    const CancellationToken token = destroyTokenSource->Token();
    tree.Register<GoodsPackPlayerServiceApiGrpc>(token);
    tree.Register<GoodsPackEquipmentServiceApiGrpc>(token);
    tree.Register<GoodsPackGlobalMapServiceApiGrpc>(token);
    tree.Register<GoodsPackEnterRewardsServiceApiGrpc>(token);
    return {};
}

} // namespace Orvane::Services
