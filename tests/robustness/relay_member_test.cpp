#include <iostream>
#include <random>

#include <gtest/gtest.h>

#include "platform/base/clock.h"
#include "support/robustness/long_runs.h"
#include "support/robustness/nonsense_battle.h"

namespace Orvane::Robustness {
namespace {

struct NonsenseFromAMember : Testing::NonsenseBattle {};

// Objects of every template with random fields, then random changes, items, events and deletions, for a while: the
// client's world goes on from frame to frame. What the garbage makes it log is counted and shown, not failed.
TEST_F(NonsenseFromAMember, NeitherCrashesNorHangsTheClient) {
    Begin();
    std::mt19937 random(static_cast<std::mt19937::result_type>(Testing::SeedOfThisRun("relay member")));
    Testing::RandomMember member(Member, [&] { return static_cast<std::uint32_t>(random()); });
    const int frames = Testing::IsLongRun() ? 6000 : 600;
    const int first = Clock::FrameCount();
    {
        const Testing::ToleratedErrors errors;
        member.CreateOneOfEach();
        Play(member, frames, 12);
        for (const auto& [error, count] : errors.Counts()) {
            std::cout << count << " x " << error << "\n";
        }
    }
    EXPECT_GE(Clock::FrameCount() - first, frames);
    Member->Dispose();
    Step(3);
    Leave();
}

} // namespace
} // namespace Orvane::Robustness
