#pragma once

#include "platform/base/collections/fixed_text.h"
#include "platform/ecs/component.h"
#include "state/player/sex.h"

// The values of a unit that are set outright, and never recalculated.
namespace Orvane::Battle {

struct HealthParameter {
    float Value = 0;

    bool operator==(const HealthParameter&) const = default;
};

struct EnergyShieldParameter {
    float Value = 0;
    double NextTickTime = 0; // server time

    bool operator==(const EnergyShieldParameter&) const = default;
};

// How many health bars the unit shows.
struct HealthStageParameter {
    int Current = 0;
    int Max = 0;

    bool operator==(const HealthStageParameter&) const = default;
};

struct LevelParameter {
    int Value = 0;

    bool operator==(const LevelParameter&) const = default;
};

struct NameParameter {
    FixedString128Bytes Value;

    bool operator==(const NameParameter&) const = default;
};

struct SexParameter {
    State::Sex Value = State::Sex::Male;

    bool operator==(const SexParameter&) const = default;
};

struct UnitEliteParameter {
    bool IsElite = false;
};

// One for each weapon slot of a player; any other unit has a single one.
struct TierParameter {
    static constexpr auto Traits = Ecs::BufferOf(2);
    std::uint8_t Value = 0;
};

} // namespace Orvane::Battle
