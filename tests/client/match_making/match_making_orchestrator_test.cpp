/*
 * Runs match making against a scripted backend, from a location request on the group to the
 * GoToMatch that reaches the switcher. The main fixture builds a whole client whose geo lookup,
 * backend answers and switcher are under the test's control; time moves only when a test steps it,
 * so asynchronous replies are checked after StepSeconds or StepUntil. Stage and DialogShown read
 * the outcome from the store, and the switcher and reconnect recorders keep what was handed on.
 * Later fixtures reuse this setup for the real switcher and for the group room services, while
 * local play without a server is tested on a plain container.
 */
#include <gtest/gtest.h>

#include "battle/locations/scene/location_loading.h"
#include "client/match_flow/match_switcher.h"
#include "client/match_making/group_match_making_active_searches_update_service.h"
#include "client/match_making/group_match_making_exit_battle_service.h"
#include "client/match_making/match_making_orchestrator.h"
#include "configuration/core/location_constant.h"
#include "configuration/localization/localization_provider.h"
#include "model/content_delivery/download_state.h"
#include "model/dialogs/yes_no_notification.h"
#include "model/flow/load_operations_state.h"
#include "model/flow/scene_loader_interfaces.h"
#include "model/match/battle_ticket.h"
#include "model/match/group_match_making_state.h"
#include "platform/base/async/completion_source.h"
#include "relay/codecs/codec_registry.h"
#include "services/contracts/matches.grouprooms.pb.h"
#include "services/contracts/matches.hubrooms.pb.h"
#include "services/rooms/room_services_grpc.h"
#include "support/configuration/registries.h"
#include "support/expected_log.h"
#include "support/player_items/test_player.h"
#include "support/reputation/open_reputation.h"
#include "support/rooms/notified_backend_test_fixture.h"
#include "support/rooms/recording_switcher.h"
#include "support/scripted_map/scripted_map.h"

namespace Orvane::Client::MatchMaking {
namespace {

using Testing::RecordingSwitcher;

using Group = matches::grouprooms::GroupRoomsMatchmaking;
using Hub = matches::HubRooms::HubMatchmaking;
using Rules::MatchType;

// TutorialEntrance requests LocationConstant::TutorialCatacombId and expects this id to be loaded,
// so the two values must stay equal.
constexpr Core::LocationId SunkenKeep{1161706185};
constexpr Core::LocationId Raid{20};
constexpr Core::LocationId Hall{21};
constexpr Core::LocationId Floor{22};

// The seat that both the group and the hub answers embed. Its RoomId comes back as the MatchId of
// the match and as the room registered for reconnecting, which is why those checks expect 5.
const std::string SeatText =
    R"({OstrelServerGameHost: "127.0.0.1" OstrelServerGamePort: 2 PrivateMemberKey: "k" MemberId: 4 RoomId: 5 ConnectionId: 6})";

// Keeps the room and location of each registered connection and reports no previous one, so no
// test starts by returning to an old match.
class RecordingReconnect final : public Model::IReconnectService {
public:
    std::optional<Model::PreviousConnection> TryGetPreviousConnection() const override { return {}; }
    void RegisterConnection(const Model::ConnectionParams& params, Core::LocationId location, std::uint8_t,
                            std::uint16_t) override {
        Registered.emplace_back(params.RoomId, location);
    }
    Task<Model::ReconnectResult> ReconnectAsync(Model::PreviousConnection, CancellationToken) override { co_return {}; }
    void ClearConnections() override {}
    bool WasInParty() const override { return false; }

