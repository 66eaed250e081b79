#include <algorithm>

#include "battle/core/ai/ai_interactable_point.h"
#include "battle/core/ai/individual_random_data.h"
#include "battle/core/ai/model/ai_behaviour_utils.h"
#include "battle/core/ai/systems/behaviour_systems.h"
#include "battle/core/life/destroy_tombstone.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/units/navigation_utils.h"
#include "platform/base/log.h"

// The behaviours that walk to a point and use it: visiting a hub, and looting.
namespace Orvane::Battle {
namespace {

using Rules::AIInteractTargetType;

class ErrandPlanner : public AIPlanner {
protected:
    // The unit lingers from the start of the interaction on.
    template <class... Components>
    void PlanInteraction(Entity planner, const AIActionKind& kind, Entity point, float lingerTime,
                         const Components&... components) {
        const Entity action =
            Plan(planner, kind, AIActionTarget{point}, AIPlannerReference{planner}, AIDelay{lingerTime}, components...);
        GroupCommands().SetEnabled<AIDelay>(action, false);
    }

    bool IsDone(Entity action) const { return AIBehaviourUtils::IsFinished(Get<AIActionExecuteCount>(action)); }

    Query<Entity, AIInteractablePoint, With<LocalTransform>> points{*this, Required};
};

// A visitor runs its errands one after the other, and then leaves.
class AIHubRoamingPlannerSystem final : public ErrandPlanner {
    static constexpr float NearestStand = 0.1f;
    static constexpr float StoppingDistance = 0.2f;
    static constexpr Core::InteractionId InteractionId{1982135870};
    static constexpr AIActionTimeParameters Phases{0.1f, 0.1f, 0.1f, 0};

    void OnCreate() override { Require<NavMeshOffset>(); }

    void OnUpdate() override {
        for (auto [planner, owner, errands, random, actions] : planners) {
            if (!actions->IsEmpty()) {
                const bool isLast = actions->Count() == 1;
                Drop(actions, [&](Entity action) { return IsDone(action) || (isLast && IsOutOfReach(action)); });
            } else if (errands->IsEmpty()) {
                GroupCommands().Add<DestroyTombstone>(owner.Unit);
            } else {
                const AIInteractTargetType type = (*errands)[0].TargetType;
                errands.Write().RemoveAt(0);
                PlanErrand(planner, type, random.Write());
            }
        }
    }

    // A walk may end so far from its point that the visit never beats standing still, which would hold up all errands.
    bool IsOutOfReach(Entity action) const {
        return Has<InteractAIActionTag>(action) && Get<AIActionExecuteCount>(action).Start == 0 &&
               Get<AIActionScore>(action).Score <= AIBehaviourScoreModifier::Idle;
    }

    void PlanErrand(Entity planner, AIInteractTargetType type, IndividualRandomData& random) {
        const Entity point = ChoosePoint(type, random);
        if (point.IsNull()) {
            return;
        }
        const float distance = Get<InteractionDistance>(point).Distance;
        const std::optional<Vector3> stand = FindStand(Get<LocalTransform>(point).Position, distance, random.Value);
        if (!stand) {
            Log::Warning("AIMovePoint placed outside of NavMesh, failed to determine position, skipping");
            return;
        }
        Plan(planner, walk, AIActionTarget{point}, AIMovePoint{*stand, StoppingDistance});
        if (type != AIInteractTargetType::Random) {
            const AIHubRoamingSettings& settings = Get<AIHubRoamingSettings>(planner);
            const float reach = distance + StoppingDistance;
            PlanInteraction(planner, visit, point, random.GetNext(settings.MinIdleTimeSec, settings.MaxIdleTimeSec),
                            InteractionId, Phases, InteractionDistance{Square(reach), reach});
        }
    }

    // The last point of the type to win a toss; the very last when none does.
    Entity ChoosePoint(AIInteractTargetType type, IndividualRandomData& random) const {
        Entity chosen;
        int bestDraw = -1;
        for (const auto [entity, point] : points) {
            if (point.TargetType != type) {
                continue;
            }
            if (const int draw = random.GetNext(0, 1); draw >= bestDraw) {
                chosen = entity;
                bestDraw = draw;
            }
        }
        return chosen;
    }

    std::optional<Vector3> FindStand(const Vector3& center, float distance, XorshiftRandom& random) const {
        const Navigation::MeshQuery mesh;
        const Vector3& offset = Singleton<NavMeshOffset>().Value;
        const Vector3 stand =
            NavigationUtils::RandomPointInCircle(mesh, center, NearestStand, distance, offset, random);
        const bool isFound = std::isfinite(stand.x) && stand != Vector3(0);
        return isFound ? stand : NavigationUtils::SamplePosition(mesh, offset, center, distance);
    }

