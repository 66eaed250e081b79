#pragma once

#include <concepts>
#include <cstdint>

#include "platform/base/collections/fixed_list.h"
#include "platform/ecs/component.h"

namespace Orvane::Rules {

struct ClassStatLevel {
    std::int16_t Start = 0;
    std::int16_t Upgraded = 0; // bought with stat points

    bool operator==(const ClassStatLevel&) const = default;
};

template <class T>
concept IClassStatLevel = std::derived_from<T, ClassStatLevel>;

struct PlayerStatState : Rules::ClassStatLevel {
    std::int16_t Bonus = 0; // from the equipped items

    std::int16_t ClassStatLevel() const { return static_cast<std::int16_t>(Start + Upgraded); }
    std::int16_t TotalLevel() const { return static_cast<std::int16_t>(Start + Upgraded + Bonus); }

    bool operator==(const PlayerStatState&) const = default;
};

// The total level of one stat, on a player's unit.
struct StatsBufferElement {
    static constexpr auto Traits = Ecs::BufferOf(6);

    int StatId = 0;
    std::int16_t Level = 0;

    bool operator==(const StatsBufferElement&) const = default;
};

// The buffer as it travels.
using StatsList = FixedList<StatsBufferElement, 7>;

} // namespace Orvane::Rules
