#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Ecs {
class SystemRegistry;
}

namespace Orvane::Battle {

// Weapon attacks, from the request to the hit, and the pauses between them.
void RegisterAttackTypes(Module& module);

// What it is made of, one file each.
void AddAttackCastSystems(Ecs::SystemRegistry& systems);
void AddAttackCooldownSystems(Ecs::SystemRegistry& systems);

} // namespace Orvane::Battle
