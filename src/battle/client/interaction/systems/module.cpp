/*
 * Registers all that player interaction needs: scene components go to the given module, and
 * systems to the registry from BattleSystems(). One call therefore fills both, and each helper
 * adds the part that it knows.
 */
#include "battle/client/interaction/systems/module.h"

#include "battle/client/interaction/systems/registration.h"
#include "battle/core/world/battle_systems.h"

namespace Orvane::Battle {

void RegisterPlayerInteractionTypes(Module& module) {
    AddInteractableObjectAuthorings(module);

    SystemRegistry& systems = BattleSystems();
    AddInteractableCreationSystems(systems);
    AddInteractableDestructionSystems(systems);
    AddInteractTargetingSystems(systems);
    AddInteractActionSystems(systems);
    AddInteractCompletionSystems(systems);
    AddInteractionStageSystems(systems);
    AddSelfInteractionSystems(systems);
    AddClientMineSystems(systems);
}

} // namespace Orvane::Battle
