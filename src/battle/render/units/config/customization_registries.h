/*
 * Declares four tables keyed by the same id type: three hold the meshes or blueprint of a look,
 * the fourth its icon, texts and rarity. UnitCustomizationProvider reads the first three, picks a
 * mesh by sex and groups the ids by slot, while CustomizationUtils::GetParts puts the chosen looks
 * together into a body.
 */
#pragma once

#include "configuration/registry/config_registry.h"
#include "core/ids/rarity_type.h"
#include "platform/base/types/described_once.h"
#include "rules/skins/skinned_mesh_configs.h"

namespace Orvane::Battle {

// The looks that a player unlocks: a head with its hair, a suit, a backpack. Each id stands in one of the three.

struct HeadCustomizationEntry {
    // GetParts reads head and hair by one id, so a head look has to supply both.
    Rules::SkinnedMeshConfigs Head;
    Rules::SkinnedMeshConfigs Hair;

    ORVANE_FIELDS(Head, Hair)
};

// A suit stands for three armour slots at once: with a suit chosen, GetParts takes body, pants and
// boots from it and reads none of those armour pieces.
struct SuitCustomizationEntry {
    Rules::SkinnedMeshConfigs Body;
    Rules::SkinnedMeshConfigs Pants;
    Rules::SkinnedMeshConfigs Boots;

    ORVANE_FIELDS(Body, Pants, Boots)
};

// One blueprint serves both sexes, unlike the meshes above.
struct BackpackCustomizationEntry {
    AssetReference BackpackBlueprint;

    ORVANE_FIELDS(BackpackBlueprint)
};

struct UnitCustomizationVisualEntry {
    AssetReference Icon;
    Core::UILocalizationId NameStringId;
    Core::UILocalizationId DescriptionStringId;
    Core::UILocalizationId SourceInfoStringId;
    Core::RarityType RarityType = Core::RarityType::Common;

    ORVANE_FIELDS(Icon, NameStringId, DescriptionStringId, SourceInfoStringId, RarityType)
};

struct HeadCustomizationRegistry final
    : Configuration::ConfigRegistry<Core::UnitCustomizationId, HeadCustomizationEntry> {};
struct SuitCustomizationRegistry final
    : Configuration::ConfigRegistry<Core::UnitCustomizationId, SuitCustomizationEntry> {};
struct BackpackCustomizationRegistry final
    : Configuration::ConfigRegistry<Core::UnitCustomizationId, BackpackCustomizationEntry> {};
struct UnitCustomizationVisualRegistry final
    : Configuration::ConfigRegistry<Core::UnitCustomizationId, UnitCustomizationVisualEntry> {};

} // namespace Orvane::Battle

ORVANE_DESCRIBED_ONCE(Orvane::Battle::BackpackCustomizationRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::HeadCustomizationRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::SuitCustomizationRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::UnitCustomizationVisualRegistry::Entry)
