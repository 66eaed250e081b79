#pragma once

#include "support/backend/test_backend.h"

namespace Orvane::Testing {

// The maze's floor rewards as a backend stores them: the end of the highest opened floor opens the next one and pays
// its gold in one change; any other end pays nothing. Ask for it after the backend's meta store.
class BackendMazeRewards final {
public:
    static constexpr int FloorGold = 25;

    explicit BackendMazeRewards(TestBackend& backend);

    // The floors opened so far.
    int Served = 0;
};

} // namespace Orvane::Testing
