/*
 * Turns the raw damage of a hit into its final value through a chain of small rules. A shared base
 * walks the hit entities, leaves out received and blocked ones, and hands the others to its
 * subclass, which rewrites DamageResultData in place. Each rule therefore builds on what the
 * earlier ones left there. The registration at the end sets the order: critical damage ahead of
 * evasion, the factors of attacker and target ahead of pure damage, then the player-against-player
 * reduction, and the location balance last.
 */
#include "battle/core/ai/individual_random_data.h"
#include "battle/core/damage/damage_request.h"
#include "battle/core/damage/systems/declarations.h"
#include "battle/core/damage/systems/registration.h"
#include "battle/core/effects/effect_relations.h"
#include "battle/core/match/location_auto_balance.h"
#include "battle/core/parameters/parameter_table.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/units/blockers.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "core/collections/collection_extensions.h"
#include "platform/base/log.h"
#include "rules/battle/battle_config_registry.h"
#include "rules/battle/damage_type_registry.h"
#include "rules/battle/opponent_level_scale_registry.h"
#include "rules/battle/unit_parameter_registry.h"
#include "rules/battle/weapon_preset.h"

namespace Orvane::Battle {
namespace {

// A rule that changes the result of every hit that this member computes and that was not blocked.
class DamageStep : public System {
public:
    using DefaultGroup = Systems::DamageGroup;

protected:
    // The subclass's filter narrows the query further. It cannot bring back the received or
    // blocked hits that the query itself excludes.
    explicit DamageStep(const QueryFilter& only = {}) : hits(*this, Required, only) {}

    const Rules::DamageParameters& Constants() const {
        return Singleton<Rules::BattleConfigRegistry>().GetSingleton().DamageParameters;
    }

    // The result has the common type of the parameter's value and int, so a float parameter gives
    // a float and a small integer gives an int.
    template <class Parameter>
    auto ValueOrZero(Entity unit) const {
        const auto* parameter = Find<Parameter>(unit);
        return parameter ? parameter->Value : 0;
    }

private:
    virtual void Apply(Entity request, const DamageRequest& hit, DamageResultData& result) = 0;

    // Final, so that a subclass can supply only the rule for a single hit and not change which
    // hits are visited.
    void OnUpdate() final {
        for (auto [request, hit, result] : hits) {
            Apply(request, hit, result.Write());
        }
    }

