#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Ecs {
class SystemRegistry;
}

namespace Orvane::Battle {

// What a unit derives from its weapons, and the replication of those.
void RegisterWeaponTypes(Module& module);

void AddWeaponUpdateSystems(Ecs::SystemRegistry& systems);

} // namespace Orvane::Battle
