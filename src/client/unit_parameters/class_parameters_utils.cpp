#include "client/unit_parameters/class_parameters_utils.h"

#include "platform/base/collections/ordered_set.h"
#include "rules/parameters/parameters_utils.h"

namespace Orvane::Client::UnitParameters::ClassParametersUtils {

namespace Jobs = Rules::ParametersUtilsJobs;

namespace {

using BonusesOf = const std::vector<Rules::UnitParameterBonus>& (*)(const Rules::ClassTalentEntry&);

// The types that the active talents of the class change in the chosen list, in the order first seen.
OrderedSet<Rules::UnitParameterType> ActiveTalentTypes(const Rules::ClassEntry& classEntry,
                                                       const Rules::WeaponPreset& weaponPreset,
                                                       const Rules::ClassTalentConfigRegistry& talents,
                                                       const Rules::WeaponRegistry& weapons, BonusesOf bonusesOf) {
    OrderedSet<Rules::UnitParameterType> types;
    for (const Core::ClassTalentId talentId : classEntry.TalentIds) {
        const Rules::ClassTalentEntry& talent = talents.Get(talentId);
        if (!Jobs::IsClassTalentActive(weaponPreset, Rules::GetRequiredWeaponMask(talent, classEntry), weapons)) {
            continue;
        }
        for (const Rules::UnitParameterBonus& bonus : bonusesOf(talent)) {
            types.Add(bonus.ParameterType);
        }
    }
    return types;
}

} // namespace

ParameterMap CollectAllClassRankBonusParameters(const Rules::ClassEntry& classEntry, int rank) {
    OrderedSet<Rules::UnitParameterType> types;
    const int ranks = std::min(rank - 1, static_cast<int>(classEntry.ClassRanksParameters.size()));
    for (int index = 0; index < ranks; ++index) {
        for (const Rules::UnitParameterBonus& bonus : classEntry.ClassRanksParameters[static_cast<std::size_t>(index)]
                                                          .ClassRanksUnitParameterBonusModificators) {
            types.Add(bonus.ParameterType);
        }
    }
    ParameterMap values;
    for (const Rules::UnitParameterType type : types) {
        values.Add(type, Jobs::CalculateAddedByClassRankValue(classEntry, rank, type));
    }
    return values;
}

ParameterMap CollectAllClassTalentBonusParameters(const Rules::ClassEntry& classEntry,
                                                  const Rules::WeaponPreset& weaponPreset,
                                                  const Rules::ClassTalentConfigRegistry& talents,
                                                  const Rules::WeaponRegistry& weapons) {
    const Jobs::TalentRegistries registries{.Weapons = weapons, .Talents = talents};
    ParameterMap values;
    for (const Rules::UnitParameterType type :
         ActiveTalentTypes(classEntry, weaponPreset, talents, weapons,
                           [](const Rules::ClassTalentEntry& talent) -> const std::vector<Rules::UnitParameterBonus>& {
                               return talent.ParameterBonuses;
                           })) {
        values.Add(type, Jobs::CalculateAddedByClassTalentValue(weaponPreset, classEntry, type, registries));
    }
    return values;
}

ParameterMap CollectAllClassTalentUpperLimitParameters(const Rules::ClassEntry& classEntry,
                                                       const Rules::WeaponPreset& weaponPreset,
                                                       const Rules::ClassTalentConfigRegistry& talents,
                                                       const Rules::WeaponRegistry& weapons,
                                                       const Rules::UnitParameterRegistry& parameters) {
    const Jobs::TalentRegistries registries{.Weapons = weapons, .Talents = talents};
    const Jobs::CapMap caps = Jobs::GetParametersCapNativeHashMap(parameters);
    ParameterMap values;
    for (const Rules::UnitParameterType type :
         ActiveTalentTypes(classEntry, weaponPreset, talents, weapons,
                           [](const Rules::ClassTalentEntry& talent) -> const std::vector<Rules::UnitParameterBonus>& {
                               return talent.ParameterCaps;
                           })) {
        values.Add(type,
                   Jobs::CalculateUpperBoundDeltaByClassTalentValue(weaponPreset, classEntry, type, registries, caps));
    }
    return values;
}

} // namespace Orvane::Client::UnitParameters::ClassParametersUtils
