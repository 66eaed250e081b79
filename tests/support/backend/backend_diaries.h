#pragma once

#include "support/backend/test_backend.h"

namespace Orvane::Testing {

// The diaries' rewards: a stage's, a quest chain's and all that a diary has ready, collected by the game's own rules on
// the states that the backend holds (BackendRules).
class BackendDiaries {
public:
    explicit BackendDiaries(TestBackend& backend);

    // The collections that unpacked something.
    int Collections = 0;

private:
    TestBackend& backend;
};

} // namespace Orvane::Testing
