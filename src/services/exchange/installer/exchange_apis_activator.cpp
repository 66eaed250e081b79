/*
 * Fills the dependency tree with the exchange services and picks the online or the embedded APIs
 * by asking the connector whether this is local play.
 */
#include "services/exchange/installer/exchange_apis_activator.h"

#include "rules/exchange/rarity_extraction.h"
#include "rules/exchange/rarity_upgrade.h"
#include "rules/exchange/tier_upgrade.h"
#include "services/exchange/client_player_storage_service.h"
#include "services/exchange/embedded/embedded_exchange_apis.h"
#include "services/exchange/online/online_exchange_apis.h"

namespace Orvane::Services {

Task<> ExchangeApisActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    tree.Register<Rules::ItemRarityUpgradeService>();
    tree.Register<Rules::RarityExtractionService>();
    tree.Register<ClientPlayerStorageService>();
    tree.Register<Rules::ItemTierUpgradeService>();
    if (connector->IsLocalPlay()) {
        RegisterEmbeddedExchangeApis(tree);
    } else {
        // The APIs live on after activation, so their calls are tied to the destroy token and not
        // to the token source passed in for activating.
        RegisterOnlineExchangeApis(tree, destroyTokenSource->Token());
    }
    return {};
}

} // namespace Orvane::Services
