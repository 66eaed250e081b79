/*
 * Sets up the backend for a signed-in child and fits the shared kill loop to it: the seed, the
 * number of kills and, for a child that plays from home, the special part of the first start.
 */
#include "support/robustness/signed_in_kills.h"

#include "services/contracts/meta.battlepass.public.pb.h"
#include "support/backend/backend_battle_pass.h"
#include "support/backend/seeded_players.h"
#include "support/robustness/long_runs.h"

namespace Orvane::Testing {

SignedInKillTest::SignedInKillTest() {
    ServeTheClient(backend);
    backend.Get<BackendBattlePass>();
}

SignedInKillTest::SignedInKillTest(WithoutThePass) {
    ServeTheClient(backend);
    backend.Answer(meta::battlepass::public_::BattlePassPublicService::Update, {});
}

void SignedInKillTest::KillAgainAndAgain(const char* moments, KillRounds rounds, KillCounts kills) {
    // Seeded before the loop, so the moments of the kills repeat with a logged seed, though the
    // child's timing may still differ.
    random.seed(SeedOfThisRun(moments));
    rounds.Kills = IsLongRun() ? kills.Long : kills.Short;
    Testing::KillAgainAndAgain(backend, rounds, random);
}

void SignedInKillTest::KillAgainAndAgain(const char* moments, KillRounds rounds,
                                         const std::function<bool(const KillRound&)>& started,
                                         const std::function<void(const KillRound&)>& killed,
                                         const std::function<void(const KillRound&)>& ready, KillCounts kills) {
    // False for the first start has it killed before it works. The lambdas refer to this call's
    // parameters, so the rounds must not outlive it; they replace any checks the caller had set.
    rounds.Started = [&](const KillRound& round) { return !round.IsFirst() && started(round); };
    rounds.Killed = [&](const KillRound& round) {
        if (round.IsFirst()) {
            // With the player only registered so far, there is nothing to check yet; `ready` runs
            // after this, on a player who is already at home.
            MakeOfTheFirstClassAtHome(meta(), rules(), round.User);
        } else {
            killed(round);
        }
        if (ready) {
            ready(round);
        }
    };
    KillAgainAndAgain(moments, std::move(rounds), kills);
}

} // namespace Orvane::Testing
