/*
 * Configures interactions in two layers. InteractionConfigEntry, found by Core::InteractionId,
 * carries the distances, the time parameters and what interrupts the action. InteractionConfig
 * names two such ids, one per stage, and adds tick counts and a cost. MineEntry and
 * RoomTerminalEntry both embed an InteractionConfig, so a change to it reaches both.
 */
#pragma once

#include "configuration/core/currency_item.h"
#include "configuration/registry/config_registry.h"
#include "core/ids/ids.h"
#include "platform/base/types/described_once.h"
#include "rules/battle/action_time_parameters.h"
#include "rules/battle/interrupt_source_flags.h"

namespace Orvane::Rules {

struct InteractionConfigEntry {
    float TargetingDistance = 0;
    float InteractionDistance = 0;
    // A bit mask; the zero default names no source.
    InterruptSourceFlags InterruptSources{};
    Rules::ActionTimeParameters ActionTimeParameters;

    ORVANE_FIELDS(TargetingDistance, InteractionDistance, InterruptSources, ActionTimeParameters)
};

struct InteractionConfigRegistry final : Configuration::ConfigRegistry<Core::InteractionId, InteractionConfigEntry> {};

enum class InteractionCostType { Free, Item };
ORVANE_ENUM(InteractionCostType, Free, Item)

// How a mine or a terminal is used: in two stages, after which it is inactive.
struct InteractionConfig {
    Core::InteractionId InteractionId;
    std::uint16_t TickCount = 0;
    Core::InteractionId SecondInteractionId;
    std::uint16_t SecondTickCount = 0;
    // Free is the zero value, so a default config has it.
    InteractionCostType interactionCostType{};
    Configuration::ItemPrice CostItem;
    bool RequireLocationCompletion = false;

    ORVANE_FIELDS(InteractionId, TickCount, SecondInteractionId, SecondTickCount, interactionCostType, CostItem,
                  RequireLocationCompletion)
};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::InteractionConfigRegistry::Entry)
