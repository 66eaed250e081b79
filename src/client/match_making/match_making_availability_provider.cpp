/*
 * Decides per location whether it may be played with others, from the player's country and, where
 * that country is listed, the player's tier. The constructor starts one geo lookup, and the check
 * reads whatever that lookup has stored so far, so the same question can get a no at first and a
 * yes later.
 */
#include "client/match_making/match_making_availability_provider.h"

#include <algorithm>

#include "rules/reputation/restriction_providers.h"
#include "state/global_map/global_map_state.h"

namespace Orvane::Client::MatchMaking {

MatchMakingAvailabilityProvider::MatchMakingAvailabilityProvider(
    Ref<IStore> store, Ref<Model::IGeoService> geoService, Ref<Model::IReputationRestrictionsProvider> restrictions,
    Ref<Rules::LocationRegistry> locations, Ref<Rules::LocationKindRegistry> locationKinds,
    Ref<Rules::MatchMakingConfigRegistry> matchMakingConfigs, Ref<Rules::GlobalMapNodeRegistry> globalMapNodes)
    : store(std::move(store)),
      restrictions(std::move(restrictions)),
      locations(std::move(locations)),
      locationKinds(std::move(locationKinds)),
      matchMakingConfigs(std::move(matchMakingConfigs)),
      globalMapNodes(std::move(globalMapNodes)) {
    // Started last, when the other members are set; the service itself is not kept, as it is asked
    // only once.
    geoLookup = LookUpGeoAsync(std::move(geoService));
}

Task<> MatchMakingAvailabilityProvider::LookUpGeoAsync(Ref<Model::IGeoService> geoService) {
    // Holds the provider across the wait, since the answer is written to its member afterwards.
    const Ref<MatchMakingAvailabilityProvider> self(this);
    std::optional<Model::GeoInfo> answer;
    try {
        answer = co_await geoService->GetGeoInfoAsync();
    } catch (...) {
        // Without an answer every location stays a solo one.
        co_return;
    }
    geoInfo = std::move(answer);
}

bool MatchMakingAvailabilityProvider::IsMatchMakingAllowed(Core::LocationId location) const {
    if (!geoInfo) {
        return false;
    }
    const Rules::LocationKindEntry& kind = locationKinds->Get(locations->Get(location).LocationKind);
    const Rules::MatchMakingConfigEntry& config = matchMakingConfigs->Get(kind.MatchMakingConfigId);
    const auto& disabled = config.DisableCountryCodes;
    // A country that is not listed needs no tier.
    if (std::find(disabled.begin(), disabled.end(), geoInfo->CountryCode) == disabled.end()) {
        return true;
    }
    const Ref<State::GlobalMapState> globalMap = store->Get<State::GlobalMapState>();
    const State::GlobalMapState empty;
    const int playerTier = Rules::LocationTierUtils::GetPlayerTier(globalMap ? *globalMap : empty,
                                                                   restrictions->GlobalMapNodeRestrictions(),
                                                                   restrictions->RestrictionService(), *globalMapNodes);
    // The tier itself is enough: with a limit of 3, tier 2 stays solo and tier 3 is allowed.
    return playerTier >= config.AllowOnTierOrGreater;
}

} // namespace Orvane::Client::MatchMaking