    Query<Entity, AIUnitReference, Writable<AIHubRoamingTarget>, Writable<IndividualRandomData>,
          Writable<AIActionReference>, With<AIHubRoamingPlannerTag>>
        planners{*this};
    AIActionKind walk{"AIMoveToPointAction", AISpawnUtils::MoveToInteractableAIActionArchetype(),
                      AIBehaviourPriority::Roam, AIBehaviourScoreModifier::Default};
    AIActionKind visit{"AIInteractAction", AISpawnUtils::InteractAIActionArchetype(), AIBehaviourPriority::Roam - 1,
                       AIBehaviourScoreModifier::Default};
};

// Every container of the location has a walk and an opening until the unit has opened it.
class AILootPlannerSystem final : public ErrandPlanner {
    static constexpr float StoppingDistance = 0.3f;
    static constexpr Core::InteractionId InteractionID{2011283961};
    static constexpr AIActionTimeParameters Phases{2, 0.1f, 0.01f, 0};

    void OnUpdate() override {
        for (auto [planner, settings, looted, actions] : planners) {
            for (const auto [action] : actions->Span()) {
                if (Has<InteractionDistance>(action) && IsDone(action)) {
                    looted.Write().Add({TargetOf(action)});
                }
            }
            Drop(actions, [&](Entity action) { return IsAmong(*looted, TargetOf(action)); });
            for (const auto [entity, point] : points) {
                if (point.TargetType == AIInteractTargetType::Container && !IsAmong(*looted, entity) &&
                    !IsPlanned(*actions, entity)) {
                    PlanLooting(planner, settings, entity);
                }
            }
        }
    }

    static bool IsAmong(const Buffer<LootedPoints>& looted, Entity point) {
        return std::ranges::find(looted.Span(), point, &LootedPoints::Value) != looted.Span().end();
    }

    void PlanLooting(Entity planner, const LootingSettings& settings, Entity point) {
        Plan(planner, walk, AIActionTarget{point}, settings,
             AIMovePoint{Get<LocalTransform>(point).Position, StoppingDistance});
        PlanInteraction(planner, opening, point, settings.LootTime, InteractionID, Phases,
                        Get<InteractionDistance>(point));
    }

    Query<Entity, LootingSettings, Writable<LootedPoints>, Writable<AIActionReference>, With<AILootPlannerTag>>
        planners{*this};
    AIActionKind walk{"AIMoveToLootAction", AISpawnUtils::MoveToLootAIActionArchetype(), AIBehaviourPriority::Loot,
                      AIBehaviourScoreModifier::Loot};
    AIActionKind opening{"AIInteractLootAction", AISpawnUtils::InteractAIActionArchetype(),
                         AIBehaviourPriority::Loot + 1, AIBehaviourScoreModifier::Loot};
};

// Well within reach of a container the walks stand back. Its own would outscore the opening for ever, and the one to
// a container close by would send the unit to and fro between the two. At the very edge of the reach the opening
// scores next to nothing and even idling beats it, so the walk goes on a little further.
class AIMoveToLootDistanceScoreSystem final : public AIScorer {
    // Of the squared reach: there the opening scores a tenth of its best.
    static constexpr float ArrivalShare = 0.9f;

    void OnUpdate() override {
        arrived.clear();
        for (auto [axes, owner, target, settings, distance] : actions) {
            const auto* reach = Find<InteractionDistance>(target.Entity);
            if (reach && distance.DistanceSq < ArrivalShare * reach->DistanceSq) {
                arrived.push_back(owner.Unit);
            }
        }
        for (auto [axes, owner, target, settings, distance] : actions) {
            const bool hasArrived = std::ranges::find(arrived, owner.Unit) != arrived.end();
            Rate(axes, AIAxisSource::AIMoveToLootDistanceScoreSystem,
                 hasArrived ? 0 : AICurveUtils::LinearInverse(distance.DistanceSq, 0, settings.DetectDistanceSq));
        }
    }

    Query<Axes, AIUnitReference, AIActionTarget, LootingSettings, DistanceToTarget> actions{*this};
    std::vector<Entity> arrived;
};

} // namespace

void AddAIErrandSystems(SystemRegistry& systems) {
    systems.Add<AIHubRoamingPlannerSystem>();
    systems.Add<AILootPlannerSystem>();
    systems.Add<AIMoveToLootDistanceScoreSystem>();
}

} // namespace Orvane::Battle
