/*
 * Tests the enter rewards screen and its notification window as the player sees them, on the built
 * sample content and with the real layouts. Each test dispatches a collected day, opens one of the
 * windows through the store and steps frames; helpers then read days, counts and popups back from
 * the drawn objects instead of from the components' own data. No reward is handed out here: a tap
 * on the collect button is checked by the request it sends. The fixture brings in the goods pack
 * context after the windows, and a derived fixture swaps the first day's pack.
 */
#include <span>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/enter_rewards/enter_reward_widgets.h"
#include "client/enter_rewards/module.h"
#include "client/item_widgets/item_preview_registries.h"
#include "client/item_widgets/module.h"
#include "client/shop_screens/module.h"
#include "configuration/localization/localization_state.h"
#include "model/popups/popup_state.h"
#include "model/rewards/reward_events.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/render/screen.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "rules/diaries/diaries_provider.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/goods_packs/goods_pack_provider.h"
#include "rules/maze/maze_registry.h"
#include "state/classes/player_class_state.h"
#include "state/diaries/diaries_state.h"
#include "state/global_map/global_map_state.h"
#include "state/player/player_state.h"
#include "state/rewards/enter_rewards_state.h"
#include "state/time/player_time_state.h"
#include "support/built_content/built_content.h"
#include "support/canvas/player.h"
#include "support/container/heard.h"
#include "support/render/picture.h"
#include "support/reputation/open_reputation.h"
#include "support/time/test_time.h"
#include "support/ui/ui_test_fixture.h"
#include "ui/images/content_image.h"
#include "ui/notifications/info_tooltip_state.h"

namespace Orvane::Client::EnterRewards {
namespace {

using enum EnterRewardState;

using Rules::NotificationType;
using Rules::ScreenType;

// The sample game's week of rewards in both of its windows, at noon of a day whose start is midnight; another pack
// may stand on the first day. The goods packs' widgets come later than the windows, as they do in the client.
struct EnterRewardsScreens : Testing::UITest {
    // An empty `firstDay` leaves the sample week as it was built.
    explicit EnterRewardsScreens(std::string_view firstDay = {}) {
        // The size is set through static calls and one test widens it, so every test starts by
        // setting it again.
        Render::Screen::SetSize(1920, 1080);
        Testing::DefineBuiltContent(*group);
        if (!firstDay.empty()) {
            Rules::EnterRewardsRegistry& registry = *group->Cast<Rules::EnterRewardsRegistry>();
            const auto [row, week] = *registry.begin();
            // Changes a copy of the week and puts it back under its own row. This happens before
            // the windows are shown, so they draw the changed first day from the start.
            Rules::EnterRewardsEntry changed = week;
            changed.Rewards[0] = Core::IdOf<Core::GoodsPackConfigId>(firstDay);
            registry.Replace(row, Value::Of(changed));
        }
        store->Dispatch(InitializeState::Of<Model::ScreenState>(), InitializeState::Of<Model::NotificationState>(),
                        InitializeState::Of<State::EnterRewardsState>(),
                        InitializeState::Of<Configuration::LocalizationState>(),
                        InitializeState::Of<State::PlayerTimeState>(), InitializeState::Of<Model::BackTraceState>(),
                        InitializeState::Of<UI::InfoTooltipState>(), InitializeState::Of<State::PlayerClassState>());
        time->JumpTo(DateTime(2025, 3, 1).AddHours(12));
        Install(&Rules::GoodsPackProvider::Install);
        Build<Rules::RarityProvider>();
        Build<ItemWidgets::ItemPreviewRegistries>();
        Show(R"(<UICanvas name="Screens" order="20"><Use from="ui/enter_rewards/enter_rewards_screen"/>
                <Use from="ui/enter_rewards/enter_rewards_notification"/></UICanvas>)");
        // The windows get a frame of their own before the goods packs' context exists. The states,
        // providers and context below must stay after it, or the tests would no longer show that
        // windows already open fill in their rewards later.
        StepFrame();
        store->Dispatch(InitializeState::Of<State::DiariesState>(), InitializeState::Of<State::GlobalMapState>(),
                        InitializeState::Of<State::PlayerState>());
        DefineNew<Testing::OpenReputation>();
        Build<Rules::DiariesProvider>();
        Build<Rules::GlobalMapProvider>();
        Build<GoodsPacks::GoodsPackContext>();
        StepFrame();
    }

