#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/road.h"
#include "battle/render/hud/input/virtual_controls.h"
#include "client/battle_pass/battle_pass_frame.h"
#include "client/battle_pass/battle_pass_hud.h"
#include "client/battle_pass/battle_pass_premium_screens.h"
#include "client/battle_pass/battle_pass_preview_screen.h"
#include "client/battle_pass/battle_pass_quests_screen.h"
#include "client/battle_pass/battle_pass_rewards.h"
#include "client/battle_pass/battle_pass_rewards_screen.h"
#include "client/minimap/minimap_hints.h"
#include "client/notifiers/notifiers.h"
#include "client/quests/quest_tracking_preview.h"
#include "client/quests/quest_tracking_screens.h"
#include "client/shop_screens/offer_popup.h"
#include "client/shop_screens/shop_button.h"
#include "core/container/static_group.h"
#include "core/ids/id_of_name.h"
#include "core/time/time_provider_interface.h"
#include "model/battle_pass/battle_pass_events.h"
#include "model/npcs/spawned_npcs_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/screens/ui_state_queue_state.h"
#include "platform/animation/timeline_player.h"
#include "platform/base/clock.h"
#include "platform/base/exception.h"
#include "platform/base/math/rect.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/text.h"
#include "platform/render/screen.h"
#include "platform/scene/component_search.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "rules/battle_pass/battle_pass_registries.h"
#include "rules/items/player_items_transfers.h"
#include "state/battle_pass/battle_pass_state.h"
#include "state/inventory/currency_state.h"
#include "state/notifiers/active_notifiers_state.h"
#include "state/quests/quests_state.h"
#include "state/time/player_time_state.h"
#include "state/tracking/tracking_states.h"
#include "state/tutorial/tutorial_state.h"
#include "support/backend/seeded_players.h"
#include "support/canvas/player.h"
#include "support/render/picture.h"

// Each test of this file is a CTest entry of its own

namespace Orvane::Client::BattlePass {
namespace {

using Rules::NotificationType;
using Rules::ScreenType;

constexpr int SecondsInDay = 24 * 60 * 60;

// The real client in the camp once the tutorial has led the player past the market, where the battle pass begins:
// played by touches and the stick, with the player's clock moved on as the settings move it.
struct BattlePassRoad : App::Road {
    template <class T>
    static Handle<T> Find() {
        const auto found = Scenes::FindComponents(TypeId<T>());
        return found.empty() ? nullptr : found.front().template As<T>();
    }
    template <class T>
    static SceneObject& In(std::string_view path) {
        const Handle<T> root = Find<T>();
        const Handle<SceneObject> found = root ? root->Owner().FindChild(path) : nullptr;
        if (!found) {
            throw KeyNotFoundException("No {0} below {1}", path, TypeId<T>().Name());
        }
        return *found;
    }
    static const State::BattlePassState& Pass() { return *Store()->Get<State::BattlePassState>(); }
    static NotificationType Active() { return Store()->Get<Model::NotificationState>()->ActiveNotification; }
    static bool HasQuest(std::string_view name) {
        return Store()->Get<State::QuestsState>()->Quests.Contains(Core::IdOf<Core::QuestId>(name));
    }
    static int Progress(std::string_view name) {
        const auto* quest = Store()->Get<State::QuestsState>()->Quests.Find(Core::IdOf<Core::QuestId>(name));
        return quest ? quest->Progress : -1;
    }
    static std::uint32_t Currency(std::string_view name) {
        return Store()->Get<State::CurrencyState>()->Currency.GetOrDefault(Core::IdOf<Core::ItemId>(name), 0);
    }
    static bool IsDotOn(std::string_view section) {
        return Find<Notifiers::ActiveNotifiersProvider>()->IsNotifierActive(
            Core::IdOf<Core::NotifierSectionId>(section));
    }
    // The prompts that greet a player who comes home: the daily rewards, then the season's preview.
    static void CloseTheDailyRewards() {
        if (Active() == NotificationType::EnterRewards) {
            Store()->Dispatch(Model::ActiveNotificationChangedEvent{});
            StepFrames(3);
        }
    }

