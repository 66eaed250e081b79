/*
 * Checks what the player gets to see of scenarios: objects that switch their look, lines spoken by
 * the player and by characters, and the notice of a collected quest item. The base fixture sets up
 * the types, clock, texts and states, and the derived ones add their controller or markup on top.
 * Tests then dispatch states or send requests, step frames where the code waits for them, and read
 * the result from the shown objects or from the message states. Much of the code concerns when a
 * line may be said, so the order of events within a test matters.
 */
#include <gtest/gtest.h>

#include "battle/render/hud/chat/unit_chat_bubbles.h"
#include "battle/render/hud/module.h"
#include "battle/render/hud/unit_ui/unit_ui_creation.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/scenarios/dialogue_actions.h"
#include "client/scenarios/module.h"
#include "client/scenarios/player_in_game_message.h"
#include "client/scenarios/quest_item_notification.h"
#include "client/scenarios/scenario_objects.h"
#include "configuration/localization/localization_provider.h"
#include "core/ids/id_of_name.h"
#include "model/npcs/npc_messages_state.h"
#include "platform/canvas/text.h"
#include "platform/content/catalog.h"
#include "platform/render/screen.h"
#include "support/canvas/player.h"
#include "support/time/test_time.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::Scenarios {
namespace {

using Core::IdOf;
using Rules::NotificationType;
using State::ScenarioObjectVisualType;

struct ScenarioViews : Testing::UITest {
    ScenarioViews() {
        TypeRegistry::AddModule("orvane.scenarios.client", &RegisterScenarioTypes);
        // The fixture keeps its own reference to the clock, so a test can move time forward
        // without playing the frames in between.
        group->Define(time);
        group->Define(MakeRef<Configuration::LocalizationProvider>(Configuration::LocalizationProvider::Table{
            {IdOf<Core::UILocalizationId>("line"), "Something moved."},
            {IdOf<Core::UILocalizationId>("other"), "Quiet now."},
            {IdOf<Core::UILocalizationId>("seal.name"), "Broken seal"},
            {IdOf<Core::UILocalizationId>("seal.text"), "Half of a warden's seal."}}));
        store->Dispatch(InitializeState::Of<State::ScenarioObjectsState>(), InitializeState::Of<State::TutorialState>(),
                        InitializeState::Of<Model::ScreenState>(), InitializeState::Of<Model::NotificationState>(),
                        InitializeState::Of<Battle::UnitsMessageState>(),
                        InitializeState::Of<Model::QuestItemCollectedNotificationState>());
    }

    // Sets the active notification directly, without a pass through the queue. Tests that need the
    // queue dispatch its events themselves.
    void Notify(NotificationType type) {
        store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = type});
    }

    Ref<Testing::TestTime> time = MakeRef<Testing::TestTime>();
};

// Visual1 is listed twice with different roots, so one look can show several objects together.
// Visual3 has no entry on purpose.
constexpr std::string_view Gate = R"(
    <ScenarioObjectGroup name="Gate" id="7" with="ScenarioObjectController">
      <set.visuals><item VisualType="Default" Root="Closed"/><item VisualType="Visual1" Root="Open"/>
        <item VisualType="Visual1" Root="Rubble"/></set.visuals>
      <Object name="Closed"/><Object name="Open"/><Object name="Rubble"/>
    </ScenarioObjectGroup>)";

TEST_F(ScenarioViews, AnObjectShowsItsStoredLookAndTheLooksAskedForIt) {
    // Nothing is stored for object 7 yet, so it starts with its default look.
    Show(Gate);
    EXPECT_TRUE(IsShown("Closed"));
    EXPECT_FALSE(IsShown("Open"));

    group->Send(Model::ScenarioObjectChangeVisualRequestEvent::WithValue(8, ScenarioObjectVisualType::Visual1, false));
    EXPECT_TRUE(IsShown("Closed")) << "a request for another object";
    group->Send(Model::ScenarioObjectChangeVisualRequestEvent::WithValue(7, ScenarioObjectVisualType::Visual1, false));
    EXPECT_FALSE(IsShown("Closed"));
    EXPECT_TRUE(IsShown("Open") && IsShown("Rubble"));
    group->Send(Model::ScenarioObjectChangeVisualRequestEvent::WithValue(7, ScenarioObjectVisualType::Visual3, true));
    EXPECT_FALSE(IsShown("Closed") || IsShown("Open") || IsShown("Rubble")) << "a look with no objects shows none";
}

