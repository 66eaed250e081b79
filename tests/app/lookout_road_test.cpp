#include <algorithm>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/road.h"
#include "battle/render/hud/chat/unit_chat_bubbles.h"
#include "client/minimap/active_minimap_icons_state.h"
#include "client/quest_zones/zone_controllers.h"
#include "client/quests/quest_in_world_icons.h"
#include "client/quests/quest_target_compass.h"
#include "client/quests/quest_target_controller.h"
#include "client/quests/quest_target_validation_provider.h"
#include "client/quests/quest_targets.h"
#include "core/ids/id_of_name.h"
#include "model/battle/player_in_game_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/tutorial/active_tutorial_steps_state.h"
#include "model/tutorial/tutorial_utils.h"
#include "platform/navigation/mesh_query.h"
#include "platform/scene/component_search.h"
#include "platform/scene/scene.h"
#include "state/tutorial/tutorial_state.h"
#include "support/canvas/player.h"

// Each test of this file is a CTest entry of its own

namespace Orvane::App {
namespace {

using Core::IdOf;
using Rules::NotificationType;

// The ring of the watch's lookout at the north end of the pines, by the path out.
constexpr Vector3 Lookout{-1, 0, 11};

// A player home at the tutorial's end who runs the wardens' first errands, which open the watch's diary, and follows
// it into the Whispering Pines.
struct LookoutRoad : Road {
    // Home from the keep with the tutorial done, its first step, that of the strike, done with as by a player who has
    // played the keep: the player greets the elder, the wardens' diary's first quest, who sends it on to the trader.
    void GreetTheElderAtHome() {
        StartInTheKeep();
        GoFromTheKeepToTheCamp();
        Store()->Dispatch(State::TutorialCompletedEvent{});
        Model::TutorialUtils::DeactivateTutorialStep(IdOf<Core::TutorialStepId>("strike"), *Store(),
                                                     *Store()->Get<Model::ActiveTutorialStepsState>());
        PutAwayTheWindows(600);
        ASSERT_TRUE(HasQuest("greet_the_elder")) << "the wardens' diary gives no first quest";
        TalkTo("camp_elder");
        StepUntil([] { return HasQuest("greet_the_trader"); }, 300);
    }

    static std::string SaidByThePlayer() {
        const auto* line =
            Store()->Get<Battle::UnitsMessageState>()->LastMessages.Find(Find<Model::PlayerInGameState>()->Id);
        return line ? line->Text : std::string();
    }

    static Handle<Client::Quests::QuestTargetValidationProvider> Provider() {
        return CurrentBattle()->Owner().GetComponentInChildren<Client::Quests::QuestTargetValidationProvider>();
    }
    static Handle<Client::Quests::QuestTargetCompass> Compass() {
        const Handle<Client::Quests::QuestTargetController> controller =
            CurrentBattle()->Owner().GetComponentInChildren<Client::Quests::QuestTargetController>();
        return controller ? controller->Compass() : nullptr;
    }
    static Handle<Client::Quests::ZoneQuestTarget> ZoneTarget() {
        return CurrentBattle()->Owner().GetComponentInChildren<Client::Quests::ZoneQuestTarget>();
    }

    static bool OnTheMinimap(std::string_view icon) {
        const auto id = IdOf<Core::MinimapIconId>(icon);
        const auto& icons = Store()->Get<Client::Minimap::ActiveMinimapIconsState>()->Icons.Values();
        return std::ranges::any_of(icons, [&](const Client::Minimap::MinimapIconReferenceConfig& shown) {
            return shown.IconId == id && !shown.IsHidden;
        });
    }

    // The quest's mark stands over the ring, at the height of a figure's head.
    static bool MarkedOverTheRing() {
        const Handle<Client::Quests::ZoneQuestTarget> target = ZoneTarget();
        const Handle<SceneObject> mark = target ? target->Owner().FindChild("QuestMark/Mark") : nullptr;
        return mark && mark->IsActiveInHierarchy() &&
               glm::distance(Flatten(mark->GetTransform().Position()), Flatten(Lookout)) < 0.1f &&
               mark->GetTransform().Position().y > 1.5f;
    }

    // The golden ring laid on the ground for the zone.
    static Handle<SceneObject> Ring() {
        const auto zones = Scenes::FindComponent<Client::QuestZones::SpawnZoneController>();
        return zones ? zones->Owner().FindChild("ZoneMark") : Handle<SceneObject>();
    }

