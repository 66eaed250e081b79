
/*
 * Turns the configuration of a computer-controlled unit into components when its spawn request
 * arrives. For each request the system looks up the unit's entry, writes its identity, then its
 * health if it is simulated here, and last its parameters, weapon and attack series. Elements of
 * additional weapon effects are resolved on the way by searching their effect chains. The values
 * start without caps or modificators, which later systems add.
 */
#include "battle/core/ai/unit_aggro_state.h"
#include "battle/core/match/players_counter.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/parameters/spawn_initializer.h"
#include "battle/core/parameters/systems/registration.h"
#include "battle/core/parameters/unit_weapon.h"
#include "battle/core/replication/replica.h"
#include "battle/core/spawning/spawn_request.h"
#include "battle/core/teams/team_parameters.h"
#include "battle/core/weapons/attack_series.h"
#include "battle/core/world/location_parameters.h"
#include "rules/battle/attack_series.h"
#include "rules/battle/effect_chain_registry.h"
#include "rules/battle/effect_config_registry.h"
#include "rules/battle/elemental_registry.h"
#include "rules/battle/location_kind_utils.h"
#include "rules/units/unit_config_registry.h"

namespace Orvane::Battle {
namespace {

// The element of the first effect of the stage that has one; 0 when none has.
Core::ElementalId FindElementalIdInStage(const Rules::EffectChainStage& stage,
                                         const Rules::EffectConfigRegistry& effects) {
    // Groups are searched in order, and within a group the direct effect comes before the ones on
    // tick. If the first group has element 0 directly and 3 on tick, and the second has 5
    // directly, the result is 3.
    for (const Rules::EffectChainEffectGroup& group : stage.Effects) {
        if (const Core::ElementalId id = effects.Get(group.Effect.EffectId).ElementalId; id.Value != 0) {
            return id;
        }
        for (const Rules::DelayedEffect& onTick : group.OnTick) {
            if (const Core::ElementalId id = effects.Get(onTick.EffectId).ElementalId; id.Value != 0) {
                return id;
            }
        }
    }
    return {};
}

// Gives a computer-controlled unit what its configuration says.
class InitUnitParametersSystem final : public SpawnInitializer {
    void OnCreate() override { Require<PlayersCounter, LocationParameters>(); }

    void OnUpdate() override {
        const auto& kind = Singleton<Rules::LocationKindRegistry>().Get(Singleton<LocationParameters>().LocationKindId);
        // Found once per update, so units that arrive together are scaled by the same count of
        // players.
        const float healthMultiplier =
            Rules::LocationKindUtils::FindHealthMultiplier(kind, Singleton<PlayersCounter>().Count);
        for (const auto [request, unitId, additionalLevel] : requests) {
            const Entity unit = request.Entity;
            const Rules::UnitEntry& entry = Singleton<Rules::UnitConfigRegistry>().Get(unitId);
            SeedRandom(unit);
            InitIdentity(unit, entry);
            // Those of a unit that is simulated elsewhere came with its relay object.
            if (Has<Self>(unit)) {
                // With a configured health of 200 and a multiplier of 1.5, the unit gets a current
                // health of 300 and a maximum whose Value and BaseValue are both 300. Scaling the
                // base keeps the bonus through recalculations, which start from BaseValue.
                const float maxHealth = entry.BattleParameters.Health * healthMultiplier;
                Set(unit, LevelParameter{entry.UnitStartParameters.Level + additionalLevel.Level});
                Set(unit, HealthParameter{maxHealth});
                StartAt<MaxHealthParameter>(unit, maxHealth);
            }
            // From here on, units simulated elsewhere are filled in too, from the local
            // configuration.
            InitParameters(unit, entry.BattleParameters);
            InitWeapon(unit, entry.WeaponParameters, entry.DamageType);
            InitSeries(unit, entry.AttackSeriesParameters);
        }
    }

    void InitIdentity(Entity unit, const Rules::UnitEntry& entry) {
        const Rules::UnitStartParameters& start = entry.UnitStartParameters;
        Write<TierParameter>(unit).Add({start.Tier});
        Set(unit, HealthStageParameter{start.HealthLine, start.HealthLine});
        Set(unit, TeamParameters{.TeamId = TeamParameters::DefaultEnemy});
        Set(unit, entry.Type);
        Set(unit, UnitEliteParameter{Singleton<Rules::UnitTypeRegistry>().Get(entry.Type).IsElite});
        Set(unit, UnitAggroState{.HasTarget = false});
    }

