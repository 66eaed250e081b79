/*
 * Brings a child process from its launch to the point where the kill loop can check it. Start
 * points the client at the shared device folder and the test's backend and steps frames until the
 * first scene; StartAtHome goes on from the class selection to the home location.
 * ArriveAndSayWhatIsHeld then settles the client in a location, waits for its queue of events to
 * drain, and reports the user and the holdings to the test. Which start it is gets read from the
 * active scene: the class selection means the first.
 */
#include "support/robustness/signed_in_child.h"

#include <chrono>

#include <gtest/gtest.h>

#include "client/start/first_scene_activator.h"
#include "configuration/core/location_constant.h"
#include "core/container/static_group.h"
#include "core/ids/id_of_name.h"
#include "core/version/build_settings.h"
#include "model/match/location_requests.h"
#include "model/user/user_storage.h"
#include "platform/device/data_folders.h"
#include "platform/scene/scene.h"
#include "services/meta_store/event_queue.h"
#include "state/tutorial/tutorial_state.h"
#include "support/backend/backend_holdings.h"
#include "support/backend/seeded_players.h"
#include "support/backend/test_backend.h"
#include "support/canvas/player.h"

namespace Orvane::Testing::SignedInChild {

void Start(ClientStartTest& client) {
    const Path device = ClientProcessChild::Folder() / "device";
    std::filesystem::create_directories(device);
    // Set before the client starts, so that its data goes to the device folder; that folder
    // outlives the process, and the next start finds there what this one left.
    setenv(DataFolders::WritableVariable, device.c_str(), 1);
    Core::BuildSettings settings;
    settings.LocalPlay = false;
    settings.SignedBuild = true;
    const std::string address = ClientProcessChild::BackendAddress();
    // Every region leads to the same backend, so it does not matter which server gets accepted.
    settings.UrlForRu = settings.UrlForUsa = settings.UrlForEurope = settings.UrlForAsia = address;
    client.Start(settings);
    // The server and the terms are asked for on the first start only.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!ClientStartTest::Find<Client::FirstSceneActivator::Completed>()) {
        // The limit is wall time, not frames, since the answers come from another process. The
        // exception also ends the callers, so nothing goes on with a client that is half started.
        if (std::chrono::steady_clock::now() > limit) {
            throw TimeoutException("The client did not start");
        }
        // Looked for on every frame, as either screen may come up at any point of the start or not
        // at all.
        for (const std::string_view asked : {"ServerSelection/Screen", "Privacy/Screen"}) {
            if (ClientStartTest::ShownOnTheStaticCanvas(asked)) {
                Player::TapText("Accept");
            }
        }
        TestBackend::StepFrame();
    }
    ClientStartTest::StepUntilFirstScene();
}

void Begin(Child& client) {
    // A fatal assertion returns from this function, so without a name the client is not started.
    ASSERT_FALSE(ClientProcessChild::Name().empty());
    Start(client);
}

void StartAtHome(TutorialClient& client) {
    Start(client);
    // Any other scene means that an earlier start already took a class, and the client is left
    // where it began.
    if (Scenes::Active().Name() != "ClassSelection") {
        return;
    }
    client.EnterTheTutorial();
    // The market counts as seen, as the tutorial's end has it, so that the battle pass begins on the way home.
    ClientStartTest::Store()->Dispatch(
        State::TutorialStepCompletedEvent{.Step = State::TutorialStep::VisitNeutralCapitalLocation},
        State::TutorialCompletedEvent{}, Testing::TheNewCraftsToldOf());
    StaticGroup::Instance()->Send(
        Model::LocationMatchMakingRequest{.LocationId = Configuration::LocationConstant::HomeLocationId});
    // The scene's name alone is not enough: the battle in it must run too, within 6000 frames.
    TutorialClient::StepUntil([] { return Scenes::Active().Name() == "lantern_camp" && TutorialClient::InBattle(); },
                              6000);
    TutorialClient::WaitForTheLocation();
}

void SayWhoSignedIn() {
    ClientProcessChild::Reached(
        "user " + ClientStartTest::Find<Model::UserStorage>()->CurrentUserAuthResult.UserId.Guid.ToString());
}

bool ArriveAndSayWhatIsHeld(std::string_view location) {
    // Read before any travel, because the scene may change below and the result speaks of where
    // the start began.
    const bool isPastTheFirst = Scenes::Active().Name() != "ClassSelection";
    if (isPastTheFirst) {
        TutorialClient::WaitForTheLocation();
        if (!location.empty() && Scenes::Active().Name() != location) {
            const Handle<Battle::BattleGroup> from = TutorialClient::CurrentBattle();
            StaticGroup::Instance()->Send(
                Model::LocationMatchMakingRequest{.LocationId = Core::IdOf<Core::LocationId>(location)});
            // The handle to the battle being left must have gone empty as well, so that the old
            // battle is not taken for the new one.
            TutorialClient::StepUntil(
                [&] { return !from && Scenes::Active().Name() == location && TutorialClient::InBattle(); }, 6000);
            TutorialClient::WaitForTheLocation();
        }
    }
    // What the start and the arrival stored is stored first.
    const auto queue = ClientStartTest::Find<Services::MetaStoreEventSourcingMiddleware>();
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    // Sent and queued counts may be equal before the arrival has queued anything, so at least 60
    // frames run before their equality ends the wait.
    for (int frame = 0; frame < 60 || queue->EventsSent() != queue->EventsQueued(); ++frame) {
        if (std::chrono::steady_clock::now() > limit) {
            throw TimeoutException("The arrival was not stored");
        }
        TutorialClient::StepFrame();
    }
    // The user is named before the holdings, and both only after the queue has drained, so that
    // the test compares them with a backend that has been sent the same events.
    SayWhoSignedIn();
    ClientProcessChild::Reached("holds " + ToString(HoldingsOf(*ClientStartTest::Find<IClientSideStore>())));
    return isPastTheFirst;
}

} // namespace Orvane::Testing::SignedInChild
