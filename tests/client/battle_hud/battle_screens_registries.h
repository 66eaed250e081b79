#pragma once

#include "support/container/container_test_fixture.h"

namespace Orvane::Client::HUD {

// The configuration that the battle screens read: the warden of the sample game in the tutorial's keep, what the HUD
// shows of them, and empty registries for the rest.
void DefineBattleScreensRegistries(Testing::ContainerTest& test);

} // namespace Orvane::Client::HUD
