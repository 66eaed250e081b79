/*
 * Drives the way out of a location from the player's wish to leave up to the request that loads
 * the next place. Enter builds a game group for one location, with the exit service and the four
 * exit controllers made from a small blueprint; tests then send events to that group or dispatch
 * them to the store. Results are read from the store's notification, intent and block states and
 * from listeners on the outer group. Much of the work is put off to a later frame, so the tests
 * step frames between cause and check. The last test calls the home lookup directly, without the
 * fixture.
 */
#include <gtest/gtest.h>

#include "battle/core/interaction/interaction_utils.h"
#include "battle/render/hud/lookup/player/player_states.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "client/match_flow/location_exit_controllers.h"
#include "client/match_flow/location_exit_utils.h"
#include "client/match_flow/module.h"
#include "client/npc/dialogue_orchestration.h"
#include "core/container/static_group.h"
#include "model/battle/player_in_game_state.h"
#include "model/flow/flow_events.h"
#include "model/match/battle_exit_events.h"
#include "model/match/location_requests.h"
#include "model/npcs/npc_dialogue_state.h"
#include "model/party/custom_party_states.h"
#include "model/popups/popup_state.h"
#include "model/popups/text_popup_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/base/types/registry.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/navigation/module.h"
#include "platform/navigation/scene_pieces.h"
#include "platform/render/module.h"
#include "rules/maze/maze_registry.h"
#include "support/configuration/registries.h"
#include "support/container/container_test_fixture.h"
#include "support/container/heard.h"
#include "support/time/test_time.h"

namespace Orvane::Client::MatchFlow {
namespace {

using Rules::NotificationType;
using Testing::Heard;

// These ids match the keys "1" and "2" in the location registries below.
constexpr Core::LocationId Home{1}, Dungeon{2};

// A location's game group with the exit's controllers, as the battle group holds them.
struct LocationExit : Testing::ContainerTest {
    LocationExit() {
        TypeRegistry::AddModule("orvane.client.match_flow", &RegisterMatchFlowTypes);
        // Node 10 is disabled but leads to location 3, also a home, and node 11 reaches location 1
        // through an interval while its default is the dungeon. A lookup that ignored IsEnabled
        // would end at 3 instead of 1.
        const auto nodes = Testing::MakeRegistry<Rules::GlobalMapNodeRegistry>(R"({
            "10": {"IsEnabled": false, "LocationByRank": {"DefaultValue": 3}},
            "11": {"IsEnabled": true, "LocationByRank": {"DefaultValue": 2, "Intervals": [{"Value": 1}]}}})");
        group->Define(nodes);
        group->Define(Testing::MakeRegistry<Rules::LocationRegistry>(R"({
            "1": {"LocationType": "Home"}, "3": {"LocationType": "Home"},
            "2": {"LocationType": "Battle", "FinalRewardConfig": {"GeneratorGroupId": 5}}})"));
        DefineNew<Rules::GlobalMapProvider>(nodes, Testing::MakeSingletonRegistry<Rules::MazeRegistry>(),
                                            Testing::MakeRegistry<Rules::MazeBiomLocationsRegistry>());
        auto interactions = MakeRef<Rules::InteractionConfigRegistry>();
        // Stored under the id that the battle code uses for the exit, so a lookup of that
        // interaction finds 3 to prepare and 0 to cast.
        interactions->Add(Battle::InteractionUtils::ExitLocationId,
                          {.ActionTimeParameters = {.PrepareTime = 3, .CastTime = 0}});
        group->Define(interactions);
        DefineNew<Testing::TestTime>();
        // The table holds just the two ids that the blueprints refer to, so a test that reads
        // "Stay" or "Stopped" also proves that the right message id was resolved.
        DefineNew<Configuration::LocalizationProvider>(
            Configuration::LocalizationProvider::Table{{Core::IdOf<Core::UILocalizationId>("stay"), "Stay"},
                                                       {Core::IdOf<Core::UILocalizationId>("stopped"), "Stopped"}});
        // The progress state is left out on purpose of this list: whether it exists is a condition
        // under test, and Enter decides it.
        store->Dispatch(InitializeState(MakeRef<Configuration::LocalizationState>()),
                        InitializeState(MakeRef<Model::NotificationState>()),
                        InitializeState(MakeRef<Model::LocationExitBlockState>()));
        // The listeners sit on the outer group and so outlast a game group that a test destroys.
        toMap = Add<Heard<Model::GoToGlobalMap>>();
        toLocation = Add<Heard<Model::LocationMatchMakingRequest>>();
        started = Add<Heard<Model::ExitFromLocationStartedEvent>>();
    }

