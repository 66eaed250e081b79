/*
 * Starts effect chains and heals in answer to hits. Each system picks its hits by tags on the
 * request, reads the attacker's parameters, and records the outcome in the command buffer for the
 * end of the simulation, so no chain or heal exists while the group still runs. The two chain
 * systems skip received and aborted hits, and both go through StartOwnChain. The elemental one
 * also writes to the request, which the sender and DamageCompleteSystem read later in the group.
 */
#include "battle/core/damage/damage_utils.h"
#include "battle/core/damage/systems/declarations.h"
#include "battle/core/damage/systems/registration.h"
#include "battle/core/effects/chains/chain_creation.h"
#include "battle/core/healing/heal_request.h"
#include "battle/core/life/health_utils.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/weapons/weapon_in_hand.h"
#include "battle/core/world/battle_systems.h"
#include "core/collections/collection_extensions.h"
#include "rules/battle/battle_config_registry.h"
#include "rules/battle/elemental_registry.h"
#include "rules/battle/weapon_preset.h"

// The steps of the damage group that act on a hit without changing its damage.
namespace Orvane::Battle {
namespace {

// By chance, a main hit starts the explosion chain of the attacker's weapon.
class AttackExplosionCreateEffectSystem final : public System {
    void OnUpdate() override {
        for (auto [request, hit, info, damageType, random] : hits) {
            const auto* explosion = Find<AttackExplosionChanceParameter>(hit.Source);
            if (!explosion || !Exists(hit.Target) || !Has<LocalTransform>(hit.Source) ||
                !Has<WeaponParameters>(hit.Source)) {
                continue;
            }
            // A chance of 0.2 with a skill multiplier of 0.5 becomes 0.1: a draw of 0.05 starts
            // the chain, one of 0.3 does not.
            const float chance = explosion->Value * (DamageUtils::IsSkill(info) ? SkillChanceMultiplier() : 1.0f);
            // The draw moves the generator kept on the request, and is taken before the weapon's
            // chain is looked up. The chain is then given the state after this draw.
            if (chance < random.Write().Value.NextFloat()) {
                continue;
            }
            const Core::EffectChainId chain = WeaponInHand(*this, hit.Source).AttackExplosionEffectChainId;
            // A default id means that the weapon has no such chain. It must not reach
            // StartOwnChain, which throws for an id it does not know.
            if (chain == Core::EffectChainId()) {
                continue;
            }
            // The chain is given the raw damage of the hit, not its result, so what the modifiers
            // made of the result does not carry over.
            EffectSource source = EffectSourceOf(*this, hit.Source, hit.DamageRaw, info.SkillId);
            source.WeaponType = hit.WeaponType;
            const EffectChainStart start{
                .Source = source,
                .Random = random->Value,
                .DamageType = damageType,
                .Target = hit.Target,
                .SourcePosition = source.Position,
                .IsCrit = Has<CritTag>(request),
            };
            EffectUtils::StartOwnChain(*this, chain, start);
        }
    }

    float SkillChanceMultiplier() const {
        return Singleton<Rules::BattleConfigRegistry>()
            .GetSingleton()
            .AttackExplosionConfig.SkillAttackExplosionChanceMultiplier;
    }

    Query<Entity, DamageRequest, DamageInfo, Core::DamageTypeId, Writable<IndividualRandomData>,
          With<AttackExplosionTag>, Disabled<DamageRequestAbortedTag>, Without<ReceivedDamageRequestTag>>
        hits{*this, Required};
};

// A critical hit of an elemental weapon gets that elemental's number, and starts its chain for the weapon's tier.
class ElementalCritCreateEffectsSystem final : public System {
    void OnUpdate() override {
        for (auto [hit, result, damageType] : hits) {
            const auto* elemental = Singleton<Rules::ElementalRegistry>().TryGet(hit->ElementalId);
            if (!elemental) {
                continue;
            }
            const Rules::ElementalCriticalStrikeConfig& strike = elemental->CriticalDamage;
            // Set before the chain is considered, so the number also shows for an elemental that
            // has no chain, or when a unit has no transform.
            hit.Write().CustomIndicatorId = strike.HealthChangeIndicatorId;
            // StartChain gets both transforms without a check, so they are checked here, and an
            // empty map has no closest tier to offer.
            if (!strike.TierToEffect.empty() && Has<LocalTransform>(hit->Source) && Has<LocalTransform>(hit->Target)) {
                StartChain(Core::GetClosest(strike.TierToEffect, TierOf(hit->Source)), *hit, result, damageType);
            }
        }
    }