    // Sets the state alone, dated by the test clock; no goods are given. The default version
    // continues the sample row, while another one, such as 0, makes the row start again.
    void Collect(int day, int version = 1) {
        store->Dispatch(
            State::EnterRewardCollectedEvent{.CollectedTime = time->Current(), .Version = version, .Day = day});
    }
    void OpenScreen() {
        store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::EnterRewards});
        StepFrame();
    }

    SceneObject& Window(std::string_view window) const { return Named(window); }
    // Works out each day's state from its looks: the tick is asked first, then a golden border
    // means ready, and anything else is not collected. Hidden days are left out, so the length of
    // the list is the number of days shown.
    std::vector<EnterRewardState> Days(std::string_view window) const {
        std::vector<EnterRewardState> states;
        for (const Handle<EnterRewardUIComponent>& day :
             Window(window).GetComponentsInChildren<EnterRewardUIComponent>()) {
            if (!day->Owner().IsActiveInHierarchy()) {
                continue;
            }
            if (day->Owner().FindChild("Collected")->IsActiveSelf()) {
                states.push_back(EnterRewardState::Collected);
            } else if (day->Owner().FindChild("Border")->GetComponent<Canvas::Image>()->GetColor() == Gold) {
                states.push_back(EnterRewardState::ReadyToCollect);
            } else {
                states.push_back(EnterRewardState::NotCollected);
            }
        }
        return states;
    }
    // Each shown day's reward as a player sees it: its icon's count, or "no icon" where its slot is empty.
    std::vector<std::string> Rewards(std::string_view window) const {
        // An icon counts when it is active, enabled, loaded and has a sprite; missing any of these
        // gives "no icon". An empty string is something else: the icon is there but shows no
        // count, as on the last day of the sample week.
        std::vector<std::string> rewards;
        for (const Handle<EnterRewardUIComponent>& day :
             Window(window).GetComponentsInChildren<EnterRewardUIComponent>()) {
            if (!day->Owner().IsActiveInHierarchy()) {
                continue;
            }
            const SceneObject& preview = *day->Owner().FindChild("Content/Reward/Item/Preview");
            const Handle<UI::ContentImage> icon = preview.FindChild("Icon")->GetComponent<UI::ContentImage>();
            if (!icon->Owner().IsActiveInHierarchy() || !icon->IsEnabled() || icon->IsLoading() || !icon->GetSprite()) {
                rewards.emplace_back("no icon");
                continue;
            }
            const SceneObject& count = *preview.FindChild("Count/Text");
            rewards.emplace_back(count.IsActiveInHierarchy() ? count.GetComponent<Canvas::Text>()->GetText() : "");
        }
        return rewards;
    }
    // Paths start below the window's Body. The close button lies outside it, so the test that
    // closes the screen looks from the window itself.
    SceneObject& Inside(std::string_view window, std::string_view path) const {
        return *Window(window).FindChild("Body/" + std::string(path));
    }
    // The newest message, or an empty string when no popup was queued.
    std::string Popup() const {
        const auto messages = store->Get<Model::PopupState>()->MessagesQueue;
        return messages.empty() ? "" : messages.back().Message;
    }

    Ref<Testing::TestTime> time = DefineNew<Testing::TestTime>();
    // Has to equal the border colour of a ready day exactly. If the theme changes and this does
    // not, Days reports ready days as not collected.
    const Color Gold = *Color::TryParse("#f0b84a"); // of the theme
};