    // Can be called again after the former game group is destroyed. With progress, a new state
    // replaces the old one, so nothing completed earlier carries over; without it, the store is
    // left as it is.
    void Enter(Core::LocationId location, bool withProgress) {
        if (withProgress) {
            store->Dispatch(InitializeState(MakeRef<Model::LocationProgressState>()));
        }
        game = Spawn<GameGroup>(group);
        // The location id and the exit service are in the group before the controllers are
        // instantiated into it.
        game->Define(MakeRef<Model::CurrentLocationId>(location));
        Spawn<LocationExitService>(game);
        Catalog::Get().AddFile("tests/exit.blueprint", R"(<Object name="Exit" with="ExitFromLocationController
            LocationExitIntentController LocationExitProgressController LocationExitZoneController"
            LocationExitProgressController.stayToExitId="stay"
            LocationExitProgressController.exitWasInterruptedId="stopped"/>)");
        Instantiate(*Content::Load<SceneObject>(AssetReference::Parse("tests/exit")), game);
        // Gives the new controllers a frame to start, so that events sent right after Enter find
        // them listening.
        StepFrame();
    }

    NotificationType Notification() const { return store->Get<Model::NotificationState>()->ActiveNotification; }
    // Dereferences without a check. The fixture itself puts no intent state in the store, so this
    // may be read just after something else has, as when an exit was started or prepared.
    const Model::LocationExitIntentState& Intent() const { return *store->Get<Model::LocationExitIntentState>(); }