    std::vector<std::pair<std::uint64_t, Core::LocationId>> Registered;
};

// Answers the geo lookup when the test says so.
class HeldGeo final : public Model::IGeoService {
public:
    // The task stays pending until Answer is called, which lets a test make requests while the
    // country is still unknown.
    Task<std::optional<Model::GeoInfo>> GetGeoInfoAsync() override { return answer.GetTask(); }
    void Answer(std::string country) { answer.SetResult(Model::GeoInfo{.CountryCode = std::move(country)}); }

private:
    CompletionSource<std::optional<Model::GeoInfo>> answer;
};

// A signed-in client on the online road, with the keep, a raid, a hub and a maze floor; players in "XX" play alone.
struct MatchMakingOrchestratorTest : Testing::NotifiedBackendTest {
    // The recorders declared at the end of the struct are usable here, because default member
    // initialisers run before the constructor body. The orchestrator is not added yet: it needs a
    // switcher, and which one depends on the derived fixture.
    MatchMakingOrchestratorTest() {
        Install(&Services::InstallRoomServices);
        const auto locations = DefineNew<Rules::LocationRegistry>();
        locations->Add(SunkenKeep, {.Name = "sunken_keep", .MatchType = MatchType::Solo});
        locations->Add(Raid, {.Name = "raid", .MatchType = MatchType::Raid});
        locations->Add(Hall, {.Name = "hall", .MatchType = MatchType::Hub});
        locations->Add(Floor, {.Name = "floor", .MatchType = MatchType::Maze});
        DefineNew<Rules::LocationKindRegistry>()->Add(Core::LocationKindId(0),
                                                      {.MatchMakingConfigId = Core::MatchMakingConfigId(1)});
        DefineNew<Rules::MatchMakingConfigRegistry>()->Add(Core::MatchMakingConfigId(1),
                                                           {.DisableCountryCodes = {"XX"}, .AllowOnTierOrGreater = 3});
        // The single node leads to location 20, the raid, at every rank through its default value.
        // The keep, the hall and the floor are on no node.
        const auto nodes =
            Testing::MakeRegistry<Rules::GlobalMapNodeRegistry>(R"({"1": {"LocationByRank": {"DefaultValue": 20}}})");
        group->Define(nodes);
        DefineNew<Rules::GlobalMapProvider>(nodes, Testing::MakeSingletonRegistry<Rules::MazeRegistry>(),
                                            Testing::MakeRegistry<Rules::MazeBiomLocationsRegistry>());
        DefineNew<Testing::ScriptedMap>();
        group->Define(Relay::CodecRegistryBuilder::Build());
        DefineNew<Configuration::LocalizationProvider>(
            Configuration::LocalizationProvider::Table{{Core::UILocalizationId(-1608314997), "Matchmaking"},
                                                       {Core::UILocalizationId(1436684862), "Ok"},
                                                       {Core::UILocalizationId(1), "No room"},
                                                       {Core::UILocalizationId(2), "Failed"}});
        store->Dispatch(InitializeState(MakeRef<Configuration::LocalizationState>()));
        store->Dispatch(InitializeState(MakeRef<State::DiariesState>()));
        store->Dispatch(InitializeState(MakeRef<State::GlobalMapState>()));
        DefineNew<Testing::OpenReputation>(std::uint8_t{6});
        group->Define(reconnect);
        Build<MatchMakingAvailabilityProvider>(Ref<Model::IGeoService>(geo));
        // By default a ticket is created but never becomes ready, so a search runs on until the
        // test cancels it or changes the status answer.
        Answer(Group::CreateTicket, R"(id: "t")");
        Answer(Group::GetTicketStatus, "NotReady: true");
        Answer(Group::CancelTicket, "");
    }

    // The switcher is defined first so that the orchestrator finds it in the group when it is
    // added.
    void Start(const Ref<Model::IMatchSwitcher>& matchSwitcher) {
        group->Define(matchSwitcher);
        orchestrator = Add<MatchMakingOrchestrator>();
    }
    // This choice is made in SetUp and not in the constructor, because a virtual call from a base
    // constructor would not reach the override in TutorialEntrance.
    void SetUp() override {
        if (!IsRealSwitcher()) {
            Start(switcher);
        }
    }
    virtual bool IsRealSwitcher() const { return false; }

    void Request(Core::LocationId location) { group->Send(Model::LocationMatchMakingRequest{.LocationId = location}); }
    Model::PartyFindStageType Stage() const { return store->Get<Model::GroupMatchMakingState>()->Stage; }
    // The dialog state may be missing from the store, which counts as no dialog shown.
    bool DialogShown() const {
        const auto dialog = store->Get<Model::YesNoNotificationState>();
        return dialog && dialog->IsActive;
    }

