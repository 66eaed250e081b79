#include <gtest/gtest.h>

#include "battle/locations/scene/location_loading.h"
#include "client/match_flow/match_switcher.h"
#include "configuration/localization/localization_provider.h"
#include "core/ids/id_of_name.h"
#include "model/connection/reconnect_service_interface.h"
#include "model/dialogs/yes_no_notification.h"
#include "model/flow/load_operations_state.h"
#include "model/match/battle_ticket.h"
#include "model/match/match_is_loading.h"
#include "platform/base/async/completion_source.h"
#include "relay/codecs/codec_registry.h"
#include "relay/network_client.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/maze/maze_registry.h"
#include "state/global_map/location_enter_price_state.h"
#include "state/player/player_location_state.h"
#include "support/expected_log.h"
#include "support/player_items/test_player.h"

namespace Orvane::Client::MatchFlow {
namespace {

using Core::LocationId;

const LocationId Keep(1);
const LocationId Crypt(2);
const LocationId Woods(3);

// Finishes each load when the test says so.
class HeldLocationLoader final : public Battle::ILocationLoader {
public:
    // Notes the location and returns a task that stays open. Loaded thus lists the loads in the
    // order they began, whether or not they have ended.
    Task<Handle<Battle::BattleGroup>> LoadLocationAsync(LocationId locationId, Rules::LocationEntry) override {
        Loaded.push_back(locationId);
        Pending.emplace_back();
        return Pending.back().GetTask();
    }

    // Ends the oldest open load, and needs one to be pending. The source is copied and taken off
    // the list before it is completed, so code that resumes on completion and starts another load
    // finds Pending already up to date.
    void Finish() {
        const auto next = Pending.front();
        Pending.erase(Pending.begin());
        next.SetResult(Handle<Battle::BattleGroup>());
    }

    // Same order as in Finish, but the load ends with an exception. Its message is what the dialog
    // and the log are expected to repeat.
    void Fail(const std::string& message) {
        const auto next = Pending.front();
        Pending.erase(Pending.begin());
        next.SetException(InvalidOperationException(message));
    }

    std::vector<LocationId> Loaded;
    std::vector<CompletionSource<Handle<Battle::BattleGroup>>> Pending;
};

class CountingGlobalMapLoader final : public Model::IGlobalMapLoader {
public:
    // Finishes at once, unlike the location loader, so a test need not release it and can read the
    // count right after the call.
    Task<> LoadSceneAsync() override {
        ++Loads;
        return {};
    }

    int Loads = 0;
};

// Keeps one seat, as the stored reconnect state does.
class KeptSeat final : public Model::IReconnectService {
public:
    std::optional<Model::PreviousConnection> TryGetPreviousConnection() const override { return Kept; }
    // Overwrites the seat kept so far and counts the call. The count lets a test tell a seat that
    // was written again from one that was left alone.
    void RegisterConnection(const Model::ConnectionParams& connectionParams, LocationId locationId, std::uint8_t tier,
                            std::uint16_t rank) override {
        Kept = Model::PreviousConnection{
            .ConnectionParams = connectionParams, .LocationId = locationId, .LocationTier = tier, .LocationRank = rank};
        ++Registered;
    }
    Task<Model::ReconnectResult> ReconnectAsync(Model::PreviousConnection, CancellationToken) override { return {}; }
    // Drops the seat but leaves Registered as it is, so later registrations can still be counted
    // from there.
    void ClearConnections() override { Kept.reset(); }
    bool WasInParty() const override { return false; }

    std::optional<Model::PreviousConnection> Kept;
    int Registered = 0;
};

struct MatchSwitcherTest : Testing::PlayerItemsTest {
    // The names given here are what the ticket later shows as LocationName. The node registry
    // stays empty, since these tests name their locations directly and never go through a map
    // node.
    MatchSwitcherTest() {
        const auto locations = MakeRef<Rules::LocationRegistry>();
        locations->Add(Keep, {.Name = "keep"});
        locations->Add(Crypt, {.Name = "crypt"});
        locations->Add(Woods, {.Name = "woods"});
        const auto maze = MakeRef<Rules::MazeRegistry>();
        maze->Add(Core::ConfigId(1), Rules::MazeEntry{});
        const auto map = MakeRef<Rules::GlobalMapProvider>(MakeRef<Rules::GlobalMapNodeRegistry>(), maze,
                                                           MakeRef<Rules::MazeBiomLocationsRegistry>());
        switcher = MakeRef<MatchSwitcher>(store, locations, loader, globalMap, player.PlayerItems, group, map);
    }

