/*
 * Creates generators and draws weighted indexes, numbers in a range and points on or in circles.
 * Except for RandomPlace, which uses the shared generator, the draws advance the one the caller
 * passes in, so their order and number decide what a seed yields.
 */
#include "core/random/random_utils.h"

#include <numeric>

#include "platform/base/exception.h"
#include "platform/base/time/date_time.h"

namespace Orvane::Core::RandomUtils {

XorshiftRandom CreateFromId(int value) {
    // Widened first, because the absolute value of the smallest int does not fit an int. An id and
    // its negative give the same generator.
    return {static_cast<std::uint32_t>(std::abs(std::int64_t{value}))};
}

XorshiftRandom CreateFromDateTime() {
    return XorshiftRandom::FromSeed(TruncateToInt<std::uint32_t>(DateTime::UtcNow().TimeOfDay().TotalMilliseconds()));
}

int GetIndexByWeight(std::span<const float> weights, Random& random) {
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
    // Without weights, or with nothing but zeros, there is no index to choose.
    if (total == 0.0f) {
        return -1;
    }
    const auto target = static_cast<float>(random.NextDouble() * total);
    float reached = 0.0f;
    // The predicate keeps a running sum, so it relies on being asked in order. With weights 1 and
    // 3, a draw of 0.5 makes the target 2, which the sum reaches at index 1.
    return FindIndex(weights, [&](float weight) {
        reached += weight;
        return target <= reached;
    });
}

float RangeIncludingMax(float min, float max, Random& random) {
    return static_cast<float>(random.NextDouble() * (max - min)) + min;
}

int RangeIncludingMax(int min, int max, Random& random) {
    // Rounding makes max reachable: for 1 to 3, a draw of 0.9 gives 1 + 2.
    return min + RoundToInt(random.NextDouble() * (max - min));
}

Vector2 RandomPointOnUnitCircle(XorshiftRandom& random) {
    const float turn = random.NextFloat();
    const double angle = (turn + turn) * Pi;
    return {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
}

Vector3 RandomPointOnCircleEdge(const Vector3& center, float radius, XorshiftRandom& random) {
    const Vector2 offset = RandomPointOnUnitCircle(random) * radius;
    return center + Vector3(offset.x, 0.0f, offset.y);
}

Vector3 RandomPointInCircle(const Vector3& center, float radius, XorshiftRandom& random) {
    const float distance = random.NextFloat() * radius;
    return RandomPointOnCircleEdge(center, distance, random);
}

Vector3 RandomPointInCircle(const Vector3& center, float minDistance, float maxDistance, XorshiftRandom& random) {
    // Interpolating the squares spreads points evenly over the ring's area: between 3 and 5, a
    // draw of 0.5 gives the root of 17, about 4.12.
    const float distance = std::sqrt(Lerp(Square(minDistance), Square(maxDistance), random.NextFloat()));
    return RandomPointOnCircleEdge(center, distance, random);
}

int RandomPlace(int count) {
    if (count == 0) {
        throw ArgumentException("Cannot get random element from an empty array");
    }
    return Random::Shared().Next(count);
}

} // namespace Orvane::Core::RandomUtils
