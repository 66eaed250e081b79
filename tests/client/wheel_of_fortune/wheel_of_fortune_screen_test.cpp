/*
 * Drives the wheel of fortune window through taps and frame steps and checks when a turn's reward
 * is handed over. A tap on Spin shows an ad, the watched ad leads to a request for the reward, and
 * the strip then runs until the reward lies under the arrows and the received items popup takes
 * over. The ad service and the backend are fakes that answer at once. Results are read from the
 * store, the records of the fakes and the events that were heard.
 */
#include <gtest/gtest.h>

#include "client/common/module.h"
#include "client/item_widgets/item_preview_registries.h"
#include "client/item_widgets/module.h"
#include "client/wheel_of_fortune/module.h"
#include "client/wheel_of_fortune/wheel_of_fortune_animator.h"
#include "configuration/localization/localization_state.h"
#include "core/ids/id_of_name.h"
#include "model/ads/ads_provider_interface.h"
#include "model/ads/ads_runtime_state.h"
#include "model/items/item_received_state.h"
#include "model/popups/popup_state.h"
#include "model/quests/items_collected_event.h"
#include "model/rewards/reward_screen_states.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/notification_state.h"
#include "platform/render/screen.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "services/meta_store/transaction_orchestrator_interface.h"
#include "services/wheel_of_fortune/wheel_of_fortune_services.h"
#include "state/rewards/ads_state.h"
#include "support/built_content/built_content.h"
#include "support/canvas/player.h"
#include "support/container/heard.h"
#include "support/player_items/test_player.h"
#include "support/render/picture.h"
#include "support/time/test_time.h"
#include "support/ui/ui_test_fixture.h"
#include "ui/notifications/info_tooltip_state.h"
#include "ui/notifications/loading_notification.h"

namespace Orvane::Client::WheelOfFortune {
namespace {

using Rules::NotificationType;

// Watches each ad to its end at once, and counts the wishes to have one ready.
struct WatchedAds final : Model::IAdsProviderService {
    bool IsAdsEnabled() const override { return true; }
    // The count goes up when a wish is made and down when it is withdrawn, so 1 means one open
    // wish and 0 means none was left behind.
    void AdWatchingRequest(Core::AdConfigId, bool subscribed) override { watching += subscribed ? 1 : -1; }
    void ShowAd(Core::AdConfigId, Callback<void()> success, Callback<void(Model::AdFailReason)>) override {
        ++shown;
        // Success is reported before ShowAd returns, so the code that asked must be ready for its
        // callback at once. The failure callback is not used.
        success();
    }

    int watching = 0;
    int shown = 0;
};

// Answers each turn with `Answer`, as the backend would.
struct ScriptedWheel final : Services::IWheelOfFortuneServiceApi {
    Task<Rules::LootBoxOpenResult> GetRewardsAsync(Core::LootBoxId lootBoxId, int labelId,
                                                   std::string iconGuid) override {
        Asked.push_back({lootBoxId, labelId, std::move(iconGuid)});
        co_return Answer;
    }

    struct Turn {
        Core::LootBoxId LootBox;
        int Label = 0;
        std::string Icon;
    };
    std::vector<Turn> Asked;
    Rules::LootBoxOpenResult Answer;
};

// The sample game's wheel, on its own blueprint, with ads that are always watched.
struct WheelScreen : Testing::UITest {
    // The members initialized further down are made before this body runs, so the fakes exist by
    // the time they are defined in the group. The listener is added before the window is shown, so
    // that it hears the events from the start.
    WheelScreen() {
        Render::Screen::SetSize(1920, 1080);
        Testing::DefineBuiltContent(*group);
        store->Dispatch(InitializeState::Of<Model::NotificationState>(), InitializeState(ReadyAds()),
                        InitializeState::Of<Model::WheelOfFortuneUIState>(), InitializeState::Of<State::AdsState>(),
                        InitializeState::Of<Configuration::LocalizationState>(),
                        InitializeState::Of<Model::BackTraceState>(), InitializeState::Of<UI::InfoTooltipState>(),
                        InitializeState::Of<UI::LoadingNotificationState>());
        DefineNew<Testing::TestTime>();
        group->Define(ads);
        group->Define(api);
        DefineNew<Services::StubMetaStoreTransactionOrchestrator>();
        Build<Services::ClientWheelOfFortuneService>();
        Build<Rules::RarityProvider>();
        Build<ItemWidgets::ItemPreviewRegistries>();
        collected = Add<Testing::Heard<Model::ItemsCollectedEvent>>();
        Show(R"(<UICanvas name="Windows" order="55"><Use from="ui/wheel_of_fortune/wheel_of_fortune"/></UICanvas>)");
        // Not among the wheel's contents, so that only landing on the reward itself shows it.
        api->Answer.Rewards = {Testing::ItemOf("iron_sword")};
    }

    // The state is made by hand because its provider has to be Ready from the start; the other
    // states are dispatched by type alone.
    static Ref<Model::AdsRuntimeState> ReadyAds() {
        const auto runtime = MakeRef<Model::AdsRuntimeState>();
        runtime->AdProviderState = Model::AdProviderState::Ready;
        return runtime;
    }

