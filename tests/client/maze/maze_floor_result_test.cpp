#include <utility>

#include <gtest/gtest.h>

#include "client/maze/maze_result_experience.h"
#include "client/maze/maze_result_notification.h"
#include "model/flow/location_exit_intent_state.h"
#include "model/screens/back_trace_state.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/render/screen.h"
#include "rules/classes/class_config_registry.h"
#include "state/classes/player_class_state.h"
#include "state/player/player_state.h"
#include "support/built_content/built_content.h"
#include "support/canvas/player.h"
#include "support/container/heard.h"
#include "support/render/picture.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::Maze {
namespace {

using Stage = MazeExperienceAnimationStage;

const Core::ClassId Warden(226754721);

// Levels 1 to 9: 100 from level 5, 150 from 6, 200 from 7; 9 is the highest.
const Rules::ClassLevelExperienceEntry Levels{{50, 60, 70, 80, 100, 150, 200, 250}};

TEST(MazeFloorResult, TheExperienceCountsUpLevelByLevel) {
    // Level 5 with 40 to level 7 with 30: 60 to finish the fifth, 150 the sixth, and 30 of the seventh.
    const MazeExperienceStages twoLevels = GetExperienceStages({.ClassStartLevel = 5,
                                                                .ClassStartExperience = 40,
                                                                .LevelDelta = 2,
                                                                .ExperienceDelta = -10,
                                                                .TotalExperienceDelta = 240},
                                                               Levels);
    ASSERT_EQ(twoLevels.Stages.size(), 3u);
    EXPECT_EQ(twoLevels.Stages[0],
              (Stage{.Level = 5, .EndExperience = 60, .MinProgressValue = 0.4f, .MaxProgressValue = 1}));
    EXPECT_EQ(twoLevels.Stages[1],
              (Stage{.Level = 6, .StartExperience = 60, .EndExperience = 210, .MaxProgressValue = 1}));
    EXPECT_EQ(twoLevels.Stages[2],
              (Stage{.Level = 7, .StartExperience = 210, .EndExperience = 240, .MaxProgressValue = 0.15f}));
    // The badges follow the count: 5 until 60, 6 until 210, then 7.
    EXPECT_EQ(FindCurrentStage(twoLevels.Stages, 59).Level, 5);
    EXPECT_EQ(FindCurrentStage(twoLevels.Stages, 61).Level, 6);
    EXPECT_EQ(FindCurrentStage(twoLevels.Stages, 211).Level, 7);
    EXPECT_FLOAT_EQ(CalculateProgress(twoLevels.Stages[0], 30), 0.7f);

    // Within one level: one stage from the start fill to the final one.
    const MazeExperienceStages within = GetExperienceStages(
        {.ClassStartLevel = 5, .ClassStartExperience = 20, .ExperienceDelta = 30, .TotalExperienceDelta = 30}, Levels);
    ASSERT_EQ(within.Stages.size(), 1u);
    EXPECT_FLOAT_EQ(within.Stages[0].MinProgressValue, 0.2f);
    EXPECT_FLOAT_EQ(within.Stages[0].MaxProgressValue, 0.5f);

    // Nothing gained: a stage of no range stays at its start fill.
    const MazeExperienceStages nothing = GetExperienceStages({.ClassStartLevel = 5}, Levels);
    EXPECT_FLOAT_EQ(CalculateProgress(nothing.Stages[0], 0), 0);

    // Three levels with 5 left for the two between them: each counts a floored share of 2.
    const MazeExperienceStages three = GetExperienceStages({.ClassStartLevel = 1,
                                                            .ClassStartExperience = 49,
                                                            .LevelDelta = 3,
                                                            .ExperienceDelta = -48,
                                                            .TotalExperienceDelta = 7},
                                                           {{50, 1, 1, 100, 100}});
    ASSERT_EQ(three.Stages.size(), 4u);
    EXPECT_EQ(three.Stages[1].EndExperience - three.Stages[1].StartExperience, 2);
    EXPECT_EQ(three.Stages[2].EndExperience - three.Stages[2].StartExperience, 2);

    // Reaching the highest level ends on a full bar; starting there shows it full with nothing to count.
    const MazeExperienceStages toMax = GetExperienceStages(
        {.ClassStartLevel = 8, .ClassStartExperience = 150, .LevelDelta = 1, .TotalExperienceDelta = 100}, Levels);
    EXPECT_TRUE(toMax.IsFinalMaxLevel);
    EXPECT_TRUE(toMax.Stages.back().IsMaxLevel);
    EXPECT_FLOAT_EQ(toMax.Stages.back().MaxProgressValue, 1);
    const MazeExperienceStages atMax = GetExperienceStages({.ClassStartLevel = 9, .TotalExperienceDelta = 80}, Levels);
    EXPECT_TRUE(atMax.IsMaxLevel);
    EXPECT_FLOAT_EQ(atMax.Stages[0].MinProgressValue, 1);
}

// First match wins: a death, then a failure, then a record with a place.
TEST(MazeFloorResult, TheOutcomeChoosesTheTimesLabelAndTheRewardsLine) {
    using Root = MazeResultNotificationRootUIComponent;
    const auto of = [](Rules::MazeFloorCompletionResult result, int place) {
        Model::MazeResultNotificationState state;
        state.Result = result;
        state.PlaceNumber = place;
        return Root::TimeResultOf(state);
    };
    EXPECT_EQ(of({.IsSuccess = true, .IsNewRecord = true, .DeathStage = Rules::MazeStage::Medium}, 3),
              MazeTimeResultState::Dead);
    EXPECT_EQ(of({.IsNewRecord = true}, 3), MazeTimeResultState::Failed);
    EXPECT_EQ(of({.IsSuccess = true, .IsNewRecord = true}, 3), MazeTimeResultState::Record);
    EXPECT_EQ(of({.IsSuccess = true, .IsNewRecord = true}, -1), MazeTimeResultState::NoRecord);

    EXPECT_EQ(Root::RewardsStateOf({.DeathStage = Rules::MazeStage::Small}), MazeRewardsState::PlayerDead);
    EXPECT_EQ(Root::RewardsStateOf({.IsSuccess = true, .IsNextFloorOpened = true}), MazeRewardsState::Collected);
    EXPECT_EQ(Root::RewardsStateOf({.IsSuccess = true}), MazeRewardsState::None);
    EXPECT_EQ(Root::RewardsStateOf({}), MazeRewardsState::NotCollected);
}

struct MazeFloorResultWindow : Testing::UITest {
    MazeFloorResultWindow() {
        Render::Screen::SetSize(1920, 1080);
        Testing::DefineBuiltContent(*group);
        auto classes = MakeRef<State::PlayerClassState>();
        classes->CurrentClassId = Warden;
        store->Dispatch(InitializeState::Of<Model::NotificationState>(), InitializeState::Of<Model::BackTraceState>(),
                        InitializeState::Of<Model::MazeResultNotificationState>(),
                        InitializeState::Of<Model::LocationExitIntentState>(),
                        InitializeState::Of<State::PlayerState>(), InitializeState(classes));
        group->Define(MakeRef<Model::MazeFloorData>(std::uint16_t{2}, std::vector<Core::LocationId>{}));
        Show(R"(<UICanvas name="Windows" order="50"><Use from="ui/maze/floor_result"/></UICanvas>)");
        StepFrame();
        root = Named("MazeResult").GetComponent<MazeResultNotificationRootUIComponent>();
        exits = Add<Testing::Heard<Model::LocationExitIntentDestinationSelectedEvent>>();
    }

