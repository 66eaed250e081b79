/*
 * Registers the player's types through two helpers, the authorings before the spawn controllers.
 */
#include "battle/client/player/systems/module.h"

#include "battle/client/player/systems/registration.h"
namespace Orvane::Battle {

void RegisterPlayerTypes(Module& module) {
    AddPlayerAuthorings(module);
    AddPlayerSpawnControllers(module);
}

} // namespace Orvane::Battle
