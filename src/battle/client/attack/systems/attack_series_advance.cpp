/*
 * Moves a unit along its series of attacks by rewriting AttackSeries. A completed cast takes it
 * one place on. A lapsed reset time, a request tag or the player's change of weapon takes it back
 * to the first place, and an effect can force a type of its own there. All of these go through
 * SetNextAttack, so index, type and effect chain change together.
 */
#include <cstdint>

#include "battle/client/attack/systems/registration.h"
#include "battle/core/actions/action_components.h"
#include "battle/core/actions/systems/declarations.h"
#include "battle/core/attacks/attack_components.h"
#include "battle/core/attacks/systems/declarations.h"
#include "battle/core/replication/replica.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/weapons/attack_series.h"
#include "battle/core/weapons/attack_series_utils.h"
#include "battle/core/weapons/systems/declarations.h"
#include "battle/core/world/battle_systems.h"
#include "platform/base/math/scalar.h"
#include "rules/battle/attack_series.h"
#include "rules/battle/battle_config_registry.h"
#include "rules/battle/weapon_preset.h"

namespace Orvane::Battle {

namespace {

// Makes an attack of this type the unit's next, at this place in its series.
void SetNextAttack(EntityManager& entities, Entity unit, int index, Rules::SeriesAttackType type) {
    AttackSeries& series = entities.Write<AttackSeries>(unit);
    series.CurrentAttackIndex = static_cast<std::uint16_t>(index);
    series.AttackSeriesType = type;
    // The chain is looked up by type in the unit's own configs. The index plays no part, since a
    // forced type comes with index 0 whatever its place in the sequence.
    series.EffectChainId =
        AttackSeriesUtils::GetSeriesAttackConfig(entities.Get<AttackSeriesElement>(unit), type).EffectChainId;
}

// ResetTime stays as it was: the timed reset passes over index 0, so the old time has no effect
// there. With an empty sequence the type is the value-initialised one.
void ResetAttackSeries(EntityManager& entities, Entity unit) {
    const auto& sequence = entities.Get<AttackSeriesTypeElement>(unit);
    SetNextAttack(entities, unit, 0, sequence.IsEmpty() ? Rules::SeriesAttackType{} : sequence[0].SeriesAttackType);
}

using OwnSeries = With<Self, AttackSeries, AttackSeriesElement, AttackSeriesTypeElement>;

// While an effect forces a type, the series stands still.
class SetEffectAttackSeriesSystem final : public System {
    void OnUpdate() override {
        for (const auto [unit, forced] : units) {
            SetNextAttack(*this, unit, 0, forced.AttackType);
        }
    }

    // Changed lets a unit in when its override is written, not in each step that the override
    // lasts.
    Query<Entity, OverrideAttackSeriesType, OwnSeries, Changed<OverrideAttackSeriesType>> units{*this};
};

class AttackSeriesUpdateSystem final : public System {
    void OnUpdate() override {
        for (const auto [unit, sequence, lengths, weapon, action, cast] : struck) {
            // For one step after a change of weapon, the sequence may still be that of the other one.
            const int length = Min<int>(lengths[weapon.Value].Value, sequence.Count());
            // There is no attack to move on to, and the modulo below would divide by zero.
            if (length == 0) {
                continue;
            }
            // With a length of 3, index 0 leads to 1 and 1 to 2, then (2 + 1) % 3 = 0 starts the
            // series over.
            const int index = (Get<AttackSeries>(unit).CurrentAttackIndex + 1) % length;
            SetNextAttack(*this, unit, index, sequence[index].SeriesAttackType);

            const float transitionTime =
                Singleton<Rules::BattleConfigRegistry>().GetSingleton().AttackSeriesTransitionTime;
            Write<AttackSeries>(unit).ResetTime =
                AttackSeriesUtils::CalculateResetTime(action, static_cast<float>(cast.EndTime), transitionTime);
        }
    }

    // Units with an override are left out, or the type at the next place would replace the forced
    // one.
    Query<Entity, AttackSeriesTypeElement, AttackSeriesLength, Rules::WeaponPresetIndex, ActionData, ActionCastState,
          OwnSeries, With<AttackCastComplete>, Without<OverrideAttackSeriesType>>
        struck{*this, Required};
};

class ResetAttackSeriesByTimeSystem final : public System {
    void OnUpdate() override {
        const auto now = static_cast<float>(ElapsedTime());
        for (const auto [unit, series] : idle) {
            // Index 0 is the start already, so such units are not rewritten in every update. With
            // index 2 and a ResetTime of 12.5, the reset comes in the first update whose time is
            // 12.5 or later.
            if (series.CurrentAttackIndex != 0 && series.ResetTime <= now) {
                ResetAttackSeries(*this, unit);
            }
        }
    }

    // A unit that prepares or casts keeps its place, even past its reset time.
    Query<Entity, AttackSeries, OwnSeries, Without<ActionPrepareState, ActionCastState>> idle{*this};
};

class ResetAttackSeriesByResetRequestSystem final : public System {
    void OnUpdate() override {
        for (const Entity unit : requesting) {
            ResetAttackSeries(*this, unit);
            // The tag goes at the end of the fixed step, not in the middle of the loop over the
            // units that carry it.
            Commands(Sync::EndOfFixedStep).Remove<ResetAttackSeriesRequestTag>(unit);
        }
    }

    Query<OwnSeries, With<ResetAttackSeriesRequestTag>> requesting{*this, Required};
};

class ResetAttackSeriesByWeaponChangeSystem final : public System {
    void OnUpdate() override {
        for (const Entity player : rearmed) {
            ResetAttackSeries(*this, player);
        }
    }

    Query<OwnSeries, With<Player>, Changed<Rules::WeaponPreset, Rules::WeaponPresetIndex>> rearmed{*this};
};

} // namespace

void AddAttackSeriesAdvanceSystems(SystemRegistry& systems) {
    using Step = Systems::ActionFixedStepSystemGroup;
    // Whatever picks the next attack does so before its times are looked up.
    using Times = Systems::WeaponAttackTimeParametersUpdateSystem;
    systems.Add<SetEffectAttackSeriesSystem>().In<Step>().Before<Times>();
    systems.Add<ResetAttackSeriesByResetRequestSystem>().In<Step>().Before<Times>();
    // The reset reads the first entry of the sequence, so it waits until
    // WeaponAttackSeriesUpdateSystem has run in this step.
    systems.Add<ResetAttackSeriesByWeaponChangeSystem>()
        .In<Step>()
        .After<Systems::WeaponAttackSeriesUpdateSystem>()
        .Before<Times>();
    // The hit has started the chain of its own attack by then, and a cast shorter than a step is still on.
    systems.Add<AttackSeriesUpdateSystem>()
        .In<Step>()
        .After<Systems::AdditionalEffectAttackSystem>()
        .Before<Systems::ActionCastTimerSystem>();
    // Unlike the other four, this one is not placed in the fixed step.
    systems.Add<ResetAttackSeriesByTimeSystem>();
}

} // namespace Orvane::Battle
