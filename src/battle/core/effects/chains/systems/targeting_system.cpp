/*
 * Empties the request buffers of chains and fills their tick target buffers with effects to
 * create, each with a target or place, a direction and a start time. A request for a stage finds
 * its place from the stage's targeting, while a request made for a stage effect brings its own
 * place and plays that effect's follow-ups. Both then search for targets once and add entries for
 * each effect. The candidate units are gathered once per update for all passes, but the target
 * list is shared scratch space that each pass refills, so the search has to come before the
 * entries are added.
 */
#include "battle/core/ai/individual_random_data.h"
#include "battle/core/effects/chains/chain_utils.h"
#include "battle/core/effects/chains/systems/declarations.h"
#include "battle/core/effects/chains/systems/registration.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/skills/targeting_util.h"
#include "battle/core/units/navigation_utils.h"
#include "platform/base/collections/list.h"
#include "platform/base/log.h"
#include "rules/battle/effect_chain_registry.h"
#include "rules/battle/effect_config_registry.h"

namespace Orvane::Battle {
namespace {

using Rules::EffectTargeting, Rules::SkillTarget;

// One requested pass of a chain, once it has found its place.
struct Pass {
    Entity Chain;
    // A reference into the configuration, not a copy, so a Pass is meant to live no longer than
    // the call that builds it.
    const EffectTargeting& Targeting;
    bool OncePerTarget = false;
    double StartTime = 0;
    Vector3 Position;
    Vector3 Direction;
};

// Turns each requested pass into effects that wait for their time: one for each target, or one for the place.
class EffectChainTargetingSystem final : public System {
    // The RandomPosition case reads this singleton.
    void OnCreate() override { Require<NavMeshOffset>(); }

    void OnUpdate() override {
        candidates = units.Snapshot();
        for (auto [chain, id, requests] : chains) {
            // A pass that names an unknown effect must neither hold up the others nor be tried again.
            for (const EffectRequestBufferElement& request : Get<EffectRequestBufferElement>(chain)) {
                Log::Guarded([&] { Play(chain, Singleton<Rules::EffectChainRegistry>().Get(id), request); });
            }
            // Cleared only after the loop, which is still reading the buffer. Disabling it takes
            // the chain out of this query until there is a new request, and lets
            // EffectChainDestroySystem consider the chain, since that system asks for a disabled
            // buffer.
            requests.Write().Clear();
            SetEnabled<EffectRequestBufferElement>(chain, false);
        }
    }

    void Play(Entity chain, const Rules::EffectChainEntry& entry, const EffectRequestBufferElement& request) {
        const Rules::EffectChainStage& stage = EffectUtils::GetChainStage(entry, request.Index.Stage);
        if (stage.Effects.empty()) {
            return;
        }
        if (request.Index.IsStageEffect()) {
            PlayFollowUp(chain, stage, request);
        } else {
            PlayStage(chain, stage, request);
        }
    }

    void PlayStage(Entity chain, const Rules::EffectChainStage& stage, const EffectRequestBufferElement& request) {
        // The place comes first because the direction may be measured from the chain to it.
        const Vector3 position = PlaceOfStage(chain, stage.Targets);
        const Pass pass{chain,
                        stage.Targets,
                        stage.OncePerTarget,
                        request.StartTime,
                        position,
                        DirectionOf(chain, stage.Targets, position)};
        // One search serves all groups of the stage, so they act on the same targets even where
        // the choice is random.
        FindTargets(pass);
        // The counter records each group's position in stage.Effects. A follow-up request brings
        // it back as Index.Index, and PlayFollowUp uses it to find the group again, so the two
        // must count in the same order.
        for (int index = 0; const Rules::EffectChainEffectGroup& group : stage.Effects) {
            AddTickTargets(pass, group.Effect, EffectInChainIndex::OnStageEffect(request.Index.Stage, index++));
        }
    }

    // The effect that asked gives the place, and its own configuration says how to aim.
    void PlayFollowUp(Entity chain, const Rules::EffectChainStage& stage, const EffectRequestBufferElement& request) {
        const Rules::EffectChainEffectGroup& group = At(stage.Effects, request.Index.Index);
        const EffectTargeting& targeting =
            Singleton<Rules::EffectConfigRegistry>().Get(group.Effect.EffectId).Targeting;
        const Pass pass{chain,
                        targeting,
                        stage.OncePerTarget,
                        request.StartTime,
                        request.Position,
                        DirectionOf(chain, targeting, request.Position)};
        FindTargets(pass);
        for (int index = 0; const Rules::DelayedEffect& effect : group.OnTick) {
            AddTickTargets(pass, effect, EffectInChainIndex::OnStageEffectTick(request.Index, index++));
        }
    }