TEST_F(ScenarioViews, AnObjectLoadedAfterItsLookWasStoredShowsThatLook) {
    // Stored before the object exists and with no request sent, so the object has to read the
    // store when it loads.
    store->Dispatch(
        State::ScenarioObjectVisualChangedEvent{.ObjectId = 7, .VisualType = ScenarioObjectVisualType::Visual1});
    // A second object in the same state. Its look must not disturb that of object 7, which still
    // opens as Visual1.
    store->Dispatch(
        State::ScenarioObjectVisualChangedEvent{.ObjectId = 3, .VisualType = ScenarioObjectVisualType::Disable});
    EXPECT_EQ(State::GetObjectVisualTypeOrDefault(*store->Get<State::ScenarioObjectsState>(), 3),
              ScenarioObjectVisualType::Disable);
    Show(Gate);
    EXPECT_FALSE(IsShown("Closed"));
    EXPECT_TRUE(IsShown("Open"));
}

struct ScenarioLines : ScenarioViews {
    ScenarioLines() {
        auto inGame = MakeRef<Model::PlayerInGameState>();
        // The same id that Said looks up. The player's line is stored under the id of the player's
        // unit, so with two different ids Said would find nothing.
        inGame->Id = Relay::NetworkObjectId{7, false, 1, 1};
        // The player's state is passed in as built above, since the default one would lack the id.
        // These states are in the store before the controller is added.
        store->Dispatch(InitializeState(inGame), InitializeState::Of<Model::NpcsMessageState>(),
                        InitializeState::Of<Model::UIStateQueueState>(),
                        InitializeState::Of<Model::LoadOperationsState>());
        lines = Add<PlayerInGameMessageController>();
        group->Define(lines);
    }

    // Gives the last line said, which stays until another replaces it. An empty string means that
    // nothing has been said yet.
    std::string Said() const {
        const auto& messages = store->Get<Battle::UnitsMessageState>()->LastMessages;
        const auto* message = messages.Find(Relay::NetworkObjectId{7, false, 1, 1});
        return message ? message->Text : std::string();
    }

    std::string SaidBy(int npc) const {
        const auto* line = store->Get<Model::NpcsMessageState>()->NpcToMessageMap.Find(Core::NpcId(npc));
        return line ? line->Text : std::string();
    }

    // The load flag alone is not enough, because lines also wait for the frame after it. The extra
    // frames bring a test to the point where a line is said at once.
    void Load() {
        store->Dispatch(Model::GameLogicLoadStateChangedEvent{.IsCompleted = true});
        StepFrames(3);
    }

    Handle<PlayerInGameMessageController> lines;
};

TEST_F(ScenarioLines, ThePlayersLineWaitsUntilNothingButASmallDiaryNoticeCoversTheGame) {
    Load();
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::Preset});
    // Both lines arrive while a screen covers the game. One waiting line is kept, so "line"
    // replaces "other" and is the one said later.
    lines->AddMessage(IdOf<Core::UILocalizationId>("other"));
    lines->AddMessage(IdOf<Core::UILocalizationId>("line"));
    EXPECT_EQ(Said(), "");
    // The notification opens before the screen closes, so there is no moment in between with the
    // game in view.
    Notify(NotificationType::LocationTask);
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::None});
    EXPECT_EQ(Said(), "") << "a notification covers the game";
    // This small diary notice replaces the one that blocked, and the waiting line is said on that
    // very change, without a frame step.
    Notify(NotificationType::DiaryQuestChainCompleted);
    EXPECT_EQ(Said(), "Something moved.") << "only the second line";

    lines->AddMessage(IdOf<Core::UILocalizationId>("other"));
    EXPECT_EQ(Said(), "Quiet now.");
    // The notice is now in the queue and not yet active. An entry of this kind does not hold lines
    // back either, unlike the windows in the next test.
    store->Dispatch(Model::UIStateAddedToQueueEvent{.Notification = NotificationType::DiaryQuestItemCollected});
    lines->AddMessage(IdOf<Core::UILocalizationId>("line"));
    EXPECT_EQ(Said(), "Something moved.") << "a small diary notice waiting in the queue leaves the game in view";
}

