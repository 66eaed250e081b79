/*
 * Registers the energy state and the two events that change it, each under an identifier of its
 * own.
 */
#include "state/energy/module.h"

#include "platform/base/types/registry.h"
#include "state/energy/energy_state.h"

namespace Orvane::State {

void RegisterEnergyStateTypes(Module& module) {
    module.Add<EnergyState>("7D6CB2D5-46B4-43E9-998B-794558ACFC7B");
    module.Add<EnergyKeysChangedEvent>("2D947D57-7FC5-49DD-9B37-5A36384D94CB");
    module.Add<EnergyLastRestoreTimeChangedEvent>("CB6449DA-A5DB-4916-8294-5EA6BE92EAB9");
}

} // namespace Orvane::State
