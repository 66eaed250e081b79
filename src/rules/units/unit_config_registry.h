/*
 * Defines the configuration of computer-controlled units as three separate tables: the units
 * themselves, their types and their roaming. A UnitEntry gathers the battle, weapon and AI
 * parameter blocks of one unit and points to its type by id. Roaming has a key of its own, and no
 * field of UnitEntry refers to it.
 */
#pragma once

#include "configuration/registry/config_registry.h"
#include "platform/base/types/described_once.h"
#include "rules/battle/battle_parameters.h"
#include "rules/battle/mine_registry.h"
#include "rules/battle/weapon_registry.h"
#include "rules/units/ai_parameters.h"
#include "state/player/sex.h"

namespace Orvane::Rules {

struct UnitStartParameters {
    int HealthLine = 0; // the number of its health bars
    int Level = 0;
    std::uint8_t Tier = 0;
    Core::FractionId Fraction;

    // The list repeats the fields by name, so a field added to the struct has to be added here
    // too.
    ORVANE_FIELDS(HealthLine, Level, Tier, Fraction)
};

// A kind of computer-controlled unit.
struct UnitEntry {
    // Key into UnitTypeRegistry, where the flags shared by all units of the type are kept.
    Core::UnitTypeId Type;
    State::Sex Sex{};
    // The member has the same name as its type, so the type is written with `Rules::` to keep the
    // two apart within the struct. The members below do the same.
    Rules::BattleParameters BattleParameters;
    Core::DamageTypeId DamageType;
    Rules::WeaponParameters WeaponParameters;
    Rules::AttackSeriesParameters AttackSeriesParameters;
    Rules::AIAttackParameters AIAttackParameters;
    Rules::AIChaseParameters AIChaseParameters;
    Rules::UnitStartParameters UnitStartParameters;
    Rules::AISkillParameters AISkillParameters;
    ExperienceSourceConfig ExperienceSource;
    Rules::AIPerceptionParameters AIPerceptionParameters;
    Rules::AIFollowParameters AIFollowParameters;
    Rules::AIFleeParameters AIFleeParameters;
    Rules::AILootingParameters AILootingParameters;
    EffectChainChanceConfig OnSpawnEffect;
    bool ExcludeFromQuest = false;

    ORVANE_FIELDS(Type, Sex, BattleParameters, DamageType, WeaponParameters, AttackSeriesParameters, AIAttackParameters,
                  AIChaseParameters, UnitStartParameters, AISkillParameters, ExperienceSource, AIPerceptionParameters,
                  AIFollowParameters, AIFleeParameters, AILootingParameters, OnSpawnEffect, ExcludeFromQuest)
};

struct UnitConfigRegistry final : Configuration::ConfigRegistry<Core::UnitId, UnitEntry> {};

struct UnitTypeEntry {
    bool IsElite = false;
    bool SendKillAnalytics = false;

    ORVANE_FIELDS(IsElite, SendKillAnalytics)
};

struct UnitTypeRegistry final : Configuration::ConfigRegistry<Core::UnitTypeId, UnitTypeEntry> {};

// How an idle unit wanders about its spawn point.
struct UnitAIRoamingEntry {
    float Range = 0;
    float SpeedCoef = 0;
    // Lower and upper bound of the idle time, in seconds.
    float MinIdleTimeSec = 0;
    float MaxIdleTimeSec = 0;

    ORVANE_FIELDS(Range, SpeedCoef, MinIdleTimeSec, MaxIdleTimeSec)
};

struct UnitAIRoamingParametersRegistry final
    : Configuration::ConfigRegistry<Core::UnitAIRoamingConfigId, UnitAIRoamingEntry> {};

} // namespace Orvane::Rules

// Pairs with the description in unit_config_registry.cpp; the two below pair with those in
// module.cpp.
ORVANE_DESCRIBED_ONCE(Orvane::Rules::UnitEntry)

ORVANE_DESCRIBED_ONCE(Orvane::Rules::UnitAIRoamingParametersRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::UnitTypeRegistry::Entry)
