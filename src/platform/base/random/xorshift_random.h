#pragma once

#include <bit>
#include <cstdint>
#include <utility>

namespace Orvane {

// The generator of the battle: four bytes that fit in a component. Every member of a match must draw the same values
// from the same state, so these formulas are fixed. A draw reads the state, then steps it. A state of 0 stays 0.
struct XorshiftRandom {
    std::uint32_t State = 0;

    // The seed after one step.
    static constexpr XorshiftRandom FromSeed(std::uint32_t seed) {
        XorshiftRandom random{seed};
        random.Step();
        return random;
    }

    // Unrelated sequences from neighbouring numbers, by Wang's hash.
    static constexpr XorshiftRandom FromIndex(std::uint32_t index) {
        std::uint32_t n = index + 62;
        n = (n ^ 61) ^ (n >> 16);
        n *= 9;
        n ^= n >> 4;
        n *= 0x27D4EB2D;
        n ^= n >> 15;
        return FromSeed(n);
    }

    // Returns the state from before the step.
    constexpr std::uint32_t Step() {
        std::uint32_t s = State;
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return std::exchange(State, s);
    }

    constexpr std::uint32_t NextUInt() { return Step() - 1; }
    constexpr bool NextBool() { return (Step() & 1) != 0; }

    // Every range leaves out its upper end.
    constexpr int NextInt(int count) {
        return static_cast<int>(std::uint64_t{Step()} * static_cast<std::uint32_t>(count) >> 32);
    }

    constexpr int NextInt(int min, int max) { return NextInt(max - min) + min; }
    constexpr float NextFloat() { return std::bit_cast<float>(0x3F800000 | Step() >> 9) - 1.0f; }
    constexpr float NextFloat(float min, float max) { return NextFloat() * (max - min) + min; }

    bool operator==(const XorshiftRandom&) const = default;
};

} // namespace Orvane
