/*
 * Moves units in two ways. For a unit with Self, the intents set its agent's destination, the
 * crowd moves the agent, and the agent's position is copied back to the unit, while MovePresent
 * records the movement for others to see. For another member's unit it is the other way round: the
 * transform is moved towards the received position and the agent is sent after it. TargetIntent
 * goes before MoveIntent throughout.
 */
#include "battle/core/life/life_cycle.h"
#include "battle/core/life/resurrection.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/movement/nav_agent.h"
#include "battle/core/movement/nav_aspects.h"
#include "battle/core/movement/navigation_components.h"
#include "battle/core/movement/systems/declarations.h"
#include "battle/core/movement/systems/registration.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/replication/replica.h"
#include "battle/core/units/blockers.h"
#include "core/numbers/math_utils.h"
#include "platform/navigation/crowd_components.h"
#include "platform/navigation/crowd_system.h"

namespace Orvane::Battle {
namespace {

using namespace Navigation;

constexpr float Epsilon = std::numeric_limits<float>::epsilon();

using FreeToMove = Without<DeadTag, ResurrectedTag, MoveBlocker>;

// A system that goes between the battle world and that of the agents.
class NavigatingSystem : public System {
protected:
    // Without the singleton the offset is unknown, so these systems wait for it. The override is
    // final, so a derived system cannot drop the requirement by accident.
    void OnCreate() final { Require<NavMeshOffset>(); }

    Vector3 Offset() const { return Singleton<NavMeshOffset>().Value; }
};

// Halts a unit when it gets blocked or dies. The two systems that steer own units skip such a unit
// through FreeToMove, so without this its agent would go on to its last destination.
class StopMovementSystem final : public System {
    void OnUpdate() override {
        for (const Entity unit : justBlocked) {
            Stop(unit);
        }
        for (const Entity unit : justDied) {
            Stop(unit);
        }
    }

    void Stop(Entity unit) {
        // Only the forces are cleared: the unit will not resume its old walk once it is free, but
        // it keeps its direction.
        Write<MoveIntent>(unit).Force = 0;
        Write<TargetIntent>(unit).Force = 0;
        NavMeshAgentExtensions::Stop(*this, Get<NavMeshAgentReference>(unit));
    }

    using Walker = With<NavMeshAgentReference, MoveIntent, TargetIntent>;

    Query<Walker, With<MoveBlocker>, Changed<MoveBlocker>> justBlocked{*this};
    Query<Walker, With<DeadTag>, Changed<DeadTag>> justDied{*this};
};

// Walks a unit to a point. That cancels its free movement.
class TargetMoveSystem final : public NavigatingSystem {
    void OnUpdate() override {
        const Vector3 offset = Offset();
        for (auto [transform, agent, target, move] : units) {
            if (target->Force < Epsilon) {
                continue;
            }
            // Squares are compared to save a root: with a StoppingDistance of 2, a unit 1.5 away
            // gives 2.25 < 4 and has arrived. With a StoppingDistance of 0 this is never true, and
            // the intent stays.
            if (DistanceSq(transform.Position, target->Position) < Square(target->StoppingDistance)) {
                target.Write() = {};
                NavMeshAgentExtensions::Stop(*this, agent);
                continue;
            }
            // Repeated every update, so a changed target position is taken up at once.
            NavMeshAgentExtensions::SetDestination(*this, agent, target->Position, offset);
            // An intent that is already empty is not written again, since a write counts as a
            // change to be sent.
            if (*move != MoveIntent()) {
                move.Write() = {};
            }
        }
    }

    Query<LocalTransform, NavMeshAgentReference, Writable<TargetIntent>, Writable<MoveIntent>, With<Self>, FreeToMove>
        units{*this};
};

// Walks a unit in a direction, unless it is on its way to a point.
class DirectMoveSystem final : public NavigatingSystem {
    void OnUpdate() override {
        const Vector3 offset = Offset();
        for (auto [transform, agent, move, target] : units) {
            if (target.Force > 0) {
                continue;
            }
            // Stop is repeated on every update in which the unit has no force, not just on the
            // first.
            if (move.Force <= 0 || IsAtEndPoint(transform.Position, agent, move)) {
                NavMeshAgentExtensions::Stop(*this, agent);
                continue;
            }
            // The point is set anew from the unit's current position each update, so it stays
            // ahead of the unit. From (3, 0, 5) with direction (0, 1) it is (3, 0, 6). The size of
            // Force plays no part here.
            const Vector3 ahead = transform.Position + Core::MathUtils::ToXZFloat3(move.Direction);
            NavMeshAgentExtensions::MoveTowards(*this, agent, ahead, offset);
        }
    }

    // The unit has arrived when what is left is less than one update's walk. At speed 5 and 0.02
    // seconds that is 0.1, so it stops just short and does not run past the point.
    bool IsAtEndPoint(const Vector3& position, NavMeshAgentReference agent, const MoveIntent& move) const {
        return move.EndPoint != Vector3() &&
               DistanceSq(position, move.EndPoint) < Square(DeltaTime() * Get<CrowdLocomotion>(agent.Entity).Speed);
    }

    Query<LocalTransform, NavMeshAgentReference, MoveIntent, TargetIntent, With<Self>, FreeToMove> units{*this};
};

// Brings another member's unit to where it was last heard to be. Its agent only keeps up, for others to walk round.
class MoveToTargetPositionSystem final : public NavigatingSystem {
    static constexpr float SnapDistance = 1.5f;

