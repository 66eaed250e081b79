/*
 * Evaluates the parameters of location modifiers: whether one applies to a generation source or an
 * item, and which value it has at a rank. Empty filters let everything through. Values by rank
 * come from a list or from rows, with a configured default where these give nothing.
 */
#include "rules/locations/location_modifier_parameters.h"

namespace Orvane::Rules {
namespace {

template <class T>
T AtRankOr(const std::vector<T>& values, std::uint16_t rank, T fallback) {
    // With three values, rank 1 takes the second and rank 7 the last.
    return values.empty() ? fallback : values[std::min<std::size_t>(rank, values.size() - 1)];
}

} // namespace

bool ILocationModifierGenerationSourceParameters::AppliesTo(LocationGenerationSourceType source) const {
    return GenerationSourcesMask == LocationGenerationSourceType{} ||
           Core::FlagsHelper::IsSet(GenerationSourcesMask, source);
}

bool ILocationModifierGenerationItemParameters::Matches(Core::ItemId itemId,
                                                        const Configuration::ItemRegistry& itemRegistry) const {
    // Exclusion wins over inclusion. The ids are settled first, so the registry is asked only for
    // items that pass them.
    if (!IsEmptyOrContains(ItemIds, itemId) || Contains(ExcludeItemIds, itemId)) {
        return false;
    }
    const Configuration::ItemType type = itemRegistry.Get(itemId).Type;
    return IsEmptyOrContains(ItemTypes, type) && !Contains(ExcludeItemTypes, type);
}

float LocationModifierExperienceMultiplierParameters::GetByRank(std::uint16_t rank) const {
    return AtRankOr(ExperienceMultipliers, rank, DefaultExperienceMultiplier);
}

int LocationModifierOpponentLevelAppendixParameters::GetByRank(std::uint16_t rank) const {
    if (ProgressionType == LocationModifierOpponentLevelAppendixType::Progression) {
        return LevelAppendixesProgression.GetByRank(rank);
    }
    return AtRankOr(LevelAppendixes, rank, DefaultAdditionalOpponentLevel);
}

const std::vector<Core::GeneratorId>&
LocationModifierAdditionalGeneratorParameters::GetByRank(std::uint16_t rank) const {
    const auto* row = FindRowOf(AdditionalGenerators, rank);
    // Both choices are members, so the returned reference stays valid after the call; a temporary
    // here would leave it dangling.
    return (row ? row->AdditionalGeneratorIds : DefaultValue).GeneratorIds;
}

Configuration::Interval LocationModifierAdditionalSpawnersParameter::GetByRank(std::uint16_t rank) const {
    const auto* row = FindRowOf(RankedSpawnedUnitsCountRange, rank);
    return row ? row->Value : DefaultSpawnedUnitsCountRange;
}

} // namespace Orvane::Rules
