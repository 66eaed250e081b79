/*
 * Moves projectiles and decides where zones, projectiles and ricochets request the follow-up pass
 * of their chain. On a tick, a zone requests it at its stored target position and a projectile at
 * its own. A ricochet records its original target on the first tick; on each tick it draws against
 * a chance, picks a unit it has not hit and moves there before making the request. The hits live
 * on the parent chain, while the chance and the random state live on the effect.
 */
#include <algorithm>

#include "battle/core/ai/individual_random_data.h"
#include "battle/core/effects/chains/chain_utils.h"
#include "battle/core/effects/effect_buffer_element.h"
#include "battle/core/effects/systems/declarations.h"
#include "battle/core/effects/systems/effect_system.h"
#include "battle/core/effects/systems/registration.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/skills/targeting_util.h"
#include "battle/core/units/navigation_utils.h"
#include "rules/battle/effect_chain_registry.h"
#include "rules/battle/effect_config_registry.h"

// Zones, projectiles and ricochets do nothing themselves: they say where their chain plays the follow-up pass.
namespace Orvane::Battle {
namespace {

class ZoneEffectTickSystem final : public EffectApplySystem {
public:
    ZoneEffectTickSystem() : EffectApplySystem(TagOf<ZoneEffectTag>) {}

private:
    void Apply(const DueEffect& effect) override {
        EffectUtils::RequestFollowUpPass(*this, effect.Entity, effect.Target.Position);
    }
};

// A projectile arrives exactly when its time is up, wherever its target has gone meanwhile.
class ProjectileMoveSystem final : public System {
    void OnUpdate() override {
        for (auto [aim, life, target, transform] : projectiles) {
            const auto* unit = Find<LocalTransform>(target.Entity);
            // A target that has vanished leaves the projectile hanging where it is, while its time
            // runs on.
            if (!target.UsePosition && !unit) {
                continue;
            }
            const Vector3 goal = target.UsePosition ? target.Position : unit->Position;
            const Vector3 heading = goal - transform->Position;
            // Without a horizontal part there is nothing to face, so the old rotation stays.
            if (!NearlyEqual(Flatten(heading), Vector3())) {
                transform.Write().Rotation = RotationFacing(heading);
            }
            // Measured from the start each time: with a Duration of 2 and a TimeLeft of 0.5 the
            // projectile is 0.75 of the way to where the goal is now. The clamp holds it at the
            // goal when TimeLeft drops below 0.
            transform.Write().Position = LerpClamped(aim.StartPosition, goal, 1 - life.TimeLeft / life.Duration);
        }
    }

    Query<EffectAim, EffectLifeTime, EffectTarget, Writable<LocalTransform>, With<ProjectileTag>> projectiles{*this,
                                                                                                              Required};
};

// Where nobody can walk there is a wall or a gap, and neither lets a projectile through.
class ProjectileEffectNavMeshExitDispelSystem final : public System {
    static constexpr float MeshReach = 0.5f;

    void OnCreate() override { Require<NavMeshOffset>(); }

    void OnUpdate() override {
        const Vector3 offset = Singleton<NavMeshOffset>().Value;
        for (const auto [projectile, transform] : projectiles) {
            if (!NavigationUtils::SamplePosition(Navigation::MeshQuery(), offset, transform.Position, MeshReach)) {
                Commands(Sync::EndOfSimulation).DestroyEntity(projectile);
            }
        }
    }

    Query<Entity, LocalTransform, With<ProjectileTag>> projectiles{*this, Required};
};

class ProjectileEffectTickSystem final : public EffectApplySystem {
public:
    ProjectileEffectTickSystem() : EffectApplySystem(TagOf<ProjectileTag>) {}

private:
    void Apply(const DueEffect& effect) override {
        EffectUtils::RequestFollowUpPass(*this, effect.Entity, Get<LocalTransform>(effect.Entity).Position);
    }
};

// Each tick may jump to a unit that the ricochet has not hit yet. The first tick that does not is the end of it.
class RicochetEffectTickSystem final : public EffectApplySystem {
public:
    RicochetEffectTickSystem() : EffectApplySystem(TagOf<RicochetEffect>) {}

private:
    // Asks for more than one, since the first units found may have been hit already.
    static constexpr std::uint8_t CandidateCount = 16;
    static constexpr Vector3 SearchDirection{1, 0, 1};

    void OnUpdate() override {
        // One snapshot serves all ricochets that are due in this update.
        candidates = units.Snapshot();
        EffectApplySystem::OnUpdate();
    }

