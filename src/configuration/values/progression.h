#pragma once

#include <cstdint>
#include <span>

#include "platform/base/types/fields.h"

namespace Orvane::Configuration {

enum class ProgressionType : std::uint16_t { ARITHMETIC = 0, GEOMETRIC = 1 };
ORVANE_ENUM(ProgressionType, ARITHMETIC, GEOMETRIC)

// Grows a value every so many ranks. With a frequency f of 2 or more it steps at f - 1, 2f - 1 and so on, with 1 at
// every number from 1 on, and with 0 never. An unknown type throws ArgumentOutOfRangeException once it is applied.
struct Progression {
    // The value after one step.
    float GetNext(float value) const;
    // What the value gains at this number: 0 unless it steps there.
    float GetNextDelta(std::uint16_t number, float value) const;
    // The base value after all steps up to this number, in closed form.
    float GetByNumber(float baseValue, std::uint16_t number) const;

    bool operator==(const Progression&) const = default;

    Configuration::ProgressionType ProgressionType = Configuration::ProgressionType::ARITHMETIC;
    std::uint16_t IncreaseFrequency = 0;
    // The amount added, or the factor.
    float IncreaseCoefficient = 0;

    ORVANE_FIELDS(ProgressionType, IncreaseFrequency, IncreaseCoefficient)
};

// The sum of their gains, each taken from the same value.
float GetNextDelta(std::span<const Progression> progressions, std::uint16_t number, float value);

} // namespace Orvane::Configuration
