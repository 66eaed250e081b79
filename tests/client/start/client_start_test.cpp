/*
 * Starts the whole client in the test's process and drives it as a player would, with taps, drags
 * and keys, or with events sent to its store. After an input the tests step a few frames before
 * they look, because the client reacts as frames pass. They then compare the store, the objects on
 * the static canvas and the values that reached rendering and audio. Restarts replace the static
 * group, so whatever has to outlive one is read again from the new client or copied beforehand.
 */
#include <cerrno>
#include <cstring>

#include <gtest/gtest.h>

#include "client/common/app_util.h"
#include "client/start/content_start_activators.h"
#include "client/start/first_scene_activator.h"
#include "configuration/localization/localization_state.h"
#include "core/container/markers.h"
#include "model/dialogs/yes_no_notification.h"
#include "model/flow/flow_events.h"
#include "model/flow/load_operations_state.h"
#include "model/match/server_selection_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/screens/ui_state_queue_state.h"
#include "platform/audio/audio.h"
#include "platform/device/application.h"
#include "platform/device/preferences.h"
#include "platform/render/post_processing.h"
#include "platform/render/quality.h"
#include "platform/scene/scene.h"
#include "state/settings/settings_state.h"
#include "support/canvas/player.h"
#include "support/client_start/client_start.h"
#include "support/expected_log.h"
#include "support/files/disk_fault.h"
#include "support/render/picture.h"

// Each test of this file is a CTest entry of its own: each starts the client, so they run side by side.

namespace Orvane::Client {
namespace {

using Model::YesNoNotificationState;

struct ClientStart : Testing::ClientStartTest {
    // Fetches the state from the current store at each call, so it also works after a restart. The
    // store has to exist, which is why early waits test Store() first.
    static const YesNoNotificationState& Dialog() { return *Store()->Get<YesNoNotificationState>(); }
};

TEST_F(ClientStart, ALocalStartShowsItsProgressAndReachesTheClassSelection) {
    Start();
    // The canvas and the loading screen may not exist in the first frames, so each step of the
    // lookup allows for a missing object. Merely finding the object is not enough: it must also be
    // active together with its parents.
    StepUntil([] {
        const Handle<SceneObject>& canvas = StaticUIActivator::CanvasInstance();
        const Handle<SceneObject> progress = canvas ? canvas->FindChild("LoadingScreen/Root") : nullptr;
        return progress && progress->IsActiveInHierarchy();
    });
    EXPECT_FALSE(Store()->Get<Model::LoadOperationsState>()->IsGameLogicLoaded);
    Testing::Picture::Take("client_start_loading");

    StepUntilFirstScene();
    EXPECT_EQ(Scenes::Active().Name(), "ClassSelection");
    // Both markers are needed: the first shows that the client started without a server, the
    // second that loading came to its end.
    EXPECT_TRUE(Find<Core::NoServer>());
    EXPECT_TRUE(Find<Model::LoadCompleted>());
    StepSeconds(2);
    Testing::Picture::Take("client_start_class_selection");
}

TEST_F(ClientStart, AFailingStepShowsTheFatalDialogAndQuitsWithAFailure) {
    // The log has to carry the system's own text for a full disk, so the cause of the failure is
    // not lost on the way to the dialog.
    const Testing::ExpectedLog expected(LogLevel::Error, std::strerror(ENOSPC));
    {
        // The fault holds until the end of this block. It is set before the start, so that a start
        // step meets it.
        const Testing::DiskFault full(ENOSPC);
        Start();
        StepUntil([] { return Store() && Dialog().IsActive; }, 3000);
        StepFrames(5);
    }
    EXPECT_EQ(Dialog().Parameters.HeaderValue, "Initialization Failed");
    // Taken once the disk has room again, or there would be no folder to write it in.
    Testing::Picture::Take("client_start_fatal");

    // The button is found by the text the dialog holds, so the test does not depend on its
    // wording.
    Testing::Player::TapText(Dialog().Parameters.ApplyButtonText);
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_NE(Application::ExitCode(), 0);
}

TEST_F(ClientStart, ADialogRestartsTheClientInTheSameProcessAndKeepsOnlyThePreferences) {
    Start();
    StepUntilFirstScene();
    Store()->Dispatch(Configuration::LocalizationLocaleChangedEvent{.Locale = Configuration::Locale::EN});
    // A dialog made up for this test: its apply button calls the same restart that the client
    // uses, and the tap below triggers it like a player's.
    Store()->Dispatch(Model::YesNoNotificationParametersChangedEvent{.Parameters = {
                                                                         .HeaderValue = "Start again?",
                                                                         .ApplyButtonText = "Restart",
                                                                         .CancelButtonText = "Quit",
                                                                         .OnApplyClick = [] { AppUtil::Restart(); },
                                                                         .IsApplyButtonEnable = true,
                                                                         .IsCancelButtonEnable = true,
                                                                     }});
    StepFrames(3);
    // The handle does not keep the group alive. Once the restart has destroyed the old group the
    // handle reads as empty, which is what the check after the wait relies on. The wait itself
    // needs a group that exists and is another one, since there may be none in between.
    const Handle<StaticGroup> first = StaticGroup::Instance();
    Testing::Player::TapText("Restart");
    StepUntil([&] { return StaticGroup::Instance() && StaticGroup::Instance() != first; });
    EXPECT_FALSE(first);

    StepUntilFirstScene();
    EXPECT_EQ(Scenes::Active().Name(), "ClassSelection");
    EXPECT_FALSE(Dialog().IsActive);
}

TEST_F(ClientStart, TheSettingsOpenByTheirEventApplyAtOnceSurviveARestartAndEscapeClosesThem) {
    Start();
    StepUntilFirstScene();
    Store()->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::Settings});
    StepFrames(3);
    ASSERT_TRUE(ShownOnTheStaticCanvas("Screens/Settings/View"));
    Testing::Picture::Take("client_start_settings");

