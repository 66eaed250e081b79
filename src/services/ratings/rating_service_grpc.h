/*
 * Declares the online implementation of IRatingService, which keeps nothing between calls but its
 * two collaborators. Every request goes out through the connector, while the serializer is needed
 * just for the season's reward parameters, which arrive serialized inside the reply. Nothing is
 * cached here, so each call asks the backend again.
 */
#pragma once

#include "core/json/json_serializer.h"
#include "services/grpc/cluster_connector.h"
#include "services/ratings/rating_service.h"

namespace Orvane::Services {

// A malformed response fails the whole operation: there are no partial boards.
class RatingServiceGrpcImpl final : public IRatingService {
public:
    RatingServiceGrpcImpl(Ref<ClusterConnector> connector, Ref<Core::ISerializer> serializer)
        : connector(std::move(connector)), serializer(std::move(serializer)) {}

    Task<std::vector<TimeLeaderboardUserData>> GetTimeLeaderboardAsync(int floor) override;
    Task<std::vector<FloorLeaderboardUserData>> GetFloorLeaderboardAsync() override;
    Task<std::vector<FloorLeaderboardUserData>> GetFloorLeaderboardByClassAsync(Core::ClassId playerClass) override;
    Task<std::vector<ClassWithRank>> GetUserRanksAsync(Core::UserId userId,
                                                       std::vector<Core::ClassId> classes) override;
    Task<MazeSeasonParameters> GetMazeSeasonParametersAsync() override;

private:
    Ref<ClusterConnector> connector;
    Ref<Core::ISerializer> serializer;
};

} // namespace Orvane::Services
