#include "support/backend/hand_play.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <fmt/format.h>

#include "platform/base/clock.h"
#include "state/player/player_state.h"
#include "support/backend/backend_battle_pass.h"
#include "support/backend/backend_meta_store.h"
#include "support/backend/backend_notifications.h"
#include "support/backend/backend_users.h"
#include "support/backend/test_backend.h"

namespace Orvane::Testing {

void ServeForHandPlay(TestBackend& backend, const Path& settings,
                      const std::function<void(Core::UserId, const std::vector<Core::UserId>&)>& ready,
                      const std::function<void(const std::vector<Core::UserId>&)>& each) {
    // tools/backend asks for the port that tools/settings/loopback.json names.
    if (const char* port = std::getenv("ORVANE_HAND_PLAY_PORT"); port && *port) {
        backend.ListenOn(std::stoi(port));
    }
    File::Write(settings, fmt::format(R"({{"LocalPlay": false, "SignedBuild": true, "UrlForRu": "{0}", )"
                                      R"("UrlForUsa": "{0}", "UrlForEurope": "{0}", "UrlForAsia": "{0}"}})",
                                      backend.Address()));
    std::fprintf(stdout, "serving: start each window with ./run --settings %s\n", settings.c_str());
    std::fflush(stdout);
    auto& users = backend.Get<BackendUsers>();
    auto& meta = backend.Get<BackendMetaStore>();
    auto& streams = backend.Get<BackendNotifications>();
    // The client asks for the pass's update at every start once the market has been visited: a window that restarts
    // into the market would stop on it if the backend did not answer.
    backend.Get<BackendBattlePass>();
    std::vector<Core::UserId> made;
    auto served = std::chrono::steady_clock::now();
    for (;;) {
        TestBackend::Serve(std::chrono::milliseconds(10));
        // A person plays on the wall clock: the calendar that the test drives follows it, so that crafts and rests
        // end and a restart finds the time moved on.
        if (Clock::IsDriven()) {
            const auto now = std::chrono::steady_clock::now();
            Clock::Advance(std::chrono::duration<double>(now - served).count());
            served = now;
        }
        for (const Core::UserId player : users.Registered) {
            if (std::ranges::count(made, player) > 0 || meta.Get<State::PlayerState>(player)->Name.empty() ||
                streams.HasStream(player)) {
                continue;
            }
            ready(player, made);
            made.push_back(player);
            std::fprintf(stdout, "%s is ready\n", meta.Get<State::PlayerState>(player)->Name.c_str());
            std::fflush(stdout);
        }
        if (each) {
            each(made);
        }
    }
}

std::optional<std::string> TakeOrders(const Path& file) {
    if (!File::Exists(file)) {
        return std::nullopt;
    }
    std::string text = File::Read(file);
    File::Delete(file);
    return text;
}

} // namespace Orvane::Testing
