/*
 * Drives the maze panel with a hand-set clock and hand-written lookups and reads back what it
 * draws. The fixture puts content, clock and initial states in place; a test then shows the panel
 * and feeds it changes. A lookup change takes a write into the stored state, an update event and a
 * frame, while clock moves and new screen sizes need only a frame.
 */
#include <gtest/gtest.h>

#include "battle/render/hud/lookup/location/location_states.h"
#include "battle/render/hud/lookup/lookup_state.h"
#include "client/maze/maze_hud.h"
#include "core/time/time_provider_interface.h"
#include "model/maze/maze_ability_state.h"
#include "model/maze/maze_floor_data.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/render/screen.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "state/player/player_state.h"
#include "support/built_content/built_content.h"
#include "support/canvas/player.h"
#include "support/render/picture.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::Maze {
namespace {

struct ServerClock final : Core::ITimeProvider {
    DateTime Current() const override { return {}; }
    double CurrentBattleTime() const override { return Now; }
    double CurrentServerTime() const override { return Now; }
    DateTime NextDayStart() const override { return {}; }
    float SecondsTilNextDay() const override { return 0; }
    bool IsDayChangedSinceTime(const DateTime&) const override { return false; }
    bool IsDayChangedSinceTime(const DateTime&, const DateTime&) const override { return false; }
    // Now is written even when the answer is false; InBattle alone decides whether the time counts
    // as known. Until then the panel shows the full 08:00.
    bool TryGetCurrentServerTime(double& serverTime) const override {
        serverTime = Now;
        return InBattle;
    }

    double Now = 0;
    bool InBattle = false;
};

// The panel on floor 1 of the sample game, whose first floors last 480 seconds, run low from 60 and pulse from 20.
struct MazeHud : Testing::UITest {
    // SetTimer and SetStage dereference the lookup states straight from the store, so both have to
    // be initialised here.
    MazeHud() {
        Render::Screen::SetSize(1920, 1080);
        Testing::DefineBuiltContent(*group);
        group->Define(clock);
        Build<Rules::RarityProvider>();
        store->Dispatch(InitializeState::Of<Model::ScreenState>(), InitializeState::Of<Model::NotificationState>(),
                        InitializeState::Of<Model::MazeAbilityState>(), InitializeState::Of<State::PlayerState>(),
                        InitializeState::Of<Battle::MazeFloorTimerState>(),
                        InitializeState::Of<Battle::MazeFloorCurrentStageState>());
    }

    // The floor data goes into the group before the panel is built. ShowPanel on its own gives the
    // state outside a floor, where View stays hidden.
    void ShowOnAFloor() {
        group->Define(MakeRef<Model::MazeFloorData>(
            std::uint16_t{0},
            std::vector<Core::LocationId>{Core::LocationId(1), Core::LocationId(2), Core::LocationId(3)}));
        ShowPanel();
    }
    void ShowPanel() {
        Show(R"(<UICanvas name="Screens" order="10"><Use from="ui/maze/hud_panel"/></UICanvas>)");
        StepFrame();
    }
    // Revision is overwritten on this copy, so a caller's value is lost. The counter is shared
    // with SetStage, which gives each write a higher number than the one before.
    void SetTimer(Battle::MazeFloorTimerLookup lookup) {
        lookup.Revision = ++revision;
        store->Get<Battle::MazeFloorTimerState>()->LookupRef() = lookup;
        store->Dispatch(Battle::LookupUpdatedEvent<Battle::MazeFloorTimerState>{});
        StepFrame();
    }
    // Unlike SetTimer, this edits the stored lookup in place, so fields it does not name keep
    // their earlier values.
    void SetStage(int index, int arenas, int completed) {
        auto& stage = store->Get<Battle::MazeFloorCurrentStageState>()->LookupRef();
        stage.Stage.Index = index;
        stage.Stage.ArenasCount = arenas;
        stage.CompletedArenasCount = completed;
        stage.Revision = ++revision;
        store->Dispatch(Battle::LookupUpdatedEvent<Battle::MazeFloorCurrentStageState>{});
        StepFrame();
    }
    // False also when a parent is hidden. The path must exist, since the found child is
    // dereferenced.
    bool Shown(std::string_view path) const { return Named("MazeHud").FindChild(path)->IsActiveInHierarchy(); }

