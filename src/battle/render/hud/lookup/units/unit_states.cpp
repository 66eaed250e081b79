#include "battle/render/hud/lookup/units/unit_states.h"

#include "platform/base/exception.h"

namespace Orvane::Battle {

const UnitState& UnitStates::GetRef(const Relay::NetworkObjectId& key) const {
    const UnitState* state = lookupCache.Entries->Find(key);
    if (!state) {
        throw KeyNotFoundException("Could not find {0} in UnitStates", key);
    }
    return *state;
}

} // namespace Orvane::Battle