    // Behind the premium offer, at both widths, the offer's bar of currencies leaves the frame's way to premium in
    // sight.
    static void ExpectTheWayToPremiumClearOfTheOffersCurrencies() {
        for (const int width : {1920, 2400}) {
            Render::Screen::SetSize(width, 1080);
            StepFrames(3);
            const Handle<Canvas::Text> label = Testing::Player::FindText("Get premium");
            ASSERT_TRUE(label && label->Owner().Parent());
            const Rect button = Testing::Player::ScreenRectOf(*label->Owner().Parent());
            const Rect bar = Testing::Player::ScreenRectOf(
                In<ShopScreens::ShopOfferNotificationRootUIComponent>("View/Currencies/Bar"));
            EXPECT_FALSE(button.Overlaps(bar)) << "the currencies cover the way to premium at a width of " << width;
        }
        Render::Screen::SetSize(1920, 1080);
        StepFrames(3);
    }

    // A quest of the pass tracked by hand shows under the followed diary's on the HUD, and at both widths the cards
    // lie clear of the stick and its arrows. Tracking by hand ends again after.
    static void ExpectTheTrackedQuestsClearOfTheStick() {
        Store()->Dispatch(State::TargetQuestChangedEvent{.QuestId = Core::IdOf<Core::QuestId>("pass_weekly_golem")});
        StepSeconds(0.3);
        LookAtBothSizes("app/battle_pass/hud_tracked_by_hand");
        const Handle<Battle::VirtualJoystick> stick =
            CurrentBattle()->Owner().GetComponentInChildren<Battle::VirtualJoystick>();
        ASSERT_TRUE(stick && stick->Owner().FindChild("Base"));
        const SceneObject& cards = *Find<Client::Quests::ManualQuestTrackingRootUIComponent>()->Owner().Parent();
        for (const int width : {1920, 2400}) {
            Render::Screen::SetSize(width, 1080);
            StepFrames(3);
            const Rect base = Testing::Player::ScreenRectOf(*stick->Owner().FindChild("Base"));
            int shown = 0;
            for (const auto& card : cards.GetComponentsInChildren<Client::Quests::QuestTrackingPreviewUIComponent>()) {
                ++shown;
                EXPECT_FALSE(Testing::Player::ScreenRectOf(card->Owner()).Overlaps(base))
                    << "a tracked quest lies under the stick at a width of " << width;
            }
            EXPECT_EQ(shown, 2) << "the diary's quest and the one tracked by hand";
        }
        Render::Screen::SetSize(1920, 1080);
        Store()->Dispatch(State::TargetQuestChangedEvent{});
        StepSeconds(0.3);
    }

    // The season's preview, once the queue opens it, with the daily rewards that may come first closed.
    static void WaitForTheSeasonsPreview() {
        StepUntil(
            [] {
                return ActiveScreen() == ScreenType::BattlePassPreview || Active() == NotificationType::EnterRewards;
            },
            600);
        CloseTheDailyRewards();
        StepUntil([] { return ActiveScreen() == ScreenType::BattlePassPreview; }, 600);
        StepSeconds(0.5);
    }

    // The market has been reached, so that the pass is updated on the next arrival, and the camp is that arrival.
    void ComeHomeWithThePass() {
        StartInTheKeep();
        if (!Store()->Get<State::TutorialState>()->CompletedSteps.Contains(
                State::TutorialStep::VisitNeutralCapitalLocation)) {
            Store()->Dispatch(
                State::TutorialStepCompletedEvent{.Step = State::TutorialStep::VisitNeutralCapitalLocation});
        }
        Store()->Dispatch(State::TutorialCompletedEvent{});
        Store()->Dispatch(Testing::TheNewCraftsToldOf());
        GoFromTheKeepToTheCamp();
        StepSeconds(1);
    }

    // A step in front of the camp's elder, and the interaction key; the greeting he answers with is closed again.
    static void SpeakWithTheElder() {
        const Model::NpcPlacementState elder =
            Store()->Get<Model::SpawnedNpcsState>()->Npcs.At(Core::IdOf<Core::NpcId>("camp_elder"));
        PutThePlayerAt(elder.Position - Vector3(0, 0, 1.5f));
        StepSeconds(0.5);
        Testing::Player::HitKey(Input::Key::F);
        StepUntil([] { return ActiveScreen() == ScreenType::NpcDialogue; }, 300);
        StepSeconds(1);
        Testing::Player::HitKey(Input::Key::Escape);
        StepUntil([] { return ActiveScreen() == ScreenType::None; }, 300);
        StepFrames(3);
    }

