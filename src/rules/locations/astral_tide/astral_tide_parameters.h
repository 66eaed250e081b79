#pragma once

#include <vector>

#include "core/ids/ids.h"
#include "core/numbers/mask64.h"
#include "platform/base/time/date_time.h"

namespace Orvane::Rules {

// The tiers and ranks at which a location has the season's modifiers.
struct AstralTideLocationParameters {
    Core::LocationId LocationId;
    Core::Mask64 Tiers;
    Core::Mask64 Ranks;
    std::vector<Core::LocationModifierId> LocationModifierIds;

    // A tier or rank past the 64 that a mask holds is in none: taken modulo 64, rank 65 would count as rank 1.
    bool Includes(int tier, std::uint16_t rank) const {
        return Tiers.AnyInRange(tier, tier) && Ranks.AnyInRange(rank, rank);
    }

    bool operator==(const AstralTideLocationParameters&) const = default;
};

// One season. The default stands for none, and is never active.
struct AstralTideParameters {
    std::uint16_t Index = 0;
    DateTime Start;
    DateTime End;
    Core::UILocalizationId DescriptionId;
    Core::InformationId InformationId;
    std::vector<AstralTideLocationParameters> LocationsParameters;

    bool operator==(const AstralTideParameters&) const = default;
};

struct AstralTideSeasons {
    AstralTideParameters PreviousParameters;
    AstralTideParameters CurrentParameters;

    bool operator==(const AstralTideSeasons&) const = default;
};

inline namespace AstralTideParametersUtils {

// Neither end belongs to the season.
inline bool IsActive(const AstralTideParameters& parameters, const DateTime& requestTime) {
    return parameters.Start < requestTime && requestTime < parameters.End;
}

// Null between seasons. Where they overlap, the current one holds.
inline const AstralTideParameters* TryGetParametersByRequestTime(const AstralTideSeasons& seasons,
                                                                 const DateTime& requestTime) {
    if (IsActive(seasons.CurrentParameters, requestTime)) {
        return &seasons.CurrentParameters;
    }
    return IsActive(seasons.PreviousParameters, requestTime) ? &seasons.PreviousParameters : nullptr;
}

} // namespace AstralTideParametersUtils

} // namespace Orvane::Rules
