#pragma once

#include "configuration/registry/config_registry.h"
#include "configuration/values/interval_value.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Rules {

// The astral tide is a timed season in which some locations carry more modifiers.

struct LocationModifierIdsGroup {
    std::vector<Core::LocationModifierId> LocationModifierIds;

    ORVANE_FIELDS(LocationModifierIds)
};

struct AstralTideLocation {
    std::vector<Core::LocationId> LocationIds;
    Configuration::Interval LocationTierRange;
    Configuration::Interval LocationRankRange;
    std::vector<Core::LocationModifierId> LocationModifierIds;

    ORVANE_FIELDS(LocationIds, LocationTierRange, LocationRankRange, LocationModifierIds)
};

// One variant of the season.
struct AstralTideGroup {
    Core::UILocalizationId LabelId;
    Core::InformationId InformationId;
    std::vector<Core::LocationModifierId> CommonLocationModifierIds;
    std::vector<AstralTideLocation> LocationParameters;

    ORVANE_FIELDS(LabelId, InformationId, CommonLocationModifierIds, LocationParameters)
};

struct TimeParameter {
    int DayOfWeek = 0; // Sunday is 0
    int Hours = 0;
    int Minutes = 0;

    ORVANE_FIELDS(DayOfWeek, Hours, Minutes)
};

// For the backend, which decides when seasons run.
struct AstralTideTimeParameters {
    TimeParameter StartTime;
    TimeParameter EndTime;
    int SeasonGapWeeks = 0;

    ORVANE_FIELDS(StartTime, EndTime, SeasonGapWeeks)
};

struct AstralTideEntry {
    std::vector<Core::LocationModifierId> GeneralLocationModifierIds;
    // The seasons take the elements of these two in turn.
    std::vector<LocationModifierIdsGroup> AdditionalModifiersGroups;
    std::vector<AstralTideGroup> Groups;
    AstralTideTimeParameters TimeParameters;

    ORVANE_FIELDS(GeneralLocationModifierIds, AdditionalModifiersGroups, Groups, TimeParameters)
};

struct AstralTideRegistry final : Configuration::ConfigRegistry<Core::ConfigId, AstralTideEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::AstralTideRegistry::Entry)