    Handle<GameGroup> game;
    Handle<Heard<Model::GoToGlobalMap>> toMap;
    Handle<Heard<Model::LocationMatchMakingRequest>> toLocation;
    Handle<Heard<Model::ExitFromLocationStartedEvent>> started;
};

// The table varies the location, its completion and its chest. At home the choice of place opens
// with no wait. In the dungeon the exit interaction has to be waited for in every row, and the
// confirmation appears if the location is not completed or if its chest stands unopened.
TEST_F(LocationExit, TheLastStepAsksWhereToGoOrToConfirmLeavingTheRewardsBehind) {
    const struct {
        Core::LocationId Location;
        bool Completed;
        bool ChestStands;
        bool ChestOpened;
        NotificationType Window;
        bool Waits;
    } cases[] = {
        {Home, false, false, false, NotificationType::LocationExit, false},
        {Dungeon, false, false, false, NotificationType::LocationExitConfirm, true},
        {Dungeon, true, false, false, NotificationType::LocationExit, true},
        // Cleared, but its chest still closed: its rewards are not left behind without a question.
        {Dungeon, true, true, false, NotificationType::LocationExitConfirm, true},
        {Dungeon, true, true, true, NotificationType::LocationExit, true},
    };
    for (const auto& [location, completed, stands, opened, window, waits] : cases) {
        SCOPED_TRACE(testing::Message() << location.Value << (completed ? " completed" : "") << (stands ? " chest" : "")
                                        << (opened ? " opened" : ""));
        Enter(location, true);
        if (completed) {
            store->Dispatch(Model::LocationCompleteStateChangedEvent{.IsCompleted = true});
        }
        // Both chest flags are sent in every round, also when they are false, so a round states
        // its whole situation itself.
        store->Dispatch(Model::LocationCanTakeRewardsStateChangedEvent{.Value = stands});
        store->Dispatch(Model::LocationIsRewardsInteractedStateChangedEvent{.Value = opened});
        game->Send(Model::LocationExitEvent{});
        EXPECT_TRUE(started->Events.empty()) << "the exit starts a frame later";
        // The exit event merely asks for the exit; the started event follows in this frame, after
        // which the window and the intent can be checked.
        StepFrame();
        EXPECT_EQ(started->Events.size(), 1u);
        EXPECT_EQ(Notification(), window);
        EXPECT_EQ(Intent().ShouldWaitForInteractionFinish, waits);
        // The store and the listener outlive the game group, so the window and the heard events
        // are cleared by hand. The frame after Destroy lets the old controllers go before the next
        // round enters.
        store->Dispatch(Model::ActiveNotificationChangedEvent{});
        started->Events.clear();
        game->Owner().Destroy();
        StepFrame();
    }
}

TEST_F(LocationExit, AChosenPlaceIsLoadedAfterTheExitInteraction) {
    Enter(Dungeon, true);
    // Prepares the intent by hand, as if the window had already been shown, with the wait for the
    // interaction switched on.
    store->Dispatch(Model::LocationExitIntentPreparedEvent{.ShouldWaitForInteractionFinish = true});
    const auto starts = Add<Heard<Model::LocationExitStart>>();
    store->Dispatch(Model::LocationExitIntentDestinationSelectedEvent::ToLocation(Home));
    ASSERT_EQ(starts->Events.size(), 1u);
    // While the interaction runs, the popup carries the message for staying and is more than a
    // bare message; the interruption further down turns it into a message only.
    EXPECT_FALSE(store->Get<Model::MessageTimerPopupState>()->IsMessageOnly);
    EXPECT_EQ(store->Get<Model::MessageTimerPopupState>()->Message, "Stay");
    // The choice has started the interaction, and the place must not be requested before that is
    // done.
    EXPECT_TRUE(toLocation->Events.empty());
    // Stands in for the finished interaction, which is not played here. Even then the request
    // waits for the end of the frame.
    game->Send(Model::LocationExitDone::Instance());
    EXPECT_TRUE(toLocation->Events.empty()) << "the exit ends at the end of the frame";
    StepFrame();
    ASSERT_EQ(toLocation->Events.size(), 1u);
    EXPECT_EQ(toLocation->Events[0].LocationId, Home);

    game->Send(Model::LocationExitInterrupt::Instance());
    EXPECT_TRUE(store->Get<Model::MessageTimerPopupState>()->IsMessageOnly);
    EXPECT_EQ(store->Get<Model::MessageTimerPopupState>()->Message, "Stopped");
}

// Without progress to lose, nothing is asked: the player leaves for the map at once, without the interaction.
TEST_F(LocationExit, ALocationWithoutProgressIsLeftForTheMapAtOnce) {
    Enter(Dungeon, false);
    game->Send(Model::LocationExitEvent{});
    // Two frames, because the exit starts one frame after the event and leaving is itself put off
    // to the end of a frame.
    StepFrames(2);
    EXPECT_EQ(Notification(), NotificationType::None);
    EXPECT_EQ(toMap->Events.size(), 1u);
    EXPECT_TRUE(toLocation->Events.empty());
}

// A block has two effects that are checked apart: it stops the exit, and it tells the player why.
// The first holds for an empty message too, while the popup and the count of attempts need a text.
TEST_F(LocationExit, ABlockedExitSaysWhyOnceAndCountsTheAttempt) {
    Enter(Dungeon, true);
    store->Dispatch(Model::LocationExitBlockMessageAddedEvent{.Id = "rule", .Message = ""});
    game->Send(Model::LocationExitEvent{});
    StepFrame();
    EXPECT_TRUE(started->Events.empty());
    EXPECT_EQ(store->Get<Model::LocationExitBlockState>()->BlockedAttempts, 0u) << "an empty message says nothing";

    // Uses the same id again, so the text takes the place of the empty message and no second block
    // is added.
    store->Dispatch(Model::LocationExitBlockMessageAddedEvent{.Id = "rule", .Message = "Not yet"});
    game->Send(Model::LocationExitEvent{});
    StepFrame();
    EXPECT_TRUE(started->Events.empty());
    EXPECT_EQ(store->Get<Model::LocationExitBlockState>()->BlockedAttempts, 1u);
    EXPECT_EQ(store->Get<Model::PopupState>()->MessagesQueue.back().Message, "Not yet");
}

// A party's request to enter a location closes the window of where to go each time it comes, and holds the exit
// closed until it ends.
TEST_F(LocationExit, APartyRequestClosesTheWindowAndTheWayOutUntilItEnds) {
    Enter(Dungeon, true);
    // A fresh request state without a location means that no party is asking, so the exit starts
    // out open.
    store->Dispatch(InitializeState(MakeRef<Model::CustomPartyLocationIncomingRequestState>()));
    Catalog::Get().AddFile("tests/party_block.blueprint", R"(<Object name="PartyBlock"
        with="ExitLocationPartyInviteLocationBlockController"
        ExitLocationPartyInviteLocationBlockController.messageId="stay"/>)");
    const Handle<SceneObject> block =
        Instantiate(*Content::Load<SceneObject>(AssetReference::Parse("tests/party_block")), game);
    StepFrame();
    const auto blocks = [&] { return store->Get<Model::LocationExitBlockState>()->BlockMessages.Count(); };
    // Puts a new state in the store for each request. Location 0 stands for no request, which is
    // how a test ends one.
    const auto request = [&](int location) {
        auto state = MakeRef<Model::CustomPartyLocationIncomingRequestState>();
        state->LocationId = Core::LocationId{location};
        store->Dispatch(InitializeState(state));
    };

    // Opens the window by hand, so that the request has something to close.
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::LocationExit});
    request(7);
    EXPECT_EQ(Notification(), NotificationType::None);
    EXPECT_EQ(blocks(), 1);
    EXPECT_EQ(store->Get<Model::LocationExitBlockState>()->GetMessage(), "Stay");
    // The exit is tried while the block stands: nothing starts, and the attempt is counted because
    // the block has a text.
    game->Send(Model::LocationExitEvent{});
    StepFrame();
    EXPECT_TRUE(started->Events.empty());
    EXPECT_EQ(store->Get<Model::LocationExitBlockState>()->BlockedAttempts, 1u);

    // A second request replaces the first: the window closes again, the block is not added twice.
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::LocationExit});
    request(8);
    EXPECT_EQ(Notification(), NotificationType::None);
    EXPECT_EQ(blocks(), 1);

    request(0);
    // With the block gone, the same event as before must start the exit.
    EXPECT_EQ(blocks(), 0);
    game->Send(Model::LocationExitEvent{});
    StepFrame();
    EXPECT_EQ(started->Events.size(), 1u) << "the exit does not work again once the request ended";

    // Raises the block once more and then destroys its controller while the request still lasts.
    // The block has to go with it, or the exit would stay closed with nobody left to open it.
    request(9);
    EXPECT_EQ(blocks(), 1);
    block->Destroy();
    StepFrame();
    EXPECT_EQ(blocks(), 0) << "a block switched off stands on";
}

