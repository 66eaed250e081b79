#include <utility>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/map_road.h"
#include "battle/core/life/health_change.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/world/battle_group.h"
#include "client/scenarios/scenario_objects.h"
#include "configuration/core/location_constant.h"
#include "core/ids/id_of_name.h"
#include "model/flow/flow_events.h"
#include "model/user/user_storage.h"
#include "platform/scene/scene.h"
#include "services/meta_store/event_queue.h"
#include "state/quests/quests_state.h"
#include "state/scenarios/scenario_objects_state.h"
#include "state/tutorial/tutorial_state.h"
#include "support/backend/backend_battle_pass.h"
#include "support/backend/backend_diaries.h"
#include "support/backend/backend_meta_store.h"
#include "support/backend/backend_shop.h"
#include "support/backend/hand_play.h"
#include "support/backend/seeded_players.h"
#include "support/backend/test_backend.h"

// Each test of this file is a CTest entry of its own

namespace Orvane::App {
namespace {

// The id of the hall's fires among the stored looks, as the keep's scene gives it.
constexpr int KeepHallId = 8;

// The golem's hall of the Sunken Keep, signed in, as the client finds it when it is started again on what the backend
// stores: its braziers burn while the golem stands, and once the golem has fallen and the keep's trial is done their
// quenched look is stored, so that they stay out at every later visit.
struct KeepHallRoad : MapRoad {
    KeepHallRoad() {
        ServeTheClient(backend);
        backend.Get<Testing::BackendShop>();
        backend.Get<Testing::BackendBattlePass>();
        backend.Get<Testing::BackendDiaries>();
    }

    static Handle<Client::Scenarios::ScenarioObjectGroup> Hall() {
        return Scenes::FindComponent<Client::Scenarios::ScenarioObjectGroup>();
    }

    // Whether the hall's braziers show their flames; they never show flames and embers at once.
    static bool HallLit() {
        const Handle<Client::Scenarios::ScenarioObjectGroup> hall = Hall();
        if (!hall) {
            ADD_FAILURE() << "the keep's hall has no fires that a scenario switches";
            return false;
        }
        const bool flames = hall->Owner().FindChild("Fires/Flames")->IsActiveInHierarchy();
        const bool embers = hall->Owner().FindChild("Embers/Coals")->IsActiveInHierarchy();
        EXPECT_NE(flames, embers) << "the braziers show flames and embers at once, or neither";
        return flames;
    }

    static bool KeepsTrialDone() {
        return State::IsStepComplete(*Store()->Get<State::TutorialState>(), State::TutorialStep::CatacombCompleted);
    }

    // The look of the hall as the backend stores it for the player.
    State::ScenarioObjectVisualType StoredLook() {
        const Core::UserId user = Find<Model::IUserIdProvider>()->GetUserId();
        const Ref<State::ScenarioObjectsState> stored =
            backend.Get<Testing::BackendMetaStore>().Get<State::ScenarioObjectsState>(user);
        return State::GetObjectVisualTypeOrDefault(*stored, Hall()->GetId());
    }

    // The golem falls and the trial of the keep ends with it: the hall's fires go out, and their look reaches the
    // backend with every other event of the fall.
    void FellTheGolemAndSeeTheFiresGoOut() {
        ASSERT_TRUE(HallLit()) << "the hall is dark while the golem stands";
        ASSERT_NO_FATAL_FAILURE(FinishTheKeepsFirstTrial());
        const auto golemsQuest = Core::IdOf<Core::QuestId>("slay_the_golem");
        StepUntil([&] { return Store()->Get<State::QuestsState>()->Quests.Find(golemsQuest) != nullptr; }, 600);
        EXPECT_TRUE(HallLit()) << "the hall went dark as the golem's quest began";
        for (const Ecs::Entity golem : Units("keep_golem")) {
            World().Write<Battle::HealthChangeRequestElement>(golem).Add(
                {.Delta = 1e6f, .HealthChangeType = Battle::HealthChangeType::Damage, .Source = PlayerUnit()});
        }
        StepUntil(KeepsTrialDone, 600);
        ASSERT_TRUE(KeepsTrialDone()) << "the golem's quest did not end";
        StepSeconds(2);
        EXPECT_FALSE(HallLit()) << "the hall's fires burn on after the golem has fallen";
        StepWithBackendUntil([] {
            const Ref<Services::MetaStoreEventSourcingMiddleware> queue =
                Find<Services::MetaStoreEventSourcingMiddleware>();
            return queue && queue->EventsSent() == queue->EventsQueued();
        });
        EXPECT_EQ(StoredLook(), State::ScenarioObjectVisualType::Visual1) << "the backend holds no quenched hall";
    }

    // Beside each of the hall's braziers in turn, which is then in sight at either width.
    static void LookAtTheHall(std::string_view picture) {
        for (const auto& [side, place] :
             {std::pair{"west", Vector3(-2, 0, 13)}, std::pair{"east", Vector3(6, 0, 13)}}) {
            PutThePlayerAt(place);
            StepSeconds(0.5);
            LookAtBothSizes(fmt::format("{0}_{1}", picture, side));
        }
    }

