/*
 * Defines the configuration of equipment stations: their starting condition by group, their order,
 * and the visuals of their customizations. EquipmentUtils::TryGetStartConfig searches the starting
 * conditions by group id.
 */
#pragma once

#include "configuration/registry/config_registry.h"
#include "platform/base/types/described_once.h"
#include "platform/content/asset_reference.h"

namespace Orvane::Rules {

// How the stations of a group are when the player first meets them.
struct StartEquipmentParameters {
    // The search key within EquipmentConfigEntry. If two elements share a group id, the first one
    // in the list is found.
    std::int64_t EquipmentGroupId = 0;
    bool IsRepaired = false;
    std::uint8_t Tier = 0;
    Core::GeneratorId ContainerGeneratorId;

    ORVANE_FIELDS(EquipmentGroupId, IsRepaired, Tier, ContainerGeneratorId)
};

struct EquipmentConfigEntry {
    // The type is qualified with Rules:: because the member has the same name. Without it, the
    // name would change its meaning inside the struct, which C++ does not allow.
    std::vector<Rules::StartEquipmentParameters> StartEquipmentParameters;
    std::vector<std::int64_t> EquipmentsOrder;

    ORVANE_FIELDS(StartEquipmentParameters, EquipmentsOrder)
};

struct EquipmentCustomizationVisualEntry {
    int PreviewOrder = 0;
    AssetReference Icon;
    bool IsPreviewNumber = false;

    ORVANE_FIELDS(PreviewOrder, Icon, IsPreviewNumber)
};

// Keyed by the general ConfigId, while the customization visuals have an id type of their own.
struct EquipmentConfigRegistry final : Configuration::ConfigRegistry<Core::ConfigId, EquipmentConfigEntry> {};
struct EquipmentCustomizationVisualRegistry final
    : Configuration::ConfigRegistry<Core::EquipmentCustomizationId, EquipmentCustomizationVisualEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::EquipmentConfigRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::EquipmentCustomizationVisualRegistry::Entry)
