#include "support/robustness/signed_in_kills.h"

#include <random>

#include "support/backend/backend_battle_pass.h"
#include "support/backend/seeded_players.h"
#include "support/robustness/long_runs.h"

namespace Orvane::Testing {

SignedInKillTest::SignedInKillTest() {
    ServeTheClient(backend);
    backend.Get<BackendBattlePass>();
}

void SignedInKillTest::KillAgainAndAgain(const char* moments, KillRounds rounds,
                                         const std::function<bool(const KillRound&)>& started,
                                         const std::function<void(const KillRound&)>& killed,
                                         const std::function<void(const KillRound&)>& ready) {
    std::mt19937_64 random(SeedOfThisRun(moments));
    rounds.Kills = IsLongRun() ? 30 : 3;
    rounds.Started = [&](const KillRound& round) { return !round.IsFirst() && started(round); };
    rounds.Killed = [&](const KillRound& round) {
        if (round.IsFirst()) {
            MakeOfTheFirstClassAtHome(meta(), rules(), round.User);
        } else {
            killed(round);
        }
        if (ready) {
            ready(round);
        }
    };
    Testing::KillAgainAndAgain(backend, rounds, random);
}

} // namespace Orvane::Testing
