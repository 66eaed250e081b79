#include "services/battle_pass/battle_pass_activators.h"

#include "configuration/packages/config_activators.h"
#include "services/battle_pass/client_battle_pass_service.h"

namespace Orvane::Services {

Task<> BattlePassServiceActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    if (connector->IsLocalPlay()) {
        tree.Register<Rules::BattlePassService>();
        tree.Register<EmbeddedBattlePassServiceApi>();
    } else {
        tree.Register<BattlePassApiGrpc>();
    }
    tree.Register<ClientBattlePassService>(tree.TargetGroup());
    co_return;
}

void BattlePassPackageActivator::Install(DependencyTree& tree) {
    tree.Register<Configuration::LoadConfigsActivator>("battlepass");
    tree.Register<Configuration::LoadConfigsActivator>("battlepass.client");
    tree.Register<BattlePassServiceActivator>();
}

Task<> BattlePassPackageActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    Install(tree);
    co_return;
}

} // namespace Orvane::Services
