/*
 * Turns the 64 bits of one NextBits step into the integer or fraction asked for, by scaling them
 * or by keeping only the top ones.
 */
#include "platform/base/random/random.h"

#include <limits>
#include <random>

#include "platform/base/clock.h"
#include "platform/base/exception.h"
#include "platform/base/process_state.h"

namespace Orvane {
namespace {

struct SharedRandom {
    Random Generator{Clock::IsDriven() ? 1 : std::int64_t{std::random_device()()}};
};

} // namespace

// The seed is drawn from Shared(), so each default construction also advances the shared sequence.
Random::Random() : state(Shared().NextBits()) {}

Random& Random::Shared() {
    return ProcessState::Get<SharedRandom>().Generator;
}

int Random::Next() {
    return Next(std::numeric_limits<int>::max());
}

int Random::Next(int min, int max) {
    if (max < min) {
        throw ArgumentOutOfRangeException("The range from {0} to {1} runs backwards", min, max);
    }
    const auto width = static_cast<std::uint32_t>(max - min);
    // The upper half of the 128-bit product lies between 0 and width - 1: bits of 2^63 and a width
    // of 6 give 3. A width of 0 gives min.
    return min + static_cast<int>(static_cast<unsigned __int128>(NextBits()) * width >> 64);
}

double Random::NextDouble() {
    // A double holds 53 bits exactly, so the largest result is 1 - 2^-53 and rounding never
    // reaches 1.
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

float Random::NextFloat() {
    return static_cast<float>(NextBits() >> 40) * 0x1p-24f;
}

// SplitMix64. The standard distributions would not do: they differ from one library to the next.
std::uint64_t Random::NextBits() {
    std::uint64_t z = state += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
}

} // namespace Orvane
