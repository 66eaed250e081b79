#include "battle/core/effects/systems/declarations.h"
#include "battle/core/effects/systems/effect_system.h"
#include "battle/core/effects/systems/registration.h"
#include "battle/core/effects/warp_action_data.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/movement/nav_agent.h"
#include "battle/core/replication/replica.h"
#include "battle/core/units/blocker_utils.h"
#include "battle/core/units/navigation_utils.h"

namespace Orvane::Battle {
namespace {

// Sends its source to a point, or to a spot in front of a unit. A warp that cannot be made ends the effect.
class WarpEffectApplySystem final : public EffectApplySystem {
public:
    WarpEffectApplySystem() : EffectApplySystem(TagOf<WarpTag>) {}

private:
    static constexpr float MeshReach = 2;

    void OnCreate() override { Require<NavMeshOffset>(); }

    void Apply(const DueEffect& effect) override {
        const Entity unit = effect.Source.Entity;
        const auto* from = Find<LocalTransform>(unit);
        const auto* target = Find<LocalTransform>(effect.Target.Entity);
        if (!from || !Has<WarpActionData>(unit) || (!effect.Target.UsePosition && !target)) {
            return;
        }

        WarpActionData warp{effect.Entity, effect.Target.Position, from->Forward()};
        if (!effect.Target.UsePosition) {
            warp.Position = target->Position + target->Forward() * effect.Data.Value;
            warp.Direction = FacingAt(warp.Position, *target, from->Position);
        }
        const std::optional<Vector3> landing =
            FindLanding(warp.Position, from->Position, effect.Data.EnableWarpThroughWalls);
        if (!landing) {
            GroupCommands().DestroyEntity(effect.Entity);
            return;
        }
        warp.Position = *landing;
        GroupCommands().SetAndEnable(unit, warp);
        BlockerUtils::AddBlocker<ControlBlocker>(*this, unit, Write<BlockerMask>(effect.Entity));
    }

    // At the target, turned a little towards where the unit came from.
    static Vector3 FacingAt(const Vector3& destination, const LocalTransform& target, const Vector3& origin) {
        const Vector3 toTarget = Normalize(target.Position - destination, -target.Forward());
        return Normalize(2.0f * toTarget + Normalize(origin - destination));
    }

    std::optional<Vector3> FindLanding(const Vector3& destination, const Vector3& origin, bool passesWalls) const {
        const Navigation::MeshQuery mesh;
        const Vector3 offset = Singleton<NavMeshOffset>().Value;
        std::optional<Vector3> landing = NavigationUtils::SamplePosition(mesh, offset, destination, MeshReach);
        if (landing && !passesWalls && NavigationUtils::Raycast(mesh, *landing, origin, offset).IsBlocked) {
            return std::nullopt;
        }
        return landing;
    }
};

// The other members get the warp through the relay.
class WarpMoveSystem final : public System {
    void OnCreate() override { Require<NavMeshOffset>(); }

    void OnUpdate() override {
        for (auto [unit, warp, agent, present, intent] : warping) {
            SetEnabled<WarpActionData>(unit, false);
            NavMeshAgentExtensions::SetPosition(*this, agent, warp.Position, Singleton<NavMeshOffset>().Value);
            present.Write() = {.Direction = {warp.Direction.x, warp.Direction.z}};
            intent.Write() = {};
        }
    }

    Query<Entity, WarpActionData, NavMeshAgentReference, Writable<MovePresent>, Writable<MoveIntent>, With<Self>,
          Without<DeadTag>>
        warping{*this};
};

class WarpEffectDispelSystem final : public EffectUndoSystem {
public:
    WarpEffectDispelSystem() : EffectUndoSystem(TagOf<WarpTag>) {}

private:
    void Undo(const EndedEffect& effect) override {
        const Entity unit = effect.Source.Entity;
        const auto* warp = Find<WarpActionData>(unit);
        if (!warp) {
            return;
        }
        BlockerUtils::RemoveBlocker<ControlBlocker>(*this, unit, effect.Blocks);
        // At once: a warp that has just replaced this one is on its way, and must not be dropped with it.
        if (warp->EffectEntity == effect.Entity) {
            SetEnabled<WarpActionData>(unit, false);
        }
    }
};

} // namespace

void AddWarpEffectSystems(SystemRegistry& systems) {
    systems.Add<WarpEffectApplySystem>();
    // Before the dispel, or a warp without duration would be dropped before it is made.
    systems.Add<WarpMoveSystem>().Before<Systems::EffectGroup>();
    systems.Add<WarpEffectDispelSystem>();
}

} // namespace Orvane::Battle