// The scenarios of an arrival speak as the location loads, before its windows (the day's reward, then what it gave,
// the season's preview) are queued and open: the lines wait for the load, for the frame after it, and for each window
// queued, and are said once the last has closed.
TEST_F(ScenarioLines, TheLinesOfAnArrivalWaitForTheLoadAndForEveryWindowQueued) {
    lines->AddMessage(IdOf<Core::UILocalizationId>("line"));
    // Character 5 gets two lines and 6 gets one. A newer line replaces only the waiting line of
    // the same character, so 5 ends with "Something moved." and 6 keeps "Quiet now.".
    lines->AddNpcMessage(Core::NpcId(5), IdOf<Core::UILocalizationId>("other"));
    lines->AddNpcMessage(Core::NpcId(6), IdOf<Core::UILocalizationId>("other"));
    lines->AddNpcMessage(Core::NpcId(5), IdOf<Core::UILocalizationId>("line"));
    // Frames alone release nothing while the load is not complete.
    StepFrames(3);
    EXPECT_EQ(Said() + SaidBy(5), "") << "said while the location loads";
    store->Dispatch(Model::GameLogicLoadStateChangedEvent{.IsCompleted = true});
    // One frame after the load is too early, since the windows of the arrival join the queue only
    // now. A line said here would be covered at once.
    StepFrame();
    EXPECT_EQ(Said() + SaidBy(5), "") << "said in the frame the windows of the arrival are queued in";
    store->Dispatch(Model::UIStateAddedToQueueEvent{.Notification = NotificationType::EnterRewards, .Priority = 2});
    store->Dispatch(Model::UIStateAddedToQueueEvent{.Screen = Rules::ScreenType::BattlePassPreview, .Priority = 1});
    StepFrames(3);
    EXPECT_EQ(Said() + SaidBy(5), "") << "said while windows wait in the queue";
    // Takes the first entry of the queue, the reward with priority 2, ahead of the preview with
    // priority 1.
    store->Dispatch(Model::UIStateActivatedEvent{});
    Notify(NotificationType::EnterRewards);
    // What the reward gave follows in the same place with no queue entry of its own, and then the
    // notification closes.
    Notify(NotificationType::ItemReceived);
    Notify(NotificationType::None);
    // The finished entry leaves and the next becomes active in a single dispatch. No window is
    // open at this point, so only the queue can tell that another is coming.
    store->Dispatch(Model::UIStateActiveRemovedEvent{}, Model::UIStateActivatedEvent{});
    EXPECT_EQ(Said() + SaidBy(5), "") << "said between two windows of the queue";
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::BattlePassPreview});
    // The screen has closed, but its entry is still the active one in the queue, and that alone
    // keeps the lines waiting.
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::None});
    EXPECT_EQ(Said(), "") << "said while the queue still holds the closed window";
    // The queue is now empty and nothing is open, so all the waiting lines are said on this
    // change, without a further frame.
    store->Dispatch(Model::UIStateActiveRemovedEvent{});
    EXPECT_EQ(Said(), "Something moved.");
    EXPECT_EQ(SaidBy(5), "Something moved.") << "a character's line still waiting is dropped for its next";
    EXPECT_EQ(SaidBy(6), "Quiet now.");

    // The next load holds the lines again.
    store->Dispatch(Model::GameLogicLoadStateChangedEvent{.IsCompleted = false});
    lines->AddNpcMessage(Core::NpcId(6), IdOf<Core::UILocalizationId>("line"));
    StepFrames(3);
    // Character 6 still shows the line from before. The new one waits, although no window is open
    // and the queue is empty.
    EXPECT_EQ(SaidBy(6), "Quiet now.");
    Load();
    EXPECT_EQ(SaidBy(6), "Something moved.");
}

