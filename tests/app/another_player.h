#pragma once

#include <string>

#include "app/road.h"
#include "core/ids/user_id.h"
#include "core/store/event_source.h"
#include "support/backend/test_backend.h"

namespace Orvane::Testing {
class BackendMetaStore;
}

namespace Orvane::App {

// A player signed in to the backend, in the tutorial's keep, and Bram, another player of the backend who is online.
// The backend's maze season ends in three days, with the season's rules of this text; the player is not blocked.
struct AnotherPlayerRoad : Road {
    explicit AnotherPlayerRoad(const std::string& mazeSeasonEntry);

    // Signs in and enters the tutorial; Bram is made with his name, online, and then these events.
    void Enter(StoreEvents brams = {});
    // By the HUD's button.
    static void OpenTheSideMenu();
    Testing::BackendMetaStore& Meta();

    Testing::TestBackend backend;
    Core::UserId self;
    Core::UserId bram;
};

} // namespace Orvane::App