    // A part of the quest's row whose task reads so.
    static SceneObject& RowOf(std::string_view task, std::string_view part) {
        const Handle<Canvas::Text> text = Testing::Player::FindText(task);
        const Handle<SceneObject> found = text ? text->Owner().Parent()->FindChild(part) : nullptr;
        if (!found) {
            throw KeyNotFoundException("No {0} beside {1}", part, task);
        }
        return *found;
    }

    static void OpenFromTheHud() {
        Testing::Player::Tap(In<BattlePassHudButtonRootUIComponent>("Toggle/Button"));
        StepSeconds(0.5);
    }

    // Frames of a third of a second each, as a slow machine draws them, for as long as a tab takes to come in.
    static void StepSlowly() {
        for (int frame = 0; frame < 6; ++frame) {
            Clock::Advance(0.3);
            StepFrame();
        }
    }

    // A tap as a slow machine takes it, a third of a second a frame, and one such frame more: what it opens should be
    // shown in that frame, not an empty page.
    static void TapSlowly(std::string_view shown) {
        const Handle<Canvas::Text> text = Testing::Player::FindText(shown);
        if (!text) {
            throw InvalidOperationException("No text on the screen reads \"{0}\"", shown);
        }
        const Testing::Player::Spot spot(text);
        Clock::Advance(0.3);
        Testing::Player::Press(spot);
        Clock::Advance(0.3);
        Testing::Player::Release();
        Clock::Advance(0.3);
        StepFrame();
    }

    // Whether every shown widget of this kind has come in whole. A list's idle views wait in its pool, faded out and
    // not interactable.
    template <class T>
    static bool AllShownWhole() {
        int shown = 0;
        for (const Handle<Component>& found : Scenes::FindComponents(TypeId<T>())) {
            const auto group = found->Owner().template GetComponent<Canvas::CanvasGroup>();
            if (found->Owner().IsActiveInHierarchy() && group->IsInteractable()) {
                ++shown;
                if (group->Alpha() < 1) {
                    return false;
                }
            }
        }
        return shown > 0;
    }

    // The numbers of the levels a player can read on the rewards tab, top to bottom: the rows of the list whose
    // number the viewport lets through, then the pinned milestone.
    static std::vector<int> LevelNumbersInSight() {
        std::vector<int> numbers;
        for (const Handle<Canvas::Text>& text : Testing::Player::VisibleTexts()) {
            const Transform* number = text->Owner().GetTransform().ParentTransform();
            if (number && number->Owner().Name() == "Number" &&
                text->Owner().GetComponentInParents<BattlePassLevelRewardsUIComponent>()) {
                numbers.push_back(std::stoi(text->GetText()));
            }
        }
        return numbers;
    }

