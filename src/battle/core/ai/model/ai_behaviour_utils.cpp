/*
 * Builds a unit's AI out of module entities: one that holds its aggression, and a planner for each
 * behaviour. All of them are made by CreateModule, which ties the module and the unit to each
 * other. CreateAggression has to run before the planners for attack, chase, flee, roaming, skills
 * and following, because these copy the reference that it puts on the unit. A behaviour that its
 * rules switch off gives a null entity and leaves the unit untouched.
 */
#include "battle/core/ai/model/ai_behaviour_utils.h"

#include <limits>

#include "battle/core/ai/individual_random_data.h"
#include "battle/core/ai/model/ai_spawn_utils.h"
#include "battle/core/ai/model/awareness.h"
#include "battle/core/parameters/unit_weapon.h"
#include "core/random/random_utils.h"
#include "platform/base/math/scalar.h"
#include "platform/base/random/random.h"

namespace Orvane::Battle::AIBehaviourUtils {
namespace {

using Ecs::Entity;
using namespace AISpawnUtils;

// Makes the entity, points it back at the unit and then sets the given components. The unit lists
// the module twice, in AIModule and in LinkedEntity.
template <class... Components>
Entity CreateModule(Owner owner, const Ecs::Archetype& archetype, std::string_view name,
                    const Components&... components) {
    auto& [entities, unit] = owner;
    const Entity module = entities.CreateEntity(archetype);
    entities.SetName(module, fmt::format("{0}:{1}", name, unit.Index));
    entities.Set(module, AIUnitReference{unit});
    (entities.Set(module, components), ...);
    entities.Write<AIModule>(unit).Add({module});
    entities.Write<Ecs::LinkedEntity>(unit).Add({module});
    return module;
}

// Reads what CreateAggression added to the unit, so it may be called only after that.
AIAggressionReference AggressionOf(Owner owner) {
    return owner.Entities.Get<AIAggressionReference>(owner.Unit);
}

// The shared generator supplies just the index. What the module draws later comes from its own
// sequence and does not depend on the draws of others.
IndividualRandomData NewGenerator() {
    const int index = Random::Shared().Next(1, std::numeric_limits<int>::max());
    return {XorshiftRandom::FromIndex(static_cast<std::uint32_t>(index))};
}

// The generator is taken by value, so this draw does not advance the one that is stored on the
// planner.
float PickHealthThreshold(const Rules::AISkillParameter& usage, XorshiftRandom random) {
    const int index = Core::RandomUtils::PickWeightedIndex(usage.HealthThresholdProbes, random);
    // A negative index means that no probe was picked, and the default threshold applies.
    return index >= 0 ? usage.HealthThresholdProbes[index].Value : DEFAULT_HAELTH_THRESHOLD;
}

} // namespace

Entity CreateAggression(Owner owner, float evadeDistance, const Rules::AIPerceptionParameters& perception,
                        Core::UnitPackId packId, const Rules::AIAssistParameters& assist) {
    // Ranges are stored squared, to be compared with squared distances without a root: a vision
    // range of 10 becomes 100. The angle stays as it is.
    const PerceptionSettings senses{
        .HearingRangeSq = Square(perception.HearingRange),
        .IgnoreObstacles = perception.IgnoreObstacles,
        .VisionRangeSq = Square(perception.VisionRange),
        .VisionAngle = perception.VisionAngle,
        .DetectionRangeSq = Square(perception.DetectionRange),
        .AggressionOnVision = perception.AggressionOnVision,
    };
    const Entity aggression =
        CreateModule(owner, AIAggressionArchetype(), "AIAggression", senses, AIEvadeDistance{Square(evadeDistance)},
                     packId, AIAssistAttack{assist.AssistCoef, assist.DecayAggression});
    // The component is there in either case; the rules decide only whether it is enabled.
    owner.Entities.SetEnabled<AIAssistAttack>(aggression, assist.AssistAttack);
    // From here on AggressionOf works for this unit.
    owner.Entities.Add(owner.Unit, AIAggressionReference{aggression});
    return aggression;
}

// Unlike most of the others, this has no switch in the rules and always creates its module.
Entity TryCreateIdleBehaviour(Owner owner) {
    return CreateModule(owner, IdlePlannerArchetype(), "AIIdleModule");
}

Entity TryCreateAttackBehaviour(Owner owner, const Rules::AIAttackParameters& attack,
                                const Rules::WeaponParameters& weapon) {
    if (!attack.Enabled) {
        return {};
    }
    const RandomLimit gap{.MinFloat = attack.MinRandomGapTime, .MaxFloat = attack.MaxRandomGapTime};
    const Entity planner = CreateModule(owner, AttackPlannerArchetype(), "AIAttackModule", gap, AggressionOf(owner));
    owner.Entities.Write<WeaponParameters>(planner).Add(UnitWeaponOf(weapon));
    return planner;
}

Entity TryCreateChaseBehaviour(Owner owner, const Rules::AIChaseParameters& chase,
                               const Rules::WeaponParameters& weapon) {
    if (!chase.Enabled) {
        return {};
    }
    // The offset goes in twice, alone and added to the weapon's distance. With a distance of 10
    // and an offset of -2 the last value is 8.
    const auto settings = ChaseSettings::Of(chase.MaxChaseDistance, chase.StopChaseDistanceOffset,
                                            weapon.Distance + chase.StopChaseDistanceOffset);
    return CreateModule(owner, ChasePlannerArchetype(), "AIChaseModule", settings, AggressionOf(owner));
}

Entity TryCreateFleeBehaviour(Owner owner, const Rules::AIFleeParameters& flee, const Rules::WeaponParameters& weapon) {
    if (!flee.Enabled) {
        return {};
    }
    // Only the start distance is squared. A weapon distance of 10 with an offset of 3 is kept as
    // 13, while a start distance of 5 is kept as 25.
    const FleeSettings settings{flee.FleeSector, weapon.Distance + flee.FleeDistanceOffset,
                                Square(flee.StartFleeDistance), flee.DelayAttacksCount};
    return CreateModule(owner, FleePlannerArchetype(), "AIFleeModule", settings, AggressionOf(owner));
}

Entity TryCreateRoamingBehaviour(Owner owner, const Rules::UnitAIRoamingEntry& roaming, const Vector3& home) {
    const RoamingSettings settings{roaming.SpeedCoef, roaming.Range, roaming.MinIdleTimeSec, roaming.MaxIdleTimeSec};
    return CreateModule(owner, RoamingPlannerArchetype(), "AIRoamModule", settings, InitialPosition{home},
                        AggressionOf(owner));
}

Entity TryCreateSkillBehaviour(Owner owner, const Rules::AISkillParameter& usage, const Rules::SkillEntry& skill) {
    // The 1 is added because Next leaves out its upper limit: a delay of (3, 5) gives 3, 4 or 5.
    // Max covers a y below x: (3, 0) gives 3 instead of a reversed range.
    const int firstTick =
        Random::Shared().Next(usage.AttacksDelay.x, Max(usage.AttacksDelay.x, usage.AttacksDelay.y) + 1);
    const IndividualRandomData random = NewGenerator();
    const SkillSettings settings{
        .SkillId = usage.SkillId,
        .TargetType = skill.TargetType,
        .IsTargetRequired = skill.IsTargetRequired,
        .CanCastOutOfCombat = usage.CanCastOutOfCombat,
        .MinDistanceSq = Square(skill.SkillParameters.MinDistance),
        .MaxDistanceSq = Square(skill.SkillParameters.MaxDistance),
        .TickRange = usage.AttacksDelay,
        .TimeRange = usage.TimeDelay,
        .HealthThreshold = PickHealthThreshold(usage, random.Value),
        .DistanceCurve = usage.DistanceCurve,
    };
    return CreateModule(owner, SkillPlannerArchetype(), "AISkillModule", settings, random,
                        AISkillAttacksDelay{firstTick}, AISkillPriority{usage.Priority}, AggressionOf(owner));
}

Entity TryCreateFollowBehaviour(Owner owner, const Rules::AIFollowParameters& follow) {
    if (!follow.Enabled) {
        return {};
    }
    // The stopping distance is kept both squared and plain, and the two must agree.
    const FollowSettings settings{Square(follow.LeashDistance), Square(follow.StoppingDistance),
                                  follow.StoppingDistance, Square(follow.UpdateDistance)};
    return CreateModule(owner, FollowPlannerArchetype(), "AIFollowModule", settings, NewGenerator(),
                        AggressionOf(owner));
}

Entity TryCreateLootBehaviour(Owner owner, const Rules::AILootingParameters& looting) {
    if (!looting.Enabled) {
        return {};
    }
    return CreateModule(owner, LootPlannerArchetype(), "AILootModule",
                        LootingSettings{Square(looting.DetectDistance), looting.LootTime});
}

Entity TryCreateHubRoamingBehaviour(Owner owner, const std::optional<Rules::AIHubRoamingParameters>& errands) {
    // The parameters are optional, and missing ones count as switched off.
    if (!errands || !errands->Enabled) {
        return {};
    }
    const Entity planner =
        CreateModule(owner, HubRoamingPlannerArchetype(), "AIHubRoamModule",
                     AIHubRoamingSettings{errands->MinIdleTimeSec, errands->MaxIdleTimeSec}, NewGenerator());
    // The stops are added in the order of the plan, and a type that occurs twice in it is added
    // twice.
    for (const Rules::AIInteractTargetType type : errands->TravelPlan) {
        owner.Entities.Write<AIHubRoamingTarget>(planner).Add({type});
    }
    return planner;
}

// The largest of the three ranges, so the evade distance is never shorter than the chase: 15, 10
// and 30 give 30. It is not squared, as CreateAggression squares the distance it gets.
float GetEvadeDistance(const Rules::AIChaseParameters& chase, const Rules::AIPerceptionParameters& perception) {
    return Max(Max(perception.VisionRange, perception.HearingRange), chase.MaxChaseDistance);
}

bool IsMoving(const Ecs::Buffer<AIMoveData>& samples) {
    constexpr float LeastStepSq = 0.01f;
    // Until the buffer is full there is too little to judge by, and the unit counts as moving.
    if (samples.Count() < samples.Capacity()) {
        return true;
    }
    // Compares neighbouring samples only, so a slow drift does not add up. A step of 0.2 gives
    // 0.04 and counts as movement; one of 0.05 gives 0.0025 and does not.
    for (int index = samples.Count() - 1; index > 0; --index) {
        if (DistanceSq(samples[index].Position, samples[index - 1].Position) > LeastStepSq) {
            return true;
        }
    }
    return false;
}

} // namespace Orvane::Battle::AIBehaviourUtils
