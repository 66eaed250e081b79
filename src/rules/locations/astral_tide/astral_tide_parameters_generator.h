#pragma once

#include "rules/locations/astral_tide/astral_tide_parameters.h"
#include "rules/locations/astral_tide_registry.h"

namespace Orvane::Rules {

// Turns the number of a season into its locations and modifiers, as the backend does.
class AstralTideParametersGenerator {
public:
    explicit AstralTideParametersGenerator(const AstralTideRegistry& registry) : entry(registry.GetSingleton()) {}

    // Throws InvalidOperationException when no variant is configured.
    AstralTideParameters CreateParameters(std::uint16_t eventIndex, const DateTime& startTime,
                                          const DateTime& endTime) const;

private:
    const AstralTideGroup& GetGroupByEventIndex(std::uint16_t eventIndex) const;
    std::vector<Core::LocationModifierId> GetBaseModifierIds(std::uint16_t eventIndex,
                                                             const AstralTideGroup& group) const;

    AstralTideEntry entry;
};

} // namespace Orvane::Rules
