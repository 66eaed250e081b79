#pragma once

#include "support/backend/backend_holdings.h"
#include "support/backend/test_backend.h"

namespace Orvane::Testing {

// Crafting as the backend carries it out: a craft paid in currency, and at the stations a craft sped up and a station
// raised a tier, each by its shared rule on the caller's stored states. Ask for it after the backend's meta store.
class BackendCrafting final {
public:
    explicit BackendCrafting(TestBackend& backend);

    // What each craft and station payment that was carried out took and gave, in order, at the prices that the recipes
    // and the stations set.
    std::vector<Holdings> Crafts;
};

} // namespace Orvane::Testing