    const Ref<RecordingSwitcher> switcher = MakeRef<RecordingSwitcher>();
    const Ref<RecordingReconnect> reconnect = MakeRef<RecordingReconnect>();
    const Ref<HeldGeo> geo = MakeRef<HeldGeo>();
    Handle<MatchMakingOrchestrator> orchestrator;
};

TEST_F(MatchMakingOrchestratorTest, TheTutorialAndEveryLocationBeforeTheGeoAnswerArePlayedAlone) {
    Request(SunkenKeep);
    Request(Raid);
    // No step lies between the requests and this check, so a solo game has to reach the switcher
    // within Send itself.
    ASSERT_EQ(switcher->Requests.size(), 2u);
    for (const Model::GoToMatch& request : switcher->Requests) {
        EXPECT_FALSE(request.NetworkClient);
        EXPECT_EQ(request.MatchId, 0u);
        EXPECT_EQ(request.MatchType, MatchType::Solo);
        EXPECT_EQ(request.MatchMakingSearchType, Rules::MatchMakingSearchType::Solo);
    }
    EXPECT_EQ(switcher->Requests[0].LocationId, SunkenKeep);
    EXPECT_TRUE(backend.Calls(Group::CreateTicket).empty());

    // Below the tier of a listed country a raid stays a solo game; a maze floor is never entered from here.
    geo->Answer("XX");
    // Gives whatever awaits the lookup a chance to run; without the step the next request could
    // still be treated as made before the answer.
    StepSeconds(0.1);
    Request(Raid);
    EXPECT_EQ(switcher->Requests.back().MatchType, MatchType::Solo);
    Request(Floor);
    EXPECT_EQ(switcher->Requests.size(), 4u);
    EXPECT_TRUE(backend.Calls(Group::CreateTicket).empty());
}

TEST_F(MatchMakingOrchestratorTest, AGroupSearchPollsIsCancelledByItsButtonEvenAfterASoloRequestAndThenSucceeds) {
    geo->Answer("DE");
    StepSeconds(0.1);
    Request(Raid);
    StepSeconds(2.5);
    EXPECT_EQ(Stage(), Model::PartyFindStageType::Searching);
    // Three polls in 2.5 seconds fit a first one at once and then one a second, at about 0, 1 and
    // 2 seconds.
    EXPECT_EQ(backend.Calls(Group::GetTicketStatus).size(), 3u);
    EXPECT_EQ(Sent(Group::CreateTicket), "0a 06 08 14 10 06 18 03"); // the raid, tier 6 of its node, rank 3

    // The tutorial is entered meanwhile; the search keeps listening to the cancel button.
    Request(SunkenKeep);
    // The solo game goes to the switcher at once, while the raid search stays open beside it.
    EXPECT_EQ(switcher->Requests.size(), 1u);
    Request(Raid);
    group->Send(Model::LocationMatchMakingCancellationRequest());
    // The cancellation goes through the backend, so the stage returns to None some steps later and
    // not within Send.
    StepUntil([&] { return Stage() == Model::PartyFindStageType::None; });
    EXPECT_EQ(backend.Calls(Group::CancelTicket).size(), 1u);
    // The one request is still the keep's: a cancelled search hands nothing to the switcher, and
    // it is not reported as an error either.
    EXPECT_EQ(switcher->Requests.size(), 1u);
    EXPECT_FALSE(DialogShown());

    // A cancelled search must leave nothing behind that blocks the next one, so the same location
    // is requested again.
    Request(Raid);
    StepSeconds(1.5);
    // Replaces the NotReady answer in the middle of the search; the next poll picks it up.
    Answer(Group::GetTicketStatus,
           "Ready {connection " + SeatText + " LocationId: 20 LocationTier: 300 LocationRank: 2}");
    StepUntil([&] { return Stage() == Model::PartyFindStageType::Complete; });
    // The formed group is shown for two seconds, and the cancel button no longer reaches it.
    group->Send(Model::LocationMatchMakingCancellationRequest());
    // Just short of the two seconds nothing may have been handed on; the further 0.2 makes 2.1 and
    // brings the match.
    StepSeconds(1.9);
    EXPECT_EQ(switcher->Requests.size(), 1u);
    StepSeconds(0.2);
    ASSERT_EQ(switcher->Requests.size(), 2u);
    const Model::GoToMatch& match = switcher->Requests.back();
    EXPECT_EQ(Stage(), Model::PartyFindStageType::None);
    EXPECT_TRUE(match.NetworkClient);
    EXPECT_EQ(match.MatchId, 5u);
    // The tier is cut to eight bits on its way from the answer: 300 - 256 = 44.
    EXPECT_EQ(match.LocationTier, 44);
    EXPECT_EQ(match.LocationRank, 2);
    EXPECT_EQ(match.MatchType, MatchType::Raid);
    EXPECT_EQ(match.MatchMakingSearchType, Rules::MatchMakingSearchType::Group);
    EXPECT_EQ(reconnect->Registered, (std::vector<std::pair<std::uint64_t, Core::LocationId>>{{5, Raid}}));
    // The recorder only stores the request and plays no match, so the test has to close the client
    // it carries.
    match.NetworkClient->DisposeWithoutDisconnect();
}

TEST_F(MatchMakingOrchestratorTest, AHubWithoutASeatEndsInTheErrorDialogAndASecondRequestWaitsForTheFirst) {
    geo->Answer("DE");
    StepSeconds(0.1);
    // Declared before the requests, so that it is already listening when the error is logged.
    const Testing::ExpectedLog failure(LogLevel::Error, "no connection parameters");
    // The call is held while both requests are sent, so the second is certain to meet the first
    // still under way. Restoring it then lets the answer through.
    backend.Hold(Hub::Enter);
    Answer(Hub::Enter, "");
    Request(Hall);
    Request(Hall);
    backend.Restore(Hub::Enter);
    StepUntil([&] { return DialogShown(); });
    // Leaves time for a late second call to turn up before the calls are counted.
    StepSeconds(0.1);
    EXPECT_EQ(backend.Calls(Hub::Enter).size(), 1u);
    EXPECT_TRUE(switcher->Requests.empty());
    EXPECT_TRUE(reconnect->Registered.empty());
    const auto& dialog = store->Get<Model::YesNoNotificationState>()->Parameters;
    EXPECT_EQ(dialog.HeaderValue, "Matchmaking");
    EXPECT_EQ(dialog.ApplyButtonText, "Ok");
    // The wording of the description is left open; it only has to say something.
    EXPECT_FALSE(dialog.DescriptionValue.empty());
    EXPECT_FALSE(dialog.IsCancelButtonEnable);
}

TEST_F(MatchMakingOrchestratorTest, AFastPartySearchRunsAloneBesideAHubAndItsGroupIsPlayedAsAFastParty) {
    const auto partySearch = [&] { group->Send(Model::LocationsMatchMakingRequest{.LocationIds = {Raid, Hall}}); };
    // The availability rule is not asked: the geo lookup has not answered yet.
    partySearch();
    StepSeconds(0.5);
    EXPECT_EQ(Stage(), Model::PartyFindStageType::Searching);
    ASSERT_EQ(backend.Calls(Group::CreateTicket).size(), 1u);

    // A second party search and a raid wait for the first; a hub does not.
    geo->Answer("DE");
    // With the country known the raid would now open a group search of its own, so its absence
    // below is due to the party search still running.
    StepSeconds(0.1);
    partySearch();
    Request(Raid);
    Answer(Hub::Enter, "connection " + SeatText);
    Request(Hall);
    StepUntil([&] { return !switcher->Requests.empty(); });
    // Still the one ticket from the start: neither the second party search nor the raid created
    // another, yet the hub was entered.
    EXPECT_EQ(backend.Calls(Group::CreateTicket).size(), 1u);
    EXPECT_EQ(switcher->Requests[0].MatchType, MatchType::Hub);
    EXPECT_EQ(Stage(), Model::PartyFindStageType::Searching);

    // The group is sent to location 21, the hall, one of the two that the party search offered.
    Answer(Group::GetTicketStatus,
           "Ready {connection " + SeatText + " LocationId: 21 LocationTier: 2 LocationRank: 1}");
    StepUntil([&] { return switcher->Requests.size() == 2u; });
    const Model::GoToMatch& match = switcher->Requests.back();
    EXPECT_EQ(match.LocationId, Hall);
    // The hall is registered as a hub, but a group formed by a party search plays it as a raid;
    // the search type is what marks it as a fast party.
    EXPECT_EQ(match.MatchType, MatchType::Raid);
    EXPECT_EQ(match.MatchMakingSearchType, Rules::MatchMakingSearchType::FastParty);
    // Both the hub and the party match carry a live client, so both are closed here.
    for (const Model::GoToMatch& request : switcher->Requests) {
        request.NetworkClient->DisposeWithoutDisconnect();
    }
}

TEST_F(MatchMakingOrchestratorTest, AFailedDownloadTellsWhyAndLeadsBackToTheMapOnlyFromALocationToBeDownloaded) {
    auto download = MakeRef<Model::DownloadState>();
    download->NoSpaceErrorHeader = Core::UILocalizationId(1);
    download->OtherErrorHeader = Core::UILocalizationId(2);
    download->OkayButtonText = Core::UILocalizationId(1436684862);
    store->Dispatch(InitializeState(download));
    // Reads the store anew on each use, because the second failure brings other parameters than
    // the first.
    const auto dialog = [&] { return store->Get<Model::YesNoNotificationState>()->Parameters; };

    struct Case {
        Model::DownloadError Error;
        bool IsDownloadableLocation;
        std::string Header;
        int GlobalMapLoads;
    };
    // The count of map loads runs on across the cases: the first failure raises it to 1, and the
    // second, from a location that is not downloadable, must leave it at 1.
    for (const Case& failure : {Case{Model::DownloadError::StorageSpace, true, "No room", 1},
                                Case{Model::DownloadError::Other, false, "Failed", 1}}) {
        store->Dispatch(Model::DownloadFailedEvent{
            .Error = failure.Error, .Message = "disk", .IsDownloadableLocation = failure.IsDownloadableLocation});
        ASSERT_TRUE(DialogShown());
        EXPECT_EQ(dialog().HeaderValue, failure.Header);
        EXPECT_EQ(dialog().DescriptionValue, "disk");
        EXPECT_EQ(dialog().ApplyButtonText, "Ok");
        EXPECT_FALSE(dialog().IsCloseButtonEnable || dialog().IsBackButtonEnable || dialog().IsCancelButtonEnable);
        // The way back to the map hangs on the button's handler, so the test calls it as a click
        // would.
        dialog().OnApplyClick();
        EXPECT_EQ(switcher->GlobalMapLoads, failure.GlobalMapLoads);
    }
}

TEST_F(MatchMakingOrchestratorTest, ARequestForALocationOffTheMapAsksForTierZero) {
    // The raid sits on the map's only node and takes its tier, 6; the hall is on no node and falls
    // back to 0.
    EXPECT_EQ(orchestrator->CreateLocationRequest(Raid).Tier, 6);
    EXPECT_EQ(orchestrator->CreateLocationRequest(Hall).Tier, 0);
}

// Finishes no load: the test looks at what the switcher asked for.
class HeldLocationLoader final : public Battle::ILocationLoader {
public:
    // The returned task never completes, which keeps the switcher in the middle of loading. That
    // is why the test can still find MatchIsLoading in the group at its end.
    Task<Handle<Battle::BattleGroup>> LoadLocationAsync(Core::LocationId locationId, Rules::LocationEntry) override {
        Loaded.push_back(locationId);
        return pending.GetTask();
    }

