#include "battle/render/hud/module.h"

#include "battle/render/hud/lookup/systems/lookup_systems.h"
#include "battle/render/hud/lookup/units/unit_lookup_authorings.h"
#include "platform/base/types/registry.h"

namespace Orvane::Battle {

void RegisterHudTypes(Module& module) {
    module.Add<UnitStatesLookupAuthoring, UnitInCombatLookupAuthoring, UnitItemsLookupAuthoring>();

    SystemRegistry& systems = BattleSystems();
    AddUnitLookupSystems(systems);
}

} // namespace Orvane::Battle
