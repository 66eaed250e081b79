/*
 * Runs the life of an effect from its listing on the target to the dismantling of its husk. New
 * effects pass the stacking rules during initialization, where those of fallen sources are ended
 * as well. In the simulation EffectTickTag is enabled when a tick is due, the countdown uses that
 * tick up, the tick group acts on the tag and finally disables it. Ending an effect is a
 * DestroyEntity on a command buffer; the components that remain form a husk, which the destroy
 * group undoes and strips.
 */
#include "battle/core/effects/chains/chain_state.h"
#include "battle/core/effects/effect_buffer_element.h"
#include "battle/core/effects/systems/effect_system.h"
#include "battle/core/effects/systems/registration.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/skills/skill_components.h"

namespace Orvane::Battle {
namespace {

// What has an EffectTarget and neither id is the husk of an effect or of a chain.
using IsHusk = Without<Core::EffectId, Core::EffectChainId>;

class EffectInitializeGroup final : public SystemGroup {
    Query<With<Core::EffectId>> effects{*this, Required};
};

// Husks keep their EffectTarget, so the group still runs when only they are left to take apart.
class EffectGroup final : public SystemGroup {
    Query<With<EffectTarget>> effectsAndChains{*this, Required};
};

class EffectTickGroup final : public CommandBufferGroup {
public:
    EffectTickGroup() : CommandBufferGroup(Sync::EndOfSimulation) {}

private:
    Query<With<EffectTickTag>> due{*this, Required};
};

class EffectDestroyGroup final : public CommandBufferGroup {
public:
    EffectDestroyGroup() : CommandBufferGroup(Sync::EndOfSimulation) {}

private:
    Query<With<EffectTarget>, IsHusk> husks{*this, Required};
};

// The same effect, or another with the same batch tag. Two effects tagged None can match by id
// only.
bool IsSameEffect(const EffectBufferElement& active, Core::EffectId id, const EffectBatch& batch) {
    return active.EffectId == id ||
           (active.BatchTag != Rules::EffectBatchTag::None && active.BatchTag == batch.BatchTag);
}

// Lists each new effect among the active effects of its target, if the rules of stacking let it in.
class EffectStackSystem final : public System {
    void OnUpdate() override {
        for (const auto [effect, id, batch, target, life] : unlisted) {
            const auto* activeEffects = Find<EffectBufferElement>(target.Entity);
            if (!activeEffects) {
                // A target without a list sets no limit: the effect lives on unlisted.
                continue;
            }
            // A limit of 0 skips the comparison of levels too.
            if (batch.StackLimit != 0 && !MakeRoom(*activeEffects, id, batch)) {
                Commands(Sync::EndOfInitialization).DestroyEntity(effect);
                continue;
            }
            // Written at once, so that a second new effect on the same target in this update
            // already counts the first.
            Write<EffectBufferElement>(target.Entity)
                .Add({id, effect, batch.Type, batch.BatchTag, batch.Level, life.StartEffect, life.EndEffect});
            Commands(Sync::EndOfInitialization).SetEnabled<EffectInBufferTag>(effect, true);
        }
    }

    // From the newest back, ends the weaker ones and the equals beyond the limit. False on meeting a stronger one.
    bool MakeRoom(const Buffer<EffectBufferElement>& activeEffects, Core::EffectId id, const EffectBatch& batch) {
        int equals = 0;
        for (int index = activeEffects.Count() - 1; index >= 0; --index) {
            const EffectBufferElement& rival = activeEffects[index];
            if (!IsSameEffect(rival, id, batch)) {
                continue;
            }
            if (rival.Level > batch.Level) {
                return false;
            }
            // With a limit of 3 the two newest equals stay and older ones end, which leaves room
            // for the new effect as the third. Weaker ones end without being counted.
            if (rival.Level < batch.Level || ++equals >= batch.StackLimit) {
                Commands(Sync::EndOfInitialization).DestroyEntity(rival.EffectEntity);
            }
        }
        return true;
    }

    Query<Entity, Core::EffectId, EffectBatch, EffectTarget, EffectLifeTime,
          Without<EffectInBufferTag, NonTargetEffectTag>>
        unlisted{*this, Required};
};

// A source that falls loses the effects it put on itself and on the ground; those on others last while it exists.
class EffectInterruptByDeadSystem final : public System {
    void OnUpdate() override {
        for (const auto [effect, data, source, target] : effects) {
            if (!data.NotInterruptByDead && IsInterrupted(source.Entity, target.Entity)) {
                Commands(Sync::EndOfInitialization).DestroyEntity(effect);
            }
        }
    }

    bool IsInterrupted(Entity source, Entity target) const {
        const auto* state = Find<LifeCycleState>(source);
        // A source without a LifeCycleState counts as gone, and that interrupts its effects on
        // others as well.
        return !state || (state->Value != LifeCycleType::Alive && (target == source || target.IsNull()));
    }

    Query<Entity, EffectData, EffectSource, EffectTarget> effects{*this};
};

class EffectTickSystem final : public System {
    void OnUpdate() override {
        for (const auto [effect, life] : resting) {
            // EffectLifeTimeSystem tests the same condition and then resets it, so this system
            // must run first or the tick would be missed.
            if (life.TickLeft > 0 && life.TickTimeLeft <= 0) {
                SetEnabled<EffectTickTag>(effect, true);
            }
        }
    }

