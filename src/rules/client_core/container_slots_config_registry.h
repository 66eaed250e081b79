/*
 * Defines the configuration table of container slot layouts, which equipment tiers refer to by
 * ContainerSlotsConfigId.
 */
#pragma once

#include "configuration/registry/config_registry.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Rules {

struct ContainerSlotsEntry {
    // Defaults to 0, so an entry that sets nothing describes a layout without slots.
    std::uint16_t SlotsCount = 0;
    bool CanSetItem = false;

    ORVANE_FIELDS(SlotsCount, CanSetItem)
};

struct ContainerSlotsConfigRegistry final
    : Configuration::ConfigRegistry<Core::ContainerSlotsConfigId, ContainerSlotsEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::ContainerSlotsConfigRegistry::Entry)
