/*
 * Gives the different ways into a location the same face: FindMatchAsync yields the result, and
 * the two type methods tell the orchestrator what to pass on to the match switcher. A second
 * interface sorts the operations into group searches and the rest, which the orchestrator watches
 * through separate optional fields to refuse requests that would collide. The orchestrator makes a
 * new object for each attempt.
 */
#pragma once

#include <vector>

#include "core/container/group_component.h"
#include "core/store/store.h"
#include "model/match/group_match_making_state.h"
#include "model/match/match_making_operation.h"
#include "platform/base/async/cancellation.h"
#include "services/rooms/room_services.h"

namespace Orvane::Relay {
class CodecRegistry;
}

namespace Orvane::Client::MatchMaking {

// A location played alone, on this client: there is nothing to search.
class LocalSoloEnterOperation final : public Model::IMatchMakingOperation,
                                      public Model::ILocationConnectionMatchMakingOperation {
public:
    explicit LocalSoloEnterOperation(Core::LocationId location) : location(location) {}

    Rules::MatchMakingSearchType MatchMakingSearchType() const override { return Rules::MatchMakingSearchType::Solo; }
    // Solo even when the registry calls the location a raid, a hub or a farm, since the
    // orchestrator falls back to this operation wherever match making is not allowed.
    Rules::MatchType MatchType() const override { return Rules::MatchType::Solo; }
    Task<Model::MatchMakingResult> FindMatchAsync() override;

private:
    Core::LocationId location;
};

// A room that is entered with one call: a hub or a farm. Every error becomes a failed result with its message.
class RoomEnterMatchMakingOperation : public Model::IMatchMakingOperation,
                                      public Model::ILocationConnectionMatchMakingOperation {
public:
    Rules::MatchMakingSearchType MatchMakingSearchType() const override { return Rules::MatchMakingSearchType::Solo; }
    Task<Model::MatchMakingResult> FindMatchAsync() override;

protected:
    RoomEnterMatchMakingOperation(Core::LocationId location, Ref<Relay::CodecRegistry> codecRegistry)
        : location(location), codecRegistry(std::move(codecRegistry)) {}

    // The one step of the search in which the rooms differ. FindMatchAsync calls it inside its try
    // block, so an override may throw.
    virtual Task<std::optional<Model::ConnectionParams>> EnterAsync(Core::LocationId location) = 0;

private:
    Core::LocationId location;
    Ref<Relay::CodecRegistry> codecRegistry;
};

// Adds to the base only the hub service and the match type; the way in and the error handling are
// shared.
class HubMatchMakingOperation final : public RoomEnterMatchMakingOperation {
public:
    HubMatchMakingOperation(Core::LocationId location, Ref<Relay::CodecRegistry> codecRegistry,
                            Ref<Services::IHubRoomsMatchmakingService> service)
        : RoomEnterMatchMakingOperation(location, std::move(codecRegistry)), service(std::move(service)) {}

    Rules::MatchType MatchType() const override { return Rules::MatchType::Hub; }

private:
    Task<std::optional<Model::ConnectionParams>> EnterAsync(Core::LocationId location) override {
        return service->EnterAsync(location);
    }

    Ref<Services::IHubRoomsMatchmakingService> service;
};

// Built like the hub, with the farm service; the orchestrator does not create it while a group
// search runs.
class FarmMatchMakingOperation final : public RoomEnterMatchMakingOperation {
public:
    FarmMatchMakingOperation(Core::LocationId location, Ref<Relay::CodecRegistry> codecRegistry,
                             Ref<Services::IFarmRoomsMatchmakingService> service)
        : RoomEnterMatchMakingOperation(location, std::move(codecRegistry)), service(std::move(service)) {}

    Rules::MatchType MatchType() const override { return Rules::MatchType::Farm; }

private:
    Task<std::optional<Model::ConnectionParams>> EnterAsync(Core::LocationId location) override {
        return service->EnterAsync(location);
    }

    Ref<Services::IFarmRoomsMatchmakingService> service;
};

// A search for a group in a raid location, or in any of several for a fast party search. The backend forms the group;
// the screens follow the search through GroupMatchMakingState.
class GroupMatchMakingOperation final : public Model::IMatchMakingOperation,
                                        public Model::ILocationPartySearchMatchMakingOperation {
public:
    // How long a formed group is shown before it is played.
    static constexpr float Delay = 2;

    // The token has to come from the source that the cancel request reaches, or the player could
    // not end the search.
    GroupMatchMakingOperation(std::vector<Services::LocationRequest> locationRequests,
                              Rules::MatchMakingSearchType searchType, Ref<Relay::CodecRegistry> codecRegistry,
                              Handle<GroupComponent> group,
                              Ref<Services::IGroupRoomsMatchmakingService> groupRoomsMatchmaking, Ref<IStore> store,
                              CancellationToken cancellationToken);

    Rules::MatchMakingSearchType MatchMakingSearchType() const override { return searchType; }
    // A fast party search is a raid too; the search type alone tells the two apart.
    Rules::MatchType MatchType() const override { return Rules::MatchType::Raid; }
    Task<Model::MatchMakingResult> FindMatchAsync() override;

    void SetStage(Model::PartyFindStageType stage);

private:
    // Lets cancellations and errors escape; FindMatchAsync turns them into results and clears the
    // stage.
    Task<Model::MatchMakingResult> SearchAsync();
    void ShowTimeOut();

    // One entry for a chosen raid, one per location for a fast party search.
    std::vector<Services::LocationRequest> locationRequests;
    Rules::MatchMakingSearchType searchType;
    Ref<Relay::CodecRegistry> codecRegistry;
    Handle<GroupComponent> group;
    Ref<Services::IGroupRoomsMatchmakingService> groupRoomsMatchmaking;
    Ref<IStore> store;
    CancellationToken cancellationToken;
    CancellationToken applicationExitToken;
    // Joins the two tokens above; its own token is the one that goes to the backend call.
    CancellationTokenSource linkedCts;
};

} // namespace Orvane::Client::MatchMaking