    static void MoveTheClock(int seconds) {
        Store()->Dispatch(State::PlayerTimerOffsetChangedEvent{.Delta = seconds});
        StepSeconds(1);
    }
};

TEST_F(BattlePassRoad, ASeasonIsPlayedFromItsPreviewToItsEndAndPremiumPaysItsColumnOnce) {
    ComeHomeWithThePass();
    ASSERT_TRUE(State::HasBattlePass(Pass())) << "the pass does not begin on the way home";
    EXPECT_EQ(Pass().Day, 1);
    EXPECT_TRUE(HasQuest("pass_daily_talk"));
    EXPECT_TRUE(HasQuest("pass_weekly_golem"));
    EXPECT_EQ(Progress("pass_weekly_return"), 1) << "the day the pass begins is not counted";

    // The preview is queued once in this run; the HUD button counts down to the season's end.
    WaitForTheSeasonsPreview();
    EXPECT_EQ(Store()->Get<Model::BattlePassPreviewState>()->ShownSeasonId, Pass().CurrentSeasonId);
    EXPECT_TRUE(Testing::Player::FindText("A new season of the pass"));
    LookAtBothSizes("app/battle_pass/preview");
    TapSlowly("Open the pass");
    ASSERT_EQ(ActiveScreen(), ScreenType::BattlePassRewards);
    EXPECT_TRUE(AllShownWhole<BattlePassLevelRewardsUIComponent>()) << "on a slow machine the rows come in late";
    StepSlowly();
    EXPECT_TRUE(AllShownWhole<BattlePassLevelRewardsUIComponent>()) << "on a slow machine the rows stay faded";
    EXPECT_TRUE(Testing::Player::FindText("The Wardens' Pass"));
    EXPECT_TRUE(Testing::Player::FindText("Level 0"));
    EXPECT_EQ(LevelNumbersInSight(), (std::vector{1, 2, 3, 4})) << "a level hides between the rows and the milestone";
    LookAtBothSizes("app/battle_pass/rewards");
    TapSlowly("Daily");
    EXPECT_EQ(ActiveScreen(), ScreenType::BattlePassDailyQuests);
    EXPECT_TRUE(AllShownWhole<BattlePassQuestUIComponent>()) << "on a slow machine the quests come in late";
    StepSlowly();
    EXPECT_TRUE(AllShownWhole<BattlePassQuestUIComponent>()) << "on a slow machine the quests stay faded";
    EXPECT_TRUE(Testing::Player::FindText("Have a word with one of the camp's folk"));
    LookAtBothSizes("app/battle_pass/daily");
    TapSlowly("Weekly");
    EXPECT_EQ(ActiveScreen(), ScreenType::BattlePassWeeklyQuests);
    EXPECT_TRUE(AllShownWhole<BattlePassQuestUIComponent>()) << "on a slow machine the week's quests come in late";
    StepSeconds(0.6);
    LookAtBothSizes("app/battle_pass/weekly");
    Store()->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::None});
    StepSeconds(0.5);
    EXPECT_TRUE(In<BattlePassHudButtonRootUIComponent>("Toggle").IsActiveInHierarchy());
    // The location's name, which comes back over the HUD for a while, and the shop's button beside the pass's lie
    // clear of the countdown at both sizes.
    LookAtBothSizes("app/battle_pass/hud");
    ExpectTheTrackedQuestsClearOfTheStick();
    for (const int width : {2400, 1920}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        const Rect countdown =
            Testing::Player::ScreenRectOf(In<BattlePassHudButtonRootUIComponent>("Toggle/Button/Timer"));
        EXPECT_FALSE(countdown.Overlaps(
            Testing::Player::ScreenRectOf(Find<Client::Minimap::MinimapLocationPreviewUIComponent>()->Owner())))
            << "the countdown lies over the location's name at " << width << "x1080";
        const auto shop = Scenes::FindComponent<Client::ShopScreens::ShopButtonUIComponent>();
        ASSERT_TRUE(shop);
        EXPECT_FALSE(countdown.Overlaps(Testing::Player::ScreenRectOf(shop->Owner())))
            << "the countdown lies over the shop's button at " << width << "x1080";
    }
    EXPECT_TRUE(In<BattlePassHudButtonRootUIComponent>("Toggle/Button/Timer/Text")
                    .GetComponent<Canvas::Text>()
                    ->GetText()
                    .starts_with("27d"))
        << "the button counts down to the end of the season's four weeks";
    EXPECT_FALSE(
        Model::UIStateQueueUtils::IsInQueue(*Store()->Get<Model::UIStateQueueState>(), ScreenType::BattlePassPreview))
        << "the preview is queued once in a run";

    // The weekly walk counts the frames that the stick steers the player through the camp.
    const int steps = Progress("pass_weekly_steps");
    ASSERT_GE(steps, 0);
    WalkTo(PlayerPosition() + Vector3(2, 0, 0), 2);
    EXPECT_GT(Progress("pass_weekly_steps"), steps) << "the walk in the camp is not counted";

    // A daily quest is done by a word with the elder; its dot lights, and collecting it raises the level, which the
    // popup announces.
    SpeakWithTheElder();
    ASSERT_EQ(Progress("pass_daily_talk"), 1);
    EXPECT_EQ(Progress("pass_daily_greet"), 1);
    EXPECT_TRUE(IsDotOn("battle_pass_daily"));
    EXPECT_TRUE(In<BattlePassHudButtonRootUIComponent>("Toggle/Button/Dot/Dot").IsActiveInHierarchy());
    OpenFromTheHud();
    Testing::Player::TapText("Daily");
    StepSeconds(0.6);
    EXPECT_FALSE(
        Testing::Player::ScreenRectOf(In<BattlePassGroupRootUIComponent>("View/Tabs/Row/Daily/Dot"))
            .Overlaps(Testing::Player::ScreenRectOf(In<BattlePassGroupRootUIComponent>("View/Tabs/Row/Daily/Time"))))
        << "the daily tab's dot lies over its countdown";
    LookAtBothSizes("app/battle_pass/quest_done");
    Testing::Player::Tap(RowOf("Have a word with one of the camp's folk", "Collect"));
    StepSeconds(0.3);
    EXPECT_FALSE(HasQuest("pass_daily_talk")) << "a collected quest loses its state";
    EXPECT_EQ(Pass().Level, 1);
    EXPECT_TRUE(In<BattlePassLevelChangePopupRootUIComponent>("View").IsActiveInHierarchy());
    LookAtBothSizes("app/battle_pass/level_up");
    StepSeconds(3);
    EXPECT_FALSE(In<BattlePassLevelChangePopupRootUIComponent>("View").IsActiveInHierarchy());

