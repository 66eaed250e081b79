#pragma once

#include <utility>

#include "battle/core/actions/action_components.h"
#include "battle/render/hud/lookup/player/player_states.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "rules/battle/weapon_registry.h"

// The figures of a unit that several screens show, computed alike everywhere.
namespace Orvane::Battle::UnitUIUtils {

// Current and maximum health.
inline std::pair<float, float> GetHealth(const UnitHealthState& health) {
    return {health.CurrentHealth, health.MaxHealth};
}

inline float GetActionTime(const ActionRequest& request) {
    return request.PrepareDuration + request.CastDuration;
}

// The sum of the base values of the 27 battle parameters, added up in double precision.
float CalculateGearScore(const UnitBattleParametersState& parameters);

// A zero multiplier or attack time gives an infinite rate.
float GetAttackPerSecond(const Rules::WeaponEntry& weapon, float multiplier);
float GetAttackPerSecond(const Rules::WeaponEntry& weapon);

} // namespace Orvane::Battle::UnitUIUtils
