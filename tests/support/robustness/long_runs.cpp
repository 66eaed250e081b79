/*
 * Takes two settings of a test run from the environment: whether it is a long one, and which seed
 * it draws from.
 */
#include "support/robustness/long_runs.h"

#include <cstdlib>
#include <iostream>
#include <random>
#include <string_view>

namespace Orvane::Testing {

bool IsLongRun() {
    const char* value = std::getenv(LongRunsVariable);
    // Unset, empty and exactly "0" mean a short run; other values, even "00" or "false", mean a
    // long one.
    return value && std::string_view(value) != "" && std::string_view(value) != "0";
}

std::uint64_t SeedOfThisRun(const char* what) {
    std::uint64_t seed = 0;
    if (const char* given = std::getenv(SeedVariable)) {
        seed = std::strtoull(given, nullptr, 10);
    } else {
        std::random_device entropy;
        seed = (std::uint64_t{entropy()} << 32) | entropy();
    }
    std::cout << what << " seed " << seed << " (replay with " << SeedVariable << "=" << seed << ")\n";
    return seed;
}

} // namespace Orvane::Testing