    void OnUpdate() override {
        for (auto [unit, agent] : mirrors) {
            // The agent may not have its transform yet. The targets stay enabled, so the unit is
            // tried again in the next update.
            if (!Has<LocalTransform>(agent.Entity)) {
                continue;
            }
            if (IsEnabled<TargetWarpPosition>(unit)) {
                Jump(unit, agent, Get<TargetWarpPosition>(unit).Position);
                // A warp also ends the walk to the last heard position, which would otherwise pull
                // the unit back.
                SetEnabled<TargetPosition>(unit, false);
                SetEnabled<TargetWarpPosition>(unit, false);
            } else {
                // The query asks for one of the two targets, so with no warp enabled
                // TargetPosition must be.
                Approach(unit, agent, Get<TargetPosition>(unit).Value);
            }
        }
    }

    void Jump(Entity unit, NavMeshAgentReference agent, const Vector3& target) {
        Write<LocalTransform>(unit).Position = target;
        NavAgentAspect(*this, agent.Entity).SetPosition(target, Offset());
        // Without a new destination the agent would walk back towards its old one.
        NavMeshAgentExtensions::SetDestination(*this, agent, target, Offset());
    }

    void Approach(Entity unit, NavMeshAgentReference agent, const Vector3& target) {
        Vector3& position = Write<LocalTransform>(unit).Position;
        const float distance = Distance(position, target);
        if (distance >= SnapDistance) {
            // TargetPosition stays enabled after this jump. The next update finds a distance of 0
            // and switches it off.
            Jump(unit, agent, target);
            return;
        }
        NavMeshAgentExtensions::SetDestination(*this, agent, target, Offset());
        // A negative speed would move the unit away from its target, so it counts as 0.
        const float step = DeltaTime() * Max(Get<MoveSpeedParameter>(unit).Value, 0);
        if (distance > step) {
            // The distance is greater than a step that is at least 0, so this never divides by
            // zero. With a distance of 1 and a step of 0.1, the unit covers a tenth of the way.
            position += (target - position) / distance * step;
        } else {
            position = target;
            SetEnabled<TargetPosition>(unit, false);
        }
    }

    Query<Entity, NavMeshAgentReference, With<LocalTransform, MoveSpeedParameter>, Without<Self>,
          AnyOf<TargetPosition, TargetWarpPosition>>
        mirrors{*this};
};

// This and the next write only real changes, because every write is sent to the other members.
class CopyNavAgentPositionToLocalTransformSystem final : public NavigatingSystem {
    void OnUpdate() override {
        const Vector3 offset = Offset();
        for (auto [agent, transform] : units) {
            if (!Has<LocalTransform>(agent.Entity)) {
                continue;
            }
            const Vector3 position = NavAgentAspect(*this, agent.Entity).GetPosition(offset);
            if (!Core::MathUtils::AreCloseSq(position, transform->Position, Epsilon)) {
                transform.Write().Position = position;
            }
        }
    }

    Query<NavMeshAgentReference, Writable<LocalTransform>, With<Self>> units{*this};
};

// Works out what a unit is seen to do from its intents. A dead unit is left out and keeps its last
// value.
class MovePresentSystem final : public System {
    void OnUpdate() override {
        for (auto [unit, present, agent, move, target] : units) {
            MovePresent performed{move.Direction, move.Force};
            if (target.Force > 0) {
                // A TargetIntent has no direction, and the path to it may bend, so the mean of the
                // directions walked is used.
                performed = {Get<NavAgentDirectionHistory>(agent.Entity).MeanValue, target.Force};
            }
            // Blocked units must be in the query for this, so it asks for MoveBlocker with
            // Present, whether enabled or not.
            if (IsEnabled<MoveBlocker>(unit)) {
                performed.Force = 0;
            }
            if (!Core::MathUtils::AreClose(performed.Force, present->Force, Epsilon) ||
                !Core::MathUtils::AreCloseSq(performed.Direction, present->Direction, Epsilon)) {
                present.Write() = performed;
            }
        }
    }

    Query<Entity, Writable<MovePresent>, NavMeshAgentReference, MoveIntent, TargetIntent, With<Self>,
          Present<MoveBlocker>, Without<DeadTag>>
        units{*this};
};

} // namespace

// Intents become destinations, the crowd steers, and the units follow their agents.
void AddWalkingSystems(SystemRegistry& systems) {
    systems.Add<StopMovementSystem>().Before<TargetMoveSystem>();
    // TargetMoveSystem clears a TargetIntent on arrival, and DirectMoveSystem, coming after it,
    // sees that in the same update.
    systems.Add<TargetMoveSystem>().Before<DirectMoveSystem>();
    systems.Add<DirectMoveSystem>().Before<Navigation::Systems::CrowdSystem>();
    systems.Add<MoveToTargetPositionSystem>().Before<Navigation::Systems::CrowdSystem>();
    RegisterCrowdSystem(systems);
    // Copying before the crowd has run would leave units one update behind their agents.
    systems.Add<CopyNavAgentPositionToLocalTransformSystem>().After<Navigation::Systems::CrowdSystem>();
    systems.Add<MovePresentSystem>().After<Systems::NavAgentDirectionSystem>();
}

} // namespace Orvane::Battle
