#pragma once

#include <span>

#include "platform/base/object.h"
#include "platform/base/signal.h"
#include "rules/locations/astral_tide/astral_tide_parameters.h"

namespace Orvane::Rules {

class IAstralTideProvider : public virtual Object {
public:
    // Null when no season is active then. Good until the seasons change.
    virtual const AstralTideParameters* TryGetAstralTideParameters(const DateTime& requestTime) const = 0;
};

// The seasons as the backend last told them.
class AstralTideProvider final : public IAstralTideProvider {
public:
    explicit AstralTideProvider(AstralTideSeasons seasons) : seasons(std::move(seasons)) {}

    const AstralTideParameters* TryGetAstralTideParameters(const DateTime& requestTime) const override;
    const AstralTideSeasons& GetSeasons() const { return seasons; }
    void SetData(const AstralTideSeasons& newSeasons);

    Signal<const AstralTideSeasons&> OnSeasonsChange;

private:
    AstralTideSeasons seasons;
};

// Whether a season reaches a location; of a list, any. Only the first entry that it has for a location counts.
inline namespace AstralTideProviderExtensions {

using LocationIdSpan = std::span<const Core::LocationId>;

// All four ends count.
struct TierAndRankRange {
    int StartTier = 0;
    int CurrentTier = 0;
    int StartRank = 0;
    int CurrentRank = 0;
};

// Whenever the season runs.
bool IsAstralTideTarget(const AstralTideParameters& season, Core::LocationId locationId, int tier, std::uint16_t rank);
bool IsAstralTideTarget(const AstralTideParameters& season, LocationIdSpan locationIds, int tier, std::uint16_t rank);
bool IsAstralTideTarget(const AstralTideParameters& season, Core::LocationId locationId, const TierAndRankRange& range);

// With the season that is active at the time.
bool IsAstralTideTarget(const AstralTideParameters& season, const DateTime& time, Core::LocationId locationId, int tier,
                        std::uint16_t rank);
bool IsAstralTideTarget(const AstralTideParameters& season, const DateTime& time, LocationIdSpan locationIds, int tier,
                        std::uint16_t rank);
bool IsAstralTideTarget(const AstralTideSeasons& seasons, const DateTime& time, Core::LocationId locationId, int tier,
                        std::uint16_t rank);
bool IsAstralTideTarget(const AstralTideSeasons& seasons, const DateTime& time, LocationIdSpan locationIds, int tier,
                        std::uint16_t rank);
bool IsAstralTideTarget(const IAstralTideProvider& provider, const DateTime& time, LocationIdSpan locationIds, int tier,
                        std::uint16_t rank);
bool IsAstralTideTarget(const IAstralTideProvider& provider, const DateTime& time, LocationIdSpan locationIds,
                        const TierAndRankRange& range);

// The season's ranks in the range, ascending, at the first of the locations that it reaches at one of the tiers.
// Empty when there are none.
std::vector<std::uint16_t> TryGetAvailableRanksInRange(const IAstralTideProvider& provider, const DateTime& time,
                                                       LocationIdSpan locationIds, const TierAndRankRange& range);

} // namespace AstralTideProviderExtensions

} // namespace Orvane::Rules
