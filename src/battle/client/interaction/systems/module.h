#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Ecs {
class SystemRegistry;
}

namespace Orvane::Battle {

// Interactable objects, and the local player's use of them.
void RegisterPlayerInteractionTypes(Module& module);

// What it is made of, one file each.
void AddInteractableObjectAuthorings(Module& module);
void AddInteractableCreationSystems(Ecs::SystemRegistry& systems);
void AddInteractableDestructionSystems(Ecs::SystemRegistry& systems);
void AddInteractTargetingSystems(Ecs::SystemRegistry& systems);
void AddInteractActionSystems(Ecs::SystemRegistry& systems);
void AddInteractCompletionSystems(Ecs::SystemRegistry& systems);
void AddInteractionStageSystems(Ecs::SystemRegistry& systems);
void AddSelfInteractionSystems(Ecs::SystemRegistry& systems);
void AddClientMineSystems(Ecs::SystemRegistry& systems);

} // namespace Orvane::Battle
