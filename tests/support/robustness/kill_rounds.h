#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "core/ids/user_id.h"
#include "platform/base/file.h"
#include "support/backend/backend_holdings.h"
#include "support/robustness/client_processes.h"

// The one loop of the kill tests of a client signed in to the backend of the test: a child started again and again on
// one device, each start checked against what the backend keeps, let go on, and killed with SIGKILL at a random moment
// of its work; each test passes in its own checks.
namespace Orvane::Testing {

// One start of the child: which one, and whom it signed in as.
struct KillRound {
    int Index = 0;
    ClientProcess& Client;
    Core::UserId User;

    bool IsFirst() const { return Index == 0; }
    // What the child said of itself after "KEY ".
    std::optional<std::string> Said(std::string_view key) const;
};

struct KillRounds {
    // The child's name and the disabled test that it runs.
    std::string Child;
    std::string_view Test;
    // The folder that it shares with the test.
    Path Folder;
    // How many starts are killed after the first.
    int Kills = 3;
    // What the child says once it begins the work that is killed.
    std::string_view Working;
    // The seconds of work before the kill, drawn at random; without `Enough`, the first start works the longest, so
    // that something is done at all.
    double Shortest = 0;
    double Longest = 2;
    // Whether the backend has seen all the work that the test's checks at the end ask for. Where it is given, each
    // start that works before it has held after a kill is served until it holds, for `Patience` at the most, and only
    // then for the drawn seconds; and up to five starts more than `Kills` follow, until one has found what the kill
    // that made it hold left. So some kill falls inside work that reached the backend on every run, and not only when
    // the machine is fast.
    std::function<bool(const KillRound&)> Enough;
    std::chrono::seconds Patience{30};
    // The work of those seconds on the test's side; by default the backend is served.
    std::function<void(const KillRound&, double seconds)> Work;
    // Checks what the start found against what the backend keeps, and readies the backend for the work: false kills
    // the start at once, before it works, and `Killed` follows as after any kill. The child does not go ahead before
    // it has been told of every state that this changed, so that it stores nothing on a revision the backend has left.
    std::function<bool(const KillRound&)> Started;
    // Holds what the backend keeps after the kill against what the rules gave and took.
    std::function<void(const KillRound&)> Killed;
};

// Each start of the child, until the first failure: served until it says "started", having said "user GUID" before;
// `Started`; the go-ahead, which names the revisions of the states that `Started` changed; served until it says
// `Working`, and until `Enough` holds while it has not yet; killed at a random moment; served a little longer, so that
// what reached the backend whole before the kill is still answered; `Killed`. Each start finds a seed of its own from
// `random`, which also draws the moments.
void KillAgainAndAgain(TestBackend& backend, const KillRounds& rounds, std::mt19937_64& random);

// At a start after the first: the child must have found what the backend keeps, and the start must change nothing of
// it. The second start's arrival at home places the camp's stations with what they hold, so what it finds becomes
// `accounted`; every later start must find that.
void CheckHeldAtTheStart(BackendMetaStore& meta, const KillRound& round, Holdings& accounted);

namespace KillRoundChild {

// In the child: the seed that the test drew for this start.
std::uint64_t Seed();
// Says "started", and waits until the test lets it go on and the client knows the revisions that the go-ahead names.
void WaitForTheGoAhead();

} // namespace KillRoundChild

} // namespace Orvane::Testing