    std::vector<Core::LocationId> Loaded;

private:
    CompletionSource<Handle<Battle::BattleGroup>> pending;
};

// Fills the switcher's constructor; entering the tutorial does not lead to the map.
class NoGlobalMap final : public Model::IGlobalMapLoader {
    Task<> LoadSceneAsync() override { return {}; }
};

// Makes SetUp skip the recording switcher. A test on this fixture therefore has to call Start
// itself before its first request.
struct TutorialEntrance : MatchMakingOrchestratorTest {
    bool IsRealSwitcher() const override { return true; }
};

TEST_F(TutorialEntrance, TheSunkenKeepIsEnteredAloneThroughTheSoloOperationAndTheSwitcher) {
    Testing::TestPlayer player{store};
    const auto loader = MakeRef<HeldLocationLoader>();
    Start(MakeRef<MatchFlow::MatchSwitcher>(store, group->Cast<Rules::LocationRegistry>(), loader,
                                            MakeRef<NoGlobalMap>(), player.PlayerItems, Handle<GroupComponent>(group),
                                            group->Cast<Rules::GlobalMapProvider>()));
    // With the country answered, playing alone is owed to the tutorial itself and not to the
    // lookup still being open.
    geo->Answer("DE");
    StepSeconds(0.1);
    Request(Configuration::LocationConstant::TutorialCatacombId);
    EXPECT_EQ(loader->Loaded, std::vector{SunkenKeep});
    const auto ticket = group->Cast<Model::BattleTicket>();
    ASSERT_TRUE(ticket);
    EXPECT_TRUE(ticket->IsLocalSolo);
    EXPECT_EQ(ticket->MatchType, MatchType::Solo);
    EXPECT_EQ(ticket->MatchId, 0u);
    EXPECT_EQ(ticket->LocationName, "sunken_keep");
    // A local solo game has no server behind it, so neither a network client nor a connection to
    // return to may appear.
    EXPECT_FALSE(group->Cast<Relay::NetworkClient>());
    EXPECT_TRUE(group->Cast<Model::MatchIsLoading>());
    EXPECT_TRUE(reconnect->Registered.empty());
}

struct GroupRoomServices : MatchMakingOrchestratorTest {};

TEST_F(GroupRoomServices, TheSearchersAreCountedOnTheMapOnlyAndLeavingARaidFreesItsSeat) {
    // The count of searchers is asked for again every 2 seconds.
    group->Define(
        Testing::MakeSingletonRegistry<Rules::FastPartySearchRegistry>(R"({"RepeatActiveSearchesRequest": 2})"));
    Answer(Group::GetCountTickets, "count: 7");
    Answer(Group::DisconnectFromBattle, "");
    Add<GroupMatchMakingActiveSearchesUpdateService>();
    Add<GroupMatchMakingExitBattleService>();
    store->Dispatch(Model::LoadingOnGlobalMapStateChangedEvent{.IsGlobalMapLoading = true});
    // The first count comes after a full interval and not on arrival: nothing at 1.9 seconds, one
    // call by 1.9 + 0.3 = 2.2.
    StepSeconds(1.9);
    EXPECT_TRUE(backend.Calls(Group::GetCountTickets).empty());
    StepSeconds(0.3);
    // The answer arrives asynchronously, so the state is awaited before it is read.
    StepUntil([&] { return static_cast<bool>(store->Get<Model::GroupMatchMakingState>()); });
    EXPECT_EQ(store->Get<Model::GroupMatchMakingState>()->ActiveSearchers, 7u);
    store->Dispatch(Model::LoadingOnGlobalMapStateChangedEvent{.IsGlobalMapLoading = false});
    // Four seconds would hold two more intervals, but off the map the count stays at one call.
    StepSeconds(4);
    EXPECT_EQ(backend.Calls(Group::GetCountTickets).size(), 1u);

    // Both battles are left in the same way, and the single call expected below belongs to the
    // raid; leaving a hub frees no group seat.
    for (const MatchType type : {MatchType::Hub, MatchType::Raid}) {
        group->Define(Model::BattleTicket{.MatchType = type});
        group->Send(Model::DisconnectFromBattle::Instance());
        group->Undefine(Model::BattleTicket{.MatchType = type});
    }
    StepUntil([&] { return !backend.Calls(Group::DisconnectFromBattle).empty(); });
    // Waiting for the first call alone would miss a second one close behind it.
    StepSeconds(0.5);
    EXPECT_EQ(backend.Calls(Group::DisconnectFromBattle).size(), 1u);
}

// Has no backend, geo lookup or reconnect service, so the local orchestrator must manage with the
// registries, the map and the switcher.
struct NoServerMatchmakingTest : Testing::ContainerTest {};

TEST_F(NoServerMatchmakingTest, LocalPlayGoesStraightToTheSwitcherWithTheNodesTierAndRank) {
    const auto locations = DefineNew<Rules::LocationRegistry>();
    locations->Add(SunkenKeep, {.Name = "sunken_keep", .MatchType = MatchType::Solo});
    locations->Add(Raid, {.Name = "raid", .MatchType = MatchType::Raid});
    const auto nodes =
        Testing::MakeRegistry<Rules::GlobalMapNodeRegistry>(R"({"1": {"LocationByRank": {"DefaultValue": 20}}})");
    DefineNew<Rules::GlobalMapProvider>(nodes, Testing::MakeSingletonRegistry<Rules::MazeRegistry>(),
                                        Testing::MakeRegistry<Rules::MazeBiomLocationsRegistry>());
    DefineNew<Testing::ScriptedMap>();
    const auto switcher = DefineNew<RecordingSwitcher>();
    Add<NoServerMatchmakingOrchestrator>();
    group->Send(Model::LocationMatchMakingRequest{.LocationId = SunkenKeep});
    group->Send(Model::LocationMatchMakingRequest{.LocationId = Raid});
    ASSERT_EQ(switcher->Requests.size(), 2u);
    // The keep is on no node and goes out with tier 1 and rank 0; the raid is on node 1 and takes
    // its tier 2 and rank 3.
    EXPECT_EQ(switcher->Requests[0].LocationTier, 1);
    EXPECT_EQ(switcher->Requests[0].LocationRank, 0);
    EXPECT_EQ(switcher->Requests[0].MatchType, MatchType::Solo);
    EXPECT_EQ(switcher->Requests[1].LocationTier, 2);
    EXPECT_EQ(switcher->Requests[1].LocationRank, 3);
    EXPECT_EQ(switcher->Requests[1].MatchType, MatchType::Raid);
    // The raid keeps its match type in local play but gets no connection.
    EXPECT_FALSE(switcher->Requests[1].NetworkClient);
}

} // namespace
} // namespace Orvane::Client::MatchMaking
