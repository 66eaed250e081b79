#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Ecs {
class SystemRegistry;
}

namespace Orvane::Battle {

// Distances to the player, its choice of a target, its attacks and their series.
void RegisterPlayerAttackTypes(Module& module);

// What it is made of, one file each.
void AddPlayerTargetingSystems(Ecs::SystemRegistry& systems);
void AddPlayerAttackSystems(Ecs::SystemRegistry& systems);
void AddAttackSeriesAdvanceSystems(Ecs::SystemRegistry& systems);

} // namespace Orvane::Battle