TEST_F(EnterRewardsScreens, ThreeDaysCollectedTodayShowTheCountdownAndTellWhyNotOnATap) {
    // Collected at noon of the same day, so the fourth day has to wait for midnight: three days
    // are collected, four are not, and none is ready.
    Collect(3);
    OpenScreen();
    ASSERT_TRUE(IsShown("Screen"));
    EXPECT_EQ(Days("Screen"),
              (std::vector{Collected, Collected, Collected, NotCollected, NotCollected, NotCollected, NotCollected}));
    const auto first = Window("Screen").GetComponentsInChildren<EnterRewardUIComponent>()[0];
    // A collected day is drawn at half strength under its tick.
    EXPECT_FLOAT_EQ(first->Owner().FindChild("Content")->GetComponent<Canvas::CanvasGroup>()->Alpha(), 0.5f);
    EXPECT_TRUE(first->Owner().FindChild("Collected")->IsActiveSelf());
    // The tick of a collected day leaves its reward whole: the potion's tier badge and count stay readable.
    const auto potion = Window("Screen").GetComponentsInChildren<EnterRewardUIComponent>()[1];
    const Ref<SceneObject> tick(potion->Owner().FindChild("Collected").Lock());
    const Ref<SceneObject> reward(potion->Owner().FindChild("Content/Reward").Lock());
    // Asks whether the tick covers any of the reward beneath it; each span holds a single object,
    // so the two are compared with each other alone.
    EXPECT_THAT(Testing::Player::FindCoverings(std::span(&tick, 1), std::span(&reward, 1)), testing::IsEmpty());
    EXPECT_TRUE(Inside("Screen", "Footer/Active/Timer").IsActiveInHierarchy());
    EXPECT_FALSE(Inside("Screen", "Footer/Active/Ready").IsActiveInHierarchy());
    // The screen has put itself on the trace of the back key. The notification window, tested
    // further down, must not.
    EXPECT_EQ(store->Get<Model::BackTraceState>()->BackTrace.size(), 1u);

    StepFrames(3);
    Testing::Picture::Take("enter_rewards_screen");
    // The button that stands in for Collect still takes taps, and answers with the reason instead
    // of collecting.
    Testing::Player::Tap(Inside("Screen", "Footer/Buttons/Blocked"));
    EXPECT_EQ(Popup(), "Come back tomorrow for the next reward");
    EXPECT_EQ(store->Get<Model::PopupState>()->MessagesQueue.back().Position, Model::MessagePopupPosition::Bot);

    Testing::Player::Tap(Window("Screen").FindChild("Close"));
    StepFrame();
    EXPECT_EQ(store->Get<Model::ScreenState>()->ActiveScreen, ScreenType::None);
    EXPECT_FALSE(IsShown("Screen"));
}

TEST_F(EnterRewardsScreens, AnOpenWindowTurnsTheNextDayReadyAtTheDayStartByItself) {
    // Five seconds before midnight, and the collection is dated to that moment. After 4 s it is
    // 23:59:59 and the fourth day still waits; 2 s later it is 00:00:01 and the day is ready. No
    // event is dispatched in between, so the window must follow the clock itself.
    time->JumpTo(DateTime(2025, 3, 1).AddHours(24).AddSeconds(-5));
    Collect(3);
    OpenScreen();
    StepSeconds(4);
    EXPECT_EQ(Days("Screen")[3], NotCollected);
    StepSeconds(2);
    EXPECT_EQ(Days("Screen")[3], ReadyToCollect);
    EXPECT_TRUE(Inside("Screen", "Footer/Buttons/Collect").GetComponent<Canvas::Button>()->IsInteractable());
    EXPECT_FALSE(Inside("Screen", "Footer/Buttons/Blocked").IsActiveSelf());

    // Added before the tap so that it hears the request; exactly one must come from one tap.
    const auto requests = Add<Testing::Heard<Model::EnterRewardCollectRequest>>();
    Testing::Player::Tap(Inside("Screen", "Footer/Buttons/Collect"));
    EXPECT_EQ(requests->Events.size(), 1u);
}

