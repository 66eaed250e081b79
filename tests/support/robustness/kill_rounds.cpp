#include "support/robustness/kill_rounds.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/base/guid.h"
#include "support/client_start/client_start.h"

namespace Orvane::Testing {

namespace {

constexpr std::string_view GoAheadFile = "go_ahead";
constexpr std::string_view SeedFile = "seed";

// The player whom the start signed in as, which must be the first start's.
Core::UserId SignedInAs(const ClientProcess& client, std::optional<Core::UserId>& first) {
    const Core::UserId user{Guid::Parse(Testing::Said(client, "user").value_or(""))};
    EXPECT_TRUE(!first || user == *first) << "the start signed in as another player";
    if (!first) {
        first = user;
    }
    return user;
}

} // namespace

std::optional<std::string> KillRound::Said(std::string_view key) const {
    return Testing::Said(Client, key);
}

void CheckHeldAtTheStart(BackendMetaStore& meta, const KillRound& round, Holdings& accounted) {
    const Holdings held = HoldingsOf(meta, round.User);
    EXPECT_EQ(round.Said("holds"), ToString(held)) << "the start did not find what the backend kept";
    if (round.Index == 1) {
        accounted = held;
    }
    EXPECT_EQ(ToString(held), ToString(accounted)) << "the start changed what the player holds";
}

void KillAgainAndAgain(const TestBackend& backend, const KillRounds& rounds, std::mt19937_64& random) {
    std::optional<Core::UserId> first;
    for (int index = 0; index <= rounds.Kills && !::testing::Test::HasFailure(); ++index) {
        SCOPED_TRACE(fmt::format("start {0}", index));
        File::CreateDirectories(rounds.Folder);
        File::Delete(rounds.Folder / GoAheadFile);
        File::Write(rounds.Folder / SeedFile, std::to_string(random()));
        ClientProcess client(rounds.Child, rounds.Test, backend, rounds.Folder);
        ASSERT_TRUE(ServeUntilReached(client, "started")) << client.Log();
        const KillRound round{.Index = index, .Client = client, .User = SignedInAs(client, first)};
        if (rounds.Started(round)) {
            File::Write(rounds.Folder / GoAheadFile, "");
            ASSERT_TRUE(ServeUntilReached(client, rounds.Working)) << client.Log();
            const double seconds =
                round.IsFirst() ? rounds.Longest
                                : std::uniform_real_distribution<double>(rounds.Shortest, rounds.Longest)(random);
            if (rounds.Work) {
                rounds.Work(round, seconds);
            } else {
                ServeFor(seconds);
            }
            EXPECT_FALSE(client.HasEnded()) << client.Log();
        }
        client.Kill();
        ServeFor(0.2);
        rounds.Killed(round);
    }
}

namespace KillRoundChild {

std::uint64_t Seed() {
    const std::optional<std::string> seed = File::TryRead(ClientProcessChild::Folder() / SeedFile);
    return seed ? std::stoull(*seed) : 0;
}

void WaitForTheGoAhead() {
    ClientProcessChild::Reached("started");
    const Path file = ClientProcessChild::Folder() / GoAheadFile;
    ClientStartTest::StepWithBackendUntil([&] { return File::Exists(file); });
}

} // namespace KillRoundChild

} // namespace Orvane::Testing