TEST_F(ScenarioLines, ACharacterSaysALineWithTheChanceOfTheAction) {
    Load();
    const auto action = Add<ShowNpcMessageAction>();
    const auto show = [&](float chance) {
        // The list holds a single message, so the text is certain whenever the character speaks at
        // all.
        static_cast<Rules::IScenarioAction&>(*action).Execute(
            Core::ScenarioId(9),
            AnyOf<Rules::IActionParameters>(Rules::ShowNpcMessageActionParameters{
                .NpcId = Core::NpcId(5), .Chance = chance, .MessageIds = {IdOf<Core::UILocalizationId>("other")}}));
    };
    // The chances -1 and 1 make the outcome certain without a fixed random seed: the first keeps
    // the character silent and the second makes it speak.
    show(-1);
    EXPECT_EQ(SaidBy(5), "");
    show(1);
    EXPECT_EQ(SaidBy(5), "Quiet now.");
}

// The view starts inactive, so seeing it later proves that the component switched it on. The name
// attributes are what the tests search by.
constexpr std::string_view Notice = R"(
    <QuestItemCollectedNotificationRootUIComponent name="Notice" with="RectTransform">
      <VisualObjectToggler as="viewToggler" name="View" active="false">
        <Image as="headerBackground" name="Header"/>
        <QuestItemPreviewUIComponent as="questItemPreview" name="Preview">
          <ContentImage as="icon" name="Icon"/>
        </QuestItemPreviewUIComponent>
        <Text as="nameText" name="Name"/>
        <Text as="descriptionText" name="Description"/>
      </VisualObjectToggler>
    </QuestItemCollectedNotificationRootUIComponent>)";

struct QuestItemNotices : ScenarioViews {
    QuestItemNotices() {
        // The colour is found in two steps: item 4 points to fraction 2, and the registry below
        // gives that one a colour with green at 0.5. The duration of 2 is the time that the tests
        // step past.
        Configure<Rules::QuestItemVisualRegistry>(
            R"({"4": {"NameId": "seal.name", "DescriptionId": "seal.text", "FractionId": 2}})");
        Configure<Battle::FractionVisualRegistry>(R"({"2": {"Color": {"r": 1, "g": 0.5, "b": 0, "a": 1}}})");
        Configure<Battle::UIGeneralRegistry>(R"({"1": {"QuestItemNotificationDuration": 2}})");
    }

    // The item is stored before the notification becomes active, so the view finds it when it
    // opens. Without an item the id is stored as empty, and the notification is raised all the
    // same.
    void Collect(std::optional<int> item) {
        std::optional<Core::QuestItemId> id;
        if (item) {
            id = Core::QuestItemId(*item);
        }
        store->Dispatch(Model::QuestItemCollectedTargetChangedEvent{.QuestItemId = id});
        Notify(NotificationType::DiaryQuestItemCollected);
        StepFrame();
    }

    NotificationType Active() const { return store->Get<Model::NotificationState>()->ActiveNotification; }
};

struct QuestItemNotice : QuestItemNotices {
    // The base constructor has already configured the registries by the time the markup is shown.
    QuestItemNotice() { Show(Notice); }
};

// The sample game's own notice, as the battle's screens hold it.
struct SampleQuestItemNotice : QuestItemNotices {
    SampleQuestItemNotice() {
        // The asset folder is mounted and the HUD types are registered before Show, which loads
        // the notice from that content by its path.
        Catalog::Get().Mount("content/assets");
        TypeRegistry::AddModule("orvane.battle.render.hud", &Battle::RegisterHudTypes);
        Show(R"(<Use from="ui/scenarios/quest_item_collected"/>)");
    }

