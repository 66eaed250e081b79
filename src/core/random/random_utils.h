#pragma once

#include <span>

#include "core/random/weighted_item.h"
#include "platform/base/collections/list.h"
#include "platform/base/math/vector.h"
#include "platform/base/random/random.h"
#include "platform/base/random/xorshift_random.h"

// The members of a match seed their generators alike, so the number and the order of the draws here are fixed.
namespace Orvane::Core::RandomUtils {

// The sign of the id does not count, and an id of 0 draws only zeros.
XorshiftRandom CreateFromId(int value);
XorshiftRandom CreateFromDateTime();

// Over a list of WeightedItem; -1 when it is empty or nothing has weight. A single item is picked without a draw.
int PickWeightedIndex(const auto& items, XorshiftRandom& random) {
    if (CountOf(items) < 2) {
        return CountOf(items) - 1;
    }
    int total = 0;
    for (const auto& item : items) {
        total += item.Weight;
    }
    const float target = random.NextFloat() * static_cast<float>(total);
    int reached = 0;
    return FindIndex(items, [&](const auto& item) {
        reached += item.Weight;
        return target < static_cast<float>(reached);
    });
}

// -1, without a draw, when the weights add up to 0.
int GetIndexByWeight(std::span<const float> weights, Random& random);

void Shuffle(auto&& list, XorshiftRandom& random) {
    for (int index = CountOf(list) - 1; index > 0; --index) {
        std::ranges::swap(At(list, index), At(list, random.NextInt(index + 1)));
    }
}

float RangeIncludingMax(float min, float max, Random& random);

// Each end comes up half as often as a value between them.
int RangeIncludingMax(int min, int max, Random& random);

Vector2 RandomPointOnUnitCircle(XorshiftRandom& random);

// These circles lie flat, at the height of the center.
Vector3 RandomPointOnCircleEdge(const Vector3& center, float radius, XorshiftRandom& random);

// Denser toward the center.
Vector3 RandomPointInCircle(const Vector3& center, float radius, XorshiftRandom& random);

// Evenly over the ring.
Vector3 RandomPointInCircle(const Vector3& center, float minDistance, float maxDistance, XorshiftRandom& random);

// A place below `count` from Random::Shared(); throws ArgumentException when there is none.
int RandomPlace(int count);

} // namespace Orvane::Core::RandomUtils

namespace Orvane::Core::inline CollectionExtensions {

// Of a list or a set, which must not be empty.
auto GetRandomElement(const auto& collection) {
    return *std::next(std::begin(collection), RandomUtils::RandomPlace(CountOf(collection)));
}

auto GetRandomElementOrDefault(const auto& collection) {
    return std::empty(collection) ? decltype(GetRandomElement(collection)){} : GetRandomElement(collection);
}

} // namespace Orvane::Core::inline CollectionExtensions
