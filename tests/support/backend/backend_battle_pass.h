#pragma once

#include "support/backend/test_backend.h"

namespace Orvane::Testing {

// The battle pass: its season, its update at start-up and at each day's turn, and the collection of its level and quest
// rewards, by the game's own rules on the states that the backend holds (BackendRules). Premium is a shop offer, which
// BackendShop sells.
class BackendBattlePass {
public:
    explicit BackendBattlePass(TestBackend& backend);

    // The collections that paid something.
    int Collections = 0;

private:
    TestBackend& backend;
};

} // namespace Orvane::Testing