    // The pines' task, told a second after they are seen.
    static bool ThePinesTaskIsTold() {
        return std::ranges::any_of(
            Store()->Get<Model::ActiveTutorialStepsState>()->ActiveSteps,
            [](const Model::ActiveStep& active) { return active.Id == IdOf<Core::TutorialStepId>("pines_goal"); });
    }
};

// Sent by the elder to meet the trader, the player looks for her mark: at 16:9 it stood beyond the top of the view over
// her, by the elder's fire, and was not seen. Over a head in view a mark comes down under the top edge, after the
// elder's talk and a few steps back from him, at 16:9 and 20:9.
TEST_F(LookoutRoad, TheTradersMarkStandsUnderTheTopOfTheView) {
    ASSERT_NO_FATAL_FAILURE(GreetTheElderAtHome());
    PutAwayTheWindows(300);
    const Vector3 talked = PlayerPosition();
    for (const float back : {0.0f, 1.5f, 3.0f}) {
        ExpectTheQuestMarksSeenThroughThePanelsFrom(talked - Vector3(0, 0, back),
                                                    fmt::format("{0} m back from the elder", back));
    }
}

// The watch's diary, opened by the trader's errand and followed by its tab and button, sends the player to the pines
// and then to the watch's lookout at the north end of the wood. There the ring is marked on the ground, on the minimap
// with the quest's icon and zone, and in the world by the quest's mark; the compass points at it, along the way round
// the shrine's boulder where that stands between. Stepping in completes the quest, the ring goes, the player says what
// is seen from there, and the diary moves on to the wolves.
TEST_F(LookoutRoad, TheWatchsDiaryLeadsToTheLookoutInThePines) {
    ASSERT_NO_FATAL_FAILURE(GreetTheElderAtHome());
    TalkTo("camp_trader");
    StepUntil([] { return Active() == NotificationType::DiaryQuestChainCompleted; }, 600);
    StepUntil([] { return Active() == NotificationType::None; }, 900);
    PutAwayTheWindows(300);

    ASSERT_NO_FATAL_FAILURE(FollowTheDiary("Watch", "greenwood_watch_diary"));
    StepUntil([] { return HasQuest("watch_pines_visit"); }, 300);
    ASSERT_TRUE(HasQuest("watch_pines_visit")) << "the watch's diary gives no first quest";

    ASSERT_NO_FATAL_FAILURE(GoTo(IdOf<Core::LocationId>("whispering_pines"), "whispering_pines"));
    StepUntil([] { return HasQuest("watch_pines_lookout"); }, 300);
    ASSERT_TRUE(HasQuest("watch_pines_lookout")) << "arriving in the pines does not move the diary on";
    EXPECT_FALSE(HasQuest("watch_pines_visit"));
    ASSERT_EQ(TrackedQuest(), IdOf<Core::QuestId>("watch_pines_lookout")) << "the lookout is not the quest followed";
    // The pines' task is told over the darkened game: the player's line waits under it and is said once it is read,
    // or it would run out unseen.
    StepUntil(ThePinesTaskIsTold, 300);
    ASSERT_TRUE(ThePinesTaskIsTold()) << "the pines' task is not told";
    StepSeconds(6);
    EXPECT_EQ(SaidByThePlayer(), "") << "the player's line is said under the tip of the pines' task";
    ExpectTheTipOffThePlayer();
    ExpectTheTipOffThePanels();
    TapAwayTheTutorialStep("pines_goal");
    StepUntil(
        [] { return SaidByThePlayer() == "The watch's lookout is at the north end of the wood, by the path out."; },
        300);
    EXPECT_EQ(SaidByThePlayer(), "The watch's lookout is at the north end of the wood, by the path out.");

    // The ring is the quest's one target, and everything points at it.
    StepSeconds(0.5);
    const Handle<Client::Quests::QuestTargetValidationProvider> provider = Provider();
    ASSERT_TRUE(provider && provider->IsEnabled()) << "nothing follows the quest's targets";
    EXPECT_TRUE(provider->GetQuestData().IsLocationValid);
    ASSERT_EQ(provider->ValidQuestTargets().size(), 1u);
    ASSERT_TRUE(provider->ClosestQuestTarget());
    EXPECT_LT(glm::distance(Flatten(provider->ClosestQuestTarget()->Position()), Flatten(Lookout)), 0.01f)
        << "the quest's target is not the lookout's ring";
    const Handle<SceneObject> ring = Ring();
    ASSERT_TRUE(ring && ring->IsActiveInHierarchy()) << "the lookout's ring is not laid on the ground";
    EXPECT_LT(glm::distance(ring->GetTransform().Position(), Lookout), 0.01f);
    ASSERT_TRUE(Compass()) << "the player has no quest compass";
    EXPECT_TRUE(Compass()->IsShown()) << "the compass does not point at the lookout";
    EXPECT_TRUE(OnTheMinimap("quest")) << "the lookout has no quest icon on the minimap";
    EXPECT_TRUE(OnTheMinimap("quest_zone")) << "the lookout's zone is not on the minimap";
    EXPECT_TRUE(MarkedOverTheRing()) << "the lookout is not marked in the world";
    EXPECT_TRUE(Testing::Player::FindTextBeginning("Reach the watch's lookout in the pines"))
        << "the card does not name it";
    LookAtBothSizes("app/lookout/arrival");
    ExpectTheQuestMarksSeenThroughThePanels("on the arrival");

    // In the shrine, with its north boulder between the player and the ring, the arrow leads round it.
    ASSERT_TRUE(WalkTo({-3, 0, 0}, 10)) << "the player did not get into the shrine";
    const Vector3 from = PlayerPosition();
    const auto sight = Navigation::MeshQuery().Raycast(from, Lookout);
    ASSERT_TRUE(sight && sight->IsBlocked && glm::distance(Flatten(sight->Position), Flatten(Lookout)) > 3.5f)
        << "the way from the shrine to the lookout is open";
    StepSeconds(1);
    ASSERT_TRUE(Compass()->IsShown());
    const Vector3 facing = Compass()->GetTransform().Forward();
    const Vector3 straight = Normalize(Flatten(Lookout - PlayerPosition()));
    EXPECT_GT(AngleBetween(Flatten(facing), straight), 10.0f)
        << fmt::format("the arrow points through the boulder: {0}", facing);
    LookAtBothSizes("app/lookout/round_the_boulder");
    ExpectTheQuestMarksSeenThroughThePanels("in the shrine");

    // Past the shrine the ring lies ahead on the path, with the quest's mark over it.
    ASSERT_TRUE(WalkTo({1, 0, 6}, 10)) << "the player did not get past the shrine";
    EXPECT_TRUE(MarkedOverTheRing());
    LookAtBothSizes("app/lookout/the_ring_ahead");
    ExpectTheQuestMarksSeenThroughThePanels("past the shrine");
    // East of the ring, with the ring at the left of the view, its mark stands by the lower edge of the quest's card.
    int underACard = 0;
    for (const float east : {5.0f, 6.0f, 7.0f, 8.0f}) {
        for (const float north : {-1.0f, 0.0f, 1.0f, 2.0f, 3.0f}) {
            underACard += ExpectTheQuestMarksSeenThroughThePanelsFrom(
                Lookout + Vector3(east, 0, north), fmt::format("{0} m east and {1} m north of it", east, north));
        }
    }
    EXPECT_GT(underACard, 0) << "no panel lay over the ring's mark east of it";

    // In the ring the quest is done; the ring, its marks and the compass go, and the diary gives the wolves.
    ASSERT_TRUE(WalkTo(Lookout, 12)) << "the player did not get to the lookout";
    StepUntil([] { return !HasQuest("watch_pines_lookout"); }, 300);
    EXPECT_FALSE(HasQuest("watch_pines_lookout")) << "stepping into the ring does not complete the lookout";
    StepUntil([] { return HasQuest("watch_wolf_hunt"); }, 300);
    EXPECT_TRUE(HasQuest("watch_wolf_hunt")) << "the diary does not move on to the wolves";
    StepUntil([] { return SaidByThePlayer() == "From here I can see the wolves' trails between the pines."; }, 300);
    EXPECT_EQ(SaidByThePlayer(), "From here I can see the wolves' trails between the pines.");
    StepSeconds(0.5);
    EXPECT_FALSE(Ring()) << "the lookout's ring stays on the ground";
    EXPECT_FALSE(OnTheMinimap("quest_zone")) << "the lookout's zone stays on the minimap";
    EXPECT_FALSE(MarkedOverTheRing()) << "the lookout stays marked";
    EXPECT_EQ(TrackedQuest(), IdOf<Core::QuestId>("watch_wolf_hunt"));
    LookAtBothSizes("app/lookout/reached");
}

} // namespace
} // namespace Orvane::App