    Ref<ServerClock> clock = MakeRef<ServerClock>();
    std::int64_t revision = 0;
};

TEST_F(MazeHud, OutsideAFloorThePanelStaysHidden) {
    ShowPanel();
    EXPECT_FALSE(Shown("View"));
}

TEST_F(MazeHud, TheClockShowsTheWholeFloorUntilTheServersTimeIsKnownThenTicksAndRunsOut) {
    ShowOnAFloor();
    ASSERT_TRUE(Shown("View"));
    EXPECT_EQ(TextOf("Text"), "08:00") << "no server time yet: the floor's whole time";
    clock->InBattle = true;
    clock->Now = 100;
    SetTimer({.StartTime = {100}, .Pause = Battle::MazeFloorTimerPause::Unpaused()});
    // Of the 480 seconds 479.9 are left, 7 minutes and 59.9 seconds, shown as 07:59. No event is
    // sent, so the frame alone has to refresh the text.
    clock->Now = 100.1;
    StepFrame();
    EXPECT_EQ(TextOf("Text"), "07:59") << "59.9 s over a whole minute shows the second it is in";
    clock->Now = 100 + 480 + 5;
    StepFrame();
    EXPECT_TRUE(Shown("View/Timer/TimeIsUp"));
    EXPECT_FALSE(Shown("View/Timer/Clock"));
}

// Between two stages the floor's clock stands still: greyed, beside the two bars of a pause.
TEST_F(MazeHud, APausedClockShowsThePauseSign) {
    ShowOnAFloor();
    clock->InBattle = true;
    clock->Now = 160;
    // The clock at 160 stands inside the pause, which began at 150 and ends far beyond it.
    SetTimer({.StartTime = {100}, .Pause = {.StartTime = 150, .EndTime = 1e9f}});
    StepFrame();
    EXPECT_TRUE(Shown("View/Timer/Clock/Pause"));
    EXPECT_EQ(Get<Canvas::Text>("Text").GetColor().ToHexRgb(), "8792A8") << "the paused clock is not greyed";
    Testing::Picture::Take("maze_hud_paused");
}

TEST_F(MazeHud, TheGoalFollowsTheStageAndTheRowCountsTheAbilitiesTaken) {
    ShowOnAFloor();
    SetStage(0, 2, 1);
    EXPECT_TRUE(Testing::Player::FindText("Clear the stage's arenas"));
    SetStage(0, 2, 2);
    EXPECT_TRUE(Testing::Player::FindText("Go on to the next stage"));
    // Index 2 is the last of the three stages that ShowOnAFloor defines, so 2 of 2 arenas now lead
    // to the altar and not to a next stage.
    SetStage(2, 2, 2);
    EXPECT_TRUE(Testing::Player::FindText("Finish the floor at its altar"));

    EXPECT_TRUE(Testing::Player::FindText("0/5"));
    store->Dispatch(Model::MazeAbilityRolledEvent{.Abilities = {}},
                    Model::MazeAbilitySelected{.Ability = Core::IdOf<Core::MazeAbilityId>("keen_edge")});
    StepFrame();
    EXPECT_TRUE(Testing::Player::FindText("1/5"));
    EXPECT_TRUE(Testing::Player::FindText("Edge"));
    // A screen over the battle hides the panel.
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::MazeSelectAbility});
    StepFrame();
    EXPECT_FALSE(Shown("View"));
}

TEST_F(MazeHud, ATakenAbilitysShortNameStandsCentredInItsSlot) {
    ShowOnAFloor();
    for (const char* ability : {"keen_edge", "swift_strikes"}) {
        store->Dispatch(Model::MazeAbilityRolledEvent{.Abilities = {}},
                        Model::MazeAbilitySelected{.Ability = Core::IdOf<Core::MazeAbilityId>(ability)});
    }
    for (const auto [width, height] : {std::pair{1920, 1080}, std::pair{2400, 1080}}) {
        Render::Screen::SetSize(width, height);
        StepFrame();
        int names = 0;
        for (const auto& slot : Named("MazeHud").GetComponentsInChildren<MazeSelectedAbilityUIComponent>()) {
            const SceneObject& name = *slot->Owner().FindChild("Taken/Name");
            // Slots without a taken ability have their name hidden. The count after the loop
            // proves that both names were measured, as a loop that skipped every slot would pass.
            if (!name.IsActiveInHierarchy()) {
                continue;
            }
            ++names;
            auto& text = *name.GetComponent<Canvas::Text>();
            const auto& rect = *name.GetComponent<Canvas::RectTransform>();
            // The first and last characters give the extent of the drawn name, which can be off
            // centre even in a centred rectangle. The name must not be empty, or the last index
            // would be -1.
            const Rect first = text.CharacterBox(0);
            const Rect last = text.CharacterBox(static_cast<int>(text.GetText().size()) - 1);
            const float left = rect.LocalToScreen({first.X, first.Y}).x;
            const float right = rect.LocalToScreen({last.X + last.Width, last.Y}).x;
            const Rect shown = Testing::Player::ScreenRectOf(slot->Owner());
            EXPECT_GT(left, shown.Min().x) << width << " " << text.GetText() << ": over the slot's left edge";
            EXPECT_LT(right, shown.Max().x) << width << " " << text.GetText() << ": over the slot's right edge";
            // Two pixels of difference are allowed: in a slot from 100 to 200, a name from 120 to
            // 178 has its middle at 149 and passes, while one from 120 to 170 has it at 145 and
            // fails.
            EXPECT_NEAR((left + right) / 2, (shown.Min().x + shown.Max().x) / 2, 2)
                << width << " " << text.GetText() << ": not centred";
        }
        EXPECT_EQ(names, 2) << width;
        Testing::Picture::Take(width == 1920 ? "maze_hud_slots" : "maze_hud_slots_wide");
    }
}

} // namespace
} // namespace Orvane::Client::Maze
