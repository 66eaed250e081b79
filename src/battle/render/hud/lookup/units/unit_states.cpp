/*
 * Finds the state of a unit that must be known, and holds the ORVANE_DESCRIBE_HERE lines for the
 * unit authorings.
 */
#include "battle/render/hud/lookup/units/unit_states.h"

#include "battle/render/hud/lookup/units/unit_lookup_authorings.h"
#include "platform/base/exception.h"
#include "platform/base/types/type_of.h"

namespace Orvane::Battle {

// Returns the map's own entry without a copy; TryGetValue or GetOrDefault suit a unit that may be
// missing.
const UnitState& UnitStates::GetRef(const Relay::NetworkObjectId& key) const {
    const UnitState* state = lookupCache.Entries->Find(key);
    if (!state) {
        throw KeyNotFoundException("Could not find {0} in UnitStates", key);
    }
    return *state;
}

} // namespace Orvane::Battle

ORVANE_DESCRIBE_HERE(Orvane::Battle::UnitStatesLookupAuthoring)
ORVANE_DESCRIBE_HERE(Orvane::Battle::UnitInCombatLookupAuthoring)
ORVANE_DESCRIBE_HERE(Orvane::Battle::UnitItemsLookupAuthoring)
