/*
 * Defines what a skill is: how it is aimed, what it targets, which weapons allow it, its timing
 * and the effect chains it releases. SkillRegistry finds a SkillEntry by Core::SkillId; the entry
 * holds SkillParameters, which hold the sets from which chains are drawn. EffectTargeting uses
 * SkillTarget and SkillAoeType for the stages of a chain as well, so a change to these enums
 * reaches beyond skills.
 */
#pragma once

#include <span>
#include <vector>

#include "configuration/registry/config_registry.h"
#include "core/ids/ids.h"
#include "core/random/weighted_item.h"
#include "platform/base/types/described_once.h"
#include "rules/battle/weapon_type.h"

namespace Orvane::Rules {

// A declaration is enough for the reference parameter below; skill_registry.cpp includes the
// header of the class configuration.
struct ClassEntry;

// HasRequiredDistance tests for the two distances by name, so a further value would count as no
// distance until it is added there.
enum class SkillRequiredDistance { None, FullDistance, HalfDistance };
ORVANE_ENUM(SkillRequiredDistance, None, FullDistance, HalfDistance)

// Where a tap without aiming puts the skill.
enum class SkillTapAimDistance { MaxDistance, SelfPosition, TargetOrMaxDistance };
ORVANE_ENUM(SkillTapAimDistance, MaxDistance, SelfPosition, TargetOrMaxDistance)

enum class SkillTapTargetPriority { SelectedTarget, Self };
ORVANE_ENUM(SkillTapTargetPriority, SelectedTarget, Self)

// A skill without an area needs a living target.
enum class SkillAoeType : std::uint16_t { None, Rectangle, Circle, Cone };
ORVANE_ENUM(SkillAoeType, None, Rectangle, Circle, Cone)

enum class SkillTarget : std::uint16_t {
    // The zero value, and so the target of an entry that sets none.
    Enemy,
    Ally,
    Self,
    TargetPosition,
    RandomPosition,
    TargetDirection,
    TargetPositionWithoutEnemy,
};
ORVANE_ENUM(SkillTarget, Enemy, Ally, Self, TargetPosition, RandomPosition, TargetDirection, TargetPositionWithoutEnemy)

// Each cast draws one chain of the set by weight; an id of 0 releases nothing.
struct EffectChainSet {
    std::vector<Core::WeightedItem<Core::EffectChainId>> EffectChains;

    ORVANE_FIELDS(EffectChains)
};

// Times are in seconds, angles in degrees.
struct SkillParameters {
    float Cooldown = 0;
    float MinDistance = 0;
    float MaxDistance = 0;
    float MinOffset = 0;
    float MaxOffset = 0;
    float Width = 0;
    float AngleWidth = 0;
    float PrepareTime = 0;
    float CastTime = 0;
    float EndTime = 0;
    std::vector<EffectChainSet> EffectChainSets;

    ORVANE_FIELDS(Cooldown, MinDistance, MaxDistance, MinOffset, MaxOffset, Width, AngleWidth, PrepareTime, CastTime,
                  EndTime, EffectChainSets)
};

struct SkillEntry {
    bool IsAimable = false;
    SkillRequiredDistance RequiredDistanceToTarget{};
    SkillTapAimDistance TapAimDistance{};
    SkillTapTargetPriority TapTargetPriority{};
    bool IsTargetRequired = false;
    bool LookAtTarget = false;
    SkillAoeType AoeType{};
    SkillTarget TargetType{};
    // GetRequiredWeaponMask returns this mask only when the class does not override it.
    WeaponType UsableWithWeapon{};
    Core::DamageTypeId DamageType;
    // Held by value, so copying an entry copies its chain sets too.
    Rules::SkillParameters SkillParameters;

    ORVANE_FIELDS(IsAimable, RequiredDistanceToTarget, TapAimDistance, TapTargetPriority, IsTargetRequired,
                  LookAtTarget, AoeType, TargetType, UsableWithWeapon, DamageType, SkillParameters)
};

struct SkillRegistry final : Configuration::ConfigRegistry<Core::SkillId, SkillEntry> {};

namespace SkillUtils {

bool HasRequiredDistance(const SkillEntry& skill);

// The skill's own requirement, unless the class overrides it.
WeaponType GetRequiredWeaponMask(const SkillEntry& skill, const ClassEntry& classEntry);

// Order counts.
bool IsSameSkillList(std::span<const Core::SkillId> left, std::span<const Core::SkillId> right);

} // namespace SkillUtils

} // namespace Orvane::Rules

// The counterpart of ORVANE_DESCRIBE_HERE in skill_registry.cpp; the two must name the same type.
ORVANE_DESCRIBED_ONCE(Orvane::Rules::SkillEntry)
