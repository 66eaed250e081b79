#pragma once

#include <cstdint>
#include <set>
#include <tuple>
#include <vector>

#include "core/ids/ids.h"
#include "core/ids/user_id.h"
#include "rules/locations/final_container/open_result.h"
#include "support/backend/test_backend.h"

namespace Orvane::Testing {

// The final chests of the locations: each opening priced by the location's modifiers and drawn by the game's own rule
// on the states that the backend holds (BackendRules), its keys or gems taken there; the client then reloads the states
// that the opening changed. The rewards are the client's to place, in the chest or in the storage, and reach the
// backend with its changes. Ask for it after the modules are registered, with the sample game's content mounted.
class BackendFinalContainer final {
public:
    explicit BackendFinalContainer(TestBackend& backend);

    // What each opening answered, in order.
    std::vector<Rules::OpenResult> Opens;
    // The stages of the computed party matches whose chest each player has opened: one chest a player, once a run.
    std::set<std::tuple<Core::UserId, std::uint16_t, Core::LocationId>> OpenedInMatches;
};

} // namespace Orvane::Testing
