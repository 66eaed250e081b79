#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ids/user_id.h"
#include "platform/base/file.h"

namespace Orvane::Testing {

class TestBackend;

// Serves `backend` for hand play until the process is killed, on the port that ORVANE_HAND_PLAY_PORT names or else on
// the one it has. It writes the settings file `settings`, which points a window of the game at the backend, and says
// how to start one. Each player who has chosen a class and a name and then
// closed the game (so that nothing streams to it) is handed to `ready` once, with the players made ready before it;
// `each` runs at every turn of the loop, with all of them.
void ServeForHandPlay(TestBackend& backend, const Path& settings,
                      const std::function<void(Core::UserId, const std::vector<Core::UserId>&)>& ready,
                      const std::function<void(const std::vector<Core::UserId>&)>& each = {});

// The orders that the person playing has written to `file` since it was last read, and the file removed, so that each
// order is carried out once; none while there is no such file.
std::optional<std::string> TakeOrders(const Path& file);

} // namespace Orvane::Testing
