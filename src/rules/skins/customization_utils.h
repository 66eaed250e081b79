/*
 * Builds a preset from the stored ids by position, so their order must match CustomizationPreset's
 * fields.
 */
#pragma once

#include "rules/battle/equipment_presets.h"
#include "state/player/customization_state.h"

namespace Orvane::Rules::CustomizationUtils {

inline CustomizationPreset GetCustomizationPreset(const State::CustomizationState& state) {
    return {state.HeadId, state.SuitId, state.BackpackId};
}

} // namespace Orvane::Rules::CustomizationUtils
