#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Ecs {
class SystemRegistry;
}

namespace Orvane::Battle {

// The look of units: their registries, their visuals and what drives them.
void RegisterUnitVisualTypes(Module& module);

// What it is made of, one file each.
void AddUnitVisualLoading(Module& module, Ecs::SystemRegistry& systems);
void AddUnitVisualTransforms(Module& module, Ecs::SystemRegistry& systems);
void AddInCombatSystems(Ecs::SystemRegistry& systems);
void AddUnitNameSystems(Ecs::SystemRegistry& systems);
void AddEquipmentVisualSystems(Module& module, Ecs::SystemRegistry& systems);
void AddAnimationControllers(Module& module, Ecs::SystemRegistry& systems);
void AddAnimationOverrides(Module& module);
void AddAnimationLoaders(Module& module);
void AddAnimationReactions(Module& module);
void AddUnitTypeVisuals(Module& module);
void AddPreloadAssetsSystems(Ecs::SystemRegistry& systems);
void AddSlotLoaders(Module& module);

} // namespace Orvane::Battle
