#pragma once

#include <cstdint>

// The robustness tests run a short form in CI and their full length when tools/robustness asks for it.
namespace Orvane::Testing {

// The variable that asks for the full runs.
inline constexpr const char* LongRunsVariable = "ORVANE_LONG_RUNS";
// The variable that replays a seeded run with the seed it logged.
inline constexpr const char* SeedVariable = "ORVANE_SEED";

bool IsLongRun();

// The seed given in the environment, or a new one. Either way it is logged, so that a failure can be replayed.
std::uint64_t SeedOfThisRun(const char* what);

} // namespace Orvane::Testing