    Testing::TestBackend backend;
};

// One who closes the game in the keep after its golem has fallen, before going home, is put back at the start of the
// tutorial: the keep begins anew with its golem standing, and the stored quenched look lights nothing then, since the
// trial it waits for is to do again. The golem felled once more, the fires go out again.
TEST_F(KeepHallRoad, ARestartInTheKeepBeforeItIsLeftFindsTheGolemAndItsFiresAgain) {
    StartSignedIn(backend);
    EnterTheTutorial("Preview1");
    StepSeconds(1);
    ASSERT_EQ(Scenes::Active().Name(), "sunken_keep");
    ASSERT_NO_FATAL_FAILURE(FellTheGolemAndSeeTheFiresGoOut());

    StartAgain(OnlineSettings(backend));
    StepUntilFirstScene();
    WaitForTheLocation();
    ASSERT_EQ(Scenes::Active().Name(), "sunken_keep");
    StepSeconds(1);
    EXPECT_FALSE(KeepsTrialDone()) << "the restart in the keep did not begin the tutorial again";
    EXPECT_FALSE(Units("keep_golem").empty()) << "the keep begun anew has no golem";
    EXPECT_EQ(StoredLook(), State::ScenarioObjectVisualType::Visual1);
    EXPECT_TRUE(HallLit()) << "the hall is dark while its golem stands again";
    LookAtTheHall("keep_hall_burning_after_a_restart");
    ASSERT_NO_FATAL_FAILURE(FellTheGolemAndSeeTheFiresGoOut());
}

// One who has gone home from the quenched keep and ended the tutorial there starts the game again in the camp, goes
// out to the world map and back into the keep: the hall is dark from the moment it loads.
TEST_F(KeepHallRoad, TheHallStaysDarkWhenTheKeepIsVisitedAgainAfterARestart) {
    StartSignedIn(backend);
    EnterTheTutorial("Preview1");
    StepSeconds(1);
    ASSERT_EQ(Scenes::Active().Name(), "sunken_keep");
    ASSERT_NO_FATAL_FAILURE(FellTheGolemAndSeeTheFiresGoOut());
    // The elder's word on the golem's fall is heard out before the player leaves.
    StepUntil([] { return ActiveScreen() == Rules::ScreenType::NpcDialogue; }, 300);
    LeaveTheDialogue();
    const Handle<Battle::BattleGroup> keep = CurrentBattle();
    ASSERT_NO_FATAL_FAILURE(FollowTheEldersCallThroughTheKeepsPortal());
    StepUntil([&] { return !keep && CurrentBattle() && Find<Model::LoadCompleted>(); }, 6000);
    ArriveInTheLocation();
    ASSERT_EQ(Scenes::Active().Name(), "lantern_camp");
    CompleteTheTutorial();
    StepWithBackendUntil([] {
        const Ref<Services::MetaStoreEventSourcingMiddleware> queue =
            Find<Services::MetaStoreEventSourcingMiddleware>();
        return queue && queue->EventsSent() == queue->EventsQueued();
    });

    ASSERT_NO_FATAL_FAILURE(StartAgainInTheCamp(backend));
    CloseWhatTheArrivalOpens();
    ASSERT_NO_FATAL_FAILURE(LeaveByTheMinimapFor("World map"));
    WaitForTheMap();
    OpenThePanelOf("sunken_keep");
    EnterFromThePanel("sunken_keep");
    ASSERT_EQ(Scenes::Active().Name(), "sunken_keep");
    EXPECT_TRUE(KeepsTrialDone());
    EXPECT_FALSE(HallLit()) << "the hall's fires burn again on a visit after the restart";
    LookAtTheHall("keep_hall_dark_after_a_restart");
    EXPECT_FALSE(HallLit());
}

// Serves a window of the game for hand play of the keep's hall after its golem has fallen: choose a class and a name
// and close the window; the next start comes to the camp past the tutorial and the market, with the keep's trial done
// and the hall's quenched look stored, so that the keep, entered from the camp's way out, shows the hall dark, and
// again after a start in the keep.
TEST_F(KeepHallRoad, DISABLED_ServesTheQuenchedKeepForHandPlay) {
    Testing::ServeForHandPlay(backend, device / "online_settings.json", [&](Core::UserId player, const auto&) {
        StoreEvents events = Testing::AtTheTutorialsEndIn(Configuration::LocationConstant::HomeLocationId);
        events.emplace_back(Testing::TheNewCraftsToldOf());
        events.emplace_back(State::TutorialStepCompletedEvent{.Step = State::TutorialStep::CatacombCompleted});
        events.emplace_back(State::ScenarioObjectVisualChangedEvent{
            .ObjectId = KeepHallId, .VisualType = State::ScenarioObjectVisualType::Visual1});
        backend.Get<Testing::BackendMetaStore>().Change(player, events, Testing::BackendMetaStore::Notice::Withheld);
    });
}

} // namespace
} // namespace Orvane::App
