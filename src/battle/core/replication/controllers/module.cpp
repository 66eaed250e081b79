/*
 * Registers the controllers that attach, mirror, measure, reconnect and clean up after the relay
 * client; a new controller needs its header included here and its type added to the list.
 */
#include "battle/core/replication/controllers/module.h"

#include "battle/core/replication/controllers/battle_reconnect_controller.h"
#include "battle/core/replication/controllers/client_controllers.h"
#include "battle/core/replication/controllers/connection_monitor.h"
#include "platform/base/types/registry.h"

namespace Orvane::Battle {

void RegisterRelayControllerTypes(Module& module) {
    module.Add<NetClientAuthoring, BattleNetworkClientController, DeleteNetworkObjectsController,
               BattleReconnectController, OstrelConnectionMonitorController>();
}

} // namespace Orvane::Battle