// No health left and a fight with other players each close the way out while they last, under their own names, and
// tell the store only of a change; the zone's obstacle stands exactly while a block does, from the zone's load on.
TEST_F(LocationExit, NoHealthAndAFightWithPlayersCloseTheWayOutWhileTheyLast) {
    const Relay::NetworkObjectId player = Relay::NetworkObjectId::CreateMemberObjectId(1, 1, 1);
    const auto health = MakeRef<Battle::PlayerHealthState>();
    const auto units = MakeRef<Battle::UnitStates>();
    // The player's id in this state is the one that setPvP uses for its unit, which links the
    // fight to the local player.
    auto inGame = MakeRef<Model::PlayerInGameState>();
    inGame->Id = player;
    store->Dispatch(InitializeState(health), InitializeState(units), InitializeState(inGame));
    group->Define(MakeRef<Model::LoadCompleted>());
    // This block is in the store before the zone exists, so the zone cannot learn of it from an
    // event and has to read the state when it loads.
    store->Dispatch(Model::LocationExitBlockMessageAddedEvent{.Id = "rule", .Message = "Not yet"});
    Enter(Dungeon, true);
    // The blueprint below names a collider and an obstacle, so their types are registered before
    // it is loaded.
    TypeRegistry::AddModule("orvane.platform.render", &Render::RegisterRenderTypes);
    TypeRegistry::AddModule("orvane.platform.navigation", &Navigation::RegisterNavigationTypes);
    // The obstacle is written as disabled, so finding it enabled after the first frame shows that
    // the zone's controller switched it on.
    Catalog::Get().AddFile("tests/exit_rules.blueprint", R"(<Object name="Rules"
        with="ExitLocationHealthBlockController ExitLocationPVPBlockController"
        ExitLocationHealthBlockController.messageId="stay" ExitLocationPVPBlockController.messageId="stopped">
        <Object name="Zone" with="BoxCollider NavigationObstacle LocationExitZoneBlockController"
            BoxCollider.center="0 1 0" BoxCollider.size="4 2 2" NavigationObstacle.enabled="false"/></Object>)");
    const Handle<SceneObject> rules =
        Instantiate(*Content::Load<SceneObject>(AssetReference::Parse("tests/exit_rules")), game);
    StepFrame();
    const Model::LocationExitBlockState& block = *store->Get<Model::LocationExitBlockState>();
    const Handle<Navigation::NavigationObstacle> obstacle =
        rules->FindChild("Zone")->GetComponent<Navigation::NavigationObstacle>();
    const auto removals = Add<Heard<Model::LocationExitBlockMessageRemovedEvent>>();
    EXPECT_TRUE(obstacle->IsEnabled()) << "a zone closed at its load lets units walk in";
    // The obstacle takes its place and shape from the collider, except that the width shrinks from
    // 4 to 3.9.
    EXPECT_EQ(obstacle->Center(), Vector3(0, 1, 0));
    EXPECT_EQ(obstacle->Size(), Vector3(3.9f, 2, 2));

    // Writes the value and raises the revision before the event goes out, because listeners read
    // the lookup when they hear it. The store is dispatched to even if the value is the same kind
    // as before, such as 120 and then 240.
    const auto setHealth = [&](float value) {
        health->LookupRef().State.HealthParameter = value;
        ++health->LookupRef().Revision;
        store->Dispatch(Battle::LookupUpdatedEvent<Battle::PlayerHealthState>{});
    };
    // One counter serves the unit and the whole lookup, so both move forward together at each
    // change.
    std::int64_t revision = 0;
    const auto setPvP = [&](bool pvp) {
        Battle::UnitState& unit = units->LookupRef().GetOrCreateRef(player);
        unit.IsPvPModeActive = pvp;
        unit.Revision = ++revision;
        units->LookupRef().Revision = revision;
        store->Dispatch(Battle::LookupUpdatedEvent<Battle::UnitStates>{});
    };
    // A health of 0 already counts as none left. The block is filed under the name of its
    // controller, so it cannot overwrite the block of another rule.
    setHealth(0);
    EXPECT_EQ(block.BlockMessages.GetOrDefault("ExitLocationHealthBlockController"), "Stay");
    setPvP(true);
    EXPECT_EQ(block.BlockMessages.GetOrDefault("ExitLocationPVPBlockController"), "Stopped");
    // The three are "rule", the health block and the block for the fight with players.
    EXPECT_EQ(block.BlockMessages.Count(), 3);

    // Takes away the first block and empties the list of heard removals, so that the count below
    // covers the health block alone.
    store->Dispatch(Model::LocationExitBlockMessageRemovedEvent{.Id = "rule"});
    removals->Events.clear();
    setHealth(120);
    // Going from 120 to 240 changes the health but not the rule, so the removal must not be sent a
    // second time.
    setHealth(240);
    EXPECT_FALSE(block.BlockMessages.Contains("ExitLocationHealthBlockController"));
    EXPECT_EQ(removals->Events.size(), 1u) << "health back above 0 is not told once";
    EXPECT_TRUE(obstacle->IsEnabled()) << "the zone opened while the fight with players still closes the way out";
    setPvP(false);
    EXPECT_EQ(block.BlockMessages.Count(), 0);
    // The obstacle follows the number of blocks and not any single one: it stays up at one block
    // and falls when the last is gone.
    EXPECT_FALSE(obstacle->IsEnabled()) << "a zone whose way out is open still keeps units out";
    game->Send(Model::LocationExitEvent{});
    StepFrame();
    EXPECT_EQ(started->Events.size(), 1u);
}

