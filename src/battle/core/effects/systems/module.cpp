/*
 * Registers the spawner config authoring type with the module, then fills the battle's system
 * registry with the chain systems and with one family of effect systems after another.
 */
#include "battle/core/effects/systems/module.h"

#include "battle/core/effects/chains/systems/module.h"
#include "battle/core/effects/effect_emitter_spawner_config_authoring.h"
#include "battle/core/effects/systems/registration.h"
#include "platform/base/types/registry.h"

namespace Orvane::Battle {

void RegisterEffectTypes(Module& module) {
    module.Add<EffectEmitterSpawnerConfigAuthoring>();

    SystemRegistry& systems = BattleSystems();
    // Declaring an Add function in registration.h registers nothing by itself: a new family also
    // needs its call in this list.
    RegisterEffectChains(systems);
    AddEffectLifeCycleSystems(systems);
    AddParameterEffectSystems(systems);
    AddBlockerEffectSystems(systems);
    AddDamageEffectSystems(systems);
    AddHealEffectSystems(systems);
    AddAttackEffectSystems(systems);
    AddRemovalEffectSystems(systems);
    AddFollowUpEffectSystems(systems);
    AddScannerEffectSystems(systems);
    AddDashEffectSystems(systems);
    AddWarpEffectSystems(systems);
    AddOrbSystems(systems);
    AddPlayerChainSystems(systems);
    AddEffectEmitterSystems(systems);
}

} // namespace Orvane::Battle
