/*
 * Adds the input components and the effect components to the module in one call.
 */
#include "battle/client/input/systems/module.h"

#include "battle/client/input/systems/registration.h"
namespace Orvane::Battle {

void RegisterPlayerInputTypes(Module& module) {
    AddInputAuthorings(module);
    AddEffectAuthorings(module);
}

} // namespace Orvane::Battle