    // The loading mark is an object in the group: it is there while the switcher is busy and gone
    // afterwards.
    bool IsLoading() const { return static_cast<bool>(group->Cast<Model::MatchIsLoading>()); }
    Ref<Model::BattleTicket> Ticket() const { return group->Cast<Model::BattleTicket>(); }

    // Both services have initializers in the class, so they exist before the constructor body
    // hands them to the switcher.
    const Ref<HeldLocationLoader> loader = MakeRef<HeldLocationLoader>();
    const Ref<CountingGlobalMapLoader> globalMap = MakeRef<CountingGlobalMapLoader>();
    Ref<MatchSwitcher> switcher;
};

TEST_F(MatchSwitcherTest, LoadsRequestsOfOneFrameInTheirOrder) {
    const Task<> first = switcher->GoToMatchAsync({.LocationId = Keep, .LocationTier = 2, .LocationRank = 3});
    const Task<> second = switcher->GoToMatchAsync({.LocationId = Crypt});
    // No frame has been stepped yet. The first load begins inside the call, and the second request
    // only waits.
    EXPECT_EQ(loader->Loaded, std::vector<LocationId>{Keep});
    ASSERT_TRUE(IsLoading());
    EXPECT_EQ(group->Cast<Model::MatchIsLoading>()->Request.LocationId, Keep);
    ASSERT_TRUE(Ticket());
    // The request brought no relay client, so the ticket is one for local solo play with member id
    // 0.
    EXPECT_TRUE(Ticket()->IsLocalSolo);
    EXPECT_EQ(Ticket()->MemberId, 0u);
    EXPECT_EQ(Ticket()->LocationName, "keep");
    EXPECT_EQ(Ticket()->LocationTier, 2);
    EXPECT_EQ(store->Get<State::PlayerLocationState>()->CurrentLocationId, Keep);

    loader->Finish();
    StepFrame();
    EXPECT_EQ(loader->Loaded, (std::vector<LocationId>{Keep, Crypt}));
    EXPECT_EQ(Ticket()->LocationName, "crypt");
    // The first task is still open although its own location is loaded. Both tasks end together,
    // when the queue has run empty.
    EXPECT_FALSE(first.IsCompleted());

    loader->Finish();
    StepFrame();
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_FALSE(IsLoading());
}

TEST_F(MatchSwitcherTest, DropsAnEntranceThatCannotBePaid) {
    // The player owns no wood, so the fee of 5 cannot be met. The refused task is complete on
    // return, so a caller that waits for it is not held up.
    store->Dispatch(State::SetEntranceFeeEvent{.Id = Keep, .Price = {.Id = Testing::ItemIdOf("wood"), .Count = 5}});
    const Task<> refused = switcher->GoToMatchAsync({.LocationId = Keep});
    EXPECT_TRUE(refused.IsCompleted());
    EXPECT_TRUE(loader->Loaded.empty());

    // Exactly the price is put in the pocket, which shows that an amount equal to the fee is
    // enough.
    player.Put(Testing::InPocket(0), {.Id = Testing::ItemIdOf("wood"), .Count = 5});
    switcher->GoToMatchAsync({.LocationId = Keep});
    EXPECT_EQ(loader->Loaded, std::vector<LocationId>{Keep});
}

TEST_F(MatchSwitcherTest, AnEntranceFeeInACurrencyIsPaidFromThePurse) {
    // One short of the price at first: 29 against 30. The one coin given later brings the purse to
    // exactly 30, and the same request goes through.
    store->Dispatch(State::SetEntranceFeeEvent{.Id = Crypt, .Price = {.Id = Testing::ItemIdOf("gold"), .Count = 30}});
    player.Give("gold", 29);
    switcher->GoToMatchAsync({.LocationId = Crypt});
    EXPECT_TRUE(loader->Loaded.empty());

    player.Give("gold", 1);
    switcher->GoToMatchAsync({.LocationId = Crypt});
    EXPECT_EQ(loader->Loaded, std::vector<LocationId>{Crypt});
}

// A request that is not loaded takes its relay client along: its member leaves the room rather than holding a seat
// that nobody will use.
TEST_F(MatchSwitcherTest, ADroppedRequestDisconnectsItsRelayClient) {
    // Makes a new client for each case, so that stopping one says nothing about the others. The
    // tests look at its status alone and need no relay to answer.
    const auto client = [] {
        return MakeRef<Relay::NetworkClient>(
            Relay::ConnectionParameters{.ServerUdpHost = "127.0.0.1", .ServerUdpPort = 9, .MemberId = 7},
            Relay::CodecRegistryBuilder::Build());
    };
    const auto stopped = [](const Ref<Relay::NetworkClient>& relay) {
        return relay->GetConnectionStatus() == Relay::ConnectionStatus::DisconnectedByClientStopped;
    };

    store->Dispatch(State::SetEntranceFeeEvent{.Id = Woods, .Price = {.Id = Testing::ItemIdOf("wood"), .Count = 5}});
    const Ref<Relay::NetworkClient> unpaid = client();
    // The client is stopped before the call returns, so its status can be checked without a frame.
    switcher->GoToMatchAsync({.LocationId = Woods, .NetworkClient = unpaid});
    EXPECT_TRUE(stopped(unpaid)) << "an entrance that cannot be paid";

    // Leaving for the global map drops the request that waits behind the one being loaded.
    const Ref<Relay::NetworkClient> loaded = client();
    const Ref<Relay::NetworkClient> waiting = client();
    switcher->GoToMatchAsync({.LocationId = Keep, .NetworkClient = loaded});
    switcher->GoToMatchAsync({.LocationId = Crypt, .NetworkClient = waiting});
    // Keep is loading and Crypt waits at this point. The load under way cannot be taken back, so
    // it is finished below, and the frame after it lets the queue drop what was waiting.
    switcher->GoToGlobalMapAsync();
    loader->Finish();
    StepFrame();
    EXPECT_EQ(loader->Loaded, std::vector<LocationId>{Keep});
    EXPECT_TRUE(stopped(waiting)) << "a request dropped by a cancelled queue";
    EXPECT_FALSE(stopped(loaded));
    // The client of the loaded match was left running, as it should be, so the test has to release
    // it itself.
    loaded->DisposeWithoutDisconnect();
}

TEST_F(MatchSwitcherTest, ShowsAFailedLoadAndGoesOnWithTheNext) {
    // The failure is also logged as an error. It is announced here, ahead of the load, for as long
    // as the test runs.
    const Testing::ExpectedLog logged(LogLevel::Error, "no scene");
    switcher->GoToMatchAsync({.LocationId = Keep});
    switcher->GoToMatchAsync({.LocationId = Crypt});
    loader->Fail("no scene");
    StepFrame();
    // No texts are defined in this test, so the header and the button fall back to the built-in
    // English words. The description is the exception's own message.
    const auto& dialog = *store->Get<Model::YesNoNotificationState>();
    ASSERT_TRUE(dialog.IsActive);
    EXPECT_EQ(dialog.Parameters.HeaderValue, "Could not load location");
    EXPECT_EQ(dialog.Parameters.DescriptionValue, "no scene");
    EXPECT_EQ(dialog.Parameters.ApplyButtonText, "Ok");
    // The next load has begun while the dialog is still up; the queue does not wait for an answer.
    EXPECT_EQ(loader->Loaded, (std::vector<LocationId>{Keep, Crypt}));

    // Confirming leads to the global map. That also ends the loading, although the load of Crypt
    // is still held.
    dialog.Parameters.OnApplyClick();
    EXPECT_EQ(globalMap->Loads, 1);
    EXPECT_FALSE(IsLoading());
}

// Once the texts of the player's language are there, the dialog speaks it.
TEST_F(MatchSwitcherTest, ShowsAFailedLoadInThePlayersLanguage) {
    // Defined after the switcher was built in the fixture. The texts must therefore be looked up
    // when the dialog is shown, not when the switcher is made.
    DefineNew<Configuration::LocalizationProvider>(Configuration::LocalizationProvider::Table{
        {Core::IdOf<Core::UILocalizationId>("shell.location_load_failed"), "Ort konnte nicht geladen werden"},
        {Core::IdOf<Core::UILocalizationId>("shell.ok"), "OK"}});
    const Testing::ExpectedLog logged(LogLevel::Error, "no scene");
    switcher->GoToMatchAsync({.LocationId = Keep});
    loader->Fail("no scene");
    StepFrame();
    const auto& dialog = *store->Get<Model::YesNoNotificationState>();
    ASSERT_TRUE(dialog.IsActive);
    EXPECT_EQ(dialog.Parameters.HeaderValue, "Ort konnte nicht geladen werden");
    // The exception's message is not translated; just the header and the button are.
    EXPECT_EQ(dialog.Parameters.DescriptionValue, "no scene");
    EXPECT_EQ(dialog.Parameters.ApplyButtonText, "OK");
}

TEST_F(MatchSwitcherTest, LoadsARequestThatCameDuringAStageSwitchOnceItEnds) {
    switcher->GoToMatchAsync({.LocationId = Keep});
    loader->Finish();
    StepFrame();

    // The ticket and the loading mark change within the call, before the new stage has loaded.
    const Task<> stage = switcher->SwitchStageAsync(Crypt);
    EXPECT_EQ(Ticket()->LocationName, "crypt");
    EXPECT_TRUE(IsLoading());
    // A match asked for during the switch must not start beside it: Loaded still ends with Crypt
    // until that load is finished.
    const Task<> joined = switcher->GoToMatchAsync({.LocationId = Woods});
    EXPECT_EQ(loader->Loaded, (std::vector<LocationId>{Keep, Crypt}));

    loader->Finish();
    StepFrame();
    EXPECT_TRUE(stage.IsCompleted());
    EXPECT_EQ(loader->Loaded, (std::vector<LocationId>{Keep, Crypt, Woods}));
    // The mark now carries the waiting request, so loading goes on from the stage to the match.
    EXPECT_EQ(group->Cast<Model::MatchIsLoading>()->Request.LocationId, Woods);

    loader->Finish();
    StepFrame();
    EXPECT_TRUE(joined.IsCompleted());
    EXPECT_FALSE(IsLoading());
}

// A player who starts again is taken back into the stage that the room plays, which is the one switched to last.
TEST_F(MatchSwitcherTest, TheSeatKeptForARestartFollowsTheMatchToItsNextStage) {
    const auto seat = MakeRef<KeptSeat>();
    // Put into the group after the switcher was built, so the switcher has to look the service up
    // when it switches stages.
    group->Define(seat);
    switcher->GoToMatchAsync({.LocationId = Keep});
    loader->Finish();
    StepFrame();
    const Model::ConnectionParams params{
        .OstrelServerGameHost = "relay", .OstrelServerGamePort = 7, .PrivateMemberKey = {1, 2, 3}, .RoomId = 9};
    // First registration, made by the test itself for Keep with tier 1 and rank 6. The switch
    // below makes the second, which may change the location but has to carry over the connection,
    // the tier and the rank.
    seat->RegisterConnection(params, Keep, 1, 6);

    switcher->SwitchStageAsync(Crypt);
    loader->Finish();
    StepFrame();
    ASSERT_TRUE(seat->Kept);
    EXPECT_EQ(seat->Kept->LocationId, Crypt);
    EXPECT_EQ(seat->Kept->ConnectionParams.OstrelServerGameHost, "relay");
    EXPECT_EQ(seat->Kept->ConnectionParams.OstrelServerGamePort, 7u);
    EXPECT_EQ(seat->Kept->ConnectionParams.PrivateMemberKey, (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(seat->Kept->ConnectionParams.RoomId, 9u);
    EXPECT_EQ(seat->Kept->LocationTier, 1);
    EXPECT_EQ(seat->Kept->LocationRank, 6);

    // A seat let go stays let go.
    seat->ClearConnections();
    // With no seat kept there is nothing to move on to the next stage. The count stays at 2, so
    // the switch did not bring the seat back.
    switcher->SwitchStageAsync(Woods);
    loader->Finish();
    StepFrame();
    EXPECT_FALSE(seat->Kept);
    EXPECT_EQ(seat->Registered, 2);
}

TEST_F(MatchSwitcherTest, LeavingForTheGlobalMapStopsTheQueue) {
    switcher->GoToMatchAsync({.LocationId = Keep});
    switcher->GoToMatchAsync({.LocationId = Crypt});
    switcher->GoToGlobalMapAsync();
    // The loading mark goes at once, even though the load of Keep has not ended.
    EXPECT_FALSE(IsLoading());
    EXPECT_EQ(globalMap->Loads, 1);
    EXPECT_TRUE(store->Get<Model::LoadOperationsState>()->IsLoadingGlobalMap);

    // The late end of that load must change nothing: Crypt is not started, and the loading mark
    // does not come back.
    loader->Finish();
    StepFrame();
    EXPECT_EQ(loader->Loaded, std::vector<LocationId>{Keep});
    EXPECT_FALSE(IsLoading());
}

} // namespace
} // namespace Orvane::Client::MatchFlow
