#pragma once

#include "platform/base/collections/ordered_map.h"
#include "rules/battle/unit_parameter_registry.h"
#include "rules/battle/weapon_preset.h"
#include "rules/battle/weapon_registry.h"
#include "rules/classes/class_config_registry.h"
#include "rules/classes/class_talent_config_registry.h"

namespace Orvane::Client::UnitParameters {

using ParameterMap = OrderedMap<Rules::UnitParameterType, float>;

// What a class's ranks and talents add to its parameters, as the class screens count it.
namespace ClassParametersUtils {

// What all ranks up to `rank` add, for each type that one of the ranks before it changes.
ParameterMap CollectAllClassRankBonusParameters(const Rules::ClassEntry& classEntry, int rank);
// What the talents that the weapons make active add, each type once.
ParameterMap CollectAllClassTalentBonusParameters(const Rules::ClassEntry& classEntry,
                                                  const Rules::WeaponPreset& weaponPreset,
                                                  const Rules::ClassTalentConfigRegistry& talents,
                                                  const Rules::WeaponRegistry& weapons);
// How far those talents raise the caps.
ParameterMap CollectAllClassTalentUpperLimitParameters(const Rules::ClassEntry& classEntry,
                                                       const Rules::WeaponPreset& weaponPreset,
                                                       const Rules::ClassTalentConfigRegistry& talents,
                                                       const Rules::WeaponRegistry& weapons,
                                                       const Rules::UnitParameterRegistry& parameters);

} // namespace ClassParametersUtils

} // namespace Orvane::Client::UnitParameters
