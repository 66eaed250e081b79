/*
 * Keeps what the interface shows for biomes, abilities and ability modifiers, apart from the rules
 * that use the same ids. Each of the three registries maps an id type to a visual entry made of
 * localization ids, asset references and display settings. Biome visuals share their key type with
 * MazeBiomLocationsRegistry, so one biome id leads to both its look and its locations.
 */
#pragma once

#include "core/numbers/numbers_utils.h"
#include "platform/base/types/described_once.h"
#include "rules/battle/effect_kind.h"
#include "rules/maze/maze_abilities_registry.h"

namespace Orvane::Rules {

struct MazeBiomVisualEntry {
    AssetReference Illustration;
    Core::UILocalizationId Name;
    Core::UILocalizationId Description;
    Core::LocationModifierId PreviewLocationModifierId;

    ORVANE_FIELDS(Illustration, Name, Description, PreviewLocationModifierId)
};

// Registered under mazeBiom like the biome locations, with a different entry name.
struct MazeBiomVisualRegistry final : Configuration::ConfigRegistry<Core::MazeBiomId, MazeBiomVisualEntry> {};

struct MazeAbilityVisualEntry {
    bool Exclusive = false;
    Core::RarityType Rarity{};
    Core::UILocalizationId FullName;
    Core::UILocalizationId ShortName;
    MazeAbilityType AbilityType{};
    AssetReference IconReference;
    AssetReference HUDIconReference;

    ORVANE_FIELDS(Exclusive, Rarity, FullName, ShortName, AbilityType, IconReference, HUDIconReference)
};

struct MazeAbilityVisualRegistry final : Configuration::ConfigRegistry<Core::MazeAbilityId, MazeAbilityVisualEntry> {};

struct MazeAbilityModifierVisualEntry {
    EffectKind ModifierKind{};
    Core::UILocalizationId Description; // a format with one placeholder
    // Tells how to write the number that goes into the placeholder of Description.
    Core::NumberFormatType ValueFormat{};
    AssetReference ModifierOverrideIcon;

    ORVANE_FIELDS(ModifierKind, Description, ValueFormat, ModifierOverrideIcon)
};

struct MazeAbilityModifierVisualRegistry final
    : Configuration::ConfigRegistry<Core::MazeAbilityModifierId, MazeAbilityModifierVisualEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::MazeAbilityModifierVisualRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::MazeAbilityVisualRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::MazeBiomVisualRegistry::Entry)
