#pragma once

#include <vector>

#include "support/backend/backend_holdings.h"
#include "support/backend/test_backend.h"

namespace Orvane::Testing {

// The storage mines of the locations: an opening rolled by the game's own rule on the states that the backend holds
// (BackendRules), refused when the player does not hold the mine's price. As the client expects, the backend stores
// nothing itself: the client pays the price it is told and keeps the rewards, and the backend's states learn of it
// from the client's changes. Ask for it after the modules are registered, with the sample game's content mounted.
class BackendStorageMine final {
public:
    explicit BackendStorageMine(TestBackend& backend);

    // What each opening that was granted charged and gave, in order.
    std::vector<Holdings> Opens;
};

} // namespace Orvane::Testing