    // The first start grades this machine low, which brings no glow.
    EXPECT_EQ(Render::PostProcessingVolume::CurrentBloom(), nullptr);
    // One event has to show in three places: the stored setting, the renderer's level and the glow
    // that was absent at the lower level.
    Store()->Dispatch(State::VideoQualityLevelChangedEvent{.QualityLevel = 1});
    StepFrames(3);
    EXPECT_EQ(Store()->Get<State::SettingsState>()->QualityLevel, 1);
    EXPECT_EQ(Render::Quality::Level(), 1);
    ASSERT_NE(Render::PostProcessingVolume::CurrentBloom(), nullptr) << "the class selection's volume glows";
    EXPECT_FLOAT_EQ(Render::PostProcessingVolume::CurrentBloom()->Intensity, 0.4f);
    Store()->Dispatch(State::TargetFpsChangedEvent{.Fps = 30}, State::RenderScaleChangedEvent{.RenderScale = 0.75f});
    StepFrames(3);
    EXPECT_EQ(Render::Quality::TargetFrameRate(), 30);
    EXPECT_FLOAT_EQ(Render::Quality::RenderScale(), 0.75f);

    // The quality is also chosen by hand from its drop-down.
    Testing::Player::TapText("Medium");
    StepFrames(3);
    Testing::Picture::Take("client_start_settings_quality_open");
    // The list names the levels: Medium is 1 and High is 2. The closed drop-down shows the current
    // level, so a tap on that word opens the list and a tap on another word chooses it. The steps
    // go from 1 to 2 and back to 1, and 1 is what the restart below must find.
    Testing::Player::TapText("High");
    StepFrames(3);
    EXPECT_EQ(Store()->Get<State::SettingsState>()->QualityLevel, 2);
    Testing::Player::TapText("High");
    StepFrames(3);
    Testing::Player::TapText("Medium");
    StepFrames(3);
    EXPECT_EQ(Store()->Get<State::SettingsState>()->QualityLevel, 1);

