/*
 * Plays the online start of the real client against a backend that runs in the test: server
 * choice, sign-in, privacy terms and first scene, and the dialogs that stop a start. Tests steer
 * the backend by changing its services before or during a run, and step client and backend
 * together until a condition holds. Some then start the client again against the same backend to
 * see what was really stored. Objects found in the client belong to one start, so ids and numbers
 * are copied before the next.
 */
#include <gtest/gtest.h>

#include "client/analytics/analytics_kits.h"
#include "client/analytics/analytics_sinks.h"
#include "client/energy_keys/energy_keys_utils.h"
#include "client/privacy/privacy_accept_check.h"
#include "client/start/first_scene_activator.h"
#include "core/ids/id_of_name.h"
#include "core/time/time_provider_interface.h"
#include "model/chat/chat_moderator_state.h"
#include "model/client_info/client_info_state.h"
#include "model/dialogs/yes_no_notification.h"
#include "model/locations/astral_tide_state.h"
#include "model/match/server_selection_state.h"
#include "model/shop/purchase_analytics_parameters.h"
#include "model/user/user_storage.h"
#include "platform/base/clock.h"
#include "platform/device/application.h"
#include "platform/render/quality.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/scene.h"
#include "rules/client_core/privacy_config_registry.h"
#include "rules/locations/final_container_registries.h"
#include "services/grpc/cluster_connector.h"
#include "services/grpc/grpc_channel.h"
#include "state/energy/energy_state.h"
#include "state/player/stored_privacy_state.h"
#include "state/settings/settings_state.h"
#include "support/backend/backend_astral_tide.h"
#include "support/backend/backend_basics.h"
#include "support/backend/backend_meta_store.h"
#include "support/backend/backend_notifications.h"
#include "support/backend/test_backend.h"
#include "support/backend_configuration/backend_configuration.h"
#include "support/canvas/player.h"
#include "support/client_start/client_start.h"
#include "support/expected_log.h"
#include "support/render/picture.h"

// Each test of this file is a CTest entry of its own: each starts the client, so they run side by side.

namespace Orvane::Client {
namespace {

using Model::ServerSelectionState;
using Model::YesNoNotificationState;

// The real client against the test backend.
struct OnlineStart : Testing::ClientStartTest {
    OnlineStart() {
        ServeTheClient(backend);
        // Links are collected here instead of being opened, so a test can check which address the
        // client asked for.
        Application::SetLinkOpener([this](const std::string& link) { opened.push_back(link); });
    }

    static const YesNoNotificationState& Dialog() { return *Store()->Get<YesNoNotificationState>(); }
    // Looks for the path under each root of the active scene in turn and returns the first match,
    // or an empty handle when no root has it.
    static Handle<SceneObject> FirstSceneObject(const std::string& path) {
        for (const Handle<SceneObject>& root : Scenes::Active().Roots()) {
            if (const Handle<SceneObject> found = root->FindChild(path)) {
                return found;
            }
        }
        return {};
    }

    Testing::TestBackend backend;