    // The target goes first, so that the wheel to show is already known when the notification
    // becomes active.
    void Open() {
        store->Dispatch(Model::WheelOfFortuneTargetChangedEvent{.LootBoxId = Wheel});
        store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::WheelOfFortune});
        StepFrames(2);
    }
    void Spin() {
        Testing::Player::Tap(Named("Spin"));
        StepFrame();
    }
    NotificationType Shown() const { return store->Get<Model::NotificationState>()->ActiveNotification; }
    // The cell in the middle of the strip, under the arrows.
    State::Item UnderTheArrows() const {
        // Compares screen positions: with the middle at 960 and cell centres at 800, 950 and 1100,
        // the distances are 160, 10 and 140, so the second cell wins. Without cells the result is
        // a default item.
        const float middle = ScreenRectOf("Window").Center().x;
        State::Item nearest;
        float distance = 1e9f;
        for (const auto& cell : Named("Cells").GetComponentsInChildren<WheelOfFortuneScrollElementUIComponent>()) {
            const auto corners = cell->GetRectTransform().WorldCorners();
            const float away = std::abs(Rect::FromCorners(corners[0], corners[2]).Center().x - middle);
            if (away < distance) {
                distance = away;
                nearest = cell->GetItem();
            }
        }
        return nearest;
    }
    std::string Hint() const {
        const auto& messages = store->Get<Model::PopupState>()->MessagesQueue;
        return messages.empty() ? "" : messages.back().Message;
    }

    const Core::LootBoxId Wheel = Core::IdOf<Core::LootBoxId>("fortune_wheel");
    Ref<WatchedAds> ads = MakeRef<WatchedAds>();
    Ref<ScriptedWheel> api = MakeRef<ScriptedWheel>();
    Handle<Testing::Heard<Model::ItemsCollectedEvent>> collected;
};

TEST_F(WheelScreen, AnAdPaysForATurnThatRunsToTheRewardAndHandsItToTheItemsPopup) {
    EXPECT_FALSE(IsShown("Wheel"));
    Open();
    ASSERT_TRUE(IsShown("Wheel"));
    EXPECT_EQ(ads->watching, 1);
    EXPECT_EQ(store->Get<Model::BackTraceState>()->BackTrace.size(), 1u);
    StepSeconds(1);
    EXPECT_EQ(TextOf("Label"), "Watch an ad to spin");
    Testing::Picture::Take("wheel_of_fortune_idle");

    Spin();
    // One frame after the tap the ad has been watched and the reward asked for, as neither fake
    // waits. The popup still has to hold back while the strip runs.
    ASSERT_EQ(api->Asked.size(), 1u);
    EXPECT_EQ(api->Asked[0].LootBox, Wheel);
    EXPECT_EQ(api->Asked[0].Icon, AssetReference::GuidOfPath("icons/glyphs/dice"));
    EXPECT_EQ(Shown(), NotificationType::WheelOfFortune) << "the strip runs first";
    StepSeconds(2);
    Testing::Picture::Take("wheel_of_fortune_spinning");
    StepSeconds(5);

    // The strip can still be read though the window is closed by now, as the checks below show;
    // its cells keep the place where they stopped.
    EXPECT_EQ(UnderTheArrows().Id, Testing::ItemIdOf("iron_sword"));
    EXPECT_EQ(Shown(), NotificationType::ItemReceived);
    EXPECT_EQ(store->Get<Model::ItemReceivedNotificationState>()->Items, api->Answer.Rewards);
    EXPECT_EQ(store->Get<Model::ItemReceivedNotificationState>()->Message, "");
    ASSERT_EQ(collected->Events.size(), 1u);
    EXPECT_EQ(collected->Events[0].Items, api->Answer.Rewards);
    EXPECT_FALSE(IsShown("Wheel"));
    // Closing the window must also withdraw the wish for an ad, which brings the count back to 0.
    EXPECT_EQ(ads->watching, 0);
}

TEST_F(WheelScreen, ClosingDuringTheRunStillGivesTheRewardAndBeforeAnyTurnNothing) {
    Open();
    Testing::Player::Tap(Named("Close"));
    StepFrame();
    EXPECT_EQ(Shown(), NotificationType::None);

    api->Answer.HasFitInInventory = false;
    Open();
    Spin();
    StepSeconds(1);
    // The strip is one second into its run. Closing now skips the rest of it and gives the reward
    // at once.
    Testing::Player::Tap(Named("Close"));
    StepFrame();
    EXPECT_EQ(Shown(), NotificationType::ItemReceived);
    EXPECT_EQ(store->Get<Model::ItemReceivedNotificationState>()->Message,
              "Your bag is full: the prize was sent to your storage");
    StepSeconds(7);
    EXPECT_EQ(collected->Events.size(), 1u) << "the end of the run gives nothing twice";
}

TEST_F(WheelScreen, AFailedTurnKeepsTheWheelOpenAndTapsCloseTogetherAreOne) {
    api->Answer = {.Error = Rules::LootBoxOpenError::UnknownLootBox};
    Open();
    Spin();
    StepFrames(3);
    // This tap comes four frames after the first, counting the one that Spin steps itself, and
    // must not show a second ad.
    Spin();
    EXPECT_EQ(ads->shown, 1);
    EXPECT_EQ(Hint(), "The wheel is stuck. Try again later");
    StepSeconds(7);
    EXPECT_EQ(Shown(), NotificationType::WheelOfFortune);
    EXPECT_TRUE(collected->Events.empty());
    // By now enough time has passed for a tap to count again, so a failed turn does not lock the
    // wheel.
    StepFrames(10);
    Spin();
    EXPECT_EQ(ads->shown, 2);
}

} // namespace
} // namespace Orvane::Client::WheelOfFortune
