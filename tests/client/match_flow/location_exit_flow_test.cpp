#include <gtest/gtest.h>

#include "battle/core/interaction/interaction_utils.h"
#include "client/match_flow/location_exit_controllers.h"
#include "client/match_flow/location_exit_utils.h"
#include "client/match_flow/module.h"
#include "client/npc/dialogue_orchestration.h"
#include "core/container/static_group.h"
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
#include "rules/maze/maze_registry.h"
#include "support/configuration/registries.h"
#include "support/container/container_test_fixture.h"
#include "support/container/heard.h"
#include "support/time/test_time.h"

namespace Orvane::Client::MatchFlow {
namespace {

using Rules::NotificationType;
using Testing::Heard;

constexpr Core::LocationId Home{1}, Dungeon{2};

// A location's game group with the exit's controllers, as the battle group holds them.
struct LocationExit : Testing::ContainerTest {
    LocationExit() {
        TypeRegistry::AddModule("orvane.client.match_flow", &RegisterMatchFlowTypes);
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
        interactions->Add(Battle::InteractionUtils::ExitLocationId,
                          {.ActionTimeParameters = {.PrepareTime = 3, .CastTime = 0}});
        group->Define(interactions);
        DefineNew<Testing::TestTime>();
        DefineNew<Configuration::LocalizationProvider>(
            Configuration::LocalizationProvider::Table{{Core::IdOf<Core::UILocalizationId>("stay"), "Stay"},
                                                       {Core::IdOf<Core::UILocalizationId>("stopped"), "Stopped"}});
        store->Dispatch(InitializeState(MakeRef<Configuration::LocalizationState>()),
                        InitializeState(MakeRef<Model::NotificationState>()),
                        InitializeState(MakeRef<Model::LocationExitBlockState>()));
        toMap = Add<Heard<Model::GoToGlobalMap>>();
        toLocation = Add<Heard<Model::LocationMatchMakingRequest>>();
        started = Add<Heard<Model::ExitFromLocationStartedEvent>>();
    }

    void Enter(Core::LocationId location, bool withProgress) {
        if (withProgress) {
            store->Dispatch(InitializeState(MakeRef<Model::LocationProgressState>()));
        }
        game = Spawn<GameGroup>(group);
        game->Define(MakeRef<Model::CurrentLocationId>(location));
        Spawn<LocationExitService>(game);
        Catalog::Get().AddFile("tests/exit.blueprint", R"(<Object name="Exit" with="ExitFromLocationController
            LocationExitIntentController LocationExitProgressController LocationExitZoneController"
            LocationExitProgressController.stayToExitId="stay"
            LocationExitProgressController.exitWasInterruptedId="stopped"/>)");
        Instantiate(*Content::Load<SceneObject>(AssetReference::Parse("tests/exit")), game);
        StepFrame();
    }

    NotificationType Notification() const { return store->Get<Model::NotificationState>()->ActiveNotification; }
    const Model::LocationExitIntentState& Intent() const { return *store->Get<Model::LocationExitIntentState>(); }

    Handle<GameGroup> game;
    Handle<Heard<Model::GoToGlobalMap>> toMap;
    Handle<Heard<Model::LocationMatchMakingRequest>> toLocation;
    Handle<Heard<Model::ExitFromLocationStartedEvent>> started;
};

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
        store->Dispatch(Model::LocationCanTakeRewardsStateChangedEvent{.Value = stands});
        store->Dispatch(Model::LocationIsRewardsInteractedStateChangedEvent{.Value = opened});
        game->Send(Model::LocationExitEvent{});
        EXPECT_TRUE(started->Events.empty()) << "the exit starts a frame later";
        StepFrame();
        EXPECT_EQ(started->Events.size(), 1u);
        EXPECT_EQ(Notification(), window);
        EXPECT_EQ(Intent().ShouldWaitForInteractionFinish, waits);
        store->Dispatch(Model::ActiveNotificationChangedEvent{});
        started->Events.clear();
        game->Owner().Destroy();
        StepFrame();
    }
}

TEST_F(LocationExit, AChosenPlaceIsLoadedAfterTheExitInteraction) {
    Enter(Dungeon, true);
    store->Dispatch(Model::LocationExitIntentPreparedEvent{.ShouldWaitForInteractionFinish = true});
    const auto starts = Add<Heard<Model::LocationExitStart>>();
    store->Dispatch(Model::LocationExitIntentDestinationSelectedEvent::ToLocation(Home));
    ASSERT_EQ(starts->Events.size(), 1u);
    EXPECT_FALSE(store->Get<Model::MessageTimerPopupState>()->IsMessageOnly);
    EXPECT_EQ(store->Get<Model::MessageTimerPopupState>()->Message, "Stay");
    EXPECT_TRUE(toLocation->Events.empty());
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
    StepFrames(2);
    EXPECT_EQ(Notification(), NotificationType::None);
    EXPECT_EQ(toMap->Events.size(), 1u);
    EXPECT_TRUE(toLocation->Events.empty());
}

