#include "battle/render/hud/lookup/lookup_states_activator.h"

#include "battle/render/hud/lookup/units/unit_states.h"

namespace Orvane::Battle {

void LookupStatesActivator::Activate() {
    Create<UnitItemsStates>(*store);
    Create<UnitStates>(*store);
    Create<UnitInCombatStates>(*store);
}

} // namespace Orvane::Battle
