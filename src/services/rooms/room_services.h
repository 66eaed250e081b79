#pragma once

#include "core/ids/ids.h"
#include "model/connection/connection_params.h"
#include "platform/base/async/cancellation.h"
#include "platform/base/async/task.h"

namespace Orvane::Services {

// The ways into a network battle. None of them exists in local play.

// A room service that can be asked for the way back into a battle.
class IRoomReconnectService : public virtual Object {
public:
    // Nothing when it was cancelled.
    virtual Task<std::optional<Model::ReconnectResponse>> ReconnectAsync(Model::ConnectionParams connectionParams,
                                                                         CancellationToken ct) = 0;
};

// Both give nothing for a reply without a seat.
class IHubRoomsMatchmakingService : public IRoomReconnectService {
public:
    virtual Task<std::optional<Model::ConnectionParams>> EnterAsync(Core::LocationId location) = 0;
};

class IFarmRoomsMatchmakingService : public IRoomReconnectService {
public:
    virtual Task<std::optional<Model::ConnectionParams>> EnterAsync(Core::LocationId location) = 0;
};

struct MazeEntranceData {
    std::optional<Model::ConnectionParams> Connection;
    // The stages of the floor, in order.
    std::vector<Core::LocationId> Locations;
    std::uint32_t LocationRank = 0;
};

struct EnterMazeResponse {
    std::optional<MazeEntranceData> EntranceData;
    // The floor cannot be entered. A reply may also say neither.
    bool IsError = false;
};

class IMazeRoomsMatchmakingService : public virtual Object {
public:
    virtual Task<EnterMazeResponse> EnterAsync(int floorIndex) = 0;
};

// A location that the player is willing to enter with a group.
struct LocationRequest {
    Core::LocationId Id;
    std::uint8_t Tier = 0;
    std::uint16_t LocationUserRank = 0;
};

// The room that the backend formed, and the location it chose.
struct GroupRoomsConnectionParams {
    std::optional<Model::ConnectionParams> Connection;
    Core::LocationId LocationId;
    std::uint8_t LocationTier = 0;
    std::uint16_t LocationRank = 0;
};

// Nothing when the backend gave the search up.
using MatchResult = std::optional<GroupRoomsConnectionParams>;

class IGroupRoomsMatchmakingService : public IRoomReconnectService {
public:
    // Files a ticket and polls it for as long as it takes. A search that fails or is cancelled withdraws its ticket;
    // an answer that was already on its way still counts.
    virtual Task<MatchResult> MatchAsync(std::vector<LocationRequest> locations, CancellationToken ct) = 0;
    // How many players are searching.
    virtual Task<std::uint32_t> GetCountTickets() = 0;
    virtual Task<> DisconnectFromBattleAsync() = 0;
};

} // namespace Orvane::Services
