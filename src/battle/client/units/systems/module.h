#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Ecs {
class SystemRegistry;
}

namespace Orvane::Battle {

// What this client adds to every unit: its logic in the scene, its pack, and control over it.
void RegisterClientUnitTypes(Module& module);

// What it is made of, one file each.
void AddUnitClientControllers(Module& module);
void AddUnitLogicSystems(Ecs::SystemRegistry& systems);
void AddUnitPackSystems(Ecs::SystemRegistry& systems);
void AddSwitchControlSystem(Ecs::SystemRegistry& systems);

} // namespace Orvane::Battle
