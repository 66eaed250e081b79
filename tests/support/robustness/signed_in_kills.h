#pragma once

#include <functional>

#include "support/backend/backend_meta_store.h"
#include "support/backend/backend_rules.h"
#include "support/backend/test_backend.h"
#include "support/client_start/client_start.h"
#include "support/robustness/kill_rounds.h"

namespace Orvane::Testing {

// The fixture of a kill test whose child signs in to a backend of the test's and plays from home. The way home past
// the tutorial begins the pass, which the backend serves.
struct SignedInKillTest : ClientStartTest {
    SignedInKillTest();

    BackendMetaStore& meta() { return backend.Get<BackendMetaStore>(); }
    BackendRules& rules() { return backend.Get<BackendRules>(); }

    // The loop of kill_rounds.h for such a child, its moments drawn from the seed of this run named `moments`, with
    // 30 kills in a long run and 3 otherwise. The first start only registers the player, whom the backend then makes of
    // the first class at home; `started` checks every later start, `killed` every later kill, and `ready` readies the
    // backend after every kill, the first too.
    void KillAgainAndAgain(const char* moments, KillRounds rounds, const std::function<bool(const KillRound&)>& started,
                           const std::function<void(const KillRound&)>& killed,
                           const std::function<void(const KillRound&)>& ready = {});

    TestBackend backend;
};

} // namespace Orvane::Testing
