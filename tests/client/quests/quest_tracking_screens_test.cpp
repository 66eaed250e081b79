/*
 * Loads the real layout of the quest tracking panels and checks what the player sees of them:
 * which card shows, its text, its animations and where a tap leads. The fixture registers the
 * types, texts, registries and store states first, because the layout is shown on top of them.
 * Tests then drive the panels through store events and step frames or seconds before looking,
 * since the cards follow the store with a delay and hold back a new text while an animation plays.
 * The tutorial's quest is already running when a test starts.
 */
#include <gtest/gtest.h>

#include "battle/render/hud/module.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/battle_hud/hud_state.h"
#include "client/crafting/module.h"
#include "client/quests/module.h"
#include "client/quests/quest_tracking_preview.h"
#include "client/quests/quest_tracking_screens.h"
#include "core/ids/id_of_name.h"
#include "model/crafting/free_craft_state.h"
#include "model/diaries/diary_screen_shown.h"
#include "model/flow/location_exit_block_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/animation/module.h"
#include "platform/animation/timeline_player.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/content/catalog.h"
#include "rules/battle_pass/battle_pass_registries.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/diaries/diaries_provider.h"
#include "rules/diaries/diary_registry.h"
#include "rules/maze/maze_locations_provider.h"
#include "rules/quests/quest_registry.h"
#include "rules/quests/quest_visual_registry.h"
#include "state/battle_pass/battle_pass_state.h"
#include "state/diaries/diaries_state.h"
#include "state/diaries/diary_events.h"
#include "state/player/player_location_state.h"
#include "state/quests/quests_state.h"
#include "state/tracking/tracking_states.h"
#include "state/tutorial/tutorial_state.h"
#include "support/canvas/player.h"
#include "support/configuration/texts.h"
#include "support/container/heard.h"
#include "support/player_items/test_player.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::Quests {
namespace {

using Core::IdOf;

const Core::QuestId ClearTheKeep = IdOf<Core::QuestId>("clear_the_keep");
const Core::QuestId FirstOre = IdOf<Core::QuestId>("first_ore");

// Every location is one of the maze while `inMaze` is set.
class Maze final : public Data, public Rules::IMazeLocationsService {
public:
    // The id is ignored, so flipping the flag changes the answer for the current location too.
    bool IsMazeLocation(Core::LocationId) const override { return inMaze; }
    Rules::MazeStage GetLocationStage(Core::LocationId) const override { return {}; }

    bool inMaze = false;
};

// The panels of the followed quests over the HUD of a battle, with two quests of the tutorial.
struct QuestTrackingScreens : Testing::UITest {
    QuestTrackingScreens() : player(store) {
        Catalog::Get().Mount("content/assets");
        // The modules are registered before a test calls Show, so that the layout finds the
        // component types it uses.
        TypeRegistry::AddModule("orvane.platform.animation", &Animation::RegisterAnimationTypes);
        TypeRegistry::AddModule("orvane.client.crafting", &Crafting::RegisterCraftingTypes);
        TypeRegistry::AddModule("orvane.client.quests", &RegisterQuestTypes);
        // The team's signals stand under the cards.
        TypeRegistry::AddModule("orvane.battle.render.hud", &Battle::RegisterHudTypes);
        player.DefineIn(*group);
        const auto text = [](std::string_view name) { return IdOf<Core::UILocalizationId>(name); };
        // The {0} is filled with the quest's goal, not its progress: a goal of 10 gives "Clear the
        // keep: 10 foes".
        Testing::DefineTexts(*group, {{text("quest.clear_the_keep"), "Clear the keep: {0} foes"},
                                      {text("quest.first_ore"), "Mine ore {0} times"},
                                      {text("quest_card.rewards_ready"), "Rewards are ready"}});
        group->Define(Testing::MakeRegistry<Rules::QuestRegistry>(R"({
            "clear_the_keep": {"Type": 0, "Goal": 10}, "first_ore": {"Type": 9, "Goal": 3}})"));
        // With DisplayProgress off, first_ore reads "Mine ore 3 times" with no count behind it;
        // clear_the_keep leaves the setting out and gets its count.
        group->Define(Testing::MakeRegistry<Rules::QuestVisualRegistry>(R"({
            "clear_the_keep": {"DisplayTextId": "quest.clear_the_keep", "BaseIcon": "icons/glyphs/skull"},
            "first_ore": {"DisplayTextId": "quest.first_ore", "DisplayProgress": false}})"));
        group->Define(Testing::MakeRegistry<Rules::ItemVisualRegistry>());
        group->Define(Testing::MakeRegistry<Rules::BattlePassQuestsRegistry>());
        group->Define(Testing::MakeRegistry<Battle::FractionVisualRegistry>());
        group->Define(maze);
        // The states come before the last two events, which add the quest and start the tutorial
        // and so need their states in place.
        store->Dispatch(InitializeState::Of<HUD::HudState>(), InitializeState::Of<Model::ScreenState>(),
                        InitializeState::Of<Model::NotificationState>(), InitializeState::Of<State::QuestsState>(),
                        InitializeState::Of<State::TutorialState>(), InitializeState::Of<State::QuestTrackingState>(),
                        InitializeState::Of<State::BattlePassState>(),
                        InitializeState::Of<Model::LocationExitBlockState>(),
                        InitializeState::Of<Model::FreeCraftRecipesState>(),
                        State::QuestAddedEvent{.QuestId = ClearTheKeep, .Source = State::QuestSource::Tutorial},
                        State::TutorialStartedEvent{.QuestId = ClearTheKeep});
    }

