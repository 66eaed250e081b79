/*
 * Fetches the previous and the current astral tide season for the rules. GrpcAstralTideService
 * asks the backend, checks that both seasons came and turns each message into the rules'
 * parameters, location by location. EmbeddedAstralTideService makes no request and hands back what
 * AstralTideState holds.
 */
#include "services/astral_tide/astral_tide_service.h"

#include "model/locations/astral_tide_state.h"
#include "platform/base/exception.h"
#include "services/contracts/meta.liveops.public.pb.h"
#include "services/grpc/cluster_connector.h"

namespace Orvane::Services {
namespace {

namespace wire = meta::liveops::shared;

// Both masks are handed over as they came, without a check of their bits, and the order of the
// modifier ids is kept.
Rules::AstralTideLocationParameters ToLocationParameters(const wire::LocationsParameter& message) {
    const auto& ids = message.locationmodifierids();
    return {
        .LocationId = Core::LocationId(message.locationid()),
        .Tiers = {message.tiersmask()},
        .Ranks = {message.ranksmask()},
        .LocationModifierIds = std::vector<Core::LocationModifierId>(ids.begin(), ids.end()),
    };
}

// The cast keeps only the low 16 bits of the index, so 65537 would become 1. Start and end are
// read as milliseconds since the Unix epoch.
Rules::AstralTideParameters ToParameters(const wire::AstralTideParametersGrpc& message) {
    Rules::AstralTideParameters season{
        .Index = static_cast<std::uint16_t>(message.index()),
        .Start = DateTime::FromUnixMilliseconds(message.starttimems()),
        .End = DateTime::FromUnixMilliseconds(message.endtimems()),
        .DescriptionId = Core::UILocalizationId(message.descriptionid()),
        .InformationId = Core::InformationId(message.informationid()),
    };
    for (const wire::LocationsParameter& location : message.locationsparameters()) {
        season.LocationsParameters.push_back(ToLocationParameters(location));
    }
    return season;
}

} // namespace

GrpcAstralTideService::GrpcAstralTideService(Ref<ClusterConnector> connector)
    : clusterConnector(std::move(connector)) {}

GrpcAstralTideService::~GrpcAstralTideService() = default;

Task<Rules::AstralTideSeasons> GrpcAstralTideService::GetAstralTideParametersAsync() {
    const auto response =
        co_await clusterConnector->Call(meta::liveops::public_::AstralTidePublicService::GetAstralTideData);
    // Protobuf reads an absent message as one with default values. Without this check a missing
    // season would pass for one with index 0 that starts and ends at the epoch.
    if (!response.has_prevconfig() || !response.has_currentconfig()) {
        throw InvalidOperationException("The astral tide data lacks a season");
    }
    co_return Rules::AstralTideSeasons{ToParameters(response.prevconfig()), ToParameters(response.currentconfig())};
}

Task<Rules::AstralTideSeasons> EmbeddedAstralTideService::GetAstralTideParametersAsync() {
    co_return store->Get<Model::AstralTideState>()->Seasons;
}

} // namespace Orvane::Services