    // Tiers are kept by weapon preset: with a preset index of 1 this reads the second entry.
    int TierOf(Entity unit) const { return Get<TierParameter>(unit)[Get<Rules::WeaponPresetIndex>(unit).Value].Value; }

    // The chain builds on the additional critical damage alone, not on the whole hit. The random
    // state is copied from the attacker, whose own generator is not advanced. Direction stays
    // zero, so the chain faces from the attacker to the target.
    void StartChain(Core::EffectChainId chain, const DamageRequest& hit, const DamageResultData& result,
                    Core::DamageTypeId damageType) const {
        EffectChainStart start{
            .Source = EffectSourceOf(*this, hit.Source, result.AdditionalCriticalDamage),
            .Random = Get<IndividualRandomData>(hit.Source).Value,
            .DamageType = damageType,
            .Target = hit.Target,
            .SourcePosition = Get<LocalTransform>(hit.Source).Position,
            .TargetPosition = Get<LocalTransform>(hit.Target).Position,
        };
        // The attacker's place is handed over in SourcePosition, the field that FacingOf and Place
        // read.
        start.Source.Position = {};
        EffectUtils::StartOwnChain(*this, chain, start);
    }

    Query<Writable<DamageRequest>, DamageResultData, Core::DamageTypeId, With<ElementalCritTag>,
          Without<ReceivedDamageRequestTag, DamageRequestAbortedTag>>
        hits{*this, Required};
};

// Heals the attacker by an amount that does not depend on the damage, and so also for a hit that was blocked.
class FixedLifegainOnHitSystem final : public System {
    void OnUpdate() override {
        for (auto [request, hit] : hits) {
            const auto* lifegain = Find<FixedLifegainParameter>(hit.Source);
            if (!lifegain) {
                continue;
            }
            const auto& multipliers =
                Singleton<Rules::BattleConfigRegistry>().GetSingleton().unitParametersAdditionalValue;
            // The multipliers stack: a gain of 10 with 0.5 for range and 0.4 for splash heals 2
            // for a ranged splash hit.
            float gain = lifegain->Value;
            if (Rules::SharesKind(hit.WeaponType, Rules::WeaponType::Range)) {
                gain *= multipliers.FixedLifegainOnHitRangeMultiplier;
            }
            if (Has<SplashDamageTag>(request)) {
                gain *= multipliers.FixedLifegainOnHitSplashMultiplier;
            }
            // The attacker is both the one healed and the source of the heal.
            HealthUtils::CreateHealRequest(Commands(Sync::EndOfSimulation), healArchetype, hit.Source, gain, hit.Source,
                                           /*interruptAction=*/false, HealthChangeType::Heal);
        }
    }

    Ecs::Archetype healArchetype = HealthUtils::CreateHealArchetype(Ecs::ArchetypeOf<HealOnHitTag>());
    // LifegainSourceTag alone selects the hits; the aborted and received tags are not looked at.
    Query<Entity, DamageRequest, With<LifegainSourceTag>> hits{*this};
};

} // namespace

void AddOnHitSystems(SystemRegistry& systems) {
    systems.Add<FixedLifegainOnHitSystem>().In<Systems::DamageGroup>().Before<Systems::DamageAddPureSystem>();
    // The query leaves out aborted hits, so a hit that is aborted by the end of the evasion step
    // starts no explosion.
    systems.Add<AttackExplosionCreateEffectSystem>().In<Systems::DamageGroup>().After<Systems::DamageEvasionSystem>();
    // StartChain needs the additional critical damage in the result. The sender is last in the
    // group, so the indicator set here still gets into the event.
    systems.Add<ElementalCritCreateEffectsSystem>().In<Systems::DamageGroup>().After<Systems::CriticalDamageSystem>();
}

} // namespace Orvane::Battle