    // The path starts below the root of the notice, as in "View/Name", and has to name an existing
    // child, because the result is dereferenced directly.
    Rect RectOf(std::string_view path) const {
        return Testing::Player::ScreenRectOf(*Named("QuestItemCollected").FindChild(path));
    }
    // Measures the drawn letters and not the box of the text object, which may be wider than the
    // words in it.
    Rect InkOf(std::string_view path) const {
        return Testing::Player::ScreenInkOf(*Named("QuestItemCollected").FindChild(path)->GetComponent<Canvas::Text>());
    }
};

TEST_F(QuestItemNotice, NamesTheItemInItsFactionsColourForItsTimeThenClosesTheNotification) {
    Collect(4);
    EXPECT_TRUE(IsShown("View"));
    EXPECT_EQ(TextOf("Name"), "Broken seal");
    EXPECT_EQ(TextOf("Description"), "Half of a warden's seal.");
    // The value 0.5 has an exact float form, so it can be compared without a tolerance.
    EXPECT_EQ(Get<Canvas::Image>("Header").GetColor().g, 0.5f);

    // After 1.5 of its 2 seconds the notice is still open. The skip of one more second brings it
    // to 2.5, past the limit, and the next frames close it.
    StepSeconds(1.5);
    EXPECT_TRUE(IsShown("View"));
    time->Skipped += TimeSpan::FromSeconds(1);
    StepFrame();
    StepFrame();
    EXPECT_FALSE(IsShown("View"));
    EXPECT_EQ(Active(), NotificationType::None);
    // Closing also clears the stored item, so a later notice does not start with an old one.
    EXPECT_FALSE(store->Get<Model::QuestItemCollectedNotificationState>()->QuestItemId);
}

TEST_F(QuestItemNotice, WithoutAnItemItClosesOnTheNextFrame) {
    Collect(std::nullopt);
    // Collect has already stepped one frame. One more is enough, with no wait for the 2 seconds.
    StepFrame();
    EXPECT_FALSE(IsShown("View"));
    EXPECT_EQ(Active(), NotificationType::None);
}

TEST_F(QuestItemNotice, ANotificationThatTookItsPlaceIsLeftAloneWhenItsTimeRunsOut) {
    Collect(4);
    Notify(NotificationType::LocationTask);
    StepFrame();
    // The view does not close when another notification takes over. It stays until its own time is
    // up.
    EXPECT_TRUE(IsShown("View"));
    time->Skipped += TimeSpan::FromSeconds(3);
    StepFrames(2);
    EXPECT_FALSE(IsShown("View"));
    // The view hides itself but does not reset a notification that is no longer its own, and the
    // stored item stays too, unlike in the normal close above.
    EXPECT_EQ(Active(), NotificationType::LocationTask);
    EXPECT_EQ(store->Get<Model::QuestItemCollectedNotificationState>()->QuestItemId, Core::QuestItemId(4));
}

// The item's picture stands in the panel beside its name and its words, over neither of them, at either width.
TEST_F(SampleQuestItemNotice, ThePictureStandsBesideTheNameAndTheWords) {
    Collect(4);
    // The same height with two widths, 16:9 and the wider 20:9, so the layout is checked as the
    // screen stretches.
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepFrame();
        ASSERT_TRUE(Named("QuestItemCollected").FindChild("View")->IsActiveInHierarchy()) << width;
        const Rect panel = RectOf("View");
        const Rect picture = RectOf("View/Preview");
        const Rect name = InkOf("View/Name");
        const Rect words = InkOf("View/Description");
        // Text without any drawn letters would make the distances below meaningless, so both
        // widths have to be above zero first.
        ASSERT_GT(name.Width, 0) << width;
        ASSERT_GT(words.Width, 0) << width;
        EXPECT_GE(picture.Min().x, panel.Min().x) << width << ": the picture sticks out of the panel";
        // The distance runs from the right edge of the picture to the first letter. A picture that
        // ends at x = 300 needs the name to start at 316 or further right, and an overlap would
        // give a negative number.
        EXPECT_GE(name.Min().x - picture.Max().x, 16) << width << ": the name runs into the picture";
        EXPECT_GE(words.Min().x - picture.Max().x, 16) << width << ": the words run into the picture";
    }
}

} // namespace
} // namespace Orvane::Client::Scenarios