    // The first level's free reward is collected once; a second press shows what it is.
    Testing::Player::TapText("Rewards");
    StepSeconds(0.8);
    const std::uint32_t gold = Currency("gold");
    Testing::Player::Tap(In<BattlePassRewardsRootUIComponent>("View/List/Viewport/Content/Level/View/Free"));
    StepSeconds(0.3);
    EXPECT_TRUE(Pass().FreeRewardsCollectedMask.Contains(0));
    EXPECT_EQ(Active(), NotificationType::ItemReceived);
    const std::uint32_t collectedGold = Currency("gold");
    EXPECT_GT(collectedGold, gold);
    Store()->Dispatch(Model::ActiveNotificationChangedEvent{});
    StepFrames(3);
    Testing::Player::Tap(In<BattlePassRewardsRootUIComponent>("View/List/Viewport/Content/Level/View/Free"));
    StepSeconds(0.3);
    EXPECT_EQ(Currency("gold"), collectedGold) << "a level's reward is collected once";
    Store()->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::None});
    StepFrames(3);

    // The clock moved to half a minute before the next day updates the pass at once, and the day turns by itself 0 to
    // 20 seconds after its start: the day's quests are others, and the greeting done but not collected is paid.
    const Rules::BattlePassScheduleEntry& season =
        Testing::ClientStartTest::Find<Rules::BattlePassScheduleRegistry>()->Get(Pass().CurrentSeasonId);
    const DateTime now = Testing::ClientStartTest::Find<Core::ITimeProvider>()->Current();
    MoveTheClock(static_cast<int>((season.StartDate.AddDays(Pass().Day) - now).TotalSeconds()) - 30);
    EXPECT_EQ(Pass().Day, 1);
    StepSeconds(28);
    EXPECT_EQ(Pass().Day, 1) << "not before the day begins";
    StepSeconds(23);
    EXPECT_EQ(Pass().Day, 2);
    EXPECT_FALSE(HasQuest("pass_daily_greet"));
    EXPECT_TRUE(HasQuest("pass_daily_search"));
    EXPECT_EQ(Pass().Level, 2) << "the expired greeting pays its experience";
    EXPECT_TRUE(HasQuest("pass_weekly_golem")) << "the week goes on";
    EXPECT_EQ(Progress("pass_weekly_return"), 2) << "the second day of the pass is not counted";

    // Without premium, collecting everything first shows what premium would add at the levels reached. Its button
    // opens the premium offer and collects nothing; the cross collects what is open, once.
    Rules::AddCurrency(*Store(), Core::IdOf<Core::ItemId>("gems"), 150);
    OpenFromTheHud();
    Testing::Player::TapText("Collect all");
    StepSeconds(0.5);
    ASSERT_EQ(Active(), NotificationType::BattlePassPremiumRewards);
    std::vector<Rect> shownPremium;
    for (const auto& reward : Find<BattlePassPremiumRewardsNotificationRootUIComponent>()
                                  ->Owner()
                                  .GetComponentsInChildren<BattlePassRewardUIComponent>()) {
        if (reward->Owner().IsActiveInHierarchy()) {
            shownPremium.push_back(Testing::Player::ScreenRectOf(reward->Owner()));
        }
    }
    ASSERT_EQ(shownPremium.size(), 2u) << "the premium rewards of the two levels reached";
    const float rowMiddle = (shownPremium.front().X + shownPremium.back().Max().x) / 2;
    EXPECT_NEAR(
        rowMiddle,
        Testing::Player::ScreenRectOf(In<BattlePassPremiumRewardsNotificationRootUIComponent>("View/Panel")).Center().x,
        2)
        << "the premium rewards are not in the middle of their window";
    EXPECT_TRUE(Testing::Player::FindText("Premium would add"));
    LookAtBothSizes("app/battle_pass/premium_rewards");
    Testing::Player::Tap(In<BattlePassPremiumRewardsNotificationRootUIComponent>("View/Panel/Apply"));
    StepSeconds(0.5);
    ASSERT_EQ(Active(), NotificationType::ShopOffer);
    EXPECT_FALSE(Pass().FreeRewardsCollectedMask.Contains(1)) << "the way to premium collected the rewards";
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(3);
    ASSERT_EQ(Active(), NotificationType::None);
    Testing::Player::TapText("Collect all");
    StepSeconds(0.5);
    ASSERT_EQ(Active(), NotificationType::BattlePassPremiumRewards);
    Testing::Player::Tap(In<BattlePassPremiumRewardsNotificationRootUIComponent>("View/Panel/Close"));
    StepSeconds(0.3);
    EXPECT_TRUE(Pass().FreeRewardsCollectedMask.Contains(1)) << "closing what premium would add collects nothing";
    EXPECT_FALSE(Pass().PremiumRewardsCollectedMask.Contains(0));
    if (Active() == NotificationType::ItemReceived) {
        Store()->Dispatch(Model::ActiveNotificationChangedEvent{});
        StepFrames(3);
    }

    // Premium is bought with gems: the premium column opens, and collecting pays the levels reached, once.
    Testing::Player::TapText("Get premium");
    StepSeconds(0.5);
    ASSERT_EQ(Active(), NotificationType::ShopOffer);
    LookAtBothSizes("app/battle_pass/premium_offer");
    ExpectTheWayToPremiumClearOfTheOffersCurrencies();
    Testing::Player::TapText("100");
    StepSeconds(0.5);
    ASSERT_TRUE(Pass().HasPremium);
    EXPECT_EQ(Currency("gems"), 50u);
    if (Active() != NotificationType::None) {
        Store()->Dispatch(Model::ActiveNotificationChangedEvent{});
        StepFrames(3);
    }
    EXPECT_TRUE(Testing::Player::FindText("Premium"));
    Testing::Player::TapText("Collect all");
    StepSeconds(0.3);
    EXPECT_TRUE(Pass().PremiumRewardsCollectedMask.Contains(0) && Pass().PremiumRewardsCollectedMask.Contains(1));
    EXPECT_TRUE(Pass().FreeRewardsCollectedMask.Contains(1));
    const std::uint32_t gems = Currency("gems");
    EXPECT_GT(gems, 50u);
    Store()->Dispatch(Model::ActiveNotificationChangedEvent{});
    StepFrames(3);
    LookAtBothSizes("app/battle_pass/premium_open");
    EXPECT_FALSE(In<BattlePassGroupRootUIComponent>("View/CollectAll").IsActiveInHierarchy())
        << "nothing is left to collect";
    Store()->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::None});
    StepFrames(3);

    // On the third day the word with the folk is asked again; done and left, it is paid when the season ends. The next
    // season's pass then begins afresh, and the experience of that last quest goes to it.
    CloseTheDailyRewards();
    MoveTheClock(SecondsInDay);
    CloseTheDailyRewards();
    EXPECT_EQ(Pass().Day, 3);
    // The third day fills the week's days in the borderland, whose experience raises the pass a level, and that
    // level's rewards are collected too.
    CollectThePassQuest("pass_weekly_return", "Weekly", "Come to the borderland on 3 days of the pass");
    EXPECT_EQ(Pass().Level, 3);
    OpenFromTheHud();
    Testing::Player::TapText("Collect all");
    StepSeconds(0.3);
    EXPECT_TRUE(Pass().FreeRewardsCollectedMask.Contains(2) && Pass().PremiumRewardsCollectedMask.Contains(2));
    EXPECT_GT(Currency("gems"), gems) << "the third level's premium reward";
    const std::uint32_t gemsCollected = Currency("gems");
    Store()->Dispatch(Model::ActiveNotificationChangedEvent{});
    StepFrames(3);
    Store()->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::None});
    StepFrames(3);
    ASSERT_TRUE(HasQuest("pass_daily_talk"));
    SpeakWithTheElder();
    ASSERT_EQ(Progress("pass_daily_talk"), 1);
    const Core::ConfigId ending = Pass().CurrentSeasonId;
    MoveTheClock(26 * SecondsInDay);
    EXPECT_NE(Pass().CurrentSeasonId, ending);
    EXPECT_EQ(std::tuple(Pass().Day, Pass().HasPremium, Pass().FreeRewardsCollectedMask.Value),
              std::tuple(1, false, 0u));
    EXPECT_EQ(std::tuple(Pass().Level, Pass().Experience), std::tuple(1, 0)) << "the last quest's experience";
    EXPECT_TRUE(HasQuest("pass_daily_talk"));
    EXPECT_EQ(Progress("pass_daily_talk"), 0);
    EXPECT_EQ(Progress("pass_weekly_return"), 1) << "the new season's first day is not counted once";
    EXPECT_EQ(Currency("gems"), gemsCollected) << "nothing collected is paid again";

    // The season begun while the client runs is introduced by its preview, which opens its pass. A level granted
    // beyond the pass's last shows as the last: the bar plays that rise once, and no later change plays it again.
    EXPECT_EQ(Store()->Get<Model::BattlePassPreviewState>()->ShownSeasonId, Pass().CurrentSeasonId)
        << "the new season's preview is not queued";
    WaitForTheSeasonsPreview();
    Testing::Player::TapText("Open the pass");
    StepSeconds(0.8);
    ASSERT_EQ(ActiveScreen(), ScreenType::BattlePassRewards);
    const Handle<Animation::TimelinePlayer> bar =
        In<BattlePassGroupRootUIComponent>("View/Header/Level/Bar").GetComponent<Animation::TimelinePlayer>();
    ASSERT_TRUE(bar);
    const int levels = static_cast<int>(Testing::ClientStartTest::Find<Rules::BattlePassLevelsRegistry>()
                                            ->Get(Pass().CurrentBattlePassId)
                                            .Levels.size());
    Store()->Dispatch(State::BattlePassLevelChangedEvent{.LevelDelta = levels + 5});
    StepFrames(2);
    EXPECT_TRUE(bar->IsPlaying()) << "the rise to the last level is not played";
    EXPECT_TRUE(Testing::Player::FindText("Level " + std::to_string(levels)));
    StepSeconds(1);
    ASSERT_FALSE(bar->IsPlaying());
    Store()->Dispatch(State::BattlePassExperienceChangedEvent{.ExperienceDelta = 10});
    StepFrames(2);
    EXPECT_FALSE(bar->IsPlaying()) << "a change past the last level plays the rise again";
    LookAtBothSizes("app/battle_pass/last_level");
}

