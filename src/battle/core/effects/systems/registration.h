/*
 * Declares the functions through which RegisterEffectTypes fills a single SystemRegistry with the
 * effect systems. A system class can thus stay in the anonymous namespace of its source file, and
 * its ordering rules stay next to it, with only the Add function visible outside.
 */
#pragma once

#include "battle/core/world/battle_systems.h"

// One function for each file of this folder.
namespace Orvane::Battle {

void AddEffectLifeCycleSystems(SystemRegistry& systems);
void AddParameterEffectSystems(SystemRegistry& systems);
void AddBlockerEffectSystems(SystemRegistry& systems);
void AddDamageEffectSystems(SystemRegistry& systems);
void AddHealEffectSystems(SystemRegistry& systems);
void AddAttackEffectSystems(SystemRegistry& systems);
void AddRemovalEffectSystems(SystemRegistry& systems);
void AddFollowUpEffectSystems(SystemRegistry& systems);
void AddScannerEffectSystems(SystemRegistry& systems);
void AddDashEffectSystems(SystemRegistry& systems);
void AddWarpEffectSystems(SystemRegistry& systems);
void AddOrbSystems(SystemRegistry& systems);
void AddPlayerChainSystems(SystemRegistry& systems);
void AddEffectEmitterSystems(SystemRegistry& systems);

} // namespace Orvane::Battle
