#include "client/match_flow/group_match_making_activator.h"

#include "battle/locations/scene/location_loading.h"
#include "client/match_flow/match_switcher.h"
#include "rules/containers/player_items_interface.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/locations/location_registry.h"
#include "services/grpc/cluster_connector.h"

namespace Orvane::Client::MatchFlow {

Task<> GroupMatchMakingActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    tree.Register<MatchSwitcher>(Handle<GroupComponent>(&tree.TargetGroup()));
    return {};
}

} // namespace Orvane::Client::MatchFlow
