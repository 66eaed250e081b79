#pragma once

#include "support/backend/test_backend.h"

namespace Orvane::Testing {

// The maze's leaderboards and its season, from what the backend holds of its players: each floor's best times, the
// deepest floors of all players and of each class, a player's places on the boards of its classes, and the season of
// the sample game's calendar with its rewards.
// Ask for it after the modules are registered, with the sample game's content mounted.
class BackendRatings final {
public:
    explicit BackendRatings(TestBackend& backend);

private:
    void ServeBoards();
    void ServeRanks();
    void ServeSeason();

    TestBackend& backend;
};

} // namespace Orvane::Testing
