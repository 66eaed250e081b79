#include <chrono>
#include <iostream>
#include <regex>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "client/start/first_scene_activator.h"
#include "core/version/build_settings.h"
#include "platform/device/data_folders.h"
#include "state/rate_us/rate_us_state.h"
#include "support/backend/backend_meta_store.h"
#include "support/canvas/player.h"
#include "support/robustness/client_processes.h"
#include "support/robustness/signed_in_child.h"
#include "support/robustness/signed_in_kills.h"

// The rate-us prompt's progress is stored on the backend, so its kills need a client signed in to a backend: a client
// of a process of its own, on a backend of this one.
namespace Orvane::Robustness {
namespace {

namespace ClientProcessChild = Testing::ClientProcessChild;

// The killed client closes the prompt at one of these hours, and has rated at the odd ones: a close and its rating are
// one change, so that the backend keeps both or neither.
constexpr int PromptHours = 4;

DateTime PromptClosedAt(int hour) {
    return DateTime(2026, 3, 1, 9 + hour);
}

// The hour of the close that the state holds, or -1 for a close that nobody made; PromptHours when it holds none.
int HourOf(const State::RateUsState& state) {
    if (!state.IsViewed) {
        return state.Rated || state.LastShowTime != DateTime() ? -1 : PromptHours;
    }
    for (int hour = 0; hour < PromptHours; ++hour) {
        if (state.LastShowTime == PromptClosedAt(hour)) {
            return state.Rated == (hour % 2 == 1) ? hour : -1;
        }
    }
    return -1;
}

struct KilledWhileClosingThePrompt : Testing::SignedInKillTest {
    KilledWhileClosingThePrompt() : SignedInKillTest(WithoutThePass{}) {}
};

// Killed at random moments while it closes the prompt again and again, each time with the rating that goes with the
// close: the backend keeps every close together with its rating, and the next start finds what the backend kept.
TEST_F(KilledWhileClosingThePrompt, TheBackendKeepsEachCloseWithItsRating) {
    int kept = PromptHours;
    std::string hours;
    // The first client closes the prompt for a second, the others until a moment of up to as long.
    Testing::KillRounds rounds{.Child = "prompt",
                               .Test = "KilledPromptChild.DISABLED_ClosesThePromptAgainAndAgain",
                               .Folder = device / "prompt",
                               .Working = "closing",
                               .Longest = 1};
    rounds.Started = [&](const Testing::KillRound& round) {
        EXPECT_EQ(round.Said("found"), std::to_string(kept)) << "the start did not find what the backend kept";
        return true;
    };
    rounds.Killed = [&](const Testing::KillRound& round) {
        kept = HourOf(*meta().Get<State::RateUsState>(round.User));
        EXPECT_GE(kept, 0) << "a close was kept without its rating, or at a time that nobody chose";
        EXPECT_TRUE(kept < PromptHours || !round.IsFirst()) << "nothing was kept of a second of closes";
        hours += fmt::format(" {0}", kept);
    };
    KillAgainAndAgain("prompt kill moments", rounds, {.Long = 50, .Short = 3});
    std::cout << "the hour of the close kept after each kill:" << hours << '\n';
}

// Run by the test above in a process of its own: signs in on the shared device, says what it found of the prompt, and
// closes it, rated and not, until it is killed.
TEST(KilledPromptChild, DISABLED_ClosesThePromptAgainAndAgain) {
    using Child = Testing::SignedInChild::Child;
    Child client;
    ASSERT_NO_FATAL_FAILURE(Testing::SignedInChild::Begin(client));
    Testing::SignedInChild::SayWhoSignedIn();
    ClientProcessChild::Reached(fmt::format("found {0}", HourOf(*Child::Store()->Get<State::RateUsState>())));
    Testing::KillRoundChild::WaitForTheGoAhead();
    ClientProcessChild::Reached("closing");
    for (int step = 0;; ++step) {
        const int hour = step % PromptHours;
        Child::Store()->Dispatch(State::RateUsNotificationRatedChangedEvent{.IsRated = hour % 2 == 1, .Stars = 5},
                                 State::RateUsNotificationShowedEvent{.LastShowTime = PromptClosedAt(hour)});
        Testing::TestBackend::StepFrame();
    }
}

} // namespace
} // namespace Orvane::Robustness
