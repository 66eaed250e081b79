/*
 * Shows the location widgets from their built layouts and checks what is visible, what the texts
 * say and when animations run. Some widgets get their data from the test through UpdateComponent,
 * with the state wrapped in a snapshot; others follow the store, where the test changes a state in
 * place and dispatches an event to announce it. Either way a frame has to be stepped before the
 * result can be read. The calculation of modifier values and texts is tested directly, without a
 * widget.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/location_results/module.h"
#include "client/location_state/location_modifiers.h"
#include "client/location_state/location_progress.h"
#include "client/location_state/module.h"
#include "core/container/module.h"
#include "core/numbers/numbers_utils.h"
#include "platform/animation/timeline_player.h"
#include "platform/canvas/graphic.h"
#include "platform/render/module.h"
#include "platform/render/screen.h"
#include "platform/scene/component_search.h"
#include "support/built_assets/built_assets.h"
#include "support/canvas/player.h"
#include "support/configuration/registries.h"
#include "support/render/picture.h"
#include "support/time/test_time.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::LocationState {
namespace {

using Battle::KillsToSpawnOpponentsProgressState;

// These ids are the keys of the JSON entries in the tests below, and the modifier ids match the
// entries made by Modifiers.
constexpr Core::LocationQuestId KillQuest{1};
constexpr Core::LocationModifierId Experience{1};
constexpr Core::LocationModifierId Levels{2};
constexpr Core::LocationModifierId Astral{3};
constexpr Core::LocationModifierId OnStart{4};

// The visual entries refer to these texts by number: 11 and 12 belong to the quest, 21 to 24 to
// the modifiers. The last one has an unclosed placeholder on purpose, to show what becomes of a
// text that cannot be formatted.
const Configuration::LocalizationProvider::Table Texts{{Core::UILocalizationId(11), "Kill the restless dead"},
                                                       {Core::UILocalizationId(12), "Open the chest"},
                                                       {Core::UILocalizationId(21), "Harder foes"},
                                                       {Core::UILocalizationId(22), "Foes gain {0} levels"},
                                                       {Core::UILocalizationId(23), "{0} to {1}"},
                                                       {Core::UILocalizationId(24), "Broken {1"}};

// One modifier for each way of getting a value: the first two read a list by rank, the third grows
// from a base value up to a limit, and the last has no value. The smallest multiplier stands in
// the middle of its list, so a range taken from the first and last entries would come out wrong.
Ref<Rules::LocationModifierRegistry> Modifiers() {
    return Testing::MakeRegistry<Rules::LocationModifierRegistry>(R"({
        "1": {"LocationModifierType": "ExperienceMultiplier", "Parameters": {"ExperienceMultipliers": [1.5, 1.1, 2]}},
        "2": {"LocationModifierType": "OpponentLevelAppendix", "Parameters": {"LevelAppendixes": [0, 2, 5]}},
        "3": {"LocationModifierType": "EffectAstralDebuff",
              "Parameters": {"DebuffMaxPower": 30,
                             "DebuffPower": {"BaseValue": 20, "Progression": {"IncreaseFrequency": 1, "IncreaseCoefficient": 5}}}},
        "4": {"LocationModifierType": "EffectOnStart", "Parameters": {"EffectChainParameters": []}}})");
}

struct LocationWidgets : Testing::UITest {
    LocationWidgets() {
        // The assets are mounted before any layout is shown, since the tests take their layouts
        // from them by path.
        Testing::MountBuiltAssets();
        // A fixed size gives each test the same layout to start from. The test of the long task
        // changes it for itself.
        Render::Screen::SetSize(1920, 1080);
        TypeRegistry::AddModule("orvane.platform.render", &Render::RegisterRenderTypes);
        TypeRegistry::AddModule("orvane.core.container", &RegisterContainerTypes);
        TypeRegistry::AddModule("orvane.client.location_state", &RegisterLocationStateTypes);
        TypeRegistry::AddModule("orvane.client.location_results",
                                &Client::LocationResults::RegisterLocationResultsTypes);
        // Defined in the group for the widgets that look it up, and kept in a field for those that
        // are handed it.
        localization = DefineNew<Configuration::LocalizationProvider>(Texts);
    }

    // The tests change a state in place and pass the same pointer again. The rising revision makes
    // each snapshot differ from the one before, so the change can be noticed.
    template <class T>
    static Snapshot<T> Snap(const Ref<T>& state) {
        return {.Revision = ++revision, .State = state};
    }

    Ref<Configuration::LocalizationProvider> localization;
    // Static because Snap is, so it runs on from one test to the next. The tests need only that it
    // differs each time, not a certain value.
    static inline std::uint64_t revision = 0;
};

TEST_F(LocationWidgets, TheProgressShowsTheKillsThenTheChestAndNothingInAMaze) {
    const auto widget = ShowWidget<LocationProgressUIComponent>(R"(<Use from="ui/location_state/location_progress"/>)");
    const auto visuals = Testing::MakeRegistry<Rules::LocationQuestVisualRegistry>(
        R"({"1": {"InProgressDescritionId": 11, "InProgressColor": "#f0b84a", "CompletedDescritionId": 12}})");
    const auto progress = MakeRef<Model::LocationProgressState>();
    progress->Progress = {.OpponentsTotal = 5, .OpponentsKilled = 2};
    // Updates the widget, steps a frame and returns the visibility of the whole view, the kill
    // progress and the final chest, in that order.
    const auto show = [&](bool isHidden) {
        UpdateComponent(widget, {.IsHidden = isHidden,
                                 .LocationQuestId = KillQuest,
                                 .LocationProgress = Snap(progress),
                                 .LocalizationProvider = localization,
                                 .LocationQuestVisualRegistry = visuals});
        StepFrame();
        return std::array{IsShown("View"), IsShown("Progress"), IsShown("FinalChest")};
    };
    EXPECT_EQ(show(false), (std::array{true, true, false}));
    EXPECT_EQ(Get<Canvas::Text>("ProgressLabel").GetText(), "Kill the restless dead");
    EXPECT_FALSE(IsShown("CompletedIcon")); // the entry has no completed icon
    Testing::Picture::Take("client/location_state/progress");
    // The count is still 2 of 5, so it is this flag and not the kills that brings the chest
    // forward.
    progress->CanTakeRewards = true;
    EXPECT_EQ(show(false), (std::array{true, false, true}));
    EXPECT_EQ(Get<Canvas::Text>("CompletedLabel").GetText(), "Open the chest");
    // CanTakeRewards stays true, so having interacted with the rewards outweighs being able to
    // take them.
    progress->IsRewardsInteracted = true;
    EXPECT_EQ(show(false), (std::array{true, false, false}));
    // The widget stays, but draws nothing: no empty plate is left on the HUD.
    EXPECT_TRUE(widget->Owner().GetComponentsInChildren<Canvas::Graphic>().empty()) << "something is still drawn";
    // Here the view itself goes, whereas after the rewards were touched it stayed with nothing in
    // it.
    EXPECT_EQ(show(true), (std::array{false, false, false}));
    // A location without opponents has no progress to show, so the view is gone even though nobody
    // asked to hide it.
    progress->Progress.OpponentsTotal = 0;
    EXPECT_FALSE(show(false)[0]);
}

// The task's words stay on their card in every language: the longest of the sample game, the wilds' in Spanish, shrinks
// to fit where it spilled out of the card over the world.
TEST_F(LocationWidgets, ALongTaskStaysOnItsCard) {
    const auto widget = ShowWidget<LocationProgressUIComponent>(R"(<Use from="ui/location_state/location_progress"/>)");
    const auto visuals = Testing::MakeRegistry<Rules::LocationQuestVisualRegistry>(
        R"({"1": {"InProgressDescritionId": 13, "InProgressColor": "#e2483e", "CompletedDescritionId": 12}})");
    // Handed to the widget in place of the fixture's texts, which have no entry 13.
    const auto texts = MakeRef<Configuration::LocalizationProvider>(Configuration::LocalizationProvider::Table{
        {Core::UILocalizationId(13), "Derrota a los enemigos de las tierras salvajes"}});
    const auto progress = MakeRef<Model::LocationProgressState>();
    progress->Progress = {.OpponentsTotal = 6, .OpponentsKilled = 1};
    UpdateComponent(widget, {.LocationQuestId = KillQuest,
                             .LocationProgress = Snap(progress),
                             .LocalizationProvider = texts,
                             .LocationQuestVisualRegistry = visuals});
    // The same height at two widths, so the card is measured on a 16:9 screen and on a wider 20:9
    // one. Only the screen changes; the widget gets no new data.
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepFrame();
        // Needed before the search for faults, since a label that is not shown would have none to
        // find.
        ASSERT_TRUE(IsShown("ProgressLabel"));
        EXPECT_THAT(Testing::Player::FindTextFaults(widget->Owner()), testing::IsEmpty()) << width;
    }
    // Taken after the loop, so the picture has the wider screen.
    Testing::Picture::Take("client/location_state/progress_long_task");
}

TEST_F(LocationWidgets, KillsToSpawnCountDownInEachPhase) {
    const auto widget =
        ShowWidget<LocationKillToSpawnProgressUIComponent>(R"(<Use from="ui/location_state/kill_to_spawn_progress"/>)");
    const auto state = MakeRef<KillsToSpawnOpponentsProgressState>();
    // Replaces the whole progress at each call, so a field that is left out goes back to its
    // default instead of keeping its last value.
    const auto show = [&](bool isActive, Battle::KillsToSpawnOpponentsProgress progress) {
        state->LookupRef().IsActive = isActive;
        state->LookupRef().Progress = progress;
        UpdateComponent(widget, {.Progress = Snap(state)});
        StepFrame();
    };
    // The count pops at a kill within a phase; neither the first sight nor the final group's arrival pops it.
    const auto pops = [&] { return Get<Animation::TimelinePlayer>("View").IsPlaying(); };
    show(false, {.OpponentsTarget = 6});
    EXPECT_FALSE(IsShown("View"));
    // The label shows the kills still needed: 6 minus 2 is 4. The widget was inactive until now,
    // so this count appears without a pop.
    show(true, {.OpponentsTarget = 6, .OpponentsKilled = 2});
    EXPECT_TRUE(IsShown("Opponents"));
    EXPECT_FALSE(IsShown("FinalOpponents"));
    EXPECT_EQ(Get<Canvas::Text>("OpponentsText").GetText(), "4");
    EXPECT_FALSE(pops());
    // One more kill in the same phase takes the count from 4 to 3, and that starts the animation.
    show(true, {.OpponentsTarget = 6, .OpponentsKilled = 3});
    EXPECT_EQ(Get<Canvas::Text>("OpponentsText").GetText(), "3");
    EXPECT_TRUE(pops());
    // Lets the pop run out. Otherwise the next check could not tell an old animation from a new
    // one.
    StepSeconds(0.5);
    EXPECT_FALSE(pops());
    // Completion switches to the final group's own count, 3 minus 1. The kills rose from 3 to 6 as
    // well, but a change of phase is not a kill within one.
    show(true, {.OpponentsTarget = 6,
                .OpponentsKilled = 6,
                .FinalOpponentsTarget = 3,
                .FinalOpponentsKilled = 1,
                .IsCompleted = true});
    EXPECT_FALSE(IsShown("Opponents"));
    EXPECT_EQ(Get<Canvas::Text>("FinalOpponentsText").GetText(), "2");
    EXPECT_FALSE(pops());
    // Now the count falls from 2 to 1 within the final phase, so it pops again.
    show(true, {.OpponentsTarget = 6,
                .OpponentsKilled = 6,
                .FinalOpponentsTarget = 3,
                .FinalOpponentsKilled = 2,
                .IsCompleted = true});
    EXPECT_TRUE(pops());
}

TEST_F(LocationWidgets, TheFinalGroupIsAnnouncedOncePerCompletionForItsDuration) {
    // The test moves this clock itself, so the length of the notice can be checked without
    // waiting.
    const auto time = DefineNew<Testing::TestTime>();
    const auto state = MakeRef<KillsToSpawnOpponentsProgressState>();
    state->LookupRef().IsActive = true;
    // The state is active but not completed when the notification first sees it, so completion is
    // a change that happens before its eyes.
    store->Dispatch(InitializeState(state));
    Show(R"(<Use from="ui/location_state/kill_to_spawn_notification"/>)");
    StepFrame();
    EXPECT_FALSE(IsShown("View"));

    // The change in place tells nobody; the event dispatched next is what brings the notification
    // to look again.
    state->LookupRef().Progress.IsCompleted = true;
    store->Dispatch(Battle::LookupUpdatedEvent<KillsToSpawnOpponentsProgressState>());
    StepFrame();
    EXPECT_TRUE(IsShown("View"));
    // A kill of the final group meanwhile changes nothing of the notice.
    time->JumpTo(time->Current() + TimeSpan::FromSeconds(2));
    store->Dispatch(Battle::LookupUpdatedEvent<KillsToSpawnOpponentsProgressState>());
    StepFrame();
    EXPECT_TRUE(IsShown("View"));
    // 3.5 seconds after the notice appeared. Had the update at 2 seconds started it anew, it would
    // be only 1.5 seconds old here and still on screen.
    time->JumpTo(time->Current() + TimeSpan::FromSeconds(1.5));
    StepFrame();
    EXPECT_FALSE(IsShown("View"));

    // IsCompleted is still true, yet another update does not bring the notice back, since this
    // completion was already announced.
    store->Dispatch(Battle::LookupUpdatedEvent<KillsToSpawnOpponentsProgressState>());
    StepFrame();
    EXPECT_FALSE(IsShown("View"));
}

TEST_F(LocationWidgets, AModifierCoversItsFirstTenRanksAndStatesItsValueAtTheLocationsRank) {
    const auto modifiers = Modifiers();
    // Expected holds the value at the rank, followed by the two ends of the range.
    const struct {
        Core::LocationModifierId Id;
        std::uint16_t Rank;
        LocationModifierValues Expected;
    } cases[] = {
        {Experience, 1, {1.1f, 1.1f, 2}},   {Experience, 12, {2, 1.1f, 2}}, {Levels, 1, {2, 0, 5}},
        {Astral, 9, {-0.3f, -0.2f, -0.3f}}, {OnStart, 3, {0, 0, 0}},
    };
    // Levels at rank 1 is entry 1 of 0, 2, 5, so 2. Experience at rank 12 runs past its list and
    // takes the last entry, 2. Astral at rank 9 would have grown from 20 by steps of 5 far beyond
    // 30, so it stops at the limit and gives -0.3. A modifier without a value gives zeros.
    for (const auto& [id, rank, expected] : cases) {
        EXPECT_EQ(LocationModifierUtils::GetValues(modifiers->Get(id), rank), expected) << id.Value << " at " << rank;
    }
    const auto visuals = Testing::MakeRegistry<Battle::LocationModifierVisualRegistry>(R"({
        "2": {"PreviewFormat": {"Title": 21, "Description": 22, "RangeDescription": 23, "ValueFormat": "IntOnly"}},
        "4": {"PreviewFormat": {"Title": 21, "Description": 24}}})");
    const LocationModifierInfo info =
        LocationModifierUtils::GetLocationModifierInfo(Levels, 1, *modifiers, *visuals, *localization);
    // The expected texts go through the same formatter as the code, so the test does not depend on
    // how numbers are written.
    const auto formatted = [](float value) {
        return Core::NumbersUtils::ToFormatted(value, Core::NumberFormatType::IntOnly);
    };
    EXPECT_EQ(info.LabelText, "Harder foes");
    EXPECT_EQ(info.DescriptionText, "Foes gain " + formatted(2) + " levels");
    // The ends of the range come from the whole list, 0 and 5, and not from the rank, which
    // affects only the description.
    EXPECT_EQ(info.RangeDescriptionText, formatted(0) + " to " + formatted(5));
    // A text that is no valid format is shown as it stands.
    EXPECT_EQ(
        LocationModifierUtils::GetLocationModifierInfo(OnStart, 1, *modifiers, *visuals, *localization).DescriptionText,
        "Broken {1");
}

TEST_F(LocationWidgets, TheHudShowsAnIconPerActiveModifierAndATapOpensItsTooltipAtTheRank) {
    // Placed in the group, because the tooltip is shown without being handed any data and has to
    // look up the values for itself.
    const auto modifiers = DefineNew<Rules::LocationModifierRegistry>();
    Testing::AddEntries(*modifiers, R"({"2": {"LocationModifierType": "OpponentLevelAppendix",
                                              "Parameters": {"LevelAppendixes": [0, 2, 5]}}})");
    // Serves both widgets: the list is handed it, the tooltip finds it in the group. Modifier 1
    // needs no preview, since only its icon is shown here.
    const auto visuals = Testing::MakeRegistry<Battle::LocationModifierVisualRegistry>(R"({
        "1": {"HudElement": {"Icon": "icons/glyphs/star"}},
        "2": {"HudElement": {"Icon": "icons/glyphs/skull", "Color": "#e2483e"},
              "PreviewFormat": {"Icon": "icons/glyphs/skull", "IconColor": "#e2483e", "Title": 21, "Description": 22, "ValueFormat": "IntOnly"}}})");
    group->Define(visuals);
    const auto list = ShowWidget<LocationModifiersUIComponent>(R"(<Use from="ui/location_state/location_modifiers"/>)");
    Show(R"(<Use from="ui/location_state/location_modifier_tooltip"/>)");
    store->Dispatch(InitializeState::Of<UI::InfoTooltipState>());
    const auto effects = MakeRef<Battle::LocationModifierEffectsState>();
    // Declared outside the lambda because the click handler writes to it after show has returned.
    Ref<LocationModifierTooltipData> clicked;
    const auto show = [&] {
        UpdateComponent(list, {.OnModifierClick = [&](const Ref<LocationModifierTooltipData>& data,
                                                      const Handle<Canvas::RectTransform>&) { clicked = data; },
                               .LocationModifierEffects = Snap(effects),
                               .LocationModifierVisualRegistry = visuals});
        StepFrame();
    };
    // Without an active modifier the whole view is hidden, not just left without icons.
    show();
    EXPECT_FALSE(IsShown("View"));
    // The icons follow this order and not that of the ids, so the first one carries the colour of
    // modifier 2.
    effects->LookupRef().LocationModifierIds = {Levels, Experience};
    show();
    EXPECT_TRUE(IsShown("View"));
    const auto& icons = Get<LocationModifierContainerUIComponent>("Icons").Owner();
    ASSERT_EQ(icons.Children().size(), 2u);
    EXPECT_EQ(Get<UI::ContentImage>("Icon").GetColor(), Color::TryParse("#e2483e").value()); // the first icon

    icons.Children()[0]->GetComponent<Canvas::Button>()->Click();
    ASSERT_TRUE(clicked);
    EXPECT_EQ(clicked->LocationModifierId, Levels);
    // The click went no further than the handler above. The tooltip opens on this event, so the
    // test passes on the data that the click delivered.
    store->Dispatch(UI::InfoTooltipDataChangedEvent(nullptr, clicked));
    StepFrame();
    EXPECT_TRUE(IsShown("Root"));
    EXPECT_EQ(Get<Canvas::Text>("Description").GetText(), "Foes gain 0 levels"); // no location: rank 0

    // The third argument is the rank here: entry 2 of 0, 2, 5 gives the 5 expected below, where
    // rank 1 would give 2.
    DefineNew<Model::CurrentLocationData>(Core::LocationId(1), 1, 2, DateTime());
    // The tooltip is open with the text for rank 0, so new data is sent to make it work out its
    // text again.
    store->Dispatch(UI::InfoTooltipDataChangedEvent(nullptr, MakeRef<LocationModifierTooltipData>(Levels)));
    StepFrame();
    EXPECT_EQ(Get<Canvas::Text>("Description").GetText(), "Foes gain 5 levels");
    Testing::Picture::Take("client/location_state/modifier_tooltip"); // as a player sees it, in a location
    // Empty data closes the tooltip.
    store->Dispatch(UI::InfoTooltipDataChangedEvent(nullptr, nullptr));
    StepFrame();
    EXPECT_FALSE(IsShown("Root"));
}

TEST_F(LocationWidgets, FlyingElementsStartInBurstsAndGoBackToThePoolWhenTheyArrive) {
    // A burst of zero has to run through the same time without launching anything.
    for (const int burst : {2, 0}) {
        // The four points lie in the corners of the area, so an element rises from the bottom
        // left, passes by both top corners and comes down at the bottom right. The doubled braces
        // of fmt are not needed, as the only pair in the text is the place for the burst.
        const auto root = Show(fmt::format(R"(
            <Object name="Flights" with="RectTransform KeyFlyAnimatorUIComponent" RectTransform.size="1000 600" template="Element" rootRect="Sky"
                    startPoint="Start" midPoint1="Mid1" midPoint2="Mid2" endPoint="End" isActive="true"
                    duration="0.5" delay="1" burst="{}" rotateToDirection="true">
              <Object name="Sky" anchor="Stretch"/>
              <LocationProgressElement name="Element" rootRect="." size="20 20" active="false"/>
              <Object name="Start" anchor="BottomLeft" size="10 10"/>
              <Object name="Mid1" anchor="TopLeft" size="10 10"/>
              <Object name="Mid2" anchor="TopRight" size="10 10"/>
              <Object name="End" anchor="BottomRight" size="10 10"/>
            </Object>)",
                                           burst));
        const auto animator = root->GetComponent<KeyFlyAnimatorUIComponent>();
        int finished = 0;
        // Set before any time is stepped, so the first arrival, half a second in, is counted.
        animator->OnFinishFly = [&finished] { ++finished; };
        // With a delay of 1 and a flight of 0.5, bursts start at 0 and 1 seconds and arrive at 0.5
        // and 1.5. By 1.7 both have landed and the next has not begun, so a burst of 2 gives 4
        // arrivals.
        StepSeconds(1.7);
        EXPECT_EQ(finished, 2 * burst) << burst;
        // The number is 5 for both bursts and after all flights have ended, so arrived elements
        // stay under Sky for reuse instead of being destroyed.
        EXPECT_EQ(static_cast<int>(root->FindChild("Sky")->Children().size()), 5) << "the pool keeps what it made";
        // Destroyed within the pass, while the counter that the handler refers to still exists,
        // and before the next pass shows its own objects under the same names.
        root->Destroy();
        StepFrame();
    }
}

} // namespace
} // namespace Orvane::Client::LocationState
