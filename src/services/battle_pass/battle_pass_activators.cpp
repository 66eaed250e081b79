/*
 * Registers the battle pass with its configuration, day controller and preview state. Install only
 * registers BattlePassServiceActivator; the choice between backend and local rules falls when that
 * one runs and asks the connector.
 */
#include "services/battle_pass/battle_pass_activators.h"

#include "configuration/packages/config_activators.h"
#include "core/store/store_init_state_activator.h"
#include "model/battle_pass/battle_pass_events.h"
#include "services/battle_pass/battle_pass_day_controller.h"
#include "services/battle_pass/client_battle_pass_service.h"

namespace Orvane::Services {

Task<> BattlePassServiceActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    if (connector->IsLocalPlay()) {
        // The embedded API takes the rules' service in its constructor, so the two are registered
        // together.
        tree.Register<Rules::BattlePassService>();
        tree.Register<EmbeddedBattlePassServiceApi>();
    } else {
        tree.Register<BattlePassApiGrpc>();
    }
    // Registered in both cases, since it sees only IBattlePassApi. It sends its events to the
    // group passed here.
    tree.Register<ClientBattlePassService>(tree.TargetGroup());
    co_return;
}

void BattlePassPackageActivator::Install(DependencyTree& tree) {
    tree.Register<Configuration::LoadConfigsActivator>("battlepass");
    tree.Register<Configuration::LoadConfigsActivator>("battlepass.client");
    tree.Register<BattlePassServiceActivator>();
    tree.Register<BattlePassDayChangedSinceLastEnterGameController>();
    tree.Register<Core::StoreInitStateActivator<Model::BattlePassPreviewState>>();
}

Task<> BattlePassPackageActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    Install(tree);
    co_return;
}

} // namespace Orvane::Services