// Opens a window, a screen and two dialogues, then leaves the battle and expects none of them to
// remain, neither shown nor waiting.
TEST_F(LocationExit, LeavingTheBattleClosesWhatIsOpenOverIt) {
    Enter(Dungeon, true);
    store->Dispatch(InitializeState(MakeRef<Model::ScreenState>()), InitializeState::Of<Model::NPCDialogueState>());
    // Built after the dialogue state is in the store and before the closing controller is
    // instantiated.
    const Ref<Npc::DialogueOrchestratorService> dialogues = Build<Npc::DialogueOrchestratorService>();
    Catalog::Get().AddFile("tests/ui_close.blueprint",
                           R"(<Object name="Close" with="ExitLocationUICloseController"/>)");
    Instantiate(*Content::Load<SceneObject>(AssetReference::Parse("tests/ui_close")), game);
    StepFrame();
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::LocationExit},
                    Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::Settings});
    // With two dialogues, one can be open while the other is queued. Closing the open one alone
    // would not be enough, since the queued one could still open later.
    dialogues->AddDialogue(Model::DialogueParameters(Core::DialogueId(1), Core::NpcId(3)));
    dialogues->AddDialogue(Model::DialogueParameters(Core::DialogueId(2), Core::NpcId(3)));
    game->Send(Model::ExitBattle::Instance());
    EXPECT_EQ(Notification(), NotificationType::None);
    EXPECT_EQ(store->Get<Model::ScreenState>()->ActiveScreen, Rules::ScreenType::None);
    EXPECT_FALSE(store->Get<Model::NPCDialogueState>()->DialogueParameters) << "a dialogue stays open over the exit";
    EXPECT_EQ(dialogues->QueuedCount(), 0) << "a dialogue waits to open in the next location";
}

