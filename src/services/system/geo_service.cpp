/*
 * Finds the player's country by racing one request per data centre and keeping the first useful
 * answer. `GetGeoInfoAsync` answers from the cache, joins a running lookup or starts a new one
 * under a time limit. The race starts its requests before it waits, then takes the answers as they
 * finish. A data centre that fails counts as an empty answer, so one outage does not end the race.
 */
#include "services/system/geo_service.h"

#include "platform/base/async/when.h"
#include "platform/base/exception.h"
#include "platform/base/log.h"
#include "services/contracts/system.geo.public.pb.h"
#include "services/grpc/cluster_connector_factory.h"

namespace Orvane::Services {

namespace {
constexpr float LookupSeconds = 10;
}

GeoServiceGrpcImpl::GeoServiceGrpcImpl(std::vector<std::string> urls) : datacenterUrls(std::move(urls)) {
    // The match is a substring search, so a URL goes if the domain stands anywhere in it. If none
    // remains, a lookup falls straight to the fallback country.
    std::erase_if(datacenterUrls,
                  [](const std::string& url) { return url.find(ClusterDomains::Usa) != std::string::npos; });
}

GeoServiceGrpcImpl::Lookup GeoServiceGrpcImpl::GetGeoInfoAsync() {
    if (cachedGeoInfo) {
        Log::Info("Returning cached geo info: {0}", cachedGeoInfo->ToString());
        co_return cachedGeoInfo;
    }
    // Callers that come during a lookup await the same task: three early callers still cause one
    // round of requests.
    if (requestTask.IsValid()) {
        co_return co_await requestTask;
    }
    const CancellationTokenSource cts;
    cts.CancelAfter(LookupSeconds);
    requestTask = RequestGeoInfoFRomAllDatacentersAsync(cts);
    // The lookup keeps only a country that a data centre gave. Its fallback answers the callers of this lookup, but
    // one slow start must not leave the player in the wrong country for the whole run: the next caller asks again.
    std::optional<Model::GeoInfo> answer = co_await requestTask;
    requestTask = {};
    co_return answer;
}

GeoServiceGrpcImpl::Lookup GeoServiceGrpcImpl::RequestGeoInfoFRomAllDatacentersAsync(CancellationTokenSource cts) {
    std::vector<Lookup> lookups;
    lookups.reserve(datacenterUrls.size());
    for (const std::string& url : datacenterUrls) {
        lookups.push_back(TryGetGeoInfoFromDatacenterAsync(url, cts.Token()));
    }
    while (!lookups.empty()) {
        // `WhenAny` gives an index into the list it was passed. That list copies `lookups` in
        // order, so the index fits both: with three lookups and the second done first, it is 1.
        const auto finished = lookups.begin() + co_await WhenAny(std::vector<Task<>>(lookups.begin(), lookups.end()));
        if (const auto geoInfo = finished->Result()) {
            cachedGeoInfo = geoInfo;
            Log::Info("Set cached geo info: {0}", geoInfo->ToString());
            cts.Cancel();
            co_return geoInfo;
        }
        // Without the erase, the next `WhenAny` would find this finished, empty lookup again and
        // the loop would not end.
        lookups.erase(finished);
    }
    Log::Error("Failed to get geo info from {0} datacenters", datacenterUrls.size());
    co_return Model::GeoInfo{.CountryCode = "USA"};
}

GeoServiceGrpcImpl::Lookup GeoServiceGrpcImpl::TryGetGeoInfoFromDatacenterAsync(std::string datacenterUrl,
                                                                                CancellationToken ct) {
    try {
        const auto connector = MakeRef<ClusterConnector>(datacenterUrl, ClusterConnector::UsualAttempts);
        const auto response = co_await connector->Call(system_::geo::public_::GeoPublicService::GetGeoInfo, {}, ct);
        if (response.hasvalue()) {
            co_return Model::GeoInfo{response.countrycode(), response.ip(), response.allowgroupmm()};
        }
    } catch (const OperationCanceledException&) {
        // Another data centre was faster, or the time is up.
        co_return std::nullopt;
    } catch (const std::exception& error) {
        Log::Warning("Exception getting geo info from {0}: {1}", datacenterUrl, error.what());
    }
    co_return std::nullopt;
}

} // namespace Orvane::Services
