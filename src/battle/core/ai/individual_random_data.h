#pragma once

#include "platform/base/math/vector.h"
#include "platform/base/random/xorshift_random.h"

namespace Orvane::Battle {

// The generator of one unit, effect, chain or hit, so that what one of them draws never disturbs another.
struct IndividualRandomData {
    XorshiftRandom Value;

    // Whole numbers include the upper limit.
    int GetNext(int min, int max) { return Value.NextInt(min, max + 1); }
    int GetNextRange(const Vector2Int& range) { return GetNext(range.x, range.y); }

    // Fractions leave it out.
    float GetNext(float min, float max) { return Value.NextFloat(min, max); }
    float GetNextRange(const Vector2& range) { return GetNext(range.x, range.y); }

    // A generator with a sequence of its own; this one takes a step.
    IndividualRandomData CreateChild() { return {XorshiftRandom::FromSeed(Value.NextUInt())}; }
};

} // namespace Orvane::Battle
