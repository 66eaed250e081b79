#pragma once

#include <cstdint>

#include "platform/ecs/entity.h"
#include "rules/battle/interrupt_source_flags.h"

namespace Orvane::Ecs {
class EntityManager;
}

namespace Orvane::Battle {

namespace InterruptUtils {

inline constexpr std::uint32_t INTERRUPT_FLAGS = 0xFFFF;

constexpr std::uint32_t CreateInterruptMask(Rules::InterruptSourceFlags flags) {
    return static_cast<std::uint32_t>(flags);
}

constexpr std::uint32_t CreateInterruptMaskByAll() {
    return INTERRUPT_FLAGS;
}

constexpr bool HasFlag(std::uint32_t mask, Rules::InterruptSourceFlags flag) {
    return (mask & CreateInterruptMask(flag)) != 0;
}

} // namespace InterruptUtils

// One source of interrupts. It ends the actions that are sensitive to it, unless their priority is above its own.
struct InterruptActionJob {
    Rules::InterruptSourceFlags InterruptFlags{};
    int Priority = 0;

    // For a unit whose action is running.
    void Execute(Ecs::EntityManager& entities, Ecs::Entity unit) const;
};

} // namespace Orvane::Battle
