/*
 * Tells the type registry which modules make up the control of the local player. Each entry pairs
 * a name with a function that receives a Module. The bootstrap function adds its types to that
 * Module, while those for actions and attack leave it unused and add systems to the registry of
 * BattleSystems().
 */
#include "battle/client/bootstrap/modules.h"

#include "battle/client/actions/systems/module.h"
#include "battle/client/attack/systems/module.h"
#include "battle/client/bootstrap/battle_client_package_activator.h"
#include "battle/client/input/systems/module.h"
#include "battle/client/interaction/systems/module.h"
#include "battle/client/movement/systems/module.h"
#include "battle/client/network/battle_network_request_service.h"
#include "battle/client/player/systems/module.h"
#include "battle/client/proxies/systems/module.h"
#include "battle/client/quest_zones/systems/module.h"
#include "battle/client/skill/systems/module.h"
#include "battle/client/units/systems/module.h"
#include "platform/base/types/registry.h"

namespace Orvane::Battle {

namespace {

// What the start-up scene names.
void RegisterBootstrapTypes(Module& module) {
    // Both types are listed here so that they can be found through the registry.
    module.Add<BattleClientPackageActivator, BattleNetworkRequestService>();
}

} // namespace

// Passes on the addresses of the functions without calling them itself. A new folder of systems
// needs its own entry here, with a name of its own, or its registration function is not handed
// over.
void RegisterPlayerControlModules() {
    TypeRegistry::AddModule("orvane.battle.client.bootstrap", &RegisterBootstrapTypes);
    TypeRegistry::AddModule("orvane.battle.client.proxies", &RegisterProxyTypes);
    TypeRegistry::AddModule("orvane.battle.client.units", &RegisterClientUnitTypes);
    TypeRegistry::AddModule("orvane.battle.client.player", &RegisterPlayerTypes);
    TypeRegistry::AddModule("orvane.battle.client.input", &RegisterPlayerInputTypes);
    TypeRegistry::AddModule("orvane.battle.client.actions", &RegisterPlayerActionTypes);
    TypeRegistry::AddModule("orvane.battle.client.attack", &RegisterPlayerAttackTypes);
    TypeRegistry::AddModule("orvane.battle.client.skill", &RegisterPlayerSkillTypes);
    TypeRegistry::AddModule("orvane.battle.client.movement", &RegisterPlayerMovementTypes);
    TypeRegistry::AddModule("orvane.battle.client.interaction", &RegisterPlayerInteractionTypes);
    TypeRegistry::AddModule("orvane.battle.client.quest_zones", &RegisterQuestZoneTypes);
}

} // namespace Orvane::Battle
