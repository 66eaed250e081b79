/*
 * Declares the gRPC room services for group, hub, farm and maze battles. Each holds only a
 * reference to the connector, so no ticket, seat or search is remembered between calls, and
 * whoever enters a room must keep the seat to reconnect with it later. The first three can
 * reconnect to a battle, while the maze service offers entry alone.
 */
#pragma once

#include "core/container/dependency_tree.h"
#include "services/grpc/cluster_connector.h"
#include "services/rooms/room_services.h"

namespace Orvane::Services {

// Registers the group, hub and farm services, for online play. The maze installs its own.
void InstallRoomServices(DependencyTree& tree);

// The ticket of a search lives inside the running MatchAsync and is not exposed, so cancelling the
// token is the caller's way to stop a search.
class GroupRoomsMatchmakingServiceGrpc final : public IGroupRoomsMatchmakingService {
public:
    explicit GroupRoomsMatchmakingServiceGrpc(Ref<ClusterConnector> connector) : connector(std::move(connector)) {}

    // The object must outlive the returned task, which uses the connector member again to withdraw
    // the ticket after a failure.
    Task<MatchResult> MatchAsync(std::vector<LocationRequest> locations, CancellationToken ct) override;
    Task<std::uint32_t> GetCountTickets() override;
    Task<> DisconnectFromBattleAsync() override;
    Task<std::optional<Model::ReconnectResponse>> ReconnectAsync(Model::ConnectionParams connectionParams,
                                                                 CancellationToken ct) override;

private:
    Ref<ClusterConnector> connector;
};

class HubRoomsMatchmakingServiceGrpc final : public IHubRoomsMatchmakingService {
public:
    explicit HubRoomsMatchmakingServiceGrpc(Ref<ClusterConnector> connector) : connector(std::move(connector)) {}

    // An empty result is the only sign of a refused entry in the reply, as there is no error flag
    // here.
    Task<std::optional<Model::ConnectionParams>> EnterAsync(Core::LocationId location) override;
    Task<std::optional<Model::ReconnectResponse>> ReconnectAsync(Model::ConnectionParams connectionParams,
                                                                 CancellationToken ct) override;

private:
    Ref<ClusterConnector> connector;
};

class FarmRoomsMatchmakingServiceGrpc final : public IFarmRoomsMatchmakingService {
public:
    explicit FarmRoomsMatchmakingServiceGrpc(Ref<ClusterConnector> connector) : connector(std::move(connector)) {}

    Task<std::optional<Model::ConnectionParams>> EnterAsync(Core::LocationId location) override;
    Task<std::optional<Model::ReconnectResponse>> ReconnectAsync(Model::ConnectionParams connectionParams,
                                                                 CancellationToken ct) override;

private:
    Ref<ClusterConnector> connector;
};

class MazeRoomsMatchmakingServiceGrpc final : public IMazeRoomsMatchmakingService {
public:
    explicit MazeRoomsMatchmakingServiceGrpc(Ref<ClusterConnector> connector) : connector(std::move(connector)) {}

    // Unlike the hub and farm entries, this one reports an error apart from a missing seat.
    Task<EnterMazeResponse> EnterAsync(int floorIndex) override;

private:
    Ref<ClusterConnector> connector;
};

} // namespace Orvane::Services
