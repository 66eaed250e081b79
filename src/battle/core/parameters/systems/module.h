#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Ecs {
class SystemRegistry;
}

namespace Orvane::Battle {

void RegisterParameterTypes(Module& module);

void AddBaseValueSystems(Ecs::SystemRegistry& systems);
void AddRecalculationSystems(Ecs::SystemRegistry& systems);
void AddInitUnitParametersSystem(Ecs::SystemRegistry& systems);
void AddInitPlayerSystems(Ecs::SystemRegistry& systems);

} // namespace Orvane::Battle
