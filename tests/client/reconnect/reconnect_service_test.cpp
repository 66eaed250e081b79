/*
 * Checks how the client remembers its seat in a battle and how it asks for the way back. The
 * service writes the seat into ReconnectState with the key encrypted, reads it from there and
 * drops it when the battle is left. For a reconnect it looks up the match type of the location and
 * turns the answer, a refusal, a cancellation or an exception into separate flags of the result.
 * One scripted object stands in for the three room services, so the tests set the answer and count
 * the requests in one place.
 */
#include <numeric>

#include <gtest/gtest.h>

#include "client/reconnect/reconnect_service.h"
#include "model/party/custom_party_states.h"
#include "platform/base/async/frame_awaitable.h"
#include "platform/base/text/base64.h"
#include "relay/codecs/codec_registry.h"
#include "rules/locations/location_registry.h"
#include "services/rooms/room_services.h"
#include "support/container/container_test_fixture.h"
#include "support/expected_log.h"

namespace Orvane::Client::Reconnect {
namespace {

using Core::LocationId;
using Model::ConnectionParams;
using Model::ReconnectResponse;

const LocationId Camp(1);
const LocationId Keep(2);
const LocationId Maze(3);

// Answers every reconnect with the response it is given, or fails with the error.
class ScriptedRooms final : public Services::IHubRoomsMatchmakingService,
                            public Services::IGroupRoomsMatchmakingService,
                            public Services::IFarmRoomsMatchmakingService {
public:
    Task<std::optional<ReconnectResponse>> ReconnectAsync(ConnectionParams connectionParams,
                                                          CancellationToken) override {
        // Noted before the failure is thrown, so a request that fails is counted too. The token is
        // not looked at, which leaves cancellation to the service.
        Asked.push_back(connectionParams);
        if (Failure) {
            throw InvalidOperationException(Failure);
        }
        return FrameAwaitable::FromResult(Response);
    }

    Task<std::optional<ConnectionParams>> EnterAsync(LocationId) override { return {}; }
    Task<Services::MatchResult> MatchAsync(std::vector<Services::LocationRequest>, CancellationToken) override {
        return {};
    }
    Task<std::uint32_t> GetCountTickets() override { return {}; }
    Task<> DisconnectFromBattleAsync() override { return {}; }

    std::optional<ReconnectResponse> Response;
    const char* Failure = nullptr;
    std::vector<ConnectionParams> Asked;
};

struct ReconnectServiceTest : Testing::ContainerTest {
    ReconnectServiceTest() {
        // A hub and a raid can be asked for a way back, a maze cannot.
        const auto locations = MakeRef<Rules::LocationRegistry>();
        locations->Add(Camp, {.Name = "camp", .MatchType = Rules::MatchType::Hub});
        locations->Add(Keep, {.Name = "keep", .MatchType = Rules::MatchType::Raid});
        locations->Add(Maze, {.Name = "maze", .MatchType = Rules::MatchType::Maze});
        // Has to come before the service is made, whose constructor is handed this state.
        store->Dispatch(InitializeState(MakeRef<Model::ReconnectState>(), 0));
        service = MakeRef<ReconnectService>(store, rooms, rooms, rooms, locations, Relay::CodecRegistryBuilder::Build(),
                                            store->Get<Model::ReconnectState>());
    }

    // The key holds the bytes 1 to 32, all different, so a shifted or shortened key would not
    // compare equal. The ids are not zero, which lets a test see which of them are remembered.
    ConnectionParams Seat() const {
        std::vector<std::uint8_t> key(32);
        std::iota(key.begin(), key.end(), std::uint8_t(1));
        return {.OstrelServerGameHost = "10.0.0.7",
                .OstrelServerGamePort = 7777,
                .PrivateMemberKey = key,
                .MemberId = 4,
                .RoomId = 99,
                .ConnectionId = 3};
    }

