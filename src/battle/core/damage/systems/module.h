#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Ecs {
class SystemRegistry;
}

namespace Orvane::Battle {

// The damage group, its replication and the energy shield.
void RegisterDamageTypes(Module& module);

// What it is made of, one file each.
void AddDamageModifierSystems(Ecs::SystemRegistry& systems);
void AddOnHitSystems(Ecs::SystemRegistry& systems);
void AddDamageReplicationSystems(Ecs::SystemRegistry& systems);
void AddEnergyShieldSystems(Ecs::SystemRegistry& systems);

} // namespace Orvane::Battle