    void Apply(const DueEffect& effect) override {
        RicochetEffect& ricochet = Write<RicochetEffect>(effect.Entity);
        const float chance = ricochet.IsInitialized ? ricochet.TriggerProbability : Initialize(effect, ricochet);
        // A chance of 0.3 needs a draw of 0.7 or more. With a chance of 0 nothing is drawn, and
        // the random state does not move on.
        const bool wantsToJump = chance > 0 && RandomOf(effect).NextFloat() >= 1 - chance;
        if (!wantsToJump || !TryJump(effect)) {
            // With a probability of 0 later ticks fail too. Disabling the tag here hides the
            // effect from whatever still looks for this tick in the same update.
            ricochet.TriggerProbability = 0;
            SetEnabled<EffectTickTag>(effect.Entity, false);
        }
    }

    // Returns the chance of the first jump.
    float Initialize(const DueEffect& effect, RicochetEffect& ricochet) {
        const Core::EffectId id = Get<Core::EffectId>(effect.Entity);
        ricochet.IsInitialized = true;
        // The list belongs to the whole chain, so hits of the same effect from an earlier pass are
        // cleared; they would bar this one from those units.
        HitsOf(effect).RemoveAll([&](const HitTargetBufferElement& hit) { return hit.EffectId == id; });
        if (!Has<LocalTransform>(effect.Target.Entity)) {
            return 0;
        }
        Land(effect, effect.Target.Entity);
        const Rules::EffectConfigEntry& config = Singleton<Rules::EffectConfigRegistry>().Get(id);
        ricochet.TriggerProbability = config.Value;
        // The first jump has its own chance: a Value of 0.5 and a Value2 of 1 make the first jump
        // certain and give each later one an even chance.
        return config.Value2;
    }

    bool TryJump(const DueEffect& effect) {
        // Land overwrites the target, so the old position and the old holder of the listing must
        // be used before it.
        Write<EffectAim>(effect.Entity).StartPosition = effect.Target.Position;
        const Entity next = FindNextTarget(effect);
        if (!Has<LocalTransform>(next)) {
            return false;
        }
        MoveListing(effect.Entity, effect.Target.Entity, next);
        Land(effect, next);
        EffectUtils::RequestFollowUpPass(*this, effect.Entity, effect.Target.Position);
        return true;
    }

    Entity FindNextTarget(const DueEffect& effect) {
        // A copy, so raising the counts leaves the stage of the chain as it was.
        Rules::EffectTargeting targeting = EffectUtils::FindStageOf(*this, effect.Entity)->Targets;
        targeting.MinTargets = CandidateCount;
        targeting.MaxTargets = CandidateCount;
        targets.clear();
        TargetingUtil::FillTargetList(effect.Source, effect.Target, targeting, effect.Target.Position, SearchDirection,
                                      RandomOf(effect), candidates, targets);

        const auto next = std::ranges::find_if(targets, [&](const EntityWithDistance& target) {
            return !EffectUtils::HasTarget(HitsOf(effect), target.Entity, Get<Core::EffectId>(effect.Entity));
        });
        return next == targets.end() ? Entity() : next->Entity;
    }

    // An effect is taken off the list of its last target only, so its entry must travel with it.
    void MoveListing(Entity effect, Entity from, Entity to) {
        if (!Has<EffectBufferElement>(from)) {
            return;
        }
        // If the new target keeps no list, the entry is simply dropped.
        Write<EffectBufferElement>(from).RemoveAll([&](const EffectBufferElement& active) {
            if (active.EffectEntity == effect && Has<EffectBufferElement>(to)) {
                Write<EffectBufferElement>(to).Add(active);
            }
            return active.EffectEntity == effect;
        });
    }

    void Land(const DueEffect& effect, Entity unit) {
        HitsOf(effect).Add({unit, Get<Core::EffectId>(effect.Entity)});
        Set(effect.Entity, EffectTarget{.Entity = unit, .Position = Get<LocalTransform>(unit).Position});
    }

    Buffer<HitTargetBufferElement>& HitsOf(const DueEffect& effect) {
        return Write<HitTargetBufferElement>(Get<ParentEffectChain>(effect.Entity).Entity);
    }

    XorshiftRandom& RandomOf(const DueEffect& effect) { return Write<IndividualRandomData>(effect.Entity).Value; }

    EffectTargetUnits units{*this};
    TargetingUtil::Candidates candidates;
    TargetingUtil::TargetList targets;
};

} // namespace

void AddFollowUpEffectSystems(SystemRegistry& systems) {
    systems.Add<ZoneEffectTickSystem>();
    // After the countdown, so that the position matches the time left in this update. The tick
    // group comes last, so a due tick finds the projectile already moved.
    systems.Add<ProjectileMoveSystem>().In<Systems::EffectGroup>().After<Systems::EffectLifeTimeSystem>();
    systems.Add<ProjectileEffectNavMeshExitDispelSystem>().In<Systems::EffectGroup>().After<ProjectileMoveSystem>();
    systems.Add<ProjectileEffectTickSystem>();
    systems.Add<RicochetEffectTickSystem>();
}

} // namespace Orvane::Battle
