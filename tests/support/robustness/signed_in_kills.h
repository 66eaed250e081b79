#pragma once

#include <functional>
#include <random>

#include "support/backend/backend_meta_store.h"
#include "support/backend/backend_rules.h"
#include "support/backend/test_backend.h"
#include "support/client_start/client_start.h"
#include "support/robustness/kill_rounds.h"

namespace Orvane::Testing {

// How many starts a kill test kills after the first: in a long run, and otherwise.
struct KillCounts {
    int Long = 30;
    int Short = 3;
};

// The fixture of a kill test whose child signs in to a backend of the test's.
struct SignedInKillTest : ClientStartTest {
    // The backend serves the pass, which the way home past the tutorial begins.
    SignedInKillTest();
    // Or, for a child that makes no use of the pass, it answers every update of it with none.
    struct WithoutThePass {};
    explicit SignedInKillTest(WithoutThePass);

    BackendMetaStore& meta() { return backend.Get<BackendMetaStore>(); }
    BackendRules& rules() { return backend.Get<BackendRules>(); }

    // The loop of kill_rounds.h with these rounds, its moments drawn from the seed of this run named `moments`, and
    // with as many kills as `kills` gives.
    void KillAgainAndAgain(const char* moments, KillRounds rounds, KillCounts kills = {});

    // The same for a child that plays from home: the first start only registers the player, whom the backend then
    // makes of the first class at home; `started` checks every later start, `killed` every later kill, and `ready`
    // readies the backend after every kill, the first too.
    void KillAgainAndAgain(const char* moments, KillRounds rounds, const std::function<bool(const KillRound&)>& started,
                           const std::function<void(const KillRound&)>& killed,
                           const std::function<void(const KillRound&)>& ready = {}, KillCounts kills = {});

    TestBackend backend;
    // What draws the moments of the loop, seeded as it begins; the test's own work may draw from it too.
    std::mt19937_64 random;
};

} // namespace Orvane::Testing
