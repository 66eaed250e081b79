/*
 * Brings dead units back in steps that hand over through two components switched on and off. A
 * dead unit first gets a RespawnCooldown with the moment its wait ends; when that has come, a
 * ResurrectRequest takes its place. While the request is on, the unit is moved to a random point
 * round its spawn position, ahead of the system that completes the request.
 */
#include "battle/core/ai/individual_random_data.h"
#include "battle/core/effects/warp_action_data.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/life/resurrection.h"
#include "battle/core/life/systems/declarations.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/movement/nav_agent.h"
#include "battle/core/movement/navigation_components.h"
#include "battle/core/replication/replica.h"
#include "battle/core/spawning/spawn_components.h"
#include "battle/core/spawning/spawn_utils.h"
#include "battle/core/spawning/systems/registration.h"
#include "battle/core/units/navigation_utils.h"

// A respawn is a paid resurrection of the same unit, somewhere round its spawn point.
namespace Orvane::Battle {
namespace {

class StartRespawnUnitSystem final : public System {
    void OnUpdate() override {
        for (const auto [unit, respawn, life] : units) {
            if (life.Value == LifeCycleType::Dead) {
                // Holds a moment and not a duration: a death seen at 100 with a Cooldown of 15
                // gives 115. The query skips units whose cooldown is already on, or each update
                // would push that moment further away.
                SetAndEnable(unit, RespawnCooldown{ElapsedTime() + respawn.Cooldown});
            }
        }
    }

    Query<Entity, RespawnParameters, LifeCycleState, With<Self>, Disabled<RespawnCooldown, ResurrectRequest>> units{
        *this, Required};
};

class RespawnByCooldownUnitSystem final : public System {
    void OnUpdate() override {
        for (const auto [unit, cooldown] : waiting) {
            if (cooldown.RespawnTime <= ElapsedTime()) {
                SetAndEnable(unit, ResurrectRequest{.Target = unit, .IsPaid = true});
                // The unit is still Dead here, and it is the request that keeps
                // StartRespawnUnitSystem from beginning a second wait once the cooldown is off.
                SetEnabled<RespawnCooldown>(unit, false);
            }
        }
    }

    Query<Entity, RespawnCooldown, With<Self, RespawnParameters>, Disabled<ResurrectRequest>> waiting{*this, Required};
};

class RespawnPositionSystem final : public System {
    void OnCreate() override { Require<NavMeshOffset>(); }

    void OnUpdate() override {
        const Vector3 offset = Singleton<NavMeshOffset>().Value;
        for (auto [unit, random, respawn, transform, agent] : rising) {
            const Vector3 drawn = NavigationUtils::RandomPointInCircle(Navigation::MeshQuery(), respawn.Position, 0,
                                                                       respawn.Radius, offset, random.Write().Value);
            const Vector3 point = SpawnUtils::PointOr(drawn, respawn.Position);
            Set(unit, TargetIntent{});
            SetAndEnable(unit, WarpActionData{unit, point, Normalize(point - transform.Position)});
            NavMeshAgentExtensions::SetPosition(*this, agent, point, offset);
        }
    }

    Query<Entity, Writable<IndividualRandomData>, RespawnParameters, LocalTransform, NavMeshAgentReference,
          With<Self, ResurrectRequest>>
        rising{*this, Required};
};

} // namespace

void AddRespawnSystems(SystemRegistry& systems) {
    systems.Add<StartRespawnUnitSystem>();
    systems.Add<RespawnByCooldownUnitSystem>().In<InitializationGroup>();
    // Units are found by their ResurrectRequest, so the move has to come before that request is
    // completed.
    systems.Add<RespawnPositionSystem>().Before<Systems::CompleteResurrectRequestSystem>();
}

} // namespace Orvane::Battle
