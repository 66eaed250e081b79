#include "support/robustness/signed_in_child.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "client/start/first_scene_activator.h"
#include "core/version/build_settings.h"
#include "platform/device/data_folders.h"
#include "support/backend/test_backend.h"
#include "support/canvas/player.h"
#include "support/client_start/client_start.h"
#include "support/robustness/client_processes.h"

namespace Orvane::Testing {

void StartTheChildSignedIn(ClientStartTest& client) {
    const Path device = ClientProcessChild::Folder() / "device";
    std::filesystem::create_directories(device);
    setenv(DataFolders::WritableVariable, device.c_str(), 1);
    Core::BuildSettings settings;
    settings.LocalPlay = false;
    settings.SignedBuild = true;
    const std::string address = ClientProcessChild::BackendAddress();
    settings.UrlForRu = settings.UrlForUsa = settings.UrlForEurope = settings.UrlForAsia = address;
    client.Start(settings);
    // The server and the terms are asked for on the first start only.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!ClientStartTest::Find<Client::FirstSceneActivator::Completed>()) {
        ASSERT_LT(std::chrono::steady_clock::now(), limit) << "the client did not start";
        for (const std::string_view asked : {"ServerSelection/Screen", "Privacy/Screen"}) {
            if (ClientStartTest::ShownOnTheStaticCanvas(asked)) {
                Player::TapText("Accept");
            }
        }
        TestBackend::StepFrame();
    }
    ClientStartTest::StepUntilFirstScene();
}

} // namespace Orvane::Testing