TEST_F(LocationExit, ABlockedExitSaysWhyOnceAndCountsTheAttempt) {
    Enter(Dungeon, true);
    store->Dispatch(Model::LocationExitBlockMessageAddedEvent{.Id = "rule", .Message = ""});
    game->Send(Model::LocationExitEvent{});
    StepFrame();
    EXPECT_TRUE(started->Events.empty());
    EXPECT_EQ(store->Get<Model::LocationExitBlockState>()->BlockedAttempts, 0u) << "an empty message says nothing";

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
    store->Dispatch(InitializeState(MakeRef<Model::CustomPartyLocationIncomingRequestState>()));
    Catalog::Get().AddFile("tests/party_block.blueprint", R"(<Object name="PartyBlock"
        with="ExitLocationPartyInviteLocationBlockController"
        ExitLocationPartyInviteLocationBlockController.messageId="stay"/>)");
    const Handle<SceneObject> block =
        Instantiate(*Content::Load<SceneObject>(AssetReference::Parse("tests/party_block")), game);
    StepFrame();
    const auto blocks = [&] { return store->Get<Model::LocationExitBlockState>()->BlockMessages.Count(); };
    const auto request = [&](int location) {
        auto state = MakeRef<Model::CustomPartyLocationIncomingRequestState>();
        state->LocationId = Core::LocationId{location};
        store->Dispatch(InitializeState(state));
    };

    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::LocationExit});
    request(7);
    EXPECT_EQ(Notification(), NotificationType::None);
    EXPECT_EQ(blocks(), 1);
    EXPECT_EQ(store->Get<Model::LocationExitBlockState>()->GetMessage(), "Stay");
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
    EXPECT_EQ(blocks(), 0);
    game->Send(Model::LocationExitEvent{});
    StepFrame();
    EXPECT_EQ(started->Events.size(), 1u) << "the exit does not work again once the request ended";

    request(9);
    EXPECT_EQ(blocks(), 1);
    block->Destroy();
    StepFrame();
    EXPECT_EQ(blocks(), 0) << "a block switched off stands on";
}

TEST_F(LocationExit, LeavingTheBattleClosesWhatIsOpenOverIt) {
    Enter(Dungeon, true);
    store->Dispatch(InitializeState(MakeRef<Model::ScreenState>()), InitializeState::Of<Model::NPCDialogueState>());
    const Ref<Npc::DialogueOrchestratorService> dialogues = Build<Npc::DialogueOrchestratorService>();
    Catalog::Get().AddFile("tests/ui_close.blueprint",
                           R"(<Object name="Close" with="ExitLocationUICloseController"/>)");
    Instantiate(*Content::Load<SceneObject>(AssetReference::Parse("tests/ui_close")), game);
    StepFrame();
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::LocationExit},
                    Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::Settings});
    dialogues->AddDialogue(Model::DialogueParameters(Core::DialogueId(1), Core::NpcId(3)));
    dialogues->AddDialogue(Model::DialogueParameters(Core::DialogueId(2), Core::NpcId(3)));
    game->Send(Model::ExitBattle::Instance());
    EXPECT_EQ(Notification(), NotificationType::None);
    EXPECT_EQ(store->Get<Model::ScreenState>()->ActiveScreen, Rules::ScreenType::None);
    EXPECT_FALSE(store->Get<Model::NPCDialogueState>()->DialogueParameters) << "a dialogue stays open over the exit";
    EXPECT_EQ(dialogues->QueuedCount(), 0) << "a dialogue waits to open in the next location";
}

TEST(LocationExitUtils, TheHomeIsThatOfTheFirstEnabledNodeThatLeadsToOne) {
    const auto nodes = Testing::MakeRegistry<Rules::GlobalMapNodeRegistry>(R"({
        "10": {"IsEnabled": false, "LocationByRank": {"DefaultValue": 3}},
        "11": {"IsEnabled": true, "LocationByRank": {"DefaultValue": 2}},
        "12": {"IsEnabled": true, "LocationByRank": {"DefaultValue": 2, "Intervals": [{"Value": 1}]}}})");
    const auto locations = Testing::MakeRegistry<Rules::LocationRegistry>(
        R"({"1": {"LocationType": "Home"}, "2": {"LocationType": "Battle"}, "3": {"LocationType": "Home"}})");
    EXPECT_EQ(LocationExitUtils::GetHomeLocationId(*nodes, *locations), Home);
    EXPECT_EQ(LocationExitUtils::GetHomeLocationId(*Testing::MakeRegistry<Rules::GlobalMapNodeRegistry>(), *locations),
              Core::LocationId());
}

} // namespace
} // namespace Orvane::Client::MatchFlow