    // Takes the configuration unscaled: the multiplier of the location goes into the health values
    // alone.
    void InitParameters(Entity unit, const Rules::BattleParameters& base) {
        StartCommonParameters(unit, base);
        StartAt<AttackExplosionChanceParameter>(unit, base.AttackExplosionChance);
        StartAt<DamageFromMissingHealthMultiplierParameter>(unit, base.DamageFromMissingHealthMultiplier);
    }

    // Adds the single weapon of the unit, then one element for each configured effect chain with
    // its chance. The elemental type is looked up now and stored beside them, so that a reader of
    // the buffer has it at hand.
    void InitWeapon(Entity unit, const Rules::WeaponParameters& weapon, Core::DamageTypeId damageType) {
        Write<WeaponParameters>(unit).Add(UnitWeaponOf(weapon, damageType));
        for (const auto& [chainId, chance] : weapon.Effects) {
            Write<AdditionalEffectBufferElement>(unit).Add({chainId, chance, FindElementalType(chainId)});
        }
    }

    // A unit without a sequence keeps timings of 0.
    void InitSeries(Entity unit, const Rules::AttackSeriesParameters& series) {
        const auto& sequence = series.AttackSeriesSequence;
        // Nothing moves the series before its first attack, so that attack's chain is the one to hold from the start.
        const Rules::SeriesAttackType first = Rules::SeriesAttackType::Type1;
        Set(unit, AttackSeries{.AttackSeriesType = first,
                               .EffectChainId =
                                   Rules::AttackSeriesUtils::GetSeriesAttackConfig(series, first).EffectChainId});
        // One length for the one weapon slot, where a player has one per slot. The cast keeps 16
        // bits, so a sequence must stay below 65536 attacks.
        Write<AttackSeriesLength>(unit).Add({static_cast<std::uint16_t>(sequence.size())});
        // The order of attacks and their configurations go into separate buffers, so a type can
        // recur in the sequence without its configuration being stored again: A, A, B gives three
        // elements here.
        for (const Rules::SeriesAttackType type : sequence) {
            Write<AttackSeriesTypeElement>(unit).Add({type});
        }
        for (const Rules::SeriesAttackConfig& attack : series.AttackTypeConfigs) {
            Write<AttackSeriesElement>(unit).Add({attack});
        }
        // Calling front() on an empty sequence would be undefined behavior.
        if (!sequence.empty()) {
            Set(unit, WeaponAttackTimeParameters{
                          Rules::AttackSeriesUtils::GetSeriesAttackConfig(series, sequence.front()).Timings});
        }
    }

    // The stages are tried in the order of creation, tick and completion, and the first element
    // found decides. A chain with element 0 on creation, 4 on tick and 7 on completion gets the
    // type of 4; one with no element at all gets None.
    Rules::ElementalType FindElementalType(Core::EffectChainId chainId) const {
        const Rules::EffectChainEntry& chain = Singleton<Rules::EffectChainRegistry>().Get(chainId);
        // Pointers are listed because a braced list of the stages themselves would copy them.
        for (const Rules::EffectChainStage* stage : {&chain.OnCreate, &chain.OnTick, &chain.OnComplete}) {
            const Core::ElementalId id = FindElementalIdInStage(*stage, Singleton<Rules::EffectConfigRegistry>());
            if (id.Value != 0) {
                return Singleton<Rules::ElementalRegistry>().Get(id).ElementalType;
            }
        }
        return Rules::ElementalType::None;
    }

    // A request is matched only when it carries all three components, so the additional level has
    // to be present even when it adds 0.
    Query<SpawnRequest, Core::UnitId, AdditionalUnitLevel> requests{*this, Required};
};

} // namespace

void AddInitUnitParametersSystem(SystemRegistry& systems) {
    // Placed at the front of the spawn group, so that systems further on, such as the one that
    // sets the caps, find the parameters in place.
    systems.Add<InitUnitParametersSystem>().First();
}

} // namespace Orvane::Battle
