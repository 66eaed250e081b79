#pragma once

#include "support/backend/backend_holdings.h"
#include "support/backend/test_backend.h"

namespace Orvane::Testing {

// The NPC shops' trades as the backend carries them out: the exchanger, the forge and repairs, each by its shared rule
// on the caller's stored states. Ask for it after the backend's meta store.
class BackendTrade final {
public:
    explicit BackendTrade(TestBackend& backend);

    // What each trade that was carried out took and gave, in order: an exchange as its rule reported it, a forging and
    // a repair at the prices that the shop and the item set.
    std::vector<Holdings> Exchanges;
};

} // namespace Orvane::Testing