    Vector3 PlaceOfStage(Entity chain, const EffectTargeting& targeting) {
        const LocalTransform& transform = Get<LocalTransform>(chain);
        switch (targeting.TargetType) {
        case SkillTarget::TargetPosition:
            return Get<EffectTarget>(chain).Position;
        case SkillTarget::TargetDirection:
            // A chain at x = 2 that faces along +X, with a MaxDistance of 5, gets its place at x =
            // 7.
            return transform.Position + transform.Forward() * targeting.MaxDistance;
        case SkillTarget::RandomPosition: {
            const Vector3 point = NavigationUtils::RandomPointInCircle(
                Navigation::MeshQuery(), transform.Position, targeting.MinDistance, targeting.MaxDistance,
                Singleton<NavMeshOffset>().Value, Write<IndividualRandomData>(chain).Value);
            // A zero vector stands for no point found. The pass then takes place at the chain
            // itself instead of at the world's origin.
            const bool isOffTheMesh = point == Vector3();
            return isOffTheMesh ? transform.Position : point;
        }
        default:
            return transform.Position;
        }
    }

    Vector3 DirectionOf(Entity chain, const EffectTargeting& targeting, const Vector3& position) const {
        const LocalTransform& transform = Get<LocalTransform>(chain);
        if (targeting.DirectionType == Rules::EffectDirectionType::FromEffectChain) {
            return Normalize(position - transform.Position);
        }
        // The source may have no transform, for instance because it no longer exists; the chain's
        // own facing then takes its place.
        const auto* source = Find<LocalTransform>(Get<EffectSource>(chain).Entity);
        return (source ? *source : transform).Forward();
    }

    void FindTargets(const Pass& pass) {
        // Cleared before the test, so that a pass that can't have targets doesn't inherit those of
        // the pass before it.
        targets.clear();
        if (TargetingUtil::CanHaveTarget(pass.Targeting.TargetType)) {
            TargetingUtil::FillTargetList(Get<EffectSource>(pass.Chain), Get<EffectTarget>(pass.Chain), pass.Targeting,
                                          pass.Position, pass.Direction, Write<IndividualRandomData>(pass.Chain).Value,
                                          candidates, targets);
        }
    }

    void AddTickTargets(const Pass& pass, const Rules::DelayedEffect& effect, EffectInChainIndex index) {
        const auto addTickTarget = [&](Entity target, const Vector3& position) {
            // The delay counts from the time of the request: one made at 12.0 with a delay of 0.5
            // gives a start time of 12.5.
            Write<EffectTickTargetBufferElement>(pass.Chain)
                .Add({.EffectId = effect.EffectId,
                      .Target = target,
                      .Position = position,
                      .Direction = pass.Direction,
                      .StartTime = pass.StartTime + effect.Delay,
                      .Index = index});
        };

        // Position passes add one entry per effect, with a null target, however many units stand
        // nearby.
        if (TargetingUtil::IsPositionTarget(pass.Targeting.TargetType)) {
            // Of these, only a pass that wants a place without an enemy has looked for any.
            if (targets.empty()) {
                addTickTarget({}, pass.Position);
            }
            return;
        }
        for (const EntityWithDistance& target : targets) {
            // NoteFirstHit both tests and records, so it is called only for passes that need it.
            // The record is kept per target and effect: the same chain may still give the target a
            // different effect, but not this one again in a later pass.
            if (pass.OncePerTarget && !NoteFirstHit(pass.Chain, target.Entity, effect.EffectId)) {
                continue;
            }
            // The position is the one the target has now, not at the delayed start time. A target
            // without a transform gets no entry.
            if (const auto* transform = Find<LocalTransform>(target.Entity)) {
                addTickTarget(target.Entity, transform->Position);
            }
        }
    }

    // False when the chain has given the target this effect before.
    bool NoteFirstHit(Entity chain, Entity target, Core::EffectId effectId) {
        if (EffectUtils::HasTarget(Get<HitTargetBufferElement>(chain), target, effectId)) {
            return false;
        }
        Write<HitTargetBufferElement>(chain).Add({target, effectId});
        return true;
    }

    Query<Entity, Core::EffectChainId, Writable<EffectRequestBufferElement>> chains{*this, Required};
    EffectTargetUnits units{*this};
    TargetingUtil::Candidates candidates;
    TargetingUtil::TargetList targets;
};

} // namespace

void AddChainTargetingSystem(SystemRegistry& systems) {
    // Running after the tick system lets the passes it requests be played in the same run of the
    // group.
    systems.Add<EffectChainTargetingSystem>().In<Systems::EffectChainGroup>().After<Systems::EffectChainTickSystem>();
}

} // namespace Orvane::Battle