    // A reference into the backend, which therefore has to be declared before it. Changes made
    // through it alter what the backend answers from then on.
    Testing::BackendBasics& basics = backend.Get<Testing::BackendBasics>();
    std::vector<std::string> opened;
};

TEST_F(OnlineStart, ChoosesTheServerSignsInAsksForThePrivacyTermsAndReachesTheFirstScene) {
    StartAndAcceptTheServer(backend);
    // The support id reads one way from the first frame in which the client knows it: the device is mapped before.
    StepWithBackendUntil(
        [] { return Model::ClientInfoStateUtils::IsKnown(Store()->GetSnapshot<Model::ClientInfoState>()); });
    // A missing key is replaced by a text that no id is expected to equal, so it fails the
    // comparison instead of throwing.
    EXPECT_EQ(Model::ClientInfoStateUtils::GetUserIdentifier(Store()->GetSnapshot<Model::ClientInfoState>()),
              Find<Model::UserStorage>()->DeviceMapKey.value_or("no key"));
    StepWithBackendUntil([] { return ShownOnTheStaticCanvas("Privacy/Screen"); });
    EXPECT_TRUE(Find<Model::UserStorage>());
    // The first scene has to wait for the answer: the player is signed in by now, but the start is
    // not complete while the terms are open.
    EXPECT_FALSE(Find<FirstSceneActivator::Completed>());
    Testing::Picture::Take("online_start_privacy");
    Testing::Player::TapText("Accept");

    StepUntilFirstScene();
    EXPECT_EQ(Scenes::Active().Name(), "ClassSelection");
    EXPECT_TRUE(Find<Services::ClusterConnector>());
    // The services that wait for the signed-in player, such as the purchases with their analytics, come up cleanly.
    const auto until = Clock::PreciseRealTime() + 5;
    StepWithBackendUntil([&] { return Clock::PreciseRealTime() > until; });
    // By now the three figures stand dressed on their plinths, not only their weapons.
    Testing::Picture::Take("online_start_first_scene");
    for (const std::string_view stand : {"Stand1", "Stand2", "Stand3"}) {
        const Handle<SceneObject> body =
            FirstSceneObject(fmt::format("ClassSelection/Stands/{}/MaleUnit/MaleVisual/Shape", stand));
        ASSERT_TRUE(body) << stand;
        const Handle<Render::SkinnedMeshRenderer> shape = body->GetComponent<Render::SkinnedMeshRenderer>();
        EXPECT_TRUE(body->IsActiveInHierarchy() && shape && shape->GetMesh()) << stand << " has no body";
    }
    EXPECT_TRUE(Find<Model::PurchaseAnalyticsParameters>());
    EXPECT_EQ(Find<Client::Analytics::AttributionId>()->Value,
              Client::Analytics::Kits::AttributionKit::Get().InstallationId());
    // The backend has said whether the player moderates the chat.
    EXPECT_EQ(Store()->GetSnapshot<Model::ChatModeratorState>().Revision, 1u);
    // And it has sent the week's astral tide of the sample game, with the places it reaches.
    const Rules::AstralTideParameters& season = Store()->Get<Model::AstralTideState>()->Seasons.CurrentParameters;
    EXPECT_TRUE(Rules::IsActive(season, DateTime::UtcNow()));
    ASSERT_FALSE(season.LocationsParameters.empty());
    EXPECT_EQ(season.LocationsParameters.front().LocationId, Core::IdOf<Core::LocationId>("hollow_crypt"));
}

TEST_F(OnlineStart, TheAcceptedPrivacyTermsAreStoredOnTheBackendAndNotAskedForAgain) {
    StartSignedIn(backend);
    const Core::UserId user = Find<Model::IUserIdProvider>()->GetUserId();
    const Rules::PrivacyConfigEntry& config = Find<Rules::PrivacyConfigRegistry>()->GetSingleton();
    auto& meta = backend.Get<Testing::BackendMetaStore>();
    // The acceptance travels to the backend after the tap, so the test waits for the stored copy
    // before it starts again. Without the wait, the new start could find the terms not yet
    // accepted.
    StepWithBackendUntil(
        [&] { return Privacy::PrivacyUtils::IsAccepted(*meta.Get<State::StoredPrivacyState>(user), config); });
    EXPECT_TRUE(std::ranges::any_of(
        meta.Stored, [](const StoreEvent& event) { return event.As<State::PrivacyVersionUpdatedEvent>() != nullptr; }));

    StartAgain(OnlineSettings(backend));
    // Looked at in every step and remembered, because the screen could come and go before the
    // first scene is reached.
    bool asked = false;
    StepWithBackendUntil([&] {
        asked = asked || ShownOnTheStaticCanvas("Privacy/Screen");
        return Find<FirstSceneActivator::Completed>() != nullptr;
    });
    StepUntilFirstScene();
    EXPECT_FALSE(asked);
    // The same player again: a new one would also have made the check of the terms meaningless.
    EXPECT_EQ(Find<Model::IUserIdProvider>()->GetUserId(), user);
}

// The keys are stored as a count and the moment it was taken; a restart finds as many again as the time that passed
// since then brings back, one for each whole interval.
TEST_F(OnlineStart, SpentKeysComeBackAcrossARestartByTheTimeThatPassed) {
    StartSignedIn(backend);
    const Core::UserId user = Find<Model::IUserIdProvider>()->GetUserId();
    // The registries are made anew with each start: keep the number, not the entry.
    const float interval = Find<Rules::EnergyKeysRegistry>()->GetSingleton().SecondsToRestoreKey;
    // The spending is set 1.4 intervals back. One whole interval gives one key, and the remaining
    // 0.4 leaves 0.6 of an interval for the start itself before a second key would be due.
    const DateTime spentAt = Find<Core::ITimeProvider>()->Current().AddSeconds(-1.4 * static_cast<double>(interval));
    auto& meta = backend.Get<Testing::BackendMetaStore>();
    const int held = meta.Get<State::EnergyState>(user)->Keys;
    // Taking away as many keys as are held leaves exactly 0 stored, so whatever is counted later
    // comes from the time that passed.
    meta.Change(
        user,
        {State::EnergyKeysChangedEvent{.Delta = -held}, State::EnergyLastRestoreTimeChangedEvent{.Value = spentAt}},
        Testing::BackendMetaStore::Notice::Withheld);
    // Counts the stored keys together with those the time has brought back. The registry and the
    // clock are looked up at each call, since a restart replaces them.
    const auto heldNow = [] {
        return EnergyKeys::EnergyKeysUtils::GetTotalKeys(Store()->GetSnapshot<State::EnergyState>(),
                                                         *Find<Core::ITimeProvider>(),
                                                         *Find<Rules::EnergyKeysRegistry>());
    };

    StartAgain(OnlineSettings(backend));
    StepWithBackendUntil([] { return Find<FirstSceneActivator::Completed>() != nullptr; });
    StepUntilFirstScene();
    EXPECT_EQ(Store()->Get<State::EnergyState>()->LastRestoreTime, spentAt);
    // 0 stored and 1.4 intervals passed, of which one is whole: 0 + 1 = 1.
    EXPECT_EQ(heldNow(), 1);

    // The start is moved on by one more interval, so 2.4 have passed since the spending and two
    // whole ones count: 0 + 2 = 2.
    StartAgain(OnlineSettings(backend), interval);
    StepWithBackendUntil([] { return Find<FirstSceneActivator::Completed>() != nullptr; });
    StepUntilFirstScene();
    EXPECT_EQ(heldNow(), 2);
    EXPECT_EQ(meta.Get<State::EnergyState>(user)->Keys, 0) << "nothing was stored: the keys came back by time alone";
}

TEST_F(OnlineStart, AnOldVersionGetsOnlyTheUpdateDialog) {
    // Set before the start, because the version is checked on the way in, ahead of any sign-in.
    basics.IsCompatible = false;
    Start(OnlineSettings(backend));
    StepWithBackendUntil([] { return ShownOnTheStaticCanvas("ServerSelection/Screen"); });
    StepFrames(5);
    Testing::Picture::Take("online_start_server_choice");
    Testing::Player::TapText("Accept");
    StepWithBackendUntil([] { return Store()->Get<ServerSelectionState>()->IsSelected; });
    // The store is tested for first, as it may be missing at this point of the start.
    StepWithBackendUntil([] { return Store() && Dialog().IsActive; });
    StepFrames(3);
    EXPECT_EQ(Dialog().Parameters.HeaderValue, "Update available");
    // Without a cancel button the player cannot get past the update.
    EXPECT_FALSE(Dialog().Parameters.IsCancelButtonEnable);
    Testing::Picture::Take("online_start_update");

    Testing::Player::TapText("Update");
    EXPECT_EQ(opened, std::vector<std::string>{basics.UpdateUrl});
    EXPECT_TRUE(Application::IsQuitRequested());
    // No connector for signing in was made, so the start really stopped at the version check.
    EXPECT_FALSE(Find<Services::AnonymousConnector>());
}

TEST_F(OnlineStart, ABackendThatDoesNotAnswerGetsTheConnectionDialog) {
    // Stopped before the client starts, so even its first question goes unanswered.
    backend.Stop();
    // Two separate failures are expected in the log: the lookup of the country and the call to the
    // backend itself.
    const Testing::ExpectedLog noCountry(LogLevel::Error, "Failed to get geo info");
    const Testing::ExpectedLog noAnswer(LogLevel::Error, "Unavailable");
    StartAndAcceptTheServer(backend);
    StepWithBackendUntil([] { return Store() && Dialog().IsActive; });
    StepFrames(3);
    EXPECT_EQ(Dialog().Parameters.HeaderValue, "Connection problem");
    EXPECT_EQ(Dialog().Parameters.DescriptionValue,
              "Could not connect to the server.\nTry other network or to reboot your device");
    Testing::Picture::Take("online_start_no_answer");
    EXPECT_FALSE(Find<Services::AnonymousConnector>());
}

TEST_F(OnlineStart, ASessionTakenOverElsewhereGetsTheRestartDialogWhoseRestartStartsAgain) {
    const Testing::ExpectedLog changed(LogLevel::Warning, "Session has changed. Previous: ");
    StartSignedIn(backend);
    const Handle<StaticGroup> firstGroup = StaticGroup::Instance();
    // A rate other than the 30 of the transition scene. Only so can the checks below tell the
    // scene's slower rate from the player's own.
    Store()->Dispatch(State::TargetFpsChangedEvent{.Fps = 60});
    StepFrames(1);

    // The same account signs in on another device.
    ASSERT_EQ(basics.OnlineSessions.size(), 1u);
    basics.OnlineSessions.begin()->second = Guid::New().ToByteString();
    StepWithBackendUntil([] { return Dialog().IsActive; });
    // The dialog comes first and the change of scene after it, so both are waited for before the
    // picture is taken.
    StepWithBackendUntil([] { return Scenes::Active().Name() == "TransitionScene"; });
    StepFrames(3);
    EXPECT_EQ(Dialog().Parameters.HeaderValue, "Signed in elsewhere");
    EXPECT_TRUE(Dialog().Parameters.IsCancelButtonEnable);
    EXPECT_TRUE(ShownOnTheStaticCanvas("Dialogs/YesNoNotification/View"));
    EXPECT_FALSE(ShownOnTheStaticCanvas("Privacy/Screen")) << "the accepted terms stay accepted";
    EXPECT_FALSE(ShownOnTheStaticCanvas("LoadingScreen/Root/Support"))
        << "the question is answered first; support waits behind it";
    EXPECT_EQ(Render::Quality::TargetFrameRate(), 30) << "the still scene draws slower";
    Testing::Picture::Take("online_start_duplicate_session");

    // The back key must not leave the player on the transition scene without a way on.
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(3);
    EXPECT_TRUE(Dialog().IsActive);
    EXPECT_TRUE(ShownOnTheStaticCanvas("Dialogs/YesNoNotification/View"));
    EXPECT_FALSE(Application::IsQuitRequested());

    Testing::Player::TapText("Restart");
    // A restart stays in the process, so no quit may be requested.
    EXPECT_FALSE(Application::IsQuitRequested());
    // The start road runs again from the entry scene, in this process: a new static group signs the player in.
    StepWithBackendUntil([&] { return StaticGroup::Instance() && StaticGroup::Instance() != firstGroup; });
    EXPECT_FALSE(firstGroup);
    // Both are found again only after a new sign-in, so this wait shows that the start went past
    // the point where the dialog had stopped the player.
    StepWithBackendUntil([] { return Find<Model::UserStorage>() && Find<Services::ClusterConnector>(); });
    // Some frames are left for a second takeover dialog to appear, in case the new session were
    // taken for a foreign one.
    StepFrames(30);
    EXPECT_FALSE(Dialog().IsActive);
    StepUntilFirstScene();
    EXPECT_EQ(Render::Quality::TargetFrameRate(), 60) << "the player's own rate is back in the first scene";
}

} // namespace
} // namespace Orvane::Client
