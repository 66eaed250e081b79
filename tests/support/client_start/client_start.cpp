/*
 * Starts the real client inside a test and steps it, together with the backends, until it reaches
 * a wanted place. The fixture sets the screen size and mounts the built content, Start puts the
 * build settings in place and loads the entry scene, and the waits then run frame by frame until
 * their condition holds. For a signed-in start, ServeTheClient prepares the backend first, and the
 * client is then taken through the server and privacy screens to its first scene. Each frame
 * stepped here is also offered to the road record.
 */
#include "support/client_start/client_start.h"

#include <chrono>
#include <cmath>

#if __has_include(<valgrind/valgrind.h>)
#include <valgrind/valgrind.h>
#endif

#include "client/start/content_start_activators.h"
#include "client/start/first_scene_activator.h"
#include "model/flow/load_operations_state.h"
#include "model/screens/screen_state.h"
#include "platform/base/clock.h"
#include "platform/base/process_state.h"
#include "platform/base/time/time_span.h"
#include "platform/content/catalog.h"
#include "platform/content/scene_loading.h"
#include "platform/render/screen.h"
#include "services/grpc/grpc_channel.h"
#include "support/backend/backend_astral_tide.h"
#include "support/backend/backend_basics.h"
#include "support/backend/backend_chat.h"
#include "support/backend/backend_final_container.h"
#include "support/backend/backend_global_map.h"
#include "support/backend/backend_meta_store.h"
#include "support/backend/backend_notifications.h"
#include "support/backend/backend_ratings.h"
#include "support/backend/backend_shared_rooms.h"
#include "support/backend/backend_storage_mine.h"
#include "support/backend/test_backend.h"
#include "support/backend_configuration/backend_configuration.h"
#include "support/built_content/built_content.h"
#include "support/canvas/player.h"
#include "support/client_start/road_record.h"

namespace Orvane::Testing {
namespace {

// How long the client and its backend may take to get somewhere before a wait is taken for a hang. A sanitized
// client beside a full run of the tests, several to a core, takes over a minute for a signed-in start at times; a
// hang still ends well inside the entry's own limit. Longer under valgrind, which runs them some fifty times slower
// (a profile of the benchmark's drawn frames starts the client there).
std::chrono::seconds WaitLimit() {
#if __has_include(<valgrind/valgrind.h>)
    if (RUNNING_ON_VALGRIND) {
        return std::chrono::seconds(3000);
    }
#endif
    // Holds for one wait, not for a whole start: StartSignedIn makes three, each with its own
    // limit.
    return std::chrono::seconds(180);
}

} // namespace

ClientStartTest::ClientStartTest() {
    Render::Screen::SetSize(1920, 1080);
    MountBuiltContent();
}

// The settings and the address asset made from them are in place before the scene loads, so the
// client's start code finds these and not older ones.
void ClientStartTest::Start(const Core::BuildSettings& settings) {
    Core::BuildSettingsUtils::Set(settings);
    Catalog::Get().AddFile("settings/router_url_settings.asset", Core::BuildSettingsUtils::ToRouterUrlAsset(settings));
    LoadScene(SceneNamed("Start"));
}

// The reset takes the process-wide state with it, so the constructor's screen size and content are
// set up again before Start. The road record's hook is not renewed here; a test that keeps a
// record calls RoadRecord::Continue itself.
void ClientStartTest::StartAgain(const Core::BuildSettings& settings, double secondsLater) {
    ProcessState::Reset();
    Render::Screen::SetSize(1920, 1080);
    // The offset counts from the default start time and not from the present clock, so calling
    // this twice with 60 gives the same time twice. llround turns a fraction of a second into the
    // nearest whole tick.
    Clock::Drive(Clock::DefaultDrivenUtcTicks +
                 std::llround(secondsLater * static_cast<double>(TimeSpan::TicksPerSecond)));
    MountBuiltContent();
    Start(settings);
}

void ClientStartTest::StepUntilFirstScene() {
    StepWithBackendUntil(FirstSceneLoaded);
}

// Can be polled from the first frame: while the static group or the store is missing, the answer
// is false and the load state is not read.
bool ClientStartTest::FirstSceneLoaded() {
    const Ref<IStore> store = Store();
    return Find<Client::FirstSceneActivator::Completed>() && store &&
           store->Get<Model::LoadOperationsState>()->IsGameLogicLoaded;
}

void ClientStartTest::StepWithBackendUntil(const std::function<bool()>& condition) {
    // The limit runs on the machine's steady clock, since the client's own clock is driven by the
    // test and says nothing about a hang. It is checked between frames only.
    const auto limit = std::chrono::steady_clock::now() + WaitLimit();
    // The condition is asked before the first frame, so a wait for something already true steps
    // nothing.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) {
            throw TimeoutException("What the test waits for has not happened");
        }
        TestBackend::StepFrame();
        RoadRecord::NoteFrame();
    }
}

