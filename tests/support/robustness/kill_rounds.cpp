#include "support/robustness/kill_rounds.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <map>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/base/guid.h"
#include "platform/base/text/strings.h"
#include "platform/base/types/registry.h"
#include "services/meta_store/server_state.h"
#include "support/backend/backend_meta_store.h"
#include "support/client_start/client_start.h"

namespace Orvane::Testing {

namespace {

constexpr std::string_view GoAheadFile = "go_ahead";
constexpr std::string_view SeedFile = "seed";
// How many starts the loop adds at the most, past the kills asked for, for `Enough`.
constexpr int MostStartsMore = 5;

// The player whom the start signed in as, which must be the first start's.
Core::UserId SignedInAs(const ClientProcess& client, std::optional<Core::UserId>& first) {
    const Core::UserId user{Guid::Parse(Testing::Said(client, "user").value_or(""))};
    EXPECT_TRUE(!first || user == *first) << "the start signed in as another player";
    if (!first) {
        first = user;
    }
    return user;
}

// What the backend holds of the player at revisions other than those before: one line of the state's type and its
// revision for each.
std::string RevisionsChanged(const std::map<Guid, std::uint64_t>& before, const std::map<Guid, std::uint64_t>& after) {
    std::string lines;
    for (const auto& [type, revision] : after) {
        const auto known = before.find(type);
        if (known == before.end() || known->second != revision) {
            lines += fmt::format("{0} {1}\n", type.ToString(), revision);
        }
    }
    return lines;
}

// Whether the client has been told of each revision that the go-ahead names.
bool KnowsTheRevisions(std::string_view lines) {
    const Ref<Services::ServerStateRevisions> known = ClientStartTest::Find<Services::ServerStateRevisions>();
    for (const std::string_view line : Split(lines, '\n')) {
        if (line.empty()) {
            continue;
        }
        const std::size_t blank = line.find(' ');
        const Type type = TypeRegistry::Find(Guid::Parse(line.substr(0, blank)));
        const std::uint64_t revision = std::stoull(std::string(line.substr(blank + 1)));
        if (!known || known->Revisions().GetOrDefault(type) < revision) {
            return false;
        }
    }
    return true;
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

void KillAgainAndAgain(TestBackend& backend, const KillRounds& rounds, std::mt19937_64& random) {
    std::optional<Core::UserId> first;
    // Whether `Enough` has held after a kill, and the last start.
    bool enough = !rounds.Enough;
    int last = rounds.Kills;
    for (int index = 0; index <= last && !::testing::Test::HasFailure(); ++index) {
        SCOPED_TRACE(fmt::format("start {0}", index));
        File::CreateDirectories(rounds.Folder);
        File::Delete(rounds.Folder / GoAheadFile);
        File::Write(rounds.Folder / SeedFile, std::to_string(random()));
        ClientProcess client(rounds.Child, rounds.Test, backend, rounds.Folder);
        ASSERT_TRUE(ServeUntilReached(client, "started")) << client.Log();
        const KillRound round{.Index = index, .Client = client, .User = SignedInAs(client, first)};
        const auto revisions = [&] {
            const BackendMetaStore* meta = backend.Find<BackendMetaStore>();
            return meta ? meta->Revisions(round.User) : std::map<Guid, std::uint64_t>{};
        };
        const std::map<Guid, std::uint64_t> before = revisions();
        const bool works = rounds.Started(round);
        if (works) {
            const std::map<Guid, std::uint64_t> after = revisions();
            File::Write(rounds.Folder / GoAheadFile, RevisionsChanged(before, after));
            ASSERT_TRUE(ServeUntilReached(client, rounds.Working)) << client.Log();
            if (!enough) {
                const auto begun = std::chrono::steady_clock::now();
                const bool seen = ServeUntil(client, [&] { return rounds.Enough(round); }, rounds.Patience);
                const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
                std::cout << fmt::format("start {0}: the backend saw {1} of its work after {2:.2f} s\n", index,
                                         seen ? "enough" : "not enough", waited);
            }
            const double seconds =
                round.IsFirst() && !rounds.Enough
                    ? rounds.Longest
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
        // A start may not get as far as the checks ask, or what the backend had seen before the seconds began may have
        // been undone by what reached it after, such as a move back; then one more start works for it.
        if (!enough && works && rounds.Enough(round)) {
            enough = true;
            last = std::max(last, index + 1);
        } else if (!enough && index == last && last < rounds.Kills + MostStartsMore) {
            ++last;
        }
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
    const std::string revisions = File::TryRead(file).value_or("");
    ClientStartTest::StepWithBackendUntil([&] { return KnowsTheRevisions(revisions); });
}

} // namespace KillRoundChild

} // namespace Orvane::Testing
