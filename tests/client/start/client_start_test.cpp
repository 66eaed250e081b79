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
#include "platform/device/preferences.h"
#include "platform/scene/scene.h"
#include "support/canvas/player.h"
#include "support/client_start/client_start.h"
#include "support/expected_log.h"
#include "support/render/picture.h"

namespace Orvane::Client {
namespace {

using Model::YesNoNotificationState;

struct ClientStart : Testing::ClientStartTest {
    static const YesNoNotificationState& Dialog() { return *Store()->Get<YesNoNotificationState>(); }
};

TEST_F(ClientStart, ALocalStartShowsItsProgressAndReachesTheClassSelection) {
    Start();
    StepUntil([] {
        const Handle<SceneObject>& canvas = StaticUIActivator::CanvasInstance();
        const Handle<SceneObject> progress = canvas ? canvas->FindChild("LoadingScreen/Root") : nullptr;
        return progress && progress->IsActiveInHierarchy();
    });
    EXPECT_FALSE(Store()->Get<Model::LoadOperationsState>()->IsGameLogicLoaded);
    Testing::Picture::Take("client_start_loading");

    StepUntilFirstScene();
    EXPECT_EQ(Scenes::Active().Name(), "ClassSelection");
    EXPECT_TRUE(Find<Core::NoServer>());
    EXPECT_TRUE(Find<Model::LoadCompleted>());
    StepSeconds(2);
    Testing::Picture::Take("client_start_class_selection");
}

TEST_F(ClientStart, AFailingStepShowsTheFatalDialog) {
    Preferences::SetString("STATE_LocalizationState", "{\"CurrentLocale\":");
    Preferences::Save();
    const Testing::ExpectedLog expected(LogLevel::Error, "Malformed JSON");
    Start();
    StepUntil([] { return Store() && Dialog().IsActive; }, 3000);
    StepFrames(5);
    EXPECT_EQ(Dialog().Parameters.HeaderValue, "Initialization Failed");
    Testing::Picture::Take("client_start_fatal");
    EXPECT_EQ(Preferences::GetString("STATE_LocalizationState"), "{\"CurrentLocale\":");
}

TEST_F(ClientStart, ADialogRestartsTheClientInTheSameProcessAndKeepsOnlyThePreferences) {
    Start();
    StepUntilFirstScene();
    Store()->Dispatch(Configuration::LocalizationLocaleChangedEvent{.Locale = Configuration::Locale::EN});
    Store()->Dispatch(Model::YesNoNotificationParametersChangedEvent{.Parameters = {
                                                                         .HeaderValue = "Start again?",
                                                                         .ApplyButtonText = "Restart",
                                                                         .CancelButtonText = "Quit",
                                                                         .OnApplyClick = [] { AppUtil::Restart(); },
                                                                         .IsApplyButtonEnable = true,
                                                                         .IsCancelButtonEnable = true,
                                                                     }});
    StepFrames(3);
    const Handle<StaticGroup> first = StaticGroup::Instance();
    Testing::Player::TapText("Restart");
    StepUntil([&] { return StaticGroup::Instance() && StaticGroup::Instance() != first; });
    EXPECT_FALSE(first);

    StepUntilFirstScene();
    EXPECT_EQ(Scenes::Active().Name(), "ClassSelection");
    EXPECT_FALSE(Dialog().IsActive);
}

} // namespace
} // namespace Orvane::Client