    Query<Entity, EffectLifeTime, Disabled<EffectTickTag>, Without<EffectTickBySkillCastTag>> resting{*this};
};

class EffectTickBySkillCastSystem final : public System {
    void OnUpdate() override {
        for (const auto [effect, target] : resting) {
            // These effects come due when their target completes a cast, whatever TickTimeLeft
            // says.
            if (IsEnabled<SkillCastComplete>(target.Entity)) {
                SetEnabled<EffectTickTag>(effect, true);
            }
        }
    }

    Query<Entity, EffectTarget, Disabled<EffectTickTag>, With<EffectTickBySkillCastTag>> resting{*this, Required};
};

// Uses up the tick that has just come due and counts time down, for effects and for chains that have begun to play.
class EffectLifeTimeSystem final : public System {
    void OnUpdate() override {
        const float deltaTime = DeltaTime();
        for (auto running : lifetimes) {
            EffectLifeTime& life = running.Write();
            if (life.TickLeft >= 1 && life.TickTimeLeft <= 0) {
                --life.TickLeft;
                // Adds the period instead of assigning it, so an overshoot is carried over: from
                // -0.02 with a period of 0.5 the next tick is 0.48 away, less this update's time.
                life.TickTimeLeft += life.TickPeriod;
            }
            life.TimeLeft -= deltaTime;
            life.TickTimeLeft -= deltaTime;
        }
    }

    Query<Writable<EffectLifeTime>, Without<EffectChainPendingDependency>> lifetimes{*this};
};

class EffectDisableTickSystem final : public System {
    void OnUpdate() override {
        for (const Entity effect : ticked) {
            // The tag stays on until it is switched off, so without this the tick would be applied
            // again on the next update.
            SetEnabled<EffectTickTag>(effect, false);
        }
    }

    Query<With<EffectTickTag>> ticked{*this};
};

// An effect never ends on time with a tick still to come.
class EffectCompleteSystem final : public System {
    void OnUpdate() override {
        for (const auto [effect, life] : effects) {
            // The negation also holds for a TimeLeft that is not a number, which a test for <= 0
            // would miss.
            if (!(life.TimeLeft > 0) && life.TickLeft < 1) {
                Commands(Sync::EndOfSimulation).DestroyEntity(effect);
            }
        }
    }

    Query<Entity, EffectLifeTime, With<Core::EffectId>> effects{*this};
};

// Takes a husk apart, after the system of its type has read it.
class EffectDispelSystem final : public System {
    void OnUpdate() override {
        CommandBuffer& commands = GroupCommands();
        for (const auto [husk, target] : husks) {
            if (Has<EffectBufferElement>(target.Entity)) {
                Write<EffectBufferElement>(target.Entity).RemoveAll([&](const EffectBufferElement& active) {
                    return active.EffectEntity == husk;
                });
            }
            // Without its target the entity no longer matches the query of husks, so it is taken
            // apart once. The tag of its type is left to an EffectUndoSystem.
            commands.Remove<EffectTarget>(husk);
            commands.Remove<EffectSource>(husk);
            commands.Remove<EffectLifeTime>(husk);
            commands.Remove<BlockerMask>(husk);
        }
    }

    Query<Entity, EffectTarget, IsHusk> husks{*this};
};

} // namespace

void AddEffectLifeCycleSystems(SystemRegistry& systems) {
    systems.Add<EffectInitializeGroup>().In<InitializationGroup>();
    systems.Add<EffectStackSystem>().In<EffectInitializeGroup>().First();
    systems.Add<EffectInterruptByDeadSystem>().In<EffectInitializeGroup>().Last();

    // Before the group, so that a tick enabled by a cast is applied in the same update.
    systems.Add<EffectTickBySkillCastSystem>().Before<EffectGroup>();
    systems.Add<EffectGroup>();
    systems.Add<EffectTickSystem>().In<EffectGroup>();
    systems.Add<EffectLifeTimeSystem>().In<EffectGroup>().After<EffectTickSystem>();
    systems.Add<EffectTickGroup>().In<EffectGroup>().Last();
    systems.Add<EffectDestroyGroup>().In<EffectGroup>().Last().After<EffectTickGroup>();
    // Comes after the destroy group and only queues the end, so the husk is dealt with on a later
    // update.
    systems.Add<EffectCompleteSystem>().In<EffectGroup>().Last().After<EffectDestroyGroup>();
    systems.Add<EffectDisableTickSystem>().In<EffectTickGroup>().Last();
    systems.Add<EffectDispelSystem>().In<EffectDestroyGroup>().Last();

    // Lasting tags whose effects leave nothing else behind.
    for (const Ecs::ComponentType tag :
         Ecs::ArchetypeOf<AddAggroEffectTag, EffectImmunityEffectTag, EnergyShieldChargeTag, KillEffectTag,
                          SimpleAttackEffectTag>()) {
        // One instance for each tag, told apart by a name built from the tag.
        systems.Add<EffectUndoSystem>(tag).Named(fmt::format("Remove{0}System", tag.Name()));
    }
}

} // namespace Orvane::Battle
