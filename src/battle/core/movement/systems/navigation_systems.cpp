/*
 * Links battle units to the agents that stand for them in the crowd. Spawn requests become agents
 * and obstacle requests become obstacles, and a unit finds its agent again through
 * NavMeshAgentReference. Speed flows from the unit to the agent, while the agent's velocity is
 * kept as a history of directions. Death travels in two steps: a changed life state puts
 * DisableNavColliderTag on the agent or takes it off, and a second system then removes or adds the
 * collider components to match. Components and entities are added and removed through command
 * buffers, so a change shows only once its buffer has been played back.
 */
#include "battle/core/life/destroy_tombstone.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/movement/nav_aspects.h"
#include "battle/core/movement/nav_spawning.h"
#include "battle/core/movement/navigation_components.h"
#include "battle/core/movement/systems/declarations.h"
#include "battle/core/movement/systems/registration.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/replication/replica.h"
#include "battle/core/spawning/spawn_request.h"
#include "battle/core/world/systems/declarations.h"
#include "core/numbers/math_utils.h"
#include "platform/navigation/crowd_components.h"
#include "platform/navigation/crowd_system.h"
#include "rules/units/ally_registry.h"
#include "rules/units/unit_config_registry.h"

namespace Orvane::Battle {
namespace {

using namespace Navigation;

// Gives each new unit its agent, which is destroyed with it.
class CreateUnitNavigationSystem final : public System {
    // Used for a unit without a UnitId, which has no entry to look up in the unit registry.
    static constexpr float DefaultUnitRadius = 0.33f;

    void OnCreate() override {
        Require<NavMeshOffset, Rules::AllyConfigRegistry, Rules::UnitConfigRegistry>();
        // Both archetypes start out equal. With Self appended, the agent of an own unit is created
        // with that tag and so matches the query of NavAgentDirectionSystem.
        ownAgentArchetype.push_back(Ecs::ComponentType::Of<Self>());
    }

    void OnUpdate() override {
        for (const SpawnRequest& request : requests) {
            CreateAgent(request.Entity);
        }
    }

    // The agent is created through the command buffer, so whatever refers to it is recorded in the
    // same buffer, after its creation.
    void CreateAgent(Entity unit) {
        const float radius = RadiusOf(unit);
        LocalTransform& transform = Write<LocalTransform>(unit);
        // The scale carries the radius: a unit of radius 0.5 gets scale 0.5, and its agent gets
        // the same 0.5 as its size.
        transform.Scale = radius;
        // The wanted rotation starts as the present one, so RotateSystem finds no turn to make
        // until another is written.
        Set(unit, RotationPresent{transform.Rotation});

        CommandBuffer& commands = GroupCommands();
        const Entity agent = NavigationUtils::SpawnAgent(
            Has<Self>(unit) ? ownAgentArchetype : agentArchetype, commands,
            {.Position = transform.Position, .Offset = Singleton<NavMeshOffset>().Value, .Size = radius}, false);
        if (IsAllyWithoutCollider(unit)) {
            commands.Add<IgnoreNavColliderStatusTag>(agent);
        }
        commands.Set(unit, NavMeshAgentReference{agent});
        commands.Append(unit, Ecs::LinkedEntity{agent});
    }

    float RadiusOf(Entity unit) const {
        const auto* id = Find<Core::UnitId>(unit);
        return id ? Singleton<Rules::UnitConfigRegistry>().Get(*id).BattleParameters.Radius : DefaultUnitRadius;
    }

    // A UnitId takes precedence: an entity with both ids is not looked up as an ally. An ally that
    // the registry does not know gives null here and is treated as having a collider.
    bool IsAllyWithoutCollider(Entity unit) const {
        const auto* id = Find<Core::AllyId>(unit);
        const auto* ally =
            id && !Has<Core::UnitId>(unit) ? Singleton<Rules::AllyConfigRegistry>().TryGet(*id) : nullptr;
        return ally && !ally->HasCollider;
    }

    Ecs::Archetype agentArchetype = NavAgentAspect::ComponentsWithoutCollider();
    Ecs::Archetype ownAgentArchetype = agentArchetype;
    // A request for an entity with a TrapId is left out, so traps get no agent here.
    Query<SpawnRequest, Without<Core::TrapId>> requests{*this};
};

class CreateObstacleNavigationSystem final : public System {
    void OnCreate() override { Require<NavMeshOffset>(); }

    void OnUpdate() override {
        CommandBuffer& commands = Commands(Sync::EndOfInitialization);
        const Vector3 offset = Singleton<NavMeshOffset>().Value;
        for (auto [entity, request] : requests) {
            NavigationUtils::SpawnObstacle(archetype, commands,
                                           {request.LinkedEntity, request.Position, offset, request.Size}, false);
            // The tag takes the request out of the query below, so one request yields one
            // obstacle. Without it the next update would spawn another from the same request.
            commands.Add<DestroyTombstone>(entity);
        }
    }