    const Ref<ScriptedRooms> rooms = MakeRef<ScriptedRooms>();
    Ref<ReconnectService> service;
};

TEST_F(ReconnectServiceTest, RemembersTheSeatWithTheKeyEncryptedUntilTheBattleIsLeft) {
    service->RegisterConnection(Seat(), Keep, 2, 5);
    // The stored text must differ from the plain Base64 of the key, while the read below has to
    // give back the original bytes.
    EXPECT_NE(store->Get<Model::ReconnectState>()->Key, ToBase64(Seat().PrivateMemberKey));

    const auto previous = service->TryGetPreviousConnection();
    ASSERT_TRUE(previous);
    EXPECT_EQ(previous->ConnectionParams.PrivateMemberKey, Seat().PrivateMemberKey);
    EXPECT_EQ(previous->ConnectionParams.OstrelServerGameHost, "10.0.0.7");
    EXPECT_EQ(previous->ConnectionParams.RoomId, 99u);
    // The seat went in with member 4 and connection 3. Neither is remembered, unlike room 99, so
    // both come back as zero.
    EXPECT_EQ(previous->ConnectionParams.MemberId, 0u);
    EXPECT_EQ(previous->ConnectionParams.ConnectionId, 0u);
    EXPECT_EQ(previous->LocationTier, 2);
    EXPECT_EQ(previous->LocationRank, 5);

    {
        // A client closed in a battle lets its seat go here: the log says so, as the next start goes home.
        const Testing::ExpectedLog said(LogLevel::Info, "The seat in LocationId(2) is let go");
        service->ClearConnections();
        EXPECT_EQ(said.Count(), 1);
    }
    EXPECT_FALSE(service->TryGetPreviousConnection());
    // The location outlives the clearing, so a location in the state does not mean that there is a
    // seat to return to.
    EXPECT_EQ(store->Get<Model::ReconnectState>()->LocationId, Keep);
}

TEST_F(ReconnectServiceTest, ReadsAKeyThatWasStoredUnencrypted) {
    // Dispatched past the service, which would have encrypted the key, so the reader meets plain
    // Base64 and has to accept it.
    store->Dispatch(Model::ConnectedToBattleEvent{
        .Host = "h", .Port = 1, .RoomId = 2, .Key = ToBase64(Seat().PrivateMemberKey), .LocationId = Camp});
    EXPECT_EQ(service->TryGetPreviousConnection()->ConnectionParams.PrivateMemberKey, Seat().PrivateMemberKey);
}

TEST_F(ReconnectServiceTest, AsksTheRoomsOfTheMatchTypeForTheWayBack) {
    rooms->Response = ReconnectResponse{.Connection = Seat()};
    const auto result = Await(service->ReconnectAsync({.ConnectionParams = Seat(), .LocationId = Camp}, {}));
    EXPECT_TRUE(result.Client);
    EXPECT_FALSE(result.IsRequestError || result.IsNowhereToConnect || result.IsRequestCancelled);
    EXPECT_EQ(rooms->Asked.size(), 1u);

    // The request itself went through and the rooms said no, which counts as nowhere to connect
    // and not as a request error.
    rooms->Response = ReconnectResponse{.IsError = true};
    EXPECT_TRUE(
        Await(service->ReconnectAsync({.ConnectionParams = Seat(), .LocationId = Keep}, {})).IsNowhereToConnect);
}

TEST_F(ReconnectServiceTest, HasNoWayBackIntoAMaze) {
    const Testing::ExpectedLog expected(LogLevel::Error, "There is no reconnect for Maze");
    const auto result = Await(service->ReconnectAsync({.ConnectionParams = Seat(), .LocationId = Maze}, {}));
    EXPECT_TRUE(result.IsNowhereToConnect);
    // The match type settles it before any room service is asked.
    EXPECT_TRUE(rooms->Asked.empty());
}

TEST_F(ReconnectServiceTest, TellsAFailedOrCancelledRequestApart) {
    rooms->Response = ReconnectResponse{.Connection = Seat()};
    CancellationTokenSource cancelled;
    // Cancelled before the call, while the rooms hold a good answer, so the flag can only come
    // from the token.
    cancelled.Cancel();
    EXPECT_TRUE(Await(service->ReconnectAsync({.ConnectionParams = Seat(), .LocationId = Camp}, cancelled.Token()))
                    .IsRequestCancelled);

    // The exception does not reach the caller: the service logs a warning and reports a request
    // error.
    rooms->Failure = "unreachable";
    const Testing::ExpectedLog expected(LogLevel::Warning, "Could not reconnect to");
    EXPECT_TRUE(Await(service->ReconnectAsync({.ConnectionParams = Seat(), .LocationId = Camp}, {})).IsRequestError);
}

TEST_F(ReconnectServiceTest, FollowsWhetherThePlayerIsInAParty) {
    store->Dispatch(InitializeState(MakeRef<Model::CustomPartyState>(), 0));
    // Taken once the party state is in the store, so only the two additions are measured.
    const auto revision = store->GetSnapshot<Model::ReconnectState>().Revision;
    store->Dispatch(Model::CustomPartyMemberAddedEvent{.UserId = Core::UserId{Guid::New()}});
    store->Dispatch(Model::CustomPartyMemberAddedEvent{.UserId = Core::UserId{Guid::New()}});
    EXPECT_TRUE(service->WasInParty());
    // One step for two members: the first puts the player in a party, the second changes nothing
    // about that and must not write the state again.
    EXPECT_EQ(store->GetSnapshot<Model::ReconnectState>().Revision, revision + 1);
}

} // namespace
} // namespace Orvane::Client::Reconnect
