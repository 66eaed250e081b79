#pragma once

#include "support/backend/test_backend.h"

namespace Orvane::Testing {

// The maze's leaderboards, with nobody on them yet: of the deepest floors, of each class's and of each floor's times.
class BackendRatings final {
public:
    explicit BackendRatings(TestBackend& backend);
};

} // namespace Orvane::Testing