    void ShowPanels() {
        Show(R"(<Use from="ui/quests/quest_tracking"/>)");
        // A second is enough for the cards to come in. It is also long enough for a short
        // animation to end unseen, so a test of what plays at the start calls Show itself.
        StepSeconds(1);
    }

    Canvas::Text& TutorialText() {
        // TutorialQuest is a sibling of TutorialView, hence the step up to the parent. The text is
        // looked up anew on each call, and a missing child would fail here rather than in an
        // expectation.
        return *Named("TutorialQuest").Parent()->FindChild("TutorialView/Card/Card/Text")->GetComponent<Canvas::Text>();
    }
    // Being active in the hierarchy also takes in the parents, so a card under a hidden parent
    // counts as not shown.
    bool IsTutorialShown() { return Named("TutorialQuest").Parent()->FindChild("TutorialView")->IsActiveInHierarchy(); }

    Testing::TestPlayer player;
    Ref<Maze> maze = MakeRef<Maze>();
};

TEST_F(QuestTrackingScreens, TheTutorialsQuestShowsItsGoalAndProgressWhileTheHudIsClear) {
    // Delta is added to the progress: 3 gives 3/10 here, and the later 1 gives 4/10.
    store->Dispatch(State::QuestProgressChangedEvent{.QuestId = ClearTheKeep, .Delta = 3});
    ShowPanels();
    ASSERT_TRUE(IsTutorialShown());
    // The colour tag is part of the string that GetText returns, so the expected texts have to
    // spell it out.
    EXPECT_EQ(TutorialText().GetText(), "Clear the keep: 10 foes<#FFE08AFF> 3/10");
    EXPECT_FALSE(Named("ManualQuest").Parent()->FindChild("ManualView")->IsActiveInHierarchy())
        << "nothing is tracked by hand";

    // A full screen, a window or a hidden HUD hides it.
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::Diary});
    StepFrames(2);
    EXPECT_FALSE(IsTutorialShown());
    // The default event clears the active screen in the same dispatch that hides the HUD, so only
    // the hidden HUD can keep the card away now.
    store->Dispatch(Model::ActiveScreenChangedEvent{}, HUD::HudHiddenChangedEvent{.Value = true});
    StepFrames(2);
    EXPECT_FALSE(IsTutorialShown());
    store->Dispatch(HUD::HudHiddenChangedEvent{.Value = false});
    StepFrames(2);
    EXPECT_TRUE(IsTutorialShown());

    // A kill plays the glow over the numbers before they change, centred on the stroke between them.
    store->Dispatch(State::QuestProgressChangedEvent{.QuestId = ClearTheKeep, .Delta = 1});
    // A single frame starts the glow and leaves the old numbers standing; a longer step could run
    // past the change.
    StepFrame();
    const Handle<SceneObject> glow = Named("TutorialQuest").Parent()->FindChild("TutorialView/Card/Card/Glow");
    EXPECT_TRUE(glow->GetComponent<Animation::TimelinePlayer>()->IsPlaying());
    const std::array<Vector3, 4> corners = Canvas::RectTransform::Of(*glow)->WorldCorners();
    // The midpoint of two opposite corners is the centre of the rectangle.
    const Vector2 glowCentre = Vector2(corners[0] + corners[2]) / 2.0f;
    // The search runs on the text without its colour tag, because the character's box is looked up
    // by its place among the visible characters. The stroke is at index 25 here; with the 11
    // characters of the tag it would be found at 36.
    const int stroke = static_cast<int>(std::string_view("Clear the keep: 10 foes 3/10").find('/'));
    const Vector2 strokeCentre =
        Vector2(TutorialText().GetTransform().PointToWorld({TutorialText().CharacterBox(stroke).Center(), 0}));
    // A small distance is allowed, as the glow is laid out against measured glyphs.
    EXPECT_LT(glm::distance(glowCentre, strokeCentre), 2.0f)
        << "the glow is centred at " << glowCentre.x << ", " << glowCentre.y << ", the stroke at " << strokeCentre.x
        << ", " << strokeCentre.y;
    EXPECT_EQ(TutorialText().GetText(), "Clear the keep: 10 foes<#FFE08AFF> 3/10");
    StepSeconds(1);
    EXPECT_EQ(TutorialText().GetText(), "Clear the keep: 10 foes<#FFE08AFF> 4/10");
}

