/*
 * Computes how a value grows with a number, either one step at a time or in closed form.
 * GetNextDelta gives the gain at a single number, and GetByNumber counts the steps up to a number
 * and applies them together. Both shift the number through CountedFromOne, so that they agree on
 * where the steps fall.
 */
#include "configuration/values/progression.h"

#include <cmath>

#include "platform/base/exception.h"

namespace Orvane::Configuration {
namespace {

// Wraps at 65535, as ranks do.
std::uint16_t CountedFromOne(std::uint16_t number, std::uint16_t frequency) {
    // With a frequency of 1 the number stays as it is, so that number 0 still has the base value.
    return frequency >= 2 ? static_cast<std::uint16_t>(number + 1) : number;
}

bool IsGeometric(ProgressionType type) {
    if (type != ProgressionType::ARITHMETIC && type != ProgressionType::GEOMETRIC) {
        throw ArgumentOutOfRangeException("{0} is not a progression type", static_cast<int>(type));
    }
    return type == ProgressionType::GEOMETRIC;
}

} // namespace

float Progression::GetNext(float value) const {
    return IsGeometric(ProgressionType) ? IncreaseCoefficient * value : IncreaseCoefficient + value;
}

float Progression::GetNextDelta(std::uint16_t number, float value) const {
    // The frequency is tested for 0 before it divides. With a frequency of 3, number 5 counts as 6
    // and steps, while number 6 counts as 7 and gains nothing.
    if (number == 0 || IncreaseFrequency == 0 || CountedFromOne(number, IncreaseFrequency) % IncreaseFrequency != 0) {
        return 0;
    }
    return GetNext(value) - value;
}

float Progression::GetByNumber(float baseValue, std::uint16_t number) const {
    if (number == 0 || IncreaseFrequency == 0) {
        return baseValue;
    }
    // Number 7 with a frequency of 3 gives 8 / 3 = 2 steps. From a base of 10, a coefficient of 2
    // then makes 14 when added and 40 when multiplied.
    const int steps = CountedFromOne(number, IncreaseFrequency) / IncreaseFrequency;
    if (IsGeometric(ProgressionType)) {
        return static_cast<float>(std::pow(static_cast<double>(IncreaseCoefficient), steps)) * baseValue;
    }
    return IncreaseCoefficient * static_cast<float>(steps) + baseValue;
}

float GetNextDelta(std::span<const Progression> progressions, std::uint16_t number, float value) {
    float delta = 0;
    for (const Progression& progression : progressions) {
        delta += progression.GetNextDelta(number, value);
    }
    return delta;
}

} // namespace Orvane::Configuration
