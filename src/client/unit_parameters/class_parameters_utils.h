#pragma once

#include "client/unit_parameters/unit_parameter_display.h"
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

// What the rank after `rank` adds: each bonus of its entry, in their order, from the value the class has now to the
// value that the bonus gives it. Nothing past the last rank.
std::vector<UnitInfoParameter>
CollectClassRankUpgradeParameters(const Rules::ClassEntry& classEntry, int rank, const ParameterMap& statParameters,
                                  const UnitParametersProvider& provider,
                                  const Configuration::ILocalizationProvider& localization);
// The stat-points preview: each parameter that the stats, ranks, talents or items change, with what the pending stat
// levels would add as the next value.
std::vector<UnitInfoParameter>
CollectClassStatUpgradeParameters(const Rules::BattleParameters& battleParameters, const ParameterMap& itemsParameters,
                                  const ParameterMap& currentStatParameters, const ParameterMap& rankParameters,
                                  const ParameterMap& talentParameters, const ParameterMap& bonusStatParameters,
                                  const ParameterMap& talentLimitsParameters, const UnitParametersProvider& provider,
                                  const Configuration::ILocalizationProvider& localization);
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
