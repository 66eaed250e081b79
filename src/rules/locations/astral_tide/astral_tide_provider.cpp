/*
 * Answers whether a season's modifiers reach a location at a tier and rank. The overloads narrow
 * down step by step: a provider or a pair of seasons is first resolved to the season active at the
 * time, then the locations are tried in turn, and last the tier and rank masks of the one record
 * found are tested. Having no active season gives false or an empty list. The provider holds the
 * seasons that its lookups point into, and signals when they are replaced.
 */
#include "rules/locations/astral_tide/astral_tide_provider.h"

#include "platform/base/collections/list.h"

namespace Orvane::Rules {
namespace {

// The result points into the season, so it is valid only while that season's list is unchanged.
// Null when the season has no record for the location.
const AstralTideLocationParameters* FindLocation(const AstralTideParameters& season, Core::LocationId locationId) {
    return FindFirst(season.LocationsParameters,
                     [&](const auto& location) { return location.LocationId == locationId; });
}

} // namespace

const AstralTideParameters* AstralTideProvider::TryGetAstralTideParameters(const DateTime& requestTime) const {
    return TryGetParametersByRequestTime(seasons, requestTime);
}

void AstralTideProvider::SetData(const AstralTideSeasons& newSeasons) {
    // Stored before the signal, so that a listener that asks the provider again already gets the
    // new seasons. Pointers handed out earlier must not be used from here on.
    seasons = newSeasons;
    OnSeasonsChange.Emit(newSeasons);
}

inline namespace AstralTideProviderExtensions {

bool IsAstralTideTarget(const AstralTideParameters& season, Core::LocationId locationId, int tier, std::uint16_t rank) {
    const auto* location = FindLocation(season, locationId);
    return location && location->Includes(tier, rank);
}

bool IsAstralTideTarget(const AstralTideParameters& season, LocationIdSpan locationIds, int tier, std::uint16_t rank) {
    // One location is enough, and tier and rank must both match at that same location. An empty
    // list gives false.
    return FindFirst(locationIds, [&](Core::LocationId id) { return IsAstralTideTarget(season, id, tier, rank); });
}

bool IsAstralTideTarget(const AstralTideParameters& season, Core::LocationId locationId,
                        const TierAndRankRange& range) {
    // Tiers and ranks are tested apart, each for any overlap. A record with tiers 1 to 3 and ranks
    // 5 to 9 matches a range of tiers 3 to 4 and ranks 1 to 5, through tier 3 and rank 5.
    const auto* location = FindLocation(season, locationId);
    return location && location->Tiers.AnyInRange(range.StartTier, range.CurrentTier) &&
           location->Ranks.AnyInRange(range.StartRank, range.CurrentRank);
}

bool IsAstralTideTarget(const AstralTideParameters& season, const DateTime& time, Core::LocationId locationId, int tier,
                        std::uint16_t rank) {
    return IsActive(season, time) && IsAstralTideTarget(season, locationId, tier, rank);
}

bool IsAstralTideTarget(const AstralTideParameters& season, const DateTime& time, LocationIdSpan locationIds, int tier,
                        std::uint16_t rank) {
    return IsActive(season, time) && IsAstralTideTarget(season, locationIds, tier, rank);
}

bool IsAstralTideTarget(const AstralTideSeasons& seasons, const DateTime& time, Core::LocationId locationId, int tier,
                        std::uint16_t rank) {
    // The span views the parameter of this call, which outlives the nested call and is not kept.
    return IsAstralTideTarget(seasons, time, LocationIdSpan(&locationId, 1), tier, rank);
}

bool IsAstralTideTarget(const AstralTideSeasons& seasons, const DateTime& time, LocationIdSpan locationIds, int tier,
                        std::uint16_t rank) {
    const AstralTideParameters* season = TryGetParametersByRequestTime(seasons, time);
    return season && IsAstralTideTarget(*season, locationIds, tier, rank);
}

bool IsAstralTideTarget(const IAstralTideProvider& provider, const DateTime& time, LocationIdSpan locationIds, int tier,
                        std::uint16_t rank) {
    const AstralTideParameters* season = provider.TryGetAstralTideParameters(time);
    return season && IsAstralTideTarget(*season, locationIds, tier, rank);
}

bool IsAstralTideTarget(const IAstralTideProvider& provider, const DateTime& time, LocationIdSpan locationIds,
                        const TierAndRankRange& range) {
    // Looked up once for all the locations, so that each is tested against the same season.
    const AstralTideParameters* season = provider.TryGetAstralTideParameters(time);
    return season &&
           FindFirst(locationIds, [&](Core::LocationId id) { return IsAstralTideTarget(*season, id, range); });
}

std::vector<std::uint16_t> TryGetAvailableRanksInRange(const IAstralTideProvider& provider, const DateTime& time,
                                                       LocationIdSpan locationIds, const TierAndRankRange& range) {
    std::vector<std::uint16_t> ranks;
    const AstralTideParameters* season = provider.TryGetAstralTideParameters(time);
    if (!season) {
        return ranks;
    }
    for (const Core::LocationId locationId : locationIds) {
        const auto* location = FindLocation(*season, locationId);
        if (location && location->Tiers.AnyInRange(range.StartTier, range.CurrentTier)) {
            location->Ranks.TryGetBitsInRange(range.StartRank, range.CurrentRank, ranks);
            // Stops even if this location gave no ranks: the tier match alone settles which
            // location counts. Ranks of later locations are therefore never mixed in, which would
            // break the ascending order and could repeat a rank.
            break;
        }
    }
    return ranks;
}

} // namespace AstralTideProviderExtensions

} // namespace Orvane::Rules
