#include "battle/core/ai/systems/module.h"

#include "battle/core/ai/systems/registration.h"
#include "battle/core/world/battle_systems.h"

namespace Orvane::Battle {
namespace {

constexpr double SecondsBetweenDecisions = 0.1;

void AddGroups(SystemRegistry& systems) {
    constexpr const char* Rare = "RareUpdateAISystemGroup";
    systems.AddGroup("AISystemGroup");
    systems.Add<Ecs::RateLimitedGroup>(SecondsBetweenDecisions).Named(Rare).In("AISystemGroup");
    systems.Add<CommandBufferGroup>(Sync::EndOfSimulation).Named("AIPlannerSystemGroup").In(Rare);
    systems.AddGroup("AIUpdateParametersSystemGroup").In(Rare).After("AIPlannerSystemGroup");
    systems.AddGroup("AIScoreSystemGroup").In(Rare).After("AIUpdateParametersSystemGroup");
    systems.AddGroup("AIActionFinishSystemGroup").In(Rare).After("AIScoreSystemGroup");
}

} // namespace

void RegisterAITypes(Module& module) {
    AddAISceneComponents(module);

    SystemRegistry& systems = BattleSystems();
    AddGroups(systems);
    AddAICreationSystems(systems);
    AddAISwitchSystems(systems);
    AddAIDecisionSystems(systems);
    AddAIPerceptionSystems(systems);
    AddAIAggressionGainSystems(systems);
    AddAIAggressionUpkeepSystems(systems);

    AddAIBasicActionSystems(systems);
    AddAIAttackSystems(systems);
    AddAISkillSystems(systems);
    AddAIChaseSystems(systems);
    AddAIFleeSystems(systems);
    AddAIFollowSystems(systems);
    AddAIRoamingSystems(systems);
    AddAIErrandSystems(systems);
}

} // namespace Orvane::Battle