TEST_F(EnterRewardsScreens, ANewVersionStartsTheRowAgainAndAFullWeekSaysSo) {
    // Five days collected under version 0, and today at that. The row's version differs, so all
    // days are open again and the first is ready at once, without waiting for midnight.
    Collect(5, 0);
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::EnterRewards});
    StepFrame();
    ASSERT_TRUE(IsShown("Window"));
    // The window is already open when the screen grows wider, so it has to lay itself out again;
    // the frames give it time before the picture is taken.
    Render::Screen::SetSize(2400, 1080);
    StepFrames(3);
    Testing::Picture::Take("enter_rewards_notification_wide");
    EXPECT_EQ(Rewards("Window"), (std::vector<std::string>{"50", "2", "5", "6", "15", "200", ""}));
    EXPECT_EQ(Days("Window"), (std::vector{ReadyToCollect, NotCollected, NotCollected, NotCollected, NotCollected,
                                           NotCollected, NotCollected}));
    EXPECT_TRUE(Inside("Window", "Footer/Active/Ready").IsActiveInHierarchy());
    EXPECT_EQ(store->Get<Model::BackTraceState>()->BackTrace.size(), 0u) << "the window is no target of the back key";

    // All seven days under the current version. The window stays open and has to redraw from the
    // state change.
    Collect(7);
    StepFrame();
    EXPECT_EQ(Days("Window"), std::vector<EnterRewardState>(7, Collected));
    EXPECT_TRUE(Inside("Window", "Footer/Collected").IsActiveSelf());
    EXPECT_FALSE(Inside("Window", "Footer/Active").IsActiveSelf());
    Testing::Player::Tap(Inside("Window", "Footer/Buttons/Blocked"));
    // The same blocked button as on the screen, but a finished week gives another reason than a
    // day still to come.
    EXPECT_EQ(Popup(), "You have collected every reward of the week");
    // Checked on the wide screen with the week finished, so the texts are tested in the state they
    // have just changed to.
    EXPECT_EQ(Testing::Player::FindTextFaults(Window("Window")), std::vector<std::string>{});
}

// A day draws its reward from the player's own states: a class that the player has is marked so on the day that opens
// it.
struct ADayThatOpensClasses : EnterRewardsScreens {
    // The pack stands on the first day before the windows are built, and so is the first component
    // found in the test below.
    ADayThatOpensClasses() : EnterRewardsScreens("open_all_classes") {}
};

TEST_F(ADayThatOpensClasses, MarksTheClassesThatThePlayerHasAsOpen) {
    // Takes the classes from the pack itself, so the player owns exactly what the day would open,
    // whichever classes the content lists.
    for (const Rules::GoodsPackElement& opened : group->Cast<Rules::GoodsPackProvider>()->GetGoodsPackElements(
             Core::IdOf<Core::GoodsPackConfigId>("open_all_classes"))) {
        store->Dispatch(State::PlayerClassOpenedEvent{.ClassId = opened.OpenedClass});
    }
    OpenScreen();
    const auto day = Window("Screen").GetComponentsInChildren<EnterRewardUIComponent>()[0];
    // A pack of classes is drawn in the Class preview and not in the Item preview that Rewards
    // reads.
    const SceneObject& preview = *day->Owner().FindChild("Content/Reward/Class/Preview");
    ASSERT_TRUE(preview.IsActiveInHierarchy());
    EXPECT_TRUE(preview.FindChild("Opened")->IsActiveSelf());
    // The mark for an open class takes the place of the level, so the two must not show together.
    EXPECT_FALSE(preview.FindChild("Level")->IsActiveSelf());
}

} // namespace
} // namespace Orvane::Client::EnterRewards
