/*
 * Brings the player into the party's match in one of two ways, split by whether NoServer is
 * present. With a server, the match service's start result is registered for reconnecting, turned
 * into a request with its own network client and handed to the match switcher. Without one, frame
 * time is summed while a request is active, the members' locations are written through the
 * provider stub, and ordinary matchmaking takes the player in. Both paths end by dispatching the
 * event that clears the incoming request.
 */
#include "client/party/custom_party_entrance.h"

#include "core/container/static_group.h"
#include "model/match/location_requests.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "relay/codecs/codec_registry.h"
#include "services/rooms/network_client_factory.h"
#include "state/player/player_location_state.h"

namespace Orvane::Client::Party {

void CustomPartyLocationEntranceController::Init() {
    matchService->AddMatchStartResultListener({this, &CustomPartyLocationEntranceController::OnMatchStartResult});
}

// The tier and rank are those that the match service reports for this seat: after a Join the pending request holds
// none, and the raid would be loaded at tier 0 and rank 0.
void CustomPartyLocationEntranceController::OnMatchStartResult(const Model::ConnectionParams& connectionParams,
                                                               Core::LocationId locationId, std::uint8_t locationTier,
                                                               std::uint16_t locationRank) {
    const Rules::LocationEntry& location = locationRegistry->Get(locationId);
    reconnectService->RegisterConnection(connectionParams, locationId, locationTier, locationRank);
    Model::GoToMatch request{.LocationId = locationId,
                             .LocationTier = locationTier,
                             .LocationRank = locationRank,
                             .NetworkClient = Services::OstrelNetworkClientFactory::CreateClient(
                                 connectionParams, codecRegistry.Lock(), Relay::OstrelLogLevel::Error),
                             .MatchId = connectionParams.RoomId,
                             .MatchType = location.MatchType,
                             .MatchMakingSearchType = Rules::MatchMakingSearchType::Group};
    // The request is moved from here and must not be read afterwards.
    matchSwitcher->GoToMatchAsync(std::move(request));
    store->Dispatch(Model::CustomPartyLocationIncomingRequestClearedEvent{});
}

void NoServerCustomPartyLocationEntranceController::OnLateFrame() {
    // Losing either the members or the request sets the wait back to 0, so a later request does
    // not inherit seconds from an earlier one. The same branch resets the timer after a completed
    // entrance, on the first frame without an active request.
    if (!Model::HasMembers(*partyState) || !Model::HasActiveRequest(*locationRequestState)) {
        timer = 0;
        return;
    }
    timer += Clock::DeltaTime();
    if (timer < Model::LocationRequestTime) {
        return;
    }
    const Core::LocationId location = locationRequestState->LocationId;
    Log::Info("Debug join party location {0}", location.Value);
    // MoveAllMembersToLocation reads the location from the request state itself, so it has to run
    // before the clearing event below.
    MoveAllMembersToLocation();
    Send<StaticGroup>(Model::LocationMatchMakingRequest{.LocationId = location});
    store->Dispatch(Model::CustomPartyLocationIncomingRequestClearedEvent{});
}

void NoServerCustomPartyLocationEntranceController::MoveAllMembersToLocation() {
    // The keys are held in a vector of their own, so the loop does not walk the member map while
    // user states are being set.
    const std::vector<Core::UserId> members = partyMembersState->MemberStates.Keys();
    for (const Core::UserId member : members) {
        // Each member gets a separate state object, so a later change to one cannot show up in
        // another.
        auto location = MakeRef<State::PlayerLocationState>();
        location->CurrentLocationId = locationRequestState->LocationId;
        // With this flag true, AnyMemberInGroupLocation would pass the member over, even in a raid
        // location.
        location->IsGlobalMapActive = false;
        providerStub->SetUserState(member, location);
    }
}

} // namespace Orvane::Client::Party
