/*
 * Gathers what a class gains from its ranks, talents and stat points, as maps from parameter type
 * to amount and as rows ready for display. The map collectors work in two passes: an ordered set
 * first gathers the types that the ranks or the active talents touch, then the rules' job
 * functions work out one value for each type. The upgrade functions take such maps from their
 * caller, add them to the class's start value and hand the current and next numbers to
 * GetParameter. No state is kept between calls, so the maps passed in must belong to the same
 * class and rank.
 */
#include "client/unit_parameters/class_parameters_utils.h"

#include "platform/base/collections/list.h"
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
    // Several talents may change the same parameter, so the types go into a set: the callers work
    // out one value per type.
    OrderedSet<Rules::UnitParameterType> types;
    for (const Core::ClassTalentId talentId : classEntry.TalentIds) {
        const Rules::ClassTalentEntry& talent = talents.Get(talentId);
        // Whether a talent counts depends on the weapons in the preset, so the same class can give
        // other types after a weapon change. An inactive talent adds no type, not even one with a
        // value of zero.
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
    // Entry 0 is the step from rank 1 to rank 2, so a unit at rank 3 has passed two entries, 0 and
    // 1. Rank 1 gives 0 and rank 0 gives -1, and the loop runs for neither; a rank past the table
    // stops at its size.
    const int ranks = std::min(rank - 1, static_cast<int>(classEntry.ClassRanksParameters.size()));
    for (int index = 0; index < ranks; ++index) {
        for (const Rules::UnitParameterBonus& bonus : classEntry.ClassRanksParameters[static_cast<std::size_t>(index)]
                                                          .ClassRanksUnitParameterBonusModificators) {
            types.Add(bonus.ParameterType);
        }
    }
    ParameterMap values;
    for (const Rules::UnitParameterType type : types) {
        // The job takes the rank itself, not an entry, so a type that two entries change still
        // needs one call and gets one value.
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
                               // The lambda must name its reference return type: without it the
                               // vector would be returned by value, and the lambda would no longer
                               // convert to BonusesOf.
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
    // Built once ahead of the loop, as the same caps serve each type.
    const Jobs::CapMap caps = Jobs::GetParametersCapNativeHashMap(parameters);
    ParameterMap values;
    for (const Rules::UnitParameterType type :
         ActiveTalentTypes(classEntry, weaponPreset, talents, weapons,
                           [](const Rules::ClassTalentEntry& talent) -> const std::vector<Rules::UnitParameterBonus>& {
                               // Reads the talent's caps and not its bonuses, so a talent that
                               // raises only a cap shows up in this map and not in the bonus map.
                               return talent.ParameterCaps;
                           })) {
        values.Add(type,
                   Jobs::CalculateUpperBoundDeltaByClassTalentValue(weaponPreset, classEntry, type, registries, caps));
    }
    return values;
}

// A PERCENT bonus is a share of the class's start value, as the rank applies it to the unit; the next value shows what
// the unit will have.
std::vector<UnitInfoParameter>
CollectClassRankUpgradeParameters(const Rules::ClassEntry& classEntry, int rank, const ParameterMap& statParameters,
                                  const UnitParametersProvider& provider,
                                  const Configuration::ILocalizationProvider& localization) {
    std::vector<UnitInfoParameter> parameters;
    // The entry just past those that CollectAllClassRankBonusParameters visits: at rank 3 that one
    // reads 0 and 1, and this one reads 2.
    const Rules::ClassRankParameters* next = TryGetAtIndex(classEntry.ClassRanksParameters, rank - 1);
    if (!next) {
        return parameters;
    }
    for (const Rules::UnitParameterBonus& bonus : next->ClassRanksUnitParameterBonusModificators) {
        const Rules::UnitParameterType type = bonus.ParameterType;
        // The class's value without items or talents: a start value of 100 with 20 from stats and
        // 10 from ranks gives 130, and a bonus worth 5 then shows 135 as the next value.
        const float current = Jobs::GetParameterStartValue(classEntry.BattleParameters, type) +
                              statParameters.GetOrDefault(type) +
                              Jobs::CalculateAddedByClassRankValue(classEntry, rank, type);
        // A span of this one bonus, so two bonuses of the same type in one entry make two rows,
        // both counted from the same current value.
        const float added = Jobs::GetParameterValue({&bonus, 1}, type, classEntry.BattleParameters);
        parameters.push_back(UnitParametersInfoUtils::GetParameter(type, provider, localization, current, current,
                                                                   current + added, true, 0));
    }
    return parameters;
}

std::vector<UnitInfoParameter>
CollectClassStatUpgradeParameters(const Rules::BattleParameters& battleParameters, const ParameterMap& itemsParameters,
                                  const ParameterMap& currentStatParameters, const ParameterMap& rankParameters,
                                  const ParameterMap& talentParameters, const ParameterMap& bonusStatParameters,
                                  const ParameterMap& talentLimitsParameters, const UnitParametersProvider& provider,
                                  const Configuration::ILocalizationProvider& localization) {
    // The order of the maps below sets the order of the rows: types from stats come first, then
    // those that only ranks, talents, items or the pending stats bring in.
    OrderedSet<Rules::UnitParameterType> types;
    for (const ParameterMap* map :
         {&currentStatParameters, &rankParameters, &talentParameters, &itemsParameters, &bonusStatParameters}) {
        for (const auto& [type, value] : *map) {
            if (!types.Contains(type)) {
                types.Add(type);
            }
        }
    }
    std::vector<UnitInfoParameter> parameters;
    for (const Rules::UnitParameterType type : types) {
        const float stat = currentStatParameters.GetOrDefault(type);
        const float current = Jobs::GetParameterStartValue(battleParameters, type) + rankParameters.GetOrDefault(type) +
                              itemsParameters.GetOrDefault(type) + talentParameters.GetOrDefault(type) + stat;
        const float* bonus = bonusStatParameters.Find(type);
        // The pending map holds whole stat amounts, not increases: with 20 now and 26 pending the
        // row shows 6. A type with no pending entry shows no change instead of the loss of its
        // present stat amount.
        const float next = bonus ? *bonus - stat : 0;
        // The next value is a difference here, so false keeps it out of the multiplier conversion
        // and gives it the next-value format. The talents' share of the cap goes in as the limit
        // delta.
        parameters.push_back(UnitParametersInfoUtils::GetParameter(type, provider, localization, current, current, next,
                                                                   false, talentLimitsParameters.GetOrDefault(type)));
    }
    return parameters;
}

} // namespace Orvane::Client::UnitParameters::ClassParametersUtils