    void Open(Rules::MazeFloorCompletionResult result, int place) {
        store->Dispatch(Model::MazeResultNotificationChangedEvent{
            .Result = result,
            .FloorRewards = {.ExperienceReward = 120,
                             .ClassExperienceDeltas = {.ClassId = Warden,
                                                       .ClassStartLevel = 1,
                                                       .ExperienceDelta = 30,
                                                       .TotalExperienceDelta = 30}},
            .PlaceNumber = place,
            .FloorDuration = 91.5f});
        store->Dispatch(
            Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::MazeResult});
        StepFrame();
    }

    Rules::NotificationType Notification() const { return store->Get<Model::NotificationState>()->ActiveNotification; }

    Handle<MazeResultNotificationRootUIComponent> root;
    Handle<Testing::Heard<Model::LocationExitIntentDestinationSelectedEvent>> exits;
};

// A record on the third floor: the time counts up to the floor's time, then the experience, then the rewards line;
// only then does the window close, once, and leave for the map.
TEST_F(MazeFloorResultWindow, CountsUpThenClosesOnceForTheMap) {
    Open({.IsSuccess = true, .IsNewRecord = true, .IsNextFloorOpened = true}, 3);
    EXPECT_TRUE(Testing::Player::FindText("Floor 3 cleared"));
    root->Back();
    StepFrame();
    EXPECT_EQ(Notification(), Rules::NotificationType::MazeResult) << "closed before its animation ended";
    StepSeconds(5);
    EXPECT_TRUE(Testing::Player::FindText("01:31"));
    EXPECT_TRUE(Testing::Player::FindText("New record"));
    EXPECT_TRUE(Testing::Player::FindText("+30"));
    EXPECT_TRUE(Testing::Player::FindText("The next floor is open, and its rewards are yours"));
    Testing::Picture::Take("maze_floor_result");
    root->Back();
    root->Back();
    StepFrame();
    EXPECT_EQ(Notification(), Rules::NotificationType::None);
    EXPECT_EQ(exits->Events.size(), 1u);
}