TEST_F(QuestTrackingScreens, ADoneQuestFlashesOverItsOldTextBeforeTheNextQuestComesIn) {
    ShowPanels();
    // All three events go out in one dispatch, so the card sees the old quest finished and the
    // next one already chosen in the same frame.
    store->Dispatch(State::QuestProgressChangedEvent{.QuestId = ClearTheKeep, .Delta = 10},
                    State::QuestAddedEvent{.QuestId = FirstOre, .Source = State::QuestSource::Tutorial},
                    State::TutorialQuestChangedEvent{.QuestId = FirstOre});
    StepFrame();
    const Handle<Animation::TimelinePlayer> flash = Named("TutorialQuest")
                                                        .Parent()
                                                        ->FindChild("TutorialView/Card/Card/Flash")
                                                        ->GetComponent<Animation::TimelinePlayer>();
    EXPECT_TRUE(flash->IsPlaying());
    // The flash plays over the text as it last stood, which is 0/10: the finished 10/10 is not
    // shown in between.
    EXPECT_EQ(TutorialText().GetText(), "Clear the keep: 10 foes<#FFE08AFF> 0/10");
    // This outlasts the flash and the change to the next quest's text.
    StepSeconds(1.5);
    // A quest that shows no progress shows its text alone.
    EXPECT_EQ(TutorialText().GetText(), "Mine ore 3 times");

    // With no next quest to bring in, the card goes away instead of changing its text.
    store->Dispatch(State::TutorialCompletedEvent{});
    StepFrames(2);
    EXPECT_FALSE(IsTutorialShown());
}

TEST_F(QuestTrackingScreens, TheQuestTrackedByHandOpensTheBattlePassQuestsOfTheDay) {
    // The tutorial is ended first, so that its card is gone and the hand-tracked quest stands
    // alone. The quest is added as one of the battle pass, and the tap below leads to the battle
    // pass screen.
    store->Dispatch(State::TutorialCompletedEvent{},
                    State::QuestAddedEvent{.QuestId = FirstOre, .Source = State::QuestSource::BattlePass},
                    State::TargetQuestChangedEvent{.QuestId = FirstOre});
    ShowPanels();
    const Handle<SceneObject> view = Named("ManualQuest").Parent()->FindChild("ManualView");
    ASSERT_TRUE(view->IsActiveInHierarchy());
    EXPECT_FALSE(IsTutorialShown());
    Testing::Player::Tap(*view->FindChild("Card/Card"));
    StepFrames(2);
    EXPECT_EQ(store->Get<Model::ScreenState>()->ActiveScreen, Rules::ScreenType::BattlePassDailyQuests);
    EXPECT_FALSE(view->IsActiveInHierarchy()) << "the opened screen hides the panel";
}

// Each time the player tries to leave a location that the tutorial holds them in, its card draws attention to itself,
// also for the attempts made before it showed.
TEST_F(QuestTrackingScreens, TheTutorialsCardBeckonsAtEachBlockedWayOut) {
    // These attempts are counted in the store before any panel exists, so the card has to find
    // them there when it appears.
    for (int attempt = 0; attempt < 3; ++attempt) {
        store->Dispatch(Model::LocationExitBlockedAttemptsIncreasedEvent{});
    }
    // ShowPanels would step a whole second, by which time the hint has ended.
    Show(R"(<Use from="ui/quests/quest_tracking"/>)");
    StepFrame();
    // This player sits on TutorialView itself, unlike the glow and the flash, which are children
    // of the card.
    const Handle<Animation::TimelinePlayer> hint =
        Named("TutorialQuest").Parent()->FindChild("TutorialView")->GetComponent<Animation::TimelinePlayer>();
    ASSERT_TRUE(hint);
    EXPECT_TRUE(hint->IsPlaying()) << "the attempts before the card showed";
    StepSeconds(1);
    EXPECT_FALSE(hint->IsPlaying());
    store->Dispatch(Model::LocationExitBlockedAttemptsIncreasedEvent{});
    StepFrame();
    EXPECT_TRUE(hint->IsPlaying()) << "another attempt";
}

