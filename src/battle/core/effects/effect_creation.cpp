/*
 * Turns an effect's configuration and the circumstances of its start into a new entity, recorded
 * in a command buffer. The life time is worked out first, because an effect that comes too late is
 * dropped before anything is recorded. Otherwise the entity starts from an archetype common to all
 * effects, has its values set, and then gets the components that only some effects carry, among
 * them the tag for its type. That tag comes from a table which, like the archetype, is built on
 * first use and kept from then on.
 */
#include "battle/core/effects/effect_creation.h"

#include "battle/core/ai/individual_random_data.h"
#include "battle/core/effects/effect_components.h"
#include "battle/core/effects/effect_tags.h"
#include "battle/core/units/blockers.h"
#include "platform/base/log.h"
#include "platform/base/types/scalars.h"
#include "platform/ecs/command_buffer.h"
#include "platform/ecs/local_transform.h"
#include "rules/battle/effect_config_registry.h"

namespace Orvane::Battle::EffectUtils {
namespace {

using TagTable = std::unordered_map<Rules::EffectType, Ecs::ComponentType>;

// Makes one entry per tag, from the tag's Id to its component type. The Ids must differ, as the
// map keeps a single entry for equal keys.
template <class... Tags>
TagTable TableOf() {
    return {{Tags::Id, Ecs::ComponentType::Of<Tags>()}...};
}

const TagTable& TagsByType() {
    // An effect type has to be listed here to be found by TryGetEffectType. The effect of a type
    // that isn't listed is still created, but without a type tag and with an error in the log.
    static const TagTable tags = TableOf<
        EmptyEffectTag, ActivityPointsEffectTag, ArmorParameterEffectTag, AttackDamageEffectTag,
        AttackDamageMultiplierParameterEffectTag, AttackExplosionChanceEffectTag, AttackSpeedParameterAdditiveEffectTag,
        BuffTimeMultiplierParameterEffectTag, ClassWeaponDamageParameterEffectTag, CleansEffectTag,
        ControlBlockerEffectTag, CooldownMultiplierParameterEffectTag, CriticalChanceParameterAdditiveEffectTag,
        DeathBlockerEffectTag, DamageOverTimeTag, PercentDamageOverTimeTag, DashTag, DashWithActionTag,
        DebuffResistParameterAdditiveEffectTag, DisarmTag, EnemyTargetBlockerEffectTag, EnergyShieldChargeTag,
        EnergyShieldPowerParameterAdditiveEffectTag, FrontResistParameterEffectTag, HealOverTimeTag,
        ProportionalHealOverTimeTag, IncomingHealMultiplierParameterAdditiveEffectTag, InvisibilityEffectTag,
        InvulnerableEffectTag, KillEffectTag, MaxHealthParameterEffectTag, MoveSpeedParameterEffectTag,
        OutgoingHealMultiplierParameterAdditiveEffectTag, ProjectileTag, DamageResistParameterAdditiveEffectTag,
        RicochetEffect, RootEffectTag, RotationSpeedParameterEffectTag, ScannerEffectTag,
        SkillPowerMultiplierParameterEffectTag, DispelChainEffectTag, ExitChainEffectTag, SetAttackSeriesEffectTag,
        SimpleAttackEffectTag, StunTag, TrackTargetBlockerEffectTag, UntargetedDashTag, WarpTag, WeaponEffectTag,
        WeaponChangeBlockerEffectTag, ZoneEffectTag, CompleteChainEffectTag, RotationBlockerEffectTag,
        FrontDamageResistBlockerEffectTag, EffectImmunityEffectTag, AddAggroEffectTag,
        EvasionParameterAdditiveEffectTag, OrbCollectedEffectTag, CriticalMultiplierParameterAdditiveEffectTag,
        FixedLifeGainOnHitParameterAdditiveEffectTag, EnergyDamageMultiplierParameterAdditiveEffectTag,
        MeleeDamageMultiplierParameterAdditiveEffectTag, RangeDamageMultiplierParameterAdditiveEffectTag,
        ArmorMultiplierParameterAdditiveEffectTag, SilenceTag>();
    return tags;
}

// Needs a period and an age above zero. With a period of 2, 5 ticks and an age of 5, two periods
// have passed and the next tick is 1 s away. Without an immediate start the ticks at 2 and 4 are
// missed and 3 are left; with one, the tick at 0 is missed as well and 2 are left.
void SkipMissedTicks(EffectLifeTime& life, bool startsImmediately, float age) {
    const int periodsPassed = TruncateToInt(age / life.TickPeriod);
    // TickTimeLeft is still 0 here, so the first tick is given late instead of being lost. That
    // holds for a single immediate tick at whatever age, and for a series while its first period
    // lasts.
    if (startsImmediately && (life.TickLeft == 1 || periodsPassed == 0)) {
        return;
    }
    life.TickTimeLeft = life.TickPeriod - (age - life.TickPeriod * static_cast<float>(periodsPassed));
    // An age beyond the last tick would make the count negative, so it stops at 0.
    life.TickLeft = Max(life.TickLeft - periodsPassed - (startsImmediately ? 1 : 0), 0);
}

EffectData DataOf(const Rules::EffectConfigEntry& config, const EffectStart& start) {
    // Only Value scales with the source: 20 with a DamageMultiplier of 1.5 becomes 30 if the
    // configuration uses the attack parameter, and stays 20 if not. Value2 is passed on as it is.
    return {
        .Value = config.IsAttackParameterUsed ? start.Source.DamageMultiplier * config.Value : config.Value,
        .Value2 = config.Value2,
        .CustomIndicatorId = config.CustomHealthChangeIndicator,
        .ElementalId = config.ElementalId,
        .NotInterruptByDead = config.NotInterruptByDead,
        .IgnoreDamageResist = config.IgnoreDamageResist,
        .IgnoreEnergyShield = config.IgnoreEnergyShield,
        .IsCrit = start.IsCrit,
        .EnableLifegain = config.EnableLifegain,
        .IgnoreEvasion = config.IgnoreEvasion,
        .EnableWarpThroughWalls = config.EnableWarpThroughWalls,
    };
}

void Aim(Ecs::CommandBuffer& commands, Ecs::Entity effect, const Rules::EffectConfigEntry& config,
         const EffectStart& start) {
    // The same origin serves as the start position of the aim and as the place of a projectile, so
    // the two agree.
    const Vector3 origin = config.StartFromCasterPosition ? start.Source.Position : start.ChainPosition;
    commands.Set(effect, EffectTarget{start.Target.IsNull(), start.Target, start.TargetPosition});
    commands.Set(effect, EffectAim{config.Targeting.MaxDistance, config.Targeting.AngleWidth, start.Direction, origin});
    // A projectile is shown, and followed by its chain, before it has made its first move.
    if (config.Type == ProjectileTag::Id) {
        commands.Set(effect, Ecs::LocalTransform{origin, RotationFacing(start.TargetPosition - origin)});
    }
}

void AddOptionalComponents(Ecs::CommandBuffer& commands, Ecs::Entity effect, const Rules::EffectConfigEntry& config,
                           const EffectStart& start) {
    if (start.Target.IsNull()) {
        commands.Add<NonTargetEffectTag>(effect);
    }
    if (config.Relation.Type != Rules::EffectRelationType::None) {
        commands.Add(effect, config.Relation);
    }
    if (config.TickOnTargetSkillCast) {
        commands.Add<EffectTickBySkillCastTag>(effect);
    }
    if (const std::optional<Ecs::ComponentType> tag = TryGetEffectType(config)) {
        commands.Add(effect, *tag);
    }
}

} // namespace

const Ecs::Archetype& CreateEffectArchetype() {
    static const Ecs::Archetype components =
        Ecs::ArchetypeOf<Core::EffectId, EffectData, EffectBatch, EffectSource, EffectTarget, EffectLifeTime,
                         Ecs::LocalTransform, EffectTickTag, EffectInBufferTag, ParentEffectChain, EffectInChainIndex,
                         EffectAim, IndividualRandomData, Core::DamageTypeId, BlockerMask>();
    return components;
}

std::optional<Ecs::ComponentType> TryGetEffectType(const Rules::EffectConfigEntry& config) {
    const auto found = TagsByType().find(config.Type);
    if (found == TagsByType().end()) {
        Log::Error("Try get unknown EffectType for {0}", EnumToString(config.Type));
        return std::nullopt;
    }
    return found->second;
}

EffectLifeTime CalculateLifeTime(const Rules::EffectConfigEntry& config, float durationMultiplier, double currentTime,
                                 float age) {
    EffectLifeTime life{.TickLeft = config.TickCount, .Duration = config.Duration * durationMultiplier};
    // The period comes from the configured duration and the tick count from the multiplied one. 3
    // ticks over 6 s have a period of 2; with a multiplier of 2 the effect lasts 12 s and ticks 6
    // times. The division needs the duration to be above zero.
    if (config.Duration > 0 && config.TickCount >= 2) {
        life.TickPeriod = config.Duration / static_cast<float>(config.TickCount);
        life.TickLeft = RoundToInt(life.Duration / life.TickPeriod);
    } else if (config.TickCount == 1) {
        // A single tick has the whole multiplied duration as its period, so it falls at the end
        // unless the effect starts immediately.
        life.TickPeriod = life.Duration;
    }

    life.TickTimeLeft = config.IsStartImmediately ? 0 : life.TickPeriod;
    // SkipMissedTicks divides by the period, so an effect without one must not get there.
    if (life.TickPeriod > 0 && age > 0) {
        SkipMissedTicks(life, config.IsStartImmediately, age);
    }

    // The age moves the whole span back. With a duration of 10, an age of 3 and a clock at 100, 7
    // s are left, the start is 97 and the end 107. For an effect older than its duration TimeLeft
    // is negative.
    life.TimeLeft = life.Duration - age;
    life.StartEffect = currentTime - age;
    life.EndEffect = currentTime + life.TimeLeft;
    return life;
}

std::optional<Ecs::Entity> TryCreateEffectEntity(Ecs::CommandBuffer& commands, Core::EffectId id,
                                                 const Rules::EffectConfigEntry& config, const EffectStart& start) {
    const EffectLifeTime life =
        CalculateLifeTime(config, start.DurationMultiplier, start.CurrentTime, start.InitialAge);
    // Both must be used up: an effect without duration still has its tick to give, and one without
    // ticks may still have time to run.
    if (life.TimeLeft <= 0 && life.TickLeft < 1) {
        return std::nullopt;
    }

    const Ecs::Entity effect = commands.CreateEntity(CreateEffectArchetype());
    commands.Set(effect, id);
    commands.Set(effect, DataOf(config, start));
    commands.Set(effect, EffectBatch{config.BatchTag, config.Type, config.Level, config.StackLimit});
    commands.Set(effect, IndividualRandomData{start.Random});
    // Both tags belong to the archetype and are switched off here: no tick is being applied yet,
    // and the target doesn't list the effect yet.
    commands.SetEnabled<EffectTickTag>(effect, false);
    commands.SetEnabled<EffectInBufferTag>(effect, false);
    commands.Set(effect, start.Source);
    commands.Set(effect, life);
    commands.Set(effect, ParentEffectChain{start.ParentChain});
    commands.Set(effect, start.Index);
    commands.Set(effect, start.DamageType);
    Aim(commands, effect, config, start);
    AddOptionalComponents(commands, effect, config, start);
    return effect;
}

} // namespace Orvane::Battle::EffectUtils
