#pragma once

#include <optional>

#include "core/store/store.h"
#include "model/geo/geo_service_interface.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "rules/battle/location_kind_registry.h"
#include "rules/global_map/node_registry.h"
#include "rules/locations/location_registry.h"

namespace Orvane::Client::MatchMaking {

// Whether a location may be played with others through the backend, or only alone on this client: alone until the geo
// lookup has answered, and in the countries that the location kind lists until the player reaches its tier.
class MatchMakingAvailabilityProvider final : public virtual Object {
public:
    MatchMakingAvailabilityProvider(Ref<IStore> store, Ref<Model::IGeoService> geoService,
                                    Ref<Model::IReputationRestrictionsProvider> restrictions,
                                    Ref<Rules::LocationRegistry> locations,
                                    Ref<Rules::LocationKindRegistry> locationKinds,
                                    Ref<Rules::MatchMakingConfigRegistry> matchMakingConfigs,
                                    Ref<Rules::GlobalMapNodeRegistry> globalMapNodes);

    bool IsMatchMakingAllowed(Core::LocationId location) const;

private:
    Task<> LookUpGeoAsync(Ref<Model::IGeoService> geoService);

    Ref<IStore> store;
    Ref<Model::IReputationRestrictionsProvider> restrictions;
    Ref<Rules::LocationRegistry> locations;
    Ref<Rules::LocationKindRegistry> locationKinds;
    Ref<Rules::MatchMakingConfigRegistry> matchMakingConfigs;
    Ref<Rules::GlobalMapNodeRegistry> globalMapNodes;
    std::optional<Model::GeoInfo> geoInfo;
    Task<> geoLookup;
};

} // namespace Orvane::Client::MatchMaking