    Query<Entity, DamageRequest, Writable<DamageResultData>, Without<ReceivedDamageRequestTag, DamageRequestAbortedTag>>
        hits;
};

class CriticalDamageSystem final : public DamageStep {
public:
    CriticalDamageSystem() : DamageStep(QueryFilter().With(Ecs::ComponentType::Of<CritTag>())) {}

private:
    // With a value of 100, an additional multiplier of 0.5 and a constant of 1.5, the extra part
    // is 50 and the result 50 + 150 = 200. The extra part is also stored by itself. A source
    // without the parameter leaves the hit unchanged, even though it has CritTag.
    void Apply(Entity, const DamageRequest& hit, DamageResultData& result) override {
        if (const auto* additional = Find<CriticalDamageAdditionalMultiplierParameter>(hit.Source)) {
            result.AdditionalCriticalDamage = result.Value * additional->Value;
            result.Value = result.AdditionalCriticalDamage + result.Value * Constants().CriticalDamageMultiplier;
            result.HealthChangeType = HealthChangeType::CriticalDamage;
        }
    }
};

// An evaded hit is softened, not cancelled.
class DamageEvasionSystem final : public DamageStep {
public:
    DamageEvasionSystem() : DamageStep(QueryFilter().Without(Ecs::ComponentType::Of<IgnoreEvasionTag>())) {}

private:
    void Apply(Entity request, const DamageRequest& hit, DamageResultData& result) override {
        const auto* evasion = Find<EvasionParameter>(hit.Target);
        // The draw comes from the hit's own generator and is taken only if the target has the
        // parameter. An evasion of 0.3 succeeds on a draw of 0.25 and fails on 0.35.
        if (evasion && evasion->Value >= Write<IndividualRandomData>(request).Value.NextFloat()) {
            // This replaces the CriticalDamage type that an earlier step may have set, while the
            // critical damage stays in the value. With a resist of 0.6, a value of 200 falls to
            // 80.
            result.HealthChangeType = HealthChangeType::Evasion;
            result.Value *= 1 - Constants().DamageResistPercentFromEvasion;
        }
    }
};

class DamageAttackMultiplierSystem final : public DamageStep {
    void Apply(Entity, const DamageRequest& hit, DamageResultData& result) override {
        if (const auto* multiplier = Find<AttackDamageMultiplierParameter>(hit.Source)) {
            // The parameter is the whole factor, so 1.2 means a fifth more. A negative one counts
            // as 0, or the hit would turn into negative damage.
            result.Value *= Max(multiplier->Value, 0);
        }
    }
};

class SkillPowerMultiplierDamageSystem final : public DamageStep {
public:
    SkillPowerMultiplierDamageSystem() : DamageStep(QueryFilter().With(Ecs::ComponentType::Of<SkillDamageTag>())) {}

private:
    // The same rule as for the attack multiplier, but only for hits that CreateRequest marked with
    // SkillDamageTag because they have a skill id.
    void Apply(Entity, const DamageRequest& hit, DamageResultData& result) override {
        if (const auto* power = Find<SkillPowerMultiplierParameter>(hit.Source)) {
            result.Value *= Max(power->Value, 0);
        }
    }
};

class DamageClassWeaponSystem final : public DamageStep {
    void Apply(Entity, const DamageRequest& hit, DamageResultData& result) override {
        // Here the parameter is a bonus on top of 1: 0.15 gives a factor of 1.15, and a missing
        // one gives exactly 1.
        result.Value *= ValueOrZero<ClassWeaponDamageParameter>(hit.Source) + 1;
    }
};

// The parameter is a bonus for each percent of health that the attacker lacks.
class DamageFromMissingHealthMultiplierSystem final : public DamageStep {
    void Apply(Entity, const DamageRequest& hit, DamageResultData& result) override {
        if (const auto* bonus = Find<DamageFromMissingHealthMultiplierParameter>(hit.Source)) {
            // A source that has the bonus must also have both health parameters, because Get
            // expects them to be there.
            const float missing =
                1 - Get<HealthParameter>(hit.Source).Value / Get<MaxHealthParameter>(hit.Source).Value;
            // At 25 of 100 health and a bonus of 0.01, the missing share is 0.75 and the factor 1
            // + 0.01 * 0.75 * 100 = 1.75. Health above the maximum makes the product negative, and
            // the clamp then leaves the damage as it is.
            result.Value *= 1 + Max(bonus->Value * missing * 100, 0);
        }
    }
};

// Some hits are harder on a target that is under a certain effect.
class RelatedEffectsDamageMultiplierSystem final : public DamageStep {
public:
    RelatedEffectsDamageMultiplierSystem()
        : DamageStep(QueryFilter().With(Ecs::ComponentType::Of<Rules::EffectRelation>())) {}

private:
    void Apply(Entity request, const DamageRequest& hit, DamageResultData& result) override {
        // The filter in the constructor lets through only requests with a relation, so this Get
        // always finds one.
        const auto& relation = Get<Rules::EffectRelation>(request);
        const auto* effects = Find<EffectBufferElement>(hit.Target);
        // One related effect on the target is enough, and further ones do not multiply the damage
        // again.
        if (effects && EffectUtils::IsAnyRelated(*effects, relation)) {
            result.Value *= relation.Value;
        }
    }
};

// Adds the attacker's bonus to hits of the damage type whose configuration names that parameter.
class BaseDamageTypeMultiplierSystem final : public DamageStep {
public:
    explicit BaseDamageTypeMultiplierSystem(Rules::UnitParameterType bonusType)
        : bonusType(bonusType), bonusKey(KeyOf(bonusType)) {}

private:
    void OnCreate() override { Require<Rules::DamageTypeRegistry, Rules::UnitParameterRegistry>(); }

    // Finds the damage type once, when the system starts to run, so that Apply has only ids to
    // compare. The first type whose bonus parameter matches is taken. If several types name the
    // same parameter, the others get no bonus from this system.
    void OnStartRunning() override {
        const auto& parameters = Singleton<Rules::UnitParameterRegistry>();
        for (const auto& [id, entry] : Singleton<Rules::DamageTypeRegistry>()) {
            const auto* parameter = parameters.TryGet(entry.DamageBonusParameter);
            if (parameter && parameter->Type == bonusType) {
                damageType = id;
                return;
            }
        }
        Log::Warning("Could not find damage type config which has {0} as damage bonus", bonusKey.Name());
    }

    void Apply(Entity request, const DamageRequest& hit, DamageResultData& result) override {
        const ParameterReflection* bonus = Find(hit.Source, bonusKey);
        if (bonus && Get<Core::DamageTypeId>(request) == damageType) {
            // A bonus of 0.2 gives a factor of 1.2, and a negative one counts as no bonus.
            result.Value *= 1 + Max(bonus->Value, 0);
        }
    }

