/*
 * Configures the terminals of rooms: an entry, found by Core::RoomTerminalId, only wraps the
 * two-stage InteractionConfig that mines use too.
 */
#pragma once

#include "configuration/registry/config_registry.h"
#include "core/ids/ids.h"
#include "platform/base/types/described_once.h"
#include "rules/battle/interaction_config.h"

namespace Orvane::Rules {

struct RoomTerminalEntry {
    Rules::InteractionConfig InteractionConfig;

    ORVANE_FIELDS(InteractionConfig)
};

struct RoomTerminalRegistry final : Configuration::ConfigRegistry<Core::RoomTerminalId, RoomTerminalEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::RoomTerminalRegistry::Entry)
