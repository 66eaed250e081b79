#pragma once

#include "battle/core/world/battle_systems.h"

namespace Orvane {
class Module;
}

// One function for each file, with its scene components, its systems or both.
namespace Orvane::Battle {

void AddInteractableObjectAuthorings(Module& module);
void AddInteractableCreationSystems(SystemRegistry& systems);
void AddInteractableDestructionSystems(SystemRegistry& systems);
void AddInteractTargetingSystems(SystemRegistry& systems);
void AddInteractActionSystems(SystemRegistry& systems);
void AddInteractCompletionSystems(SystemRegistry& systems);
void AddInteractionStageSystems(SystemRegistry& systems);
void AddSelfInteractionSystems(SystemRegistry& systems);
void AddClientMineSystems(SystemRegistry& systems);

} // namespace Orvane::Battle