    const Ecs::Archetype archetype = NavObstacleAspect::ComponentsWithoutCollider();
    Query<Entity, NavObstacleSpawnRequest, Without<DestroyTombstone>> requests{*this, Required};
};

// Copies a unit's move speed to its agent. The reference is watched as well as the speed, because
// a new unit can have its speed before its agent: the arrival of the reference then brings the
// copy about, even if the speed never changes again.
class UpdateNavmeshAgentSpeedSystem final : public System {
    void OnUpdate() override {
        for (auto [agent, speed] : changed) {
            if (Has<CrowdLocomotion>(agent.Entity)) {
                Write<CrowdLocomotion>(agent.Entity).Speed = speed.Value;
            }
        }
    }

    Query<NavMeshAgentReference, MoveSpeedParameter, Changed<MoveSpeedParameter, NavMeshAgentReference>> changed{
        *this, RunsOnChanges};
};

// Adds one entry for each own agent on every update, also while it stands still, so the length of
// the history follows updates and not distance walked.
class NavAgentDirectionSystem final : public System {
    void OnUpdate() override {
        for (auto [body, history] : agents) {
            history.Write().Add(Core::MathUtils::ToFloat2Direction(body.Velocity));
        }
    }

    Query<CrowdBody, Writable<NavAgentDirectionHistory>, With<Self>> agents{*this};
};

// Nobody stumbles over the dead.
class UnitNavigationEnablerSystem final : public System {
    void OnCreate() override { Require<AllowNavColliders>(); }

    void OnUpdate() override {
        for (auto [agent, state] : changed) {
            const bool isDead = state.Value == LifeCycleType::Dead;
            // Equality means that the tag already agrees with the state. A dead unit without the
            // tag gives true == false and goes on to get it; a living one without it gives false
            // == false and is skipped.
            if (!Exists(agent.Entity) || isDead == Has<DisableNavColliderTag>(agent.Entity)) {
                continue;
            }
            if (isDead) {
                Commands(Sync::EndOfSimulation).Add<DisableNavColliderTag>(agent.Entity);
            } else {
                Commands(Sync::EndOfSimulation).Remove<DisableNavColliderTag>(agent.Entity);
            }
        }
    }

    Query<NavMeshAgentReference, LifeCycleState, Changed<LifeCycleState>> changed{*this};
};

// Agents and obstacles are made without a collider, and get it here if the location allows.
class ToggleNavigationColliderSystem final : public System {
    void OnCreate() override {
        Require<AllowNavColliders>();
        RequireAny(toSwitchOff, toSwitchOn);
    }

    void OnUpdate() override {
        CommandBuffer& commands = Commands(Sync::EndOfSimulation);
        // CrowdCollider marks whether the three components are on, as both queries test for it
        // alone. They must therefore be added and removed together, or an agent would keep a shape
        // or separation that neither loop looks at again.
        for (const Entity agent : toSwitchOff) {
            commands.Remove<CrowdShape>(agent);
            commands.Remove<CrowdCollider>(agent);
            commands.Remove<CrowdSeparation>(agent);
        }
        // The radius comes from NavObjectParameters, which stays on the agent while the collider
        // is off, so a revived unit gets its shape back at the same size.
        for (auto [agent, parameters] : toSwitchOn) {
            NavigationUtils::AddAgentSeparationComponent(commands, agent, parameters.Radius);
            NavigationUtils::AddAgentShapeComponent(commands, agent, parameters.Radius);
            commands.Add<CrowdCollider>(agent);
        }
    }

    using Switchable = Without<DestroyTombstone, IgnoreNavColliderStatusTag>;

    // The two queries exclude each other through CrowdCollider, so no agent is switched both ways
    // in one update. Switchable keeps out agents that are being destroyed and those marked to go
    // without a collider.
    Query<With<CrowdAgent, DisableNavColliderTag, CrowdCollider>, Switchable> toSwitchOff{*this};
    Query<Entity, NavObjectParameters, With<CrowdAgent>, Without<DisableNavColliderTag, CrowdCollider>, Switchable>
        toSwitchOn{*this};
};

} // namespace

void AddNavigationAgentSystems(SystemRegistry& systems) {
    systems.Add<CreateUnitNavigationSystem>().In<Systems::SpawnSystemGroup>();
    systems.Add<CreateObstacleNavigationSystem>().In<InitializationGroup>();
    // The speed has to reach the agent before the movement that uses it.
    systems.Add<UpdateNavmeshAgentSpeedSystem>().Before<Systems::DirectMoveSystem>();
    // The velocity is read after the crowd has been simulated, so the history gets the result of
    // this update and not of the one before.
    systems.Add<NavAgentDirectionSystem>().After<Navigation::Systems::CrowdSystem>();
    systems.Add<ToggleNavigationColliderSystem>();
    // Its tag is written at the end of the simulation, so ToggleNavigationColliderSystem acts on
    // it in its next update.
    systems.Add<UnitNavigationEnablerSystem>().Last();
}

} // namespace Orvane::Battle
