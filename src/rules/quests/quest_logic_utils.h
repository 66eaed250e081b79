#pragma once

#include "rules/quests/quest_parameters.h"
#include "rules/units/unit_config_registry.h"

namespace Orvane::Rules::QuestLogicUtils {

// Empty lists accept every unit; a unit without configuration has no type.
inline bool IsUnitSuitable(Core::UnitId unitId, const std::vector<Core::UnitId>& units,
                           const std::vector<Core::UnitTypeId>& unitTypes, const UnitConfigRegistry& registry) {
    if (!IsEmptyOrContains(units, unitId)) {
        return false;
    }
    if (unitTypes.empty()) {
        return true;
    }
    const UnitEntry* unit = registry.TryGet(unitId);
    return unit && IsEmptyOrContains(unitTypes, unit->Type);
}

} // namespace Orvane::Rules::QuestLogicUtils
