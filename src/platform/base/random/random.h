#pragma once

#include <cstdint>

namespace Orvane {

// The general-purpose generator, for loot and whatever else is drawn outside the battle. A seed always gives the same
// sequence, on every machine. Not for secrets.
class Random {
public:
    // Seeded from Shared(). Main thread only.
    Random();
    explicit Random(std::int64_t seed) : state(static_cast<std::uint64_t>(seed)) {}

    // The process's own generator, main thread only. On a driven clock it starts from a fixed seed, so that a test or
    // a replay repeats; assign to it to choose the seed.
    static Random& Shared();

    // Every range leaves out its upper end. An empty one gives its lower end, and an integer range that runs backwards
    // throws ArgumentOutOfRangeException.
    int Next();
    int Next(int count) { return Next(0, count); }
    int Next(int min, int max);
    double NextDouble();
    float NextFloat();
    float NextFloat(float min, float max) { return min + NextFloat() * (max - min); }

private:
    std::uint64_t NextBits();

    std::uint64_t state;
};

} // namespace Orvane
