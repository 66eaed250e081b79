/*
 * Sets up the groups in which the AI runs and then adds the systems of each behaviour to the
 * battle's registry. Within the rate-limited group, planning comes first, then the update of
 * parameters, the scoring and the finishing of actions.
 */
#include "battle/core/ai/systems/module.h"

#include "battle/core/ai/systems/declarations.h"
#include "battle/core/ai/systems/registration.h"
#include "battle/core/world/battle_systems.h"

namespace Orvane::Battle {
namespace {

constexpr double SecondsBetweenDecisions = 0.1;

void AddGroups(SystemRegistry& systems) {
    using Rare = Systems::RareUpdateAISystemGroup;
    using Planner = Systems::AIPlannerSystemGroup;
    systems.AddGroup<Systems::AISystemGroup>();
    // The group is an object of type RateLimitedGroup registered under the name of `Rare`, which
    // is how `In<Rare>` below can refer to it. The planner group is named in the same way.
    systems.Add<Ecs::RateLimitedGroup>(SecondsBetweenDecisions)
        .Named(Ecs::SystemEntry::NameOf<Rare>())
        .In<Systems::AISystemGroup>();
    systems.Add<CommandBufferGroup>(Sync::EndOfSimulation).Named(Ecs::SystemEntry::NameOf<Planner>()).In<Rare>();
    // This group and the next two form a chain through `After`, so scores are taken from
    // parameters updated in the same pass.
    systems.AddGroup<Systems::AIUpdateParametersSystemGroup>().In<Rare>().After<Planner>();
    systems.AddGroup<Systems::AIScoreSystemGroup>().In<Rare>().After<Systems::AIUpdateParametersSystemGroup>();
    systems.AddGroup<Systems::AIActionFinishSystemGroup>().In<Rare>().After<Systems::AIScoreSystemGroup>();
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
