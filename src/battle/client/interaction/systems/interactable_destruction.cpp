/*
 * Takes interactable objects out of the battle in two steps. An object's entity first gets a
 * DestroyTombstone, and a later pass destroys the scene object that owns the group of a marked
 * entity. The mark comes either from a fallen unit that is itself being destroyed or from a
 * DestroyTime that has run out, which objects that go inactive may be given. Obstacles are let go
 * separately, once their object is inactive. Changes to entities go through command buffers, so
 * the loops do not alter the queries they walk.
 */
#include "battle/client/interaction/interactable_object.h"
#include "battle/client/interaction/systems/registration.h"
#include "battle/core/life/destroy_tombstone.h"
#include "battle/core/life/knockdown.h"
#include "battle/core/movement/navigation_components.h"
#include "battle/core/movement/systems/declarations.h"
#include "battle/core/world/battle_systems.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Battle {

namespace {

// The object shares its group with the fallen unit, whose scene object must not go with it.
class DestroyKnockdownInteractableObjectSystem final : public System {
    void OnUpdate() override {
        for (const InteractableObjectReference& object : ended) {
            // The unit can match for several updates while its own tombstone stands, and this
            // check keeps the object from being marked again.
            if (!Has<DestroyTombstone>(object.Value)) {
                CommandBuffer& commands = Commands(Sync::EndOfInitialization);
                // Without this reference the object no longer matches `doomed` below, so its
                // tombstone leaves the owner of the shared group alone.
                commands.Remove<InteractableObjectParentGroupReference>(object.Value);
                commands.Add<DestroyTombstone>(object.Value);
            }
        }
    }

    Query<InteractableObjectReference, With<KnockdownState, DestroyTombstone>> ended{*this, Required};
};

// An emptied container lingers for a moment.
class DestroyDisableInteractableObjectSystem final : public System {
    static constexpr double RemoveEntityTime = 5;

    void OnUpdate() override {
        for (const auto [object, active] : objects) {
            if (!active.Value) {
                // An object found inactive at 12 gets the time 17. Absent<DestroyTime> in the
                // query then drops it, so the deadline is not pushed back in later updates.
                Commands(Sync::EndOfSimulation).Add(object, DestroyTime{ElapsedTime() + RemoveEntityTime});
            }
        }
    }

    Query<Entity, IsActive, With<DestroyWhenDisableTag>, Absent<DestroyTime>> objects{*this, Required};
};

// The obstacle does not come back with the object.
class DestroyInteractableObjectObstacleSystem final : public System {
    void OnUpdate() override {
        for (const auto [object, active, obstacle] : objects) {
            if (!active.Value) {
                Commands(Sync::EndOfSimulation).DestroyEntity(obstacle.Entity);
                // Taking the reference away ends the match with this query, so the same obstacle
                // is not destroyed a second time.
                Commands(Sync::EndOfSimulation).Remove<ObstacleReference>(object);
            }
        }
    }

    Query<Entity, IsActive, ObstacleReference, With<DestroyObstacleOnDisable>> objects{*this, Required};
};

class DestroyInteractableObjectSystem final : public System {
    void OnUpdate() override {
        for (const auto [object, end] : timed) {
            if (end.Time <= ElapsedTime()) {
                Commands(Sync::EndOfSimulation).Add<DestroyTombstone>(object);
            }
        }
        // Marks made in the loop above are still waiting in the buffer, so those objects are met
        // here in a later update.
        for (const InteractableObjectParentGroupReference& group : doomed) {
            if (group.Value) {
                group.Value->Owner().Destroy();
            }
        }
    }

    Query<Entity, DestroyTime, Absent<DestroyTombstone>> timed{*this};
    Query<InteractableObjectParentGroupReference, With<DestroyTombstone>> doomed{*this};
};

} // namespace

void AddInteractableDestructionSystems(SystemRegistry& systems) {
    systems.Add<DestroyKnockdownInteractableObjectSystem>();
    systems.Add<DestroyDisableInteractableObjectSystem>();
    systems.Add<DestroyInteractableObjectObstacleSystem>().After<Systems::ToggleNavigationColliderSystem>();
    systems.Add<DestroyInteractableObjectSystem>();
}

} // namespace Orvane::Battle