    // Copying the player's id says so in a short note over everything, drawn by the game itself on a desktop.
    const Handle<SceneObject> canvas = StaticUIActivator::CanvasInstance();
    Testing::Player::Tap(*canvas->FindChild("Screens/Settings/View/Panel/InfoRow/UserInfo"));
    StepFrames(3);
    EXPECT_TRUE(ShownOnTheStaticCanvas("Toasts/Toast/Note"));
    Testing::Picture::Take("client_start_toast");
    // Half a second longer than the note lasts, so a slightly late frame does not fail the check.
    StepSeconds(2.5);
    EXPECT_FALSE(ShownOnTheStaticCanvas("Toasts/Toast/Note")) << "a short note goes after two seconds";

    // The music is turned down by dragging its knob to the middle of its bar, and the language chosen by two taps.
    const Handle<SceneObject> music = canvas->FindChild("Screens/Settings/View/Panel/Sound/Music/slider");
    ASSERT_TRUE(music);
    // The knob is dropped on the middle of its bar, which gives about half the volume. The
    // tolerance of 0.05 allows for whole pixels, and the sound volume beside it must stay at 1.
    Testing::Player::Drag(*music->FindChild("Travel/Knob"), *music);
    StepFrames(3);
    EXPECT_NEAR(Store()->Get<State::SettingsState>()->MusicVolume, 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(Store()->Get<State::SettingsState>()->SoundVolume, 1);
    EXPECT_FLOAT_EQ(Audio::Bus::Find("bus:/Music").Volume(), Store()->Get<State::SettingsState>()->MusicVolume)
        << "the music is heard at the new volume at once";
    Testing::Player::TapText("English");
    StepFrames(3);
    Testing::Player::TapText("Deutsch");
    // The language may need several frames to change, so the wait is for the English label to go.
    // The view has to be shown as well, because a hidden screen would also have no such label.
    StepUntil([] { return ShownOnTheStaticCanvas("Screens/Settings/View") && !Testing::Player::FindText("Music"); },
              120);
    StepFrames(3);
    EXPECT_EQ(Store()->Get<Configuration::LocalizationState>()->CurrentLocale, Configuration::Locale::DE);
    EXPECT_TRUE(Testing::Player::FindText("Musik")) << "every label speaks the new language";
    EXPECT_TRUE(Testing::Player::FindText("Mittel"));
    Testing::Picture::Take("client_start_settings_changed");

    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(3);
    EXPECT_EQ(ActiveScreen(), Rules::ScreenType::None);
    EXPECT_FALSE(ShownOnTheStaticCanvas("Screens/Settings/View/Panel"));

    // The drag gives a value near 0.5 and not exactly that, so the value is copied before the
    // restart and compared with what comes back.
    const float musicVolume = Store()->Get<State::SettingsState>()->MusicVolume;
    StartAgain();
    StepUntilFirstScene();
    const Ref<State::SettingsState> settings = Store()->Get<State::SettingsState>();
    EXPECT_EQ(settings->QualityLevel, 1);
    EXPECT_EQ(settings->TargetFps, 30);
    EXPECT_FLOAT_EQ(settings->MusicVolume, musicVolume);
    EXPECT_EQ(Store()->Get<Configuration::LocalizationState>()->CurrentLocale, Configuration::Locale::DE);
    // Restored settings must reach the renderer too, and without anyone opening the settings
    // screen. The store alone would not show that.
    EXPECT_EQ(Render::Quality::Level(), 1);
    EXPECT_FLOAT_EQ(Render::Quality::RenderScale(), 0.75f);
    EXPECT_EQ(Render::Quality::TargetFrameRate(), 30);
    Store()->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::Settings});
    StepFrames(3);
    EXPECT_TRUE(Testing::Player::FindText("Einstellungen"));
    EXPECT_TRUE(Testing::Player::FindText("Deutsch")) << "the list shows the language in use";
    Testing::Picture::Take("client_start_settings_after_restart");
}

