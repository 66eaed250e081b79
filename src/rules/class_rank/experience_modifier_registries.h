/*
 * Holds the configs that scale donated experience. The preset leads from a class rank to a map,
 * and from an item tier in that map to a modifier id. That id is the key of two registries, one
 * with the coefficient for the calculation and one with the look, so either can be read without
 * the other.
 */
#pragma once

#include "configuration/registry/config_registry.h"
#include "platform/base/math/color.h"
#include "platform/base/types/described_once.h"
#include "platform/content/asset_reference.h"

namespace Orvane::Rules {

struct ItemTierToModifierPair {
    // Compared for equality with the Tier in the item's config.
    int ItemTier = 0;
    Core::ExperienceModifierId ExperienceModifierId;

    ORVANE_FIELDS(ItemTier, ExperienceModifierId)
};

// The first map with a matching level is used, so a second one for the same level has no effect.
struct ClassLevelToModifiersMap {
    int ClassLevel = 0; // compared with the rank of the class
    std::vector<ItemTierToModifierPair> ItemTierToModifierPairs;

    ORVANE_FIELDS(ClassLevel, ItemTierToModifierPairs)
};

// How the tier of a donated item counts at each rank.
struct ClassUpgradeExperienceModifiersPresetEntry {
    std::vector<ClassLevelToModifiersMap> ClassLevelToModifiersMaps;

    ORVANE_FIELDS(ClassLevelToModifiersMaps)
};

struct ExperienceModifierEntry {
    // Multiplies the worn experience: 1.5 makes 15 of 10. An entry left at 0 makes the donation
    // worth nothing.
    float Coefficient = 0;

    ORVANE_FIELDS(Coefficient)
};

// The marker on the slot of an item.
enum class FuseBonusType { None, Positive, Negative, NegativeMedium };
// Repeats the enumerators above, so a new one has to go in both places.
ORVANE_ENUM(FuseBonusType, None, Positive, Negative, NegativeMedium)

struct ExperienceModifierVisualEntry {
    AssetReference Icon;
    Orvane::Color Color;
    std::string IconRichTextTag;
    Rules::FuseBonusType FuseBonusType{};

    ORVANE_FIELDS(Icon, Color, IconRichTextTag, FuseBonusType)
};

struct ClassUpgradeExperienceModifiersPresetRegistry final
    : Configuration::ConfigRegistry<Core::ConfigId, ClassUpgradeExperienceModifiersPresetEntry> {};
struct ExperienceModifierRegistry final
    : Configuration::ConfigRegistry<Core::ExperienceModifierId, ExperienceModifierEntry> {};
struct ExperienceModifierVisualRegistry final
    : Configuration::ConfigRegistry<Core::ExperienceModifierId, ExperienceModifierVisualEntry> {};

} // namespace Orvane::Rules

// The matching ORVANE_DESCRIBE_HERE lines stand in module.cpp of this folder.
ORVANE_DESCRIBED_ONCE(Orvane::Rules::ClassUpgradeExperienceModifiersPresetRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::ExperienceModifierRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::ExperienceModifierVisualRegistry::Entry)
