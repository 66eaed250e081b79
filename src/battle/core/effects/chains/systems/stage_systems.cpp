/*
 * Carries running effect chains from frame to frame: swings them, turns them towards their target,
 * requests the passes that fall due, and destroys those that have ended. Two tags divide the work:
 * the swing, the aim and the ticking take initialized chains without CompletingTag, and the
 * destruction takes only chains that have it. Requests go into a buffer on the chain that the
 * targeting system empties, and until that buffer is disabled the chain can't be destroyed.
 */
#include "battle/core/effects/chains/chain_state.h"
#include "battle/core/effects/chains/chain_utils.h"
#include "battle/core/effects/chains/systems/declarations.h"
#include "battle/core/effects/chains/systems/registration.h"
#include "battle/core/effects/effect_source.h"
#include "rules/battle/effect_chain_registry.h"

namespace Orvane::Battle {
namespace {

// Destroys an ended chain once it has no pass to target, no effect to create and none that still runs.
class EffectChainDestroySystem final : public System {
    void OnUpdate() override {
        for (const auto [chain, waiting, effects] : completing) {
            if (!waiting.IsEmpty() || !effects.IsEmpty()) {
                continue;
            }
            CommandBuffer& commands = Commands(Sync::EndOfSimulation);
            commands.Remove<EffectTarget>(chain);
            commands.Remove<EffectSource>(chain);
            commands.Remove<EffectLifeTime>(chain);
            commands.DestroyEntity(chain);
        }
    }

    Query<Entity, EffectTickTargetBufferElement, Ecs::LinkedEntity, With<CompletingTag>,
          Disabled<EffectRequestBufferElement>>
        completing{*this, Required};
};

class EffectChainRotationSystem final : public System {
    void OnUpdate() override {
        for (auto turning : chains) {
            EffectChainRotation& swing = turning.Write();
            swing.AngleOffset += DeltaTime() * swing.Step;
            // Past a limit the offset is put back on it as the step turns round. With limits of
            // -30 and 30, a step of 60 and an offset of 29, a frame of 0.1 s gives 35, which
            // becomes 30 with a step of -60. Left at 35, a shorter next frame could still end
            // outside and turn the step round again.
            if (swing.AngleOffset < swing.MinAngle || swing.AngleOffset > swing.MaxAngle) {
                swing.Step = -swing.Step;
                swing.AngleOffset = Clamp(swing.AngleOffset, swing.MinAngle, swing.MaxAngle);
            }
        }
    }

    Query<Writable<EffectChainRotation>, With<InitializedTag>, Without<CompletingTag>> chains{*this, Required};
};

// A chain that swings does so about the line to its target position.
class EffectChainUpdateDirectionSystem final : public System {
    void OnUpdate() override {
        for (auto [swing, target, transform] : chains) {
            // Built afresh from the aim each time, so AngleOffset is an angle from the target line
            // and doesn't add up over frames.
            const Quaternion aim = RotationFacing(Normalize(target.Position - transform->Position));
            transform.Write().Rotation = aim * RotationAround(Axis::Up, swing.AngleOffset);
        }
    }

    Query<EffectChainRotation, EffectTarget, Writable<LocalTransform>, With<InitializedTag>, Without<CompletingTag>>
        chains{*this, Required};
};

// Requests the OnTick and OnComplete passes. It is EffectLifeTimeSystem, later in the frame, that uses the tick up.
class EffectChainTickSystem final : public System {
    void OnUpdate() override {
        const auto& registry = Singleton<Rules::EffectChainRegistry>();
        for (const auto [chain, id, life] : chains) {
            const Rules::EffectChainEntry& entry = registry.GetOrDefault(id);
            if (life.TickLeft > 0 && life.TickTimeLeft <= 0) {
                Play(chain, entry, EffectInChainIndex::OnTick());
            }
            // Tested apart from the tick, so one run can request both passes, OnTick first. The
            // tag takes the chain out of this query once the buffer is played back, which keeps
            // OnComplete from being requested again.
            if (life.TimeLeft <= 0) {
                Commands(Sync::EndOfSimulation).Add<CompletingTag>(chain);
                Play(chain, entry, EffectInChainIndex::OnComplete());
            }
        }
    }

    void Play(Entity chain, const Rules::EffectChainEntry& entry, EffectInChainIndex pass) {
        if (!EffectUtils::GetChainStage(entry, pass.Stage).Effects.empty()) {
            EffectUtils::AddEffectRequest(*this, chain, pass, ElapsedTime());
        }
    }

    Query<Entity, Core::EffectChainId, EffectLifeTime, With<InitializedTag>, Without<CompletingTag>> chains{*this,
                                                                                                            Required};
};

} // namespace

void AddChainStageSystems(SystemRegistry& systems) {
    using Group = Systems::EffectChainGroup;
    systems.Add<EffectChainDestroySystem>().In<Group>().First();
    systems.Add<EffectChainRotationSystem>().In<Group>();
    // The direction reads the AngleOffset that the rotation has just written; the other way round,
    // chains would face by the offset of the run before.
    systems.Add<EffectChainUpdateDirectionSystem>().In<Group>().After<EffectChainRotationSystem>();
    systems.Add<EffectChainTickSystem>().In<Group>().After<EffectChainUpdateDirectionSystem>();
}

} // namespace Orvane::Battle