    Rules::UnitParameterType bonusType;
    ParameterKey bonusKey;
    Core::DamageTypeId damageType;
};

// The parameter is centred on 1. A hit may ignore a resistance, but never a vulnerability.
class DamageResistSystem final : public DamageStep {
    void Apply(Entity, const DamageRequest& hit, DamageResultData& result) override {
        const auto* resist = Find<DamageResistParameter>(hit.Target);
        // Values above 1 resist and values below 1 expose, so the flag cancels the rule only for a
        // value above 1.
        if (resist && !(resist->Value > 1 && hit.IgnoreDamageResist)) {
            // On a damage of 100, a resist of 1.3 leaves 70 and one of 0.8 gives 120. From 2
            // upwards nothing is left, and the clamp keeps the result from going negative.
            result.Value = Max(result.Value - (resist->Value - 1) * result.Value, 0);
        }
    }
};

// Only players wear armour, and it helps less against weapons of a higher tier.
class DamageArmorResistSystem final : public DamageStep {
    void Apply(Entity, const DamageRequest& hit, DamageResultData& result) override {
        const auto* tiers = Find<TierParameter>(hit.Source);
        // A source without tiers, such as one whose list is empty, bypasses armour altogether, and
        // BlockedByArmourDamage stays as it was.
        if (!Has<Player>(hit.Target) || !tiers || tiers->IsEmpty()) {
            return;
        }
        // The tier is that of the weapon preset in use. A source without a preset index uses the
        // first entry, and the index must lie within the list.
        const std::uint8_t tier = (*tiers)[ValueOrZero<Rules::WeaponPresetIndex>(hit.Source)].Value;
        const float armour = ValueOrZero<ArmorParameter>(hit.Target);
        // The bonus is a share of the armour itself: 40 armour with a bonus of 0.5 counts as 60.
        const float defence =
            Rules::GetArmorDefencePerc(Constants(), armour + armour * ArmourBonusOf(hit.Target), tier);
        // The cap makes sure that some damage can get through even heavy armour. A defence of 0.9
        // under a cap of 0.75 lets 0.25 pass.
        const float passing = 1 - Min(defence, Constants().MaxDamagePercent);
        result.Value *= passing;
        // Measured on the raw damage and not on the value built up so far. With a raw 100 and 0.25
        // passing it is 75, whatever the other factors made of the hit.
        result.BlockedByArmourDamage = hit.DamageRaw - hit.DamageRaw * passing;
    }

    // The bonus depends on the wearer's current health, so the same armour can protect differently
    // from one hit to the next.
    float ArmourBonusOf(Entity player) const {
        const auto* bonus = Find<ArmorMultiplierParameter>(player);
        if (!bonus) {
            return 0;
        }
        return Rules::GetArmorMultiplierByHealth(Constants(), ValueOrZero<HealthParameter>(player),
                                                 ValueOrZero<MaxHealthParameter>(player), bonus->Value,
                                                 bonus->UpperBoundValue);
    }
};

// Takes its share off hits from ahead. A share of exactly 1 is how configuration says "none".
class DamageFrontResistSystem final : public DamageStep {
    void Apply(Entity, const DamageRequest& hit, DamageResultData& result) override {
        const auto* resist = Find<FrontResistParameter>(hit.Target);
        // Taken literally, a share of 1 would cancel the hit, so it has to be caught before the
        // multiplication below. The comparison allows for float rounding.
        if (!resist || std::abs(resist->Value - 1) < std::numeric_limits<float>::epsilon()) {
            return;
        }
        if (!IsEnabled<FrontDamageResistBlocker>(hit.Target) && ComesFromAhead(hit)) {
            // A share of 0.3 leaves 0.7 of the damage.
            result.Value *= 1 - resist->Value;
        }
    }

    // Compares the direction from the target to the source with the way the target faces. A source
    // without a transform has no direction, so its hit does not count as frontal.
    bool ComesFromAhead(const DamageRequest& hit) const {
        const auto* source = Find<LocalTransform>(hit.Source);
        if (!source) {
            return false;
        }
        const LocalTransform& target = Get<LocalTransform>(hit.Target);
        // The constant spans the whole frontal sector, so half of it lies on either side of the
        // facing direction.
        return AngleBetween(Normalize(source->Position - target.Position), target.Forward()) <=
               Constants().FrontAngel * 0.5f;
    }
};

// The steps registered after this one still scale the pure part. A value of 70 with 10 pure
// becomes 80, and a player-against-player reduction of 0.25 makes it 60.
class DamageAddPureSystem final : public DamageStep {
    void Apply(Entity, const DamageRequest& hit, DamageResultData& result) override { result.Value += hit.DamagePure; }
};

class DamagePvpMultiplierSystem final : public DamageStep {
    void Apply(Entity, const DamageRequest& hit, DamageResultData& result) override {
        if (Has<Player>(hit.Source) && Has<Player>(hit.Target)) {
            result.Value *= 1 - Constants().PvpDamageReduction;
        }
    }
};

// Scales a hit between a unit that is balanced to the location and its opponent, by the opponent's level.
class LocationAutoBalanceSystem final : public DamageStep {
public:
    // Member pointers tell which end of the hit is balanced, which end supplies the level and
    // which list applies, so that one class serves both directions. If both ends are balanced,
    // both instances scale the hit.
    struct Rule {
        Entity DamageRequest::* Balanced;
        Entity DamageRequest::* Opponent;
        std::vector<float> Rules::OpponentLevelScaleEntry::* Multipliers;
    };

