#pragma once

#include "model/geo/geo_service_interface.h"
#include "platform/base/async/cancellation.h"

namespace Orvane::Services {

// Asks all data centres at once and keeps the first useful answer for good. It never fails: when none comes in time,
// the country is "USA" for that lookup, and the next call asks again.
class GeoServiceGrpcImpl final : public Model::IGeoService {
public:
    // The data centre of the USA is never asked.
    explicit GeoServiceGrpcImpl(std::vector<std::string> datacenterUrls);

    Task<std::optional<Model::GeoInfo>> GetGeoInfoAsync() override;

private:
    using Lookup = Task<std::optional<Model::GeoInfo>>;

    Lookup RequestGeoInfoFRomAllDatacentersAsync(CancellationTokenSource cts);
    static Lookup TryGetGeoInfoFromDatacenterAsync(std::string datacenterUrl, CancellationToken ct);

    std::vector<std::string> datacenterUrls;
    std::optional<Model::GeoInfo> cachedGeoInfo;
    // Shared by all who ask while it runs.
    Lookup requestTask;
};

class GeoServiceStub final : public Model::IGeoService {
public:
    Task<std::optional<Model::GeoInfo>> GetGeoInfoAsync() override {
        co_return Model::GeoInfo{.CountryCode = "RU", .Ip = "127.0.0.1"};
    }
};

} // namespace Orvane::Services