// The diary of the wardens, of one stage whose one chain asks for ore to be mined, is tracked.
TEST_F(QuestTrackingScreens, TheTrackedDiarysQuestShowsOverTheLocationsTaskOutsideTheMazeUntilItsLastStage) {
    const Core::DiaryId wardens = IdOf<Core::DiaryId>("wardens");
    // The fixture has already defined an empty registry of this type, so it is taken out before
    // the filled one goes in.
    group->Undefine(group->Cast<Battle::FractionVisualRegistry>());
    group->Define(Testing::MakeRegistry<Battle::FractionVisualRegistry>(
        R"({"4": {"ReputationIconReference": "icons/glyphs/skull"}})"));
    // The wardens lead to first_ore step by step: stage 10, then chain 100, then the quest.
    // FractionId 4 matches the entry with the icon above.
    group->Define(MakeRef<Rules::DiariesProvider>(
        Testing::MakeRegistry<Rules::DiaryRegistry>(R"({"wardens": {"Stages": [10], "FractionId": 4}})"),
        Testing::MakeRegistry<Rules::DiaryStageRegistry>(R"({"10": {"QuestChains": [{"QuestChainId": 100}]}})"),
        Testing::MakeRegistry<Rules::QuestChainRegistry>(R"({"100": {"Quests": ["first_ore"]}})")));
    // The progress is created before the diary is tracked, so the tracked id already has a stage
    // and a quest to point to.
    store->Dispatch(InitializeState::Of<State::DiariesState>(), InitializeState::Of<State::DiariesTrackingState>(),
                    InitializeState::Of<State::PlayerLocationState>(),
                    State::QuestAddedEvent{.QuestId = FirstOre, .Source = State::QuestSource::Diary},
                    State::DiaryProgressCreatedEvent{.DiaryId = wardens},
                    State::DiaryTrackingIdChangedEvent{.DiaryId = wardens});
    // The listener has to be in place before the tap, or the event would pass unheard.
    const auto shown = Add<Testing::Heard<Model::DiaryScreenShown>>();
    ShowPanels();
    const Handle<SceneObject> view = Named("DiaryQuest").Parent()->FindChild("DiaryView");
    ASSERT_TRUE(view->IsActiveInHierarchy());
    EXPECT_EQ(view->FindChild("Card/Card/Text")->GetComponent<Canvas::Text>()->GetText(), "Mine ore 3 times");

    // The location's task leaves it in view; it hides the tutorial's card.
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::LocationTask});
    StepFrames(2);
    EXPECT_TRUE(view->IsActiveInHierarchy());
    EXPECT_FALSE(IsTutorialShown());
    // The default event takes the notification away, so it plays no part in the checks that
    // follow.
    store->Dispatch(Model::ActiveNotificationChangedEvent{});

    maze->inMaze = true;
    // The flag is a plain member that announces nothing, so a change of location makes the panel
    // ask again. The way back uses another id for the same reason.
    store->Dispatch(State::PlayerCurrentLocationChangedEvent{.LocationId = IdOf<Core::LocationId>("maze_floor")});
    StepFrames(2);
    EXPECT_FALSE(view->IsActiveInHierarchy()) << "in the maze";
    maze->inMaze = false;
    store->Dispatch(State::PlayerCurrentLocationChangedEvent{.LocationId = IdOf<Core::LocationId>("lantern_camp")});
    StepFrames(2);
    ASSERT_TRUE(view->IsActiveInHierarchy());

    Testing::Player::Tap(*view->FindChild("Card/Card"));
    StepFrames(2);
    EXPECT_EQ(store->Get<Model::ScreenState>()->ActiveScreen, Rules::ScreenType::Diary);
    // The count is asserted, not just expected, because the next line reads the first element.
    ASSERT_EQ(shown->Events.size(), 1U);
    EXPECT_EQ(shown->Events[0].Source, "tracking");
    // The tap has opened the diary, which would hide the panel by itself. Closing it leaves the
    // stage as the only reason for the last check.
    store->Dispatch(Model::ActiveScreenChangedEvent{});

    // The diary has one stage, at index 0, so adding 1 moves the index past the end of the list.
    store->Dispatch(State::DiaryStageIndexChangedEvent{.DiaryId = wardens, .StageIndexDelta = 1});
    StepFrames(2);
    EXPECT_FALSE(view->IsActiveInHierarchy()) << "past its last stage";
}

} // namespace
} // namespace Orvane::Client::Quests
