/*
 * Declares the functions that RegisterAITypes calls, once each, to gather the AI's components and
 * systems.
 */
#pragma once

#include "battle/core/world/battle_systems.h"

namespace Orvane {
// A declaration is enough here, as Module is only passed by reference.
class Module;
}

// One function for each file, with its scene components, its systems or both.
namespace Orvane::Battle {

void AddAISceneComponents(Module& module);
// Systems can stay in unnamed namespaces of their own files, because these functions are all that
// other files need to name.
void AddAICreationSystems(SystemRegistry& systems);
void AddAISwitchSystems(SystemRegistry& systems);
void AddAIDecisionSystems(SystemRegistry& systems);
void AddAIPerceptionSystems(SystemRegistry& systems);
void AddAIAggressionGainSystems(SystemRegistry& systems);
void AddAIAggressionUpkeepSystems(SystemRegistry& systems);
void AddAIBasicActionSystems(SystemRegistry& systems);
void AddAIAttackSystems(SystemRegistry& systems);
void AddAISkillSystems(SystemRegistry& systems);
void AddAIChaseSystems(SystemRegistry& systems);
void AddAIFleeSystems(SystemRegistry& systems);
void AddAIFollowSystems(SystemRegistry& systems);
void AddAIRoamingSystems(SystemRegistry& systems);
void AddAIErrandSystems(SystemRegistry& systems);

} // namespace Orvane::Battle
