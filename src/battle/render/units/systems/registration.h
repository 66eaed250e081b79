/*
 * Declares the entry points through which RegisterUnitVisualTypes adds the unit visuals without
 * seeing the classes behind them. The parameters show where a function can register: in the
 * module, in the system registry or in both.
 */
#pragma once

#include "battle/core/world/battle_systems.h"

namespace Orvane {
// A forward declaration is enough, since the module is only passed by reference.
class Module;
}

// One function for each file, with its scene components, its systems or both.
namespace Orvane::Battle {

void AddUnitVisualLoading(Module& module, SystemRegistry& systems);
void AddUnitVisualTransforms(Module& module, SystemRegistry& systems);
void AddInCombatSystems(SystemRegistry& systems);
void AddUnitNameSystems(SystemRegistry& systems);
void AddEquipmentVisualSystems(Module& module, SystemRegistry& systems);
void AddAnimationControllers(Module& module, SystemRegistry& systems);
void AddAnimationOverrides(Module& module);
void AddAnimationLoaders(Module& module);
void AddAnimationReactions(Module& module);
void AddUnitTypeVisuals(Module& module);
void AddPreloadAssetsSystems(SystemRegistry& systems);
void AddSlotLoaders(Module& module);

} // namespace Orvane::Battle
