#pragma once

#include "configuration/registry/config_registry.h"
#include "core/ids/ids.h"
#include "platform/base/types/described_once.h"
#include "rules/battle/mine_registry.h"

namespace Orvane::Rules {

struct UnitContainerConfig {
    LootContainers::ContainerType ContainerType{};
    Core::ContainerSlotsConfigId ContainerSlotsConfigId;
    Core::GeneratorGroupId GeneratorGroupId; // with 0 the unit leaves nothing

    ORVANE_FIELDS(ContainerType, ContainerSlotsConfigId, GeneratorGroupId)
};

// The part of a unit's entry that says what its body holds.
struct UnitContainerEntry {
    UnitContainerConfig ContainerConfig;

    ORVANE_FIELDS(ContainerConfig)
};

struct UnitContainerConfigRegistry final : Configuration::ConfigRegistry<Core::UnitId, UnitContainerEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::UnitContainerConfigRegistry::Entry)