// Where the drawn letters of the text stand on the screen, from the left of the first to the right of the last.
std::pair<float, float> LettersAcross(Canvas::Text& text) {
    const Canvas::RectTransform* rect = Canvas::RectTransform::Of(text.Owner());
    const int last = text.CharacterCount() - 1;
    if (last < 0) {
        return {0, 0};
    }
    return {rect->LocalToScreen(text.CharacterBox(0).Min()).x, rect->LocalToScreen(text.CharacterBox(last).Max()).x};
}

// A death on the second stage: no count-up, no time, the dead label, and the share of experience that such a death
// keeps. The label stands within its own box on a common screen and on a long one, which keeps it so in every language.
TEST_F(MazeFloorResultWindow, ADeathShowsItsShareOfExperienceAndNoTime) {
    Open({.DeathStage = Rules::MazeStage::Medium}, -1);
    StepSeconds(5);
    EXPECT_TRUE(Testing::Player::FindText("Fallen"));
    EXPECT_TRUE(Testing::Player::FindText("Fallen: 25% of the floor's experience"));
    EXPECT_FALSE(Testing::Player::FindText("00:00")) << "a fallen floor tells a time it does not have";
    for (const auto& [width, name] :
         {std::pair{1920, "maze_floor_result_fallen"}, std::pair{2400, "maze_floor_result_fallen_wide"}}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        const Handle<Canvas::Text> label =
            root->Owner().FindChild("View/Panel/Timer/Dead/Label")->GetComponent<Canvas::Text>();
        ASSERT_TRUE(label->Owner().IsActiveInHierarchy()) << width;
        EXPECT_FALSE(root->Owner().FindChild("View/Panel/Timer/Final")->IsActiveInHierarchy()) << width;
        EXPECT_FALSE(root->Owner().FindChild("View/Panel/Timer/Counting")->IsActiveInHierarchy()) << width;
        const auto [labelLeft, labelRight] = LettersAcross(*label);
        const Rect box = Testing::Player::ScreenRectOf(label->Owner());
        EXPECT_LE(labelRight, box.X + box.Width + 1) << "the label spills out of its box at " << width << "x1080";
        const Rect timer = Testing::Player::ScreenRectOf(*root->Owner().FindChild("View/Panel/Timer"));
        const float skullLeft =
            Testing::Player::ScreenRectOf(*root->Owner().FindChild("View/Panel/Timer/Dead")->Children()[0]).X;
        EXPECT_NEAR((skullLeft + labelRight) / 2, timer.X + timer.Width / 2, 24)
            << "the lone dead label stands off the middle at " << width << "x1080";
        Testing::Picture::Take(name);
    }
}

} // namespace
} // namespace Orvane::Client::Maze
