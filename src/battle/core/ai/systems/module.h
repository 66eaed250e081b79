#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Ecs {
class SystemRegistry;
}

namespace Orvane::Battle {

// What computer-controlled units and allies notice, decide and do.
void RegisterAITypes(Module& module);

void AddAISceneComponents(Module& module);
void AddAICreationSystems(Ecs::SystemRegistry& systems);
void AddAISwitchSystems(Ecs::SystemRegistry& systems);
void AddAIDecisionSystems(Ecs::SystemRegistry& systems);
void AddAIPerceptionSystems(Ecs::SystemRegistry& systems);
void AddAIAggressionGainSystems(Ecs::SystemRegistry& systems);
void AddAIAggressionUpkeepSystems(Ecs::SystemRegistry& systems);
void AddAIBasicActionSystems(Ecs::SystemRegistry& systems);
void AddAIAttackSystems(Ecs::SystemRegistry& systems);
void AddAISkillSystems(Ecs::SystemRegistry& systems);
void AddAIChaseSystems(Ecs::SystemRegistry& systems);
void AddAIFleeSystems(Ecs::SystemRegistry& systems);
void AddAIFollowSystems(Ecs::SystemRegistry& systems);
void AddAIRoamingSystems(Ecs::SystemRegistry& systems);
void AddAIErrandSystems(Ecs::SystemRegistry& systems);

} // namespace Orvane::Battle
