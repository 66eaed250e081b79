#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Ecs {
class SystemRegistry;
}

namespace Orvane::Battle {

// The choice of one request among those of the input, and what the screens learn of it.
void RegisterPlayerActionTypes(Module& module);

// What it is made of, one file each.
void AddActionSelectionSystems(Ecs::SystemRegistry& systems);
void AddActionStateSystems(Ecs::SystemRegistry& systems);

} // namespace Orvane::Battle