// Needs the store, so it is for use once the client has one, for example after FirstSceneLoaded
// holds.
Rules::ScreenType ClientStartTest::ActiveScreen() {
    return Store()->Get<Model::ScreenState>()->ActiveScreen;
}

// A canvas or object that does not exist yet gives false, which lets a wait poll for a screen
// still to be created.
bool ClientStartTest::ShownOnTheStaticCanvas(std::string_view path) {
    const Handle<SceneObject> canvas = Client::StaticUIActivator::CanvasInstance();
    const Handle<SceneObject> object = canvas ? canvas->FindChild(path) : nullptr;
    return object && object->IsActiveInHierarchy();
}

Core::BuildSettings ClientStartTest::OnlineSettings(const TestBackend& backend) {
    Core::BuildSettings settings;
    settings.LocalPlay = false;
    settings.SignedBuild = true;
    // All four regions get the same address, so whichever one the client picks leads to this
    // backend.
    settings.UrlForRu = settings.UrlForUsa = settings.UrlForEurope = settings.UrlForAsia = backend.Address();
    return settings;
}

void ClientStartTest::ServeTheClient(TestBackend& backend) {
    // Scales the pauses between tries: one second becomes two milliseconds. It lives in the
    // process-wide state, so it has to be set again after a reset.
    ProcessState::Get<Services::TransportSettings>().BackoffScale = 0.002;
    // These calls are made for their effect, and what they return is dropped, except for the one
    // that is told to follow the registry in the built content. That content must therefore be
    // mounted, which the constructor does.
    backend.Get<BackendBasics>();
    backend.Get<BackendMetaStore>();
    backend.Get<BackendNotifications>();
    backend.Get<BackendConfiguration>();
    backend.Get<BackendAstralTide>().Follow(*BuiltRegistry<Rules::AstralTideRegistry>());
    backend.Get<BackendRatings>();
    backend.Get<BackendChat>();
    backend.Get<BackendStorageMine>();
    backend.Get<BackendFinalContainer>();
    backend.Get<BackendFarmRooms>();
    backend.Get<BackendHubRooms>();
    backend.Get<BackendGlobalMap>();
}

// Both this screen and the privacy screen are answered by tapping "Accept", so waiting for each by
// its path is what ties a tap to the right one.
void ClientStartTest::StartAndAcceptTheServer(const TestBackend& backend) {
    Start(OnlineSettings(backend));
    StepWithBackendUntil([] { return ShownOnTheStaticCanvas("ServerSelection/Screen"); });
    Player::TapText("Accept");
}

void ClientStartTest::StartSignedIn(const TestBackend& backend) {
    StartAndAcceptTheServer(backend);
    StepWithBackendUntil([] { return ShownOnTheStaticCanvas("Privacy/Screen"); });
    Player::TapText("Accept");
    StepUntilFirstScene();
}

} // namespace Orvane::Testing
