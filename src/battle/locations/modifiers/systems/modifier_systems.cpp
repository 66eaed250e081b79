/*
 * Three systems carry the effects of location modifiers through the battle. One lowers the
 * parameters of units by the astral debuff, one starts effect chains where an opponent dies, and
 * one completes the chains that are bound to the location once it has ended. They do not call each
 * other: the debuff is read from the buffer on the source entity, the chains of the death system
 * are given to it when it is made, and the bound chains are found by their tag.
 */
#include "battle/core/ai/individual_random_data.h"
#include "battle/core/effects/chains/chain_creation.h"
#include "battle/core/effects/chains/chain_state.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/life/systems/declarations.h"
#include "battle/core/match/location_auto_balance.h"
#include "battle/core/maze/maze_components.h"
#include "battle/core/parameters/parameter_modificator.h"
#include "battle/core/parameters/systems/declarations.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/parameters/weapon_parameters.h"
#include "battle/core/replication/replica.h"
#include "battle/core/teams/team_parameters.h"
#include "battle/core/weapons/weapon_in_hand.h"
#include "battle/locations/modifiers/location_effect_components.h"
#include "battle/locations/modifiers/systems/registration.h"
#include "battle/locations/progress/location_progress.h"
#include "platform/base/collections/ordered_set.h"
#include "rules/battle/weapon_preset.h"

namespace Orvane::Battle {
namespace {

// It adds to the parameters, and so must touch exactly those that have just been rebuilt from their base values.
class RecalculateParametersByLocationModifierAstralDebuffSystem final : public System {
    void OnUpdate() override {
        // The buffer is read below as that of a single entity, so without a source, or with more
        // than one, no debuff is applied.
        if (sources.Count() != 1) {
            return;
        }
        for (auto [attackSpeed, damageResist, cooldown, resist, balance] : rebuilt) {
            // Resist cancels the debuff, but never turns it into a bonus.
            if (const float total = DebuffAt(balance.LocationRank) + resist.Value; total < 0) {
                Shift(attackSpeed.Write(), total);
                Shift(damageResist.Write(), total);
                Shift(cooldown.Write(), total);
            }
        }
    }

    // The sum of all elements as a fraction, zero or below for powers that are not negative. Each
    // power is held to its own maximum before it is added: powers of 30 and 50 at this rank, both
    // with a maximum of 40, give -0.3 - 0.4 = -0.7. A resist of 0.2 then leaves -0.5 for each of
    // the three parameters, while a resist of 0.7 or more leaves them as they are.
    float DebuffAt(std::uint16_t rank) const {
        float debuff = 0;
        for (const auto& element : Get<LocationModifierAstralDebuffBufferElement>(sources.SingleEntity())) {
            debuff -= static_cast<float>(std::min(element.DebuffMaxPower, element.DebuffPower.GetByRank(rank))) / 100;
        }
        return debuff;
    }

    // Capping comes after the change, so that the limits apply to the value with the debuff in it.
    static void Shift(ParameterReflection& parameter, float delta) {
        parameter.FullValue += delta;
        parameter.Cap();
    }

    Query<With<LocationModifierAstralDebuffBufferElement>> sources{*this, Required};
    Query<Writable<AttackSpeedParameter>, Writable<DamageResistParameter>, Writable<CooldownMultiplierParameter>,
          AstralDebuffResistParameter, LocationAutoBalance, With<ParameterModificator>, Changed<ParameterModificator>>
        rebuilt{*this};
};

// Each death of an opponent rolls every chain once, with the opponent as its source.
class LocationModifierEffectOnDeathSystem final : public System {
public:
    explicit LocationModifierEffectOnDeathSystem(std::vector<LocationModifierEffectChainIdToChance> chains)
        : chains(std::move(chains)) {}

private:
    void OnUpdate() override {
        // Units that have lost the tag are forgotten first. One that dies, is revived and dies
        // again therefore rolls twice, while one that stays dead and matches the query again rolls
        // only once.
        dead.RemoveIf([this](Entity unit) { return !Has<DeadTag>(unit); });
        for (auto [unit, random] : fallen) {
            if (dead.Add(unit)) {
                RollChains(unit, random.Write().Value);
            }
        }
    }