// The pass's button waits for the market that ends the tutorial, where the pass begins: a player sent back to the
// tutorial's start keeps the pass, but its button hides, and comes back once the market is reached again.
TEST_F(BattlePassRoad, ThePassButtonWaitsForTheMarketThatEndsTheTutorial) {
    ComeHomeWithThePass();
    WaitForTheSeasonsPreview();
    Store()->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::None});
    StepSeconds(0.5);
    SceneObject& button = In<BattlePassHudButtonRootUIComponent>("Toggle/Button");
    const Canvas::CanvasGroup& look = *button.GetComponent<Canvas::CanvasGroup>();
    ASSERT_TRUE(button.IsActiveInHierarchy()) << "the pass has no button on the HUD";
    EXPECT_EQ(look.Alpha(), 1) << "the pass's button is hidden past the market";

    Store()->Dispatch(State::TutorialsResetEvent{});
    StepFrames(2);
    ASSERT_TRUE(State::HasBattlePass(Pass())) << "the pass went with the tutorial";
    EXPECT_EQ(look.Alpha(), 0) << "the pass's button shows before the market is reached";
    EXPECT_FALSE(look.IsInteractable()) << "the hidden button can be pressed";

    Store()->Dispatch(State::TutorialStepCompletedEvent{.Step = State::TutorialStep::VisitNeutralCapitalLocation});
    StepFrames(2);
    EXPECT_EQ(look.Alpha(), 1) << "the pass's button stays hidden once the market is reached";
    EXPECT_TRUE(look.IsInteractable());
    OpenFromTheHud();
    EXPECT_EQ(ActiveScreen(), ScreenType::BattlePassRewards) << "the button shown again opens no pass";
}

} // namespace
} // namespace Orvane::Client::BattlePass
