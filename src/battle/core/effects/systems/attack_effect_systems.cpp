#include "battle/core/actions/action_components.h"
#include "battle/core/ai/aggression_components.h"
#include "battle/core/ai/individual_random_data.h"
#include "battle/core/attacks/attack_components.h"
#include "battle/core/effects/chains/chain_creation.h"
#include "battle/core/effects/systems/effect_system.h"
#include "battle/core/effects/systems/registration.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/replication/replica.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/weapons/attack_series.h"
#include "rules/battle/effect_chain_registry.h"

// The effects that decide how a unit attacks, and whom.
namespace Orvane::Battle {
namespace {

class SetAttackSeriesEffectApplySystem final : public EffectApplySystem {
public:
    SetAttackSeriesEffectApplySystem() : EffectApplySystem(TagOf<SetAttackSeriesEffectTag>) {}

private:
    void Apply(const DueEffect& effect) override {
        const auto type = static_cast<Rules::SeriesAttackType>(TruncateWrapping<std::uint16_t>(effect.Data.Value));
        const OverrideAttackSeriesType series{type, effect.Entity};
        // At once, so that an effect which this one has just replaced does not take the override away with it.
        if (Has<OverrideAttackSeriesType>(effect.Target.Entity)) {
            Set(effect.Target.Entity, series);
        } else {
            GroupCommands().Add(effect.Target.Entity, series);
        }
    }
};

class SetAttackSeriesEffectDispelSystem final : public EffectUndoSystem {
public:
    SetAttackSeriesEffectDispelSystem() : EffectUndoSystem(TagOf<SetAttackSeriesEffectTag>) {}

private:
    void Undo(const EndedEffect& effect) override {
        const auto* series = Find<OverrideAttackSeriesType>(effect.Target.Entity);
        if (series && series->EffectEntity == effect.Entity) {
            GroupCommands().Remove<OverrideAttackSeriesType>(effect.Target.Entity);
            GroupCommands().Add<ResetAttackSeriesRequestTag>(effect.Target.Entity);
        }
    }
};

// Starts on the target every chain that the source's weapon may add to a hit, without rolling their chances.
class WeaponEffectSystem final : public EffectApplySystem {
public:
    WeaponEffectSystem() : EffectApplySystem(TagOf<WeaponEffectTag>) {}

private:
    void Apply(const DueEffect& effect) override {
        const auto* additions = Find<AdditionalEffectBufferElement>(effect.Source.Entity);
        if (!additions || !Exists(effect.Target.Entity)) {
            return;
        }
        const EffectChainStart start{
            .Source = effect.Source,
            .Random = Get<IndividualRandomData>(effect.Entity).Value,
            .DamageType = Get<Core::DamageTypeId>(effect.Entity),
            .Target = effect.Target.Entity,
            .SourcePosition = Get<LocalTransform>(effect.Entity).Position,
            .TargetPosition = effect.Target.Position,
        };
        for (const AdditionalEffectBufferElement& addition : *additions) {
            const Rules::EffectChainEntry& entry = Singleton<Rules::EffectChainRegistry>().Get(addition.EffectChainId);
            // A shared chain comes to the other members from the one that simulates the source.
            if (Has<Self>(effect.Source.Entity) || entry.SyncStrategy == Rules::EffectChainSyncStrategy::None) {
                EffectUtils::CreateEffectChain(GroupCommands(), EffectUtils::OwnEffectChainComponents(),
                                               addition.EffectChainId, entry, start);
            }
        }
    }
};

// A taunt: the source gets more points than it takes to become the most hated enemy of the target's AI.
class AddAggroEffectApplySystem final : public EffectApplySystem {
public:
    AddAggroEffectApplySystem() : EffectApplySystem(TagOf<AddAggroEffectTag>) {}

private:
    void Apply(const DueEffect& effect) override {
        const auto* aggression = Find<AIAggressionReference>(effect.Target.Entity);
        if (!aggression || !Exists(effect.Source.Entity) || !Has<AggressionBufferElement>(aggression->Entity)) {
            return;
        }
        const AggressionBufferElement taunter{.Entity = effect.Source.Entity,
                                              .Points = effect.Data.Value +
                                                        Get<AIAggressionLimits>(aggression->Entity).UpperLimit};
        Buffer<AggressionBufferElement>& enemies = Write<AggressionBufferElement>(aggression->Entity);
        if (const int index = AggroUtils::FindIndex(enemies, taunter.Entity); index >= 0) {
            enemies[index] = taunter;
        } else {
            enemies.Add(taunter);
        }
    }
};

// Between its attacks, walks a player who is forced to attack a unit up to that unit.
class PlayerAggroSystem final : public System {
    static constexpr float StoppingDistance = 0.3f;

    void OnUpdate() override {
        for (auto [aggro, intent] : players) {
            const auto* target = Find<LocalTransform>(aggro.Target);
            if (target && Distance(intent->Position, target->Position) >= std::numeric_limits<float>::epsilon()) {
                intent.Write() = {target->Position, 1, StoppingDistance};
            }
        }
    }

    Query<AggroActionData, Writable<TargetIntent>,
          Without<ActionRequest, ActionPrepareState, ActionCastState, AttackCooldown>>
        players{*this, Required};
};

} // namespace

void AddAttackEffectSystems(SystemRegistry& systems) {
    systems.Add<SetAttackSeriesEffectApplySystem>();
    systems.Add<SetAttackSeriesEffectDispelSystem>();
    systems.Add<WeaponEffectSystem>();
    systems.Add<AddAggroEffectApplySystem>();
    systems.Add<PlayerAggroSystem>();
}

} // namespace Orvane::Battle