TEST(LocationExitUtils, TheHomeIsThatOfTheFirstEnabledNodeThatLeadsToOne) {
    // Node 10 is passed over as disabled although it leads to a home, node 11 leads to a battle
    // alone, and node 12 reaches location 1 by its interval. The interval has to be searched too,
    // for its default is the battle.
    const auto nodes = Testing::MakeRegistry<Rules::GlobalMapNodeRegistry>(R"({
        "10": {"IsEnabled": false, "LocationByRank": {"DefaultValue": 3}},
        "11": {"IsEnabled": true, "LocationByRank": {"DefaultValue": 2}},
        "12": {"IsEnabled": true, "LocationByRank": {"DefaultValue": 2, "Intervals": [{"Value": 1}]}}})");
    const auto locations = Testing::MakeRegistry<Rules::LocationRegistry>(
        R"({"1": {"LocationType": "Home"}, "2": {"LocationType": "Battle"}, "3": {"LocationType": "Home"}})");
    EXPECT_EQ(LocationExitUtils::GetHomeLocationId(*nodes, *locations), Home);
    // Without any nodes the lookup gives the default id and does not fail, so a caller can tell
    // that there is no home.
    EXPECT_EQ(LocationExitUtils::GetHomeLocationId(*Testing::MakeRegistry<Rules::GlobalMapNodeRegistry>(), *locations),
              Core::LocationId());
}

} // namespace
} // namespace Orvane::Client::MatchFlow
