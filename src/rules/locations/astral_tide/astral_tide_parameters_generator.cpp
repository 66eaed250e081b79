/*
 * Builds a season's full parameters from the configuration, with the event index alone choosing
 * between variants. The index picks one group and one additional modifier set, each by its own
 * remainder. The modifiers common to the season are gathered once and then copied into a record
 * for each configured location, ahead of that location's own.
 */
#include "rules/locations/astral_tide/astral_tide_parameters_generator.h"

#include "platform/base/exception.h"

namespace Orvane::Rules {
namespace {

using ModifierIds = std::vector<Core::LocationModifierId>;

ModifierIds CombineModifierIds(ModifierIds first, const ModifierIds& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// A start of 2 and an end of 5 set bits 2, 3 and 4. An end at or below the start leaves the mask
// empty, so no tier or rank matches it.
Core::Mask64 CreateMaskFromRange(Configuration::Interval range) {
    Core::Mask64 mask;
    for (int index = range.IncludeStartIndex; index < range.ExcludeEndIndex && !mask.Contains(index); ++index) {
        mask.Set(index);
    }
    return mask;
}

} // namespace

AstralTideParameters AstralTideParametersGenerator::CreateParameters(std::uint16_t eventIndex,
                                                                     const DateTime& startTime,
                                                                     const DateTime& endTime) const {
    const AstralTideGroup& group = GetGroupByEventIndex(eventIndex);
    const ModifierIds baseIds = GetBaseModifierIds(eventIndex, group);

    AstralTideParameters season{eventIndex, startTime, endTime, group.LabelId, group.InformationId, {}};
    for (const AstralTideLocation& location : group.LocationParameters) {
        // A location id listed twice gets two records, in configuration order, and nothing merges
        // them here.
        for (const Core::LocationId locationId : location.LocationIds) {
            season.LocationsParameters.push_back({locationId, CreateMaskFromRange(location.LocationTierRange),
                                                  CreateMaskFromRange(location.LocationRankRange),
                                                  CombineModifierIds(baseIds, location.LocationModifierIds)});
        }
    }
    return season;
}

const AstralTideGroup& AstralTideParametersGenerator::GetGroupByEventIndex(std::uint16_t eventIndex) const {
    // The remainder below would divide by zero without a group.
    if (entry.Groups.empty()) {
        throw InvalidOperationException("No groups available in AstralTideEntry");
    }
    // With 3 groups, index 7 gives group 1. The reference points into `entry`, so it must not
    // outlive the generator.
    return entry.Groups[eventIndex % entry.Groups.size()];
}

ModifierIds AstralTideParametersGenerator::GetBaseModifierIds(std::uint16_t eventIndex,
                                                              const AstralTideGroup& group) const {
    ModifierIds ids = entry.GeneralLocationModifierIds;
    // Unlike the groups, these sets may be missing, and then add nothing. With 2 sets, index 7
    // gives set 1.
    if (const auto& sets = entry.AdditionalModifiersGroups; !sets.empty()) {
        ids = CombineModifierIds(std::move(ids), sets[eventIndex % sets.size()].LocationModifierIds);
    }
    return CombineModifierIds(std::move(ids), group.CommonLocationModifierIds);
}

} // namespace Orvane::Rules