    // The generator is the unit's own and is taken by reference, so each draw moves it on, and
    // later chains see the draws of earlier ones.
    void RollChains(Entity unit, XorshiftRandom& random) const {
        const WeaponParameters& weapon = WeaponInHand(*this, unit);
        const EffectSource source = EffectSourceOf(*this, unit, weapon.Damage);
        for (const auto& [chainId, chance] : chains) {
            // A chance of 0.25 lets a draw of 0.2 through and stops one of 0.6. The critical hit
            // is drawn only for a chain that has passed, so a failed roll uses up one draw and not
            // two.
            if (random.NextFloat() > chance) {
                continue;
            }
            const bool isCrit = random.NextBool();
            // The dead unit is its own target, and the chain begins and ends at the place of the
            // source.
            EffectUtils::StartOwnChain(*this, chainId,
                                       {.Source = source,
                                        .Random = random,
                                        .DamageType = weapon.DamageType,
                                        .Target = unit,
                                        .SourcePosition = source.Position,
                                        .TargetPosition = source.Position,
                                        .IsCrit = isCrit});
        }
    }

    std::vector<LocationModifierEffectChainIdToChance> chains;
    OrderedSet<Entity> dead;
    Query<Entity, Writable<IndividualRandomData>,
          With<DeadTag, Core::UnitId, Self, PvPMode, LocalTransform, TeamParameters, Rules::WeaponPresetIndex,
               WeaponParameters>,
          Changed<DeadTag>>
        fallen{*this};
};

// While a maze stage exists only its own completion counts, and otherwise that of the location.
// Chains that already carry the completing tag are left out of the query, so a signal that matches
// again does not tag them twice.
class CompleteEffectOnLocationEndedSystem final : public System {
    void OnUpdate() override {
        // A maze stage has no opponents to count, so as a location it is complete from the start.
        const bool hasJustEnded = mazeStages.IsEmpty() ? !completedLocations.IsEmpty() : !completedMazeStages.IsEmpty();
        if (hasJustEnded) {
            Commands(Sync::EndOfSimulation).Add<CompletingTag>(boundChains);
        }
    }

    Query<With<Self, DisableOnLocationCompleteEffectTag>, Without<CompletingTag>> boundChains{*this};
    Query<With<MazeFloorStage, CompletedArenasCount>> mazeStages{*this};
    Query<With<MazeFloorStageCompleted>, Changed<MazeFloorStageCompleted>> completedMazeStages{*this};
    Query<With<LocationCompleteTag>, Without<MazeFloor>, Changed<LocationCompleteTag>> completedLocations{*this};
};

} // namespace

// The order is essential: the rebuild starts from base values, so a debuff added before it would
// be lost.
void AddAstralDebuffSystem(SystemRegistry& systems) {
    systems.Add<RecalculateParametersByLocationModifierAstralDebuffSystem>()
        .In<Systems::RecalculateParametersSystemGroup>()
        .After<Systems::RecalculateParametersSystem>();
}

// The system compares the dead tags with the units it remembers, hence its place after the one
// that completes resurrections.
Ecs::SystemEntry EffectOnDeathSystemEntry(std::vector<LocationModifierEffectChainIdToChance> chains) {
    return Ecs::SystemEntry::Of<LocationModifierEffectOnDeathSystem>(std::move(chains))
        .After<Systems::CompleteResurrectSystem>();
}

Ecs::SystemEntry CompleteEffectOnLocationEndedSystemEntry() {
    return Ecs::SystemEntry::Of<CompleteEffectOnLocationEndedSystem>();
}

} // namespace Orvane::Battle