    explicit LocationAutoBalanceSystem(Rule rule)
        : DamageStep(QueryFilter().Without(Ecs::ComponentType::Of<IgnoreAutoBalanceTag>())), rule(rule) {}

private:
    void Apply(Entity, const DamageRequest& hit, DamageResultData& result) override {
        const auto* balance = Find<LocationAutoBalance>(hit.*rule.Balanced);
        // The opponent's level is read next, so a hit whose opponent no longer exists is left
        // unscaled.
        if (!balance || !Exists(hit.*rule.Opponent)) {
            return;
        }
        const auto& multipliers = Singleton<Rules::OpponentLevelScaleRegistry>().GetSingleton().*rule.Multipliers;
        if (!multipliers.empty()) {
            // An opponent without a level counts as level 0. Level 7 with an additional 2 looks up
            // 9.
            const int level = ValueOrZero<LevelParameter>(hit.*rule.Opponent) + balance->AdditionalOpponentLevel;
            result.Value *= Core::GetClosest(multipliers, level);
        }
    }

    Rule rule;
};

// Both instances are of one class, so each is registered under a name of its own. They follow the
// player-against-player step and therefore scale the finished sum, pure damage included.
void AddAutoBalance(SystemRegistry& systems, std::string_view name, LocationAutoBalanceSystem::Rule rule) {
    systems.Add<LocationAutoBalanceSystem>(rule).Named(name).After<DamagePvpMultiplierSystem>();
}

} // namespace

void AddDamageModifierSystems(SystemRegistry& systems) {
    // The extra damage of a critical hit feeds elemental chains, whose own hits are multiplied in their turn. So it is
    // taken first, from the bare damage.
    systems.Add<CriticalDamageSystem>().Before<DamageEvasionSystem>();
    systems.Add<DamageEvasionSystem>().Before<DamageAddPureSystem>();
    // From here to the pure damage each step multiplies the value by a factor, so their order
    // among themselves changes nothing but rounding. What matters is that they precede
    // DamageAddPureSystem: a factor applied after it would scale the pure damage too.
    systems.Add<DamageAttackMultiplierSystem>().Before<DamageAddPureSystem>();
    systems.Add<SkillPowerMultiplierDamageSystem>().Before<DamageAddPureSystem>();
    systems.Add<DamageClassWeaponSystem>().Before<DamageAddPureSystem>();
    systems.Add<DamageFromMissingHealthMultiplierSystem>().Before<DamageAddPureSystem>();
    systems.Add<RelatedEffectsDamageMultiplierSystem>().Before<DamageAddPureSystem>();

    using enum Rules::UnitParameterType;
    // One instance for each bonus parameter, and each finds its own damage type when it starts.
    for (const auto bonus : {MELEE_DAMAGE_MULTIPLIER, RANGE_DAMAGE_MULTIPLIER, ENERGY_DAMAGE_MULTIPLIER}) {
        systems.Add<BaseDamageTypeMultiplierSystem>(bonus)
            .Named(KeyOf(bonus).Name() + "BonusSystem")
            .Before<DamageAddPureSystem>();
    }

    systems.Add<DamageResistSystem>().Before<DamageAddPureSystem>();
    systems.Add<DamageArmorResistSystem>().Before<DamageAddPureSystem>();
    systems.Add<DamageFrontResistSystem>().Before<DamageAddPureSystem>();
    systems.Add<DamageAddPureSystem>();
    systems.Add<DamagePvpMultiplierSystem>().After<DamageAddPureSystem>();

    // The lists are named from the opponent's side: what comes in to a player goes out from the opponent.
    using Scale = Rules::OpponentLevelScaleEntry;
    // For a balanced target the opponent is the source, so the source's level picks from its
    // outgoing list. The second call swaps the two ends and takes the incoming list.
    AddAutoBalance(systems, "DamageIncomingMultiplierFromLocationAutoBalanceSystem",
                   {&DamageRequest::Target, &DamageRequest::Source, &Scale::OutgoingDamageMultiplier});
    AddAutoBalance(systems, "DamageOutgoingMultiplierFromLocationAutoBalanceSystem",
                   {&DamageRequest::Source, &DamageRequest::Target, &Scale::IncomingDamageMultiplier});
}

} // namespace Orvane::Battle
