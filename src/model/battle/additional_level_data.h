#pragma once

#include <cstdint>

#include "core/container/data.h"

namespace Orvane::Model {

// The levels that the location's modifiers add to every opponent. It is in the static group during a battle.
class AdditionalLevelData final : public Data {
public:
    explicit AdditionalLevelData(std::uint16_t levels) : Value(levels) {}

    const std::uint16_t Value;
};

} // namespace Orvane::Model
