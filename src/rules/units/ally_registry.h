#pragma once

#include <optional>
#include <string>

#include "configuration/registry/config_registry.h"
#include "platform/base/types/described_once.h"
#include "rules/classes/start_preset_configuration.h"
#include "rules/units/ai_parameters.h"

namespace Orvane::Rules {

struct AllyConsumableParameters {
    bool UseConsumable = false;
    Core::ConsumableId ConsumableId;
    float HealthThreshold = 0; // a fraction of the maximum

    ORVANE_FIELDS(UseConsumable, ConsumableId, HealthThreshold)
};

// The names of which an ally gets one.
struct AINameParameters {
    std::vector<std::string> Values;

    ORVANE_FIELDS(Values)
};

// How eagerly an ally joins in its player's fights.
struct AIAssistParameters {
    bool AssistAttack = false;
    float AssistCoef = 0;
    bool DecayAggression = false;

    ORVANE_FIELDS(AssistAttack, AssistCoef, DecayAggression)
};

enum class AIInteractTargetType { Random, Elder, Trader, Blacksmith, Hunter, Container, Mine };
ORVANE_ENUM(AIInteractTargetType, Random, Elder, Trader, Blacksmith, Hunter, Container, Mine)

// The errands of an ally in a hub, and how long it lingers at each.
struct AIHubRoamingParameters {
    bool Enabled = false;
    float MinIdleTimeSec = 0;
    float MaxIdleTimeSec = 0;
    std::vector<AIInteractTargetType> TravelPlan;

    ORVANE_FIELDS(Enabled, MinIdleTimeSec, MaxIdleTimeSec, TravelPlan)
};

// A computer-controlled companion, which looks and fights like a player.
struct AllyEntry {
    Core::ClassId ClassId;
    int MinClassLevel = 0;
    int MaxClassLevel = 0;
    int MinClassRank = 0;
    int MaxClassRank = 0;
    bool Targetable = false; // one that is not can be neither targeted nor damaged
    bool HasCollider = false;
    bool DespawnOnCompletion = false;
    std::vector<StartPresetConfiguration> PresetVariants;
    Rules::AllyConsumableParameters AllyConsumableParameters;
    Rules::AIAttackParameters AIAttackParameters;
    Rules::AIChaseParameters AIChaseParameters;
    Rules::AISkillParameters AISkillParameters;
    Rules::AIPerceptionParameters AIPerceptionParameters;
    Rules::AIFollowParameters AIFollowParameters;
    Rules::AILootingParameters AILootingParameters;
    Rules::AINameParameters AINameParameters;
    Rules::AIFleeParameters AIFleeParameters;
    Rules::AIAssistParameters AIAssistParameters;
    std::optional<Rules::AIHubRoamingParameters> AIHubRoamingParameters;

    ORVANE_FIELDS(ClassId, MinClassLevel, MaxClassLevel, MinClassRank, MaxClassRank, Targetable, HasCollider,
                  DespawnOnCompletion, PresetVariants, AllyConsumableParameters, AIAttackParameters, AIChaseParameters,
                  AISkillParameters, AIPerceptionParameters, AIFollowParameters, AILootingParameters, AINameParameters,
                  AIFleeParameters, AIAssistParameters, AIHubRoamingParameters)
};

struct AllyConfigRegistry final : Configuration::ConfigRegistry<Core::AllyId, AllyEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::AllyConfigRegistry::Entry)
