/*
 * Sets up the match flow of a group in one pass, choosing between local and online play by the
 * connector. Services go into the dependency tree, while the orchestrators are added as components
 * to the scene object that owns the group.
 */
#include "client/match_flow/group_match_making_activator.h"

#include "battle/locations/scene/location_loading.h"
#include "client/energy_keys/final_container_energy_services.h"
#include "client/match_flow/match_switcher.h"
#include "client/match_making/group_match_making_active_searches_update_service.h"
#include "client/match_making/group_match_making_exit_battle_service.h"
#include "client/match_making/match_making_analytics_controller.h"
#include "client/match_making/match_making_orchestrator.h"
#include "platform/scene/scene_object.h"
#include "rules/containers/player_items_interface.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/locations/location_registry.h"
#include "services/grpc/cluster_connector.h"

namespace Orvane::Client::MatchFlow {

// The orchestrators and their helpers are components of the group's own object, which lasts as long as the group.
Task<> GroupMatchMakingActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    GroupComponent& group = tree.TargetGroup();
    // Registered ahead of the branch, since both kinds of play get the switcher.
    tree.Register<MatchSwitcher>(Handle<GroupComponent>(&group));
    SceneObject& owner = group.Owner();
    // Local play gets an orchestrator that works without a server and a stub for the container
    // energy. The early return keeps the online set out, so a group never has both orchestrators.
    if (connector->IsLocalPlay()) {
        owner.AddComponent<MatchMaking::NoServerMatchmakingOrchestrator>();
        tree.Register<Rules::FinalContainerGenerator>();
        tree.Register<EnergyKeys::StubFinalContainerEnergyService>();
        return {};
    }
    // The online counterpart of the stub above.
    tree.Register<EnergyKeys::ClientFinalContainerEnergyService>();
    tree.Register<MatchMaking::MatchMakingAvailabilityProvider>();
    owner.AddComponent<MatchMaking::GroupMatchMakingActiveSearchesUpdateService>();
    owner.AddComponent<MatchMaking::GroupMatchMakingExitBattleService>();
    owner.AddComponent<MatchMaking::MatchMakingOrchestrator>();
    owner.AddComponent<MatchMaking::MatchMakingAnalyticsController>();
    return {};
}

} // namespace Orvane::Client::MatchFlow