// The back key closes the innermost thing open: with the list of languages open over the settings, Escape closes the
// list and leaves the settings open, and the next Escape closes them.
TEST_F(ClientStart, EscapeClosesAnOpenListBeforeTheSettingsUnderIt) {
    Start();
    StepUntilFirstScene();
    Store()->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::Settings});
    StepFrames(3);
    ASSERT_TRUE(ShownOnTheStaticCanvas("Screens/Settings/View"));
    // The closed drop-down shows the language in use, so this tap opens the list. Deutsch can be
    // found only while the list is open, which makes it the sign used below.
    Testing::Player::TapText("English");
    StepFrames(3);
    ASSERT_TRUE(Testing::Player::FindText("Deutsch")) << "the list of languages did not open";

    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(3);
    EXPECT_FALSE(Testing::Player::FindText("Deutsch")) << "the list stayed open";
    EXPECT_EQ(ActiveScreen(), Rules::ScreenType::Settings) << "Escape closed the settings under the list";
    EXPECT_TRUE(ShownOnTheStaticCanvas("Screens/Settings/View/Panel"));
    // Escape closes the list without choosing from it.
    EXPECT_EQ(Store()->Get<Configuration::LocalizationState>()->CurrentLocale, Configuration::Locale::EN);

    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(3);
    EXPECT_EQ(ActiveScreen(), Rules::ScreenType::None);

    // A list closed by a tap leaves nothing behind for the back key to close first.
    Store()->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::Settings});
    StepFrames(3);
    Testing::Player::TapText("English");
    StepFrames(3);
    // The second tap closes the list again. The check that Deutsch is gone has to pass first, or
    // the single Escape below would prove nothing.
    Testing::Player::TapText("English");
    StepFrames(3);
    ASSERT_FALSE(Testing::Player::FindText("Deutsch"));
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(3);
    EXPECT_EQ(ActiveScreen(), Rules::ScreenType::None) << "one Escape did not close the settings";
}

// Windows that features queue open one after another, each when the one before has gone; Escape closes each.
TEST_F(ClientStart, QueuedWindowsOpenOneAtATimeAndEscapeClosesTheLast) {
    Start();
    StepUntilFirstScene();
    // The name change is queued first but with priority 0, and the settings second with priority
    // 10. The settings open first, so the order follows the priority and not the time of queueing.
    Store()->Dispatch(
        Model::UIStateAddedToQueueEvent{.Notification = Rules::NotificationType::ChangeName, .Priority = 0},
        Model::UIStateAddedToQueueEvent{.Screen = Rules::ScreenType::Settings, .Priority = 10});
    StepFrames(3);
    EXPECT_EQ(ActiveScreen(), Rules::ScreenType::Settings) << "the higher priority first";
    EXPECT_TRUE(ShownOnTheStaticCanvas("Screens/Settings/View"));
    EXPECT_FALSE(ShownOnTheStaticCanvas("NameChange/View"));
    Testing::Picture::Take("client_start_queued_first");

    // Closing the settings is enough to bring up the next window: no new event is sent, and the
    // name change has waited in the queue.
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(3);
    EXPECT_EQ(ActiveScreen(), Rules::ScreenType::None);
    EXPECT_EQ(Store()->Get<Model::NotificationState>()->ActiveNotification, Rules::NotificationType::ChangeName);
    EXPECT_FALSE(ShownOnTheStaticCanvas("Screens/Settings/View"));
    EXPECT_TRUE(ShownOnTheStaticCanvas("NameChange/View"));
    Testing::Picture::Take("client_start_queued_second");

    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(3);
    EXPECT_EQ(Store()->Get<Model::NotificationState>()->ActiveNotification, Rules::NotificationType::None);
    EXPECT_FALSE(ShownOnTheStaticCanvas("NameChange/View"));
    // Opened windows have to leave the queue, or the name change would open again after it is
    // closed.
    EXPECT_TRUE(Store()->Get<Model::UIStateQueueState>()->SortedScreens.empty());
    EXPECT_FALSE(Dialog().IsActive) << "the last window closed, so the back key did not ask to quit";
}

} // namespace
} // namespace Orvane::Client
