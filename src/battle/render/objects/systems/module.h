#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Ecs {
class SystemRegistry;
}

namespace Orvane::Battle {

// What shows the objects of a battle: traps, mines, boxes, terminals and their gates.
void RegisterBattleObjectTypes(Module& module);

// What it is made of, one file each.
void AddTrapSystems(Module& module, Ecs::SystemRegistry& systems);
void AddMineSystems(Module& module, Ecs::SystemRegistry& systems);
void AddMineStateSystems(Module& module, Ecs::SystemRegistry& systems);
void AddTerminalSystems(Module& module, Ecs::SystemRegistry& systems);
void AddTargetMarkerSystems(Module& module, Ecs::SystemRegistry& systems);
void AddCullingSystems(Ecs::SystemRegistry& systems);
void AddLifeCycleSystems(Module& module, Ecs::SystemRegistry& systems);

} // namespace Orvane::Battle
