#pragma once

#include "configuration/registry/config_registry.h"
#include "platform/base/types/described_once.h"
#include "rules/battle/interaction_config.h"

namespace Orvane::Rules {

namespace LootContainers {

// The kind of a container that stands in a location; State::ContainerType tells the player's own containers apart.
enum class ContainerType { Box, Mine, StorageMine };
ORVANE_ENUM_BY_NAME(ContainerType, Box, Mine, StorageMine)

} // namespace LootContainers

struct ExperienceSourceConfig {
    int Experience = 0;

    ORVANE_FIELDS(Experience)
};

struct MineEntry {
    LootContainers::ContainerType ContainerType{};
    Core::ContainerSlotsConfigId ContainerSlotsConfigId;
    Core::GeneratorGroupId GeneratorGroupId;
    ExperienceSourceConfig ExperienceSource;
    Rules::InteractionConfig InteractionConfig;
    float Radius = 0; // of its navigation obstacle; none at 0 or less

    ORVANE_FIELDS(ContainerType, ContainerSlotsConfigId, GeneratorGroupId, ExperienceSource, InteractionConfig, Radius)
};

struct MineRegistry final : Configuration::ConfigRegistry<Core::MineId, MineEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::MineEntry)
