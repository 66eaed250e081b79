/*
 * Turns the stick input into movement of the entity under local control, and creates the
 * navigation singletons of the battle world. Two systems read the same PlayerInput: one writes
 * MoveIntent, the other clears TargetIntent, so that steering by hand takes over from a walk to a
 * target. Two scene components create their entities on Init. The function at the end adds the
 * components to the module and the systems to the battle's registry.
 */
#include "battle/client/movement/systems/module.h"

#include <limits>

#include "battle/client/input/player_input.h"
#include "battle/core/actions/action_components.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/life/systems/declarations.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/movement/navigation_components.h"
#include "battle/core/units/blockers.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "battle/core/world/ecs_world.h"
#include "core/container/object_component.h"
#include "model/locations/current_location_id.h"
#include "platform/base/types/registry.h"
#include "rules/battle/match_type.h"
#include "rules/locations/location_registry.h"

namespace Orvane::Battle {

namespace {

constexpr float Epsilon = std::numeric_limits<float>::epsilon();

// The stick gives a direction only: beyond its dead zone the player walks at full speed.
class PlayerMoveIntentSystem final : public System {
    static constexpr float DeadZone = 0.2f;

    void OnCreate() override { Require<PlayerInput>(); }

    void OnUpdate() override {
        const PlayerInput& input = Singleton<PlayerInput>();
        // The comparison is strict: a force of 0.2 still gives 0, while 0.21 gives 1.
        const float force = input.Force > DeadZone ? 1 : 0;
        for (auto intent : players) {
            // Writing only on a difference leaves the component untouched while the stick is held
            // still.
            if (DistanceSq(input.MoveDirection, intent->Direction) >= Epsilon || intent->Force != force) {
                intent.Write() = {.Direction = input.MoveDirection, .Force = force};
            }
        }
    }

    // A unit that drops out of this query, by preparing an action for example, keeps the last
    // intent written here until something else changes it.
    Query<Writable<MoveIntent>, With<PlayerControlTarget>, Disabled<ControlBlocker>,
          Without<ActionPrepareState, ActionCastState, ActionRequest, DeadTag>>
        players{*this};
};

// Any touch of the stick ends a walk to a target, unless an effect is forcing it.
class DisableTargetIntentByInputSystem final : public System {
    void OnCreate() override { Require<PlayerInput>(); }

    void OnUpdate() override {
        // The limit is zero and not the dead zone above: a force of 0.1 ends the walk, although it
        // gives a MoveIntent force of 0.
        if (!(Singleton<PlayerInput>().Force > 0)) {
            return;
        }
        for (auto walk : players) {
            if (walk->Force >= Epsilon) {
                walk.Write() = {};
            }
        }
    }

    Query<Writable<TargetIntent>, With<PlayerControlTarget>, Without<AggroActionData>> players{*this};
};

class NavMeshAuthoring final : public ObjectComponent {
    void Init() override {
        Ecs::World& entities = world->Value();
        entities.SetName(entities.CreateEntityWith(NavMeshOffset{}), "NavMeshOffset");
    }

    Need<EcsWorld> world;

    ORVANE_FIELDS(world)
};

// Units are in each other's way everywhere but in a hub.
class AllowNavColliderAuthoring final : public ObjectComponent {
    void Init() override {
        if (locations->Get(currentLocationId->Value).MatchType != Rules::MatchType::Hub) {
            ecsWorld->Value().CreateEntityWith(AllowNavColliders{});
        }
    }

    Need<Model::CurrentLocationId> currentLocationId;
    Need<Rules::LocationRegistry> locations;
    Need<EcsWorld> ecsWorld;

    ORVANE_FIELDS(currentLocationId, locations, ecsWorld)
};

} // namespace

void RegisterPlayerMovementTypes(Module& module) {
    module.Add<NavMeshAuthoring, AllowNavColliderAuthoring>();

    SystemRegistry& systems = BattleSystems();
    systems.Add<PlayerMoveIntentSystem>().After<Systems::LifeCycleTagSystem>();
    systems.Add<DisableTargetIntentByInputSystem>();
    systems.Add<Ecs::RateLimitedGroup>(0.5).Named("NavigationUpdateSystemGroup");
}

} // namespace Orvane::Battle
