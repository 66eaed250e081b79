/*
 * Turns the effects that wait in a chain's buffer into effect entities once their start time is
 * reached. Three filters run between the targeting and the creation: two scale the duration by
 * parameters of the target, and one drops effects that the target is immune to. What is left and
 * due is taken off the buffer, created through a command buffer and linked to its chain.
 */
#include <algorithm>

#include "battle/core/ai/individual_random_data.h"
#include "battle/core/damage/damage_request.h"
#include "battle/core/effects/chains/systems/declarations.h"
#include "battle/core/effects/chains/systems/registration.h"
#include "battle/core/effects/effect_creation.h"
#include "battle/core/effects/effect_relations.h"
#include "battle/core/parameters/unit_parameters.h"
#include "platform/base/log.h"
#include "rules/battle/effect_config_registry.h"

namespace Orvane::Battle {
namespace {

using TickTarget = EffectTickTargetBufferElement;

// Has a say on each waiting effect in the update in which it is due, just before it is created.
class DueEffectFilterSystem : public System {
protected:
    // False drops the effect.
    virtual bool Admit(TickTarget& due, const Rules::EffectConfigEntry& config) = 0;

private:
    void OnUpdate() override {
        const double now = ElapsedTime();
        for (auto waiting : chains) {
            if (waiting->IsEmpty()) {
                continue;
            }
            const auto& registry = Singleton<Rules::EffectConfigRegistry>();
            waiting.Write().RemoveAll([&](TickTarget& effect) {
                // The time is tested first because Admit may change the effect. An effect due at
                // 5.0 is kept untouched at 4.9; without the test its multiplier would be applied
                // again in each update of the wait.
                return effect.StartTime <= now && !Admit(effect, registry.GetOrDefault(effect.EffectId));
            });
        }
    }

    Query<Writable<TickTarget>> chains{*this};
};

class EffectChainBuffTimeSystem final : public DueEffectFilterSystem {
    bool Admit(TickTarget& due, const Rules::EffectConfigEntry& config) override {
        const auto* multiplier = Find<BuffTimeMultiplierParameter>(due.Target);
        if (multiplier && config.Kind == Rules::EffectKind::Buff) {
            // Multiplies what is already there: a DurationMultiplier of 2 with a parameter of 1.5
            // becomes 3.
            due.DurationMultiplier *= multiplier->Value;
        }
        return true;
    }
};

class EffectChainDebuffTimeSystem final : public DueEffectFilterSystem {
    bool Admit(TickTarget& due, const Rules::EffectConfigEntry& config) override {
        const auto* resist = Find<DebuffResistParameter>(due.Target);
        if (resist && config.Kind == Rules::EffectKind::Debuff) {
            // The resist is the share taken off: 0.25 turns a multiplier of 1 into 0.75. Even a
            // resist of 1, which leaves 0, does not drop the effect here.
            due.DurationMultiplier *= 1 - resist->Value;
        }
        return true;
    }
};

// An immunity effect keeps off its target whatever its relation picks out.
class EffectChainImmunityEffectSystem final : public DueEffectFilterSystem {
    bool Admit(TickTarget& due, const Rules::EffectConfigEntry& config) override {
        // The relation comes from the config of the active immunity effect, the other values from
        // the effect about to be created. One match is enough to drop it. An immunity effect that
        // is due in the same update does not count yet, as its entity is made later.
        const auto keepsOff = [&](const EffectBufferElement& active) {
            return active.EffectType == Rules::EffectType::EffectImmunityEffectTag &&
                   EffectUtils::IsRelated(
                       Singleton<Rules::EffectConfigRegistry>().GetOrDefault(active.EffectId).Relation, due.EffectId,
                       config.Type, config.BatchTag, config.Level);
        };
        const auto* activeEffects = Find<EffectBufferElement>(due.Target);
        return !activeEffects || std::ranges::none_of(activeEffects->Span(), keepsOff);
    }
};

class EffectChainCreateEffectSystem final : public System {
    void OnUpdate() override {
        for (auto [chain, waiting] : chains) {
            // Walking backwards keeps RemoveAt from shifting entries that are still to be visited.
            // Effects that are due together are therefore created last one first, and this order
            // decides which random state each of them gets.
            for (int index = waiting->Count() - 1; index >= 0; --index) {
                // A copy, because the entry is off the buffer by the time Create uses it.
                const TickTarget effect = Get<TickTarget>(chain)[index];
                if (effect.StartTime <= ElapsedTime()) {
                    // Removed before the creation, so an effect that fails to be created is not
                    // tried again in the next update.
                    waiting.Write().RemoveAt(index);
                    Log::Guarded([&] { Create(chain, effect); });
                }
            }
        }
    }

    void Create(Entity chain, const TickTarget& due) {
        XorshiftRandom& random = Write<IndividualRandomData>(chain).Value;
        // Steps the chain's own state through the reference, so the next effect of this chain
        // starts from a different one.
        random.Step();
        // InitialAge is how long the effect is overdue: created at 10.25 with a start time of 10,
        // it begins 0.25 seconds old.
        const EffectStart start{
            .Source = Get<EffectSource>(chain),
            .Target = due.Target,
            .TargetPosition = due.Position,
            .Direction = due.Direction,
            .ParentChain = chain,
            .Index = due.Index,
            .ChainPosition = Get<LocalTransform>(chain).Position,
            .Random = random,
            .DamageType = Get<Core::DamageTypeId>(chain),
            .IsCrit = Has<CritTag>(chain),
            .DurationMultiplier = due.DurationMultiplier,
            .CurrentTime = ElapsedTime(),
            .InitialAge = static_cast<float>(ElapsedTime() - due.StartTime),
        };
        CommandBuffer& commands = Commands(Sync::EndOfSimulation);
        const Rules::EffectConfigEntry& config = Singleton<Rules::EffectConfigRegistry>().Get(due.EffectId);
        if (const std::optional<Entity> effect =
                EffectUtils::TryCreateEffectEntity(commands, due.EffectId, config, start)) {
            // Uses the command buffer that creates the effect, because the entity is not real
            // until that buffer is played.
            commands.Append(chain, Ecs::LinkedEntity{*effect});
        }
    }

    Query<Entity, Writable<TickTarget>> chains{*this};
};

// The filters have no order among themselves and need none: the two multipliers act on different
// kinds of effect, and the immunity check does not look at the duration.
template <class Filter>
void AddFilter(SystemRegistry& systems) {
    // An entry of its own, so that placing it by type needs no template keyword.
    Ecs::SystemEntry& filter = systems.Add<Filter>();
    filter.In<Systems::EffectChainGroup>()
        .After<Systems::EffectChainTargetingSystem>()
        .Before<EffectChainCreateEffectSystem>();
}

} // namespace

void AddChainEffectCreationSystems(SystemRegistry& systems) {
    AddFilter<EffectChainBuffTimeSystem>(systems);
    AddFilter<EffectChainDebuffTimeSystem>(systems);
    AddFilter<EffectChainImmunityEffectSystem>(systems);
    systems.Add<EffectChainCreateEffectSystem>().In<Systems::EffectChainGroup>();
}

} // namespace Orvane::Battle
