/*
 * Pairs an id type with an entry struct in four registries, which other battle code asks by id or
 * walks from end to end. The entries are plain data with defaults, and the ORVANE_FIELDS line of a
 * struct names its members, so a new member has to be added there too. Logic is limited to
 * choosing a number format and sorting altars, both defined in the .cpp file.
 */
#pragma once

#include <optional>
#include <vector>

#include "battle/render/units/animation/animation_packs.h"
#include "configuration/registry/config_registry.h"
#include "core/ids/rarity_type.h"
#include "core/numbers/numbers_utils.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/base/math/color.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Battle {

// How biomes, item modifiers, interactions and altars look.

struct BiomVisualEntry {
    Core::UILocalizationId NameKeyId;
    AssetReference IconReference;
    // Qualified because the member takes the name of its type; a plain Color here would change its
    // meaning within the struct, which C++ does not allow.
    Orvane::Color Color;

    ORVANE_FIELDS(NameKeyId, IconReference, Color)
};

struct BiomVisualRegistry final : Configuration::ConfigRegistry<Core::BiomId, BiomVisualEntry> {};

struct ItemModifierVisualEntry {
    Core::RarityType RarityType = Core::RarityType::Common;
    bool Unique = false;
    Core::UILocalizationId DescriptionTextId;
    // Holds for the values that ValueIndexToOverrideFormats does not mention.
    Core::NumberFormatType ValueFormat{};
    // By the index of a value among the modifier's values.
    std::optional<OrderedMap<int, Core::NumberFormatType>> ValueIndexToOverrideFormats;

    Core::NumberFormatType GetValueFormatType(int valueIndex) const;

    ORVANE_FIELDS(RarityType, Unique, DescriptionTextId, ValueFormat, ValueIndexToOverrideFormats)
};

struct ItemModifierVisualRegistry final : Configuration::ConfigRegistry<Core::ItemModifierId, ItemModifierVisualEntry> {
};

struct InteractionVisualConfigEntry {
    bool HiddenView = false;
    // The clip is picked from the pack by the unit's sex when the interaction is requested.
    AssetReferenceAnimationPack Animations;
    AssetReference Icon;
    AssetReference Background;
    // What the unit holds while it works.
    Core::WeaponId ToolId;

    ORVANE_FIELDS(HiddenView, Animations, Icon, Background, ToolId)
};

struct InteractionVisualConfigRegistry final
    : Configuration::ConfigRegistry<Core::InteractionId, InteractionVisualConfigEntry> {};

struct AltarDesiresVisualEntry {
    AssetReference Icon;
    Orvane::Color TabColor;
    Orvane::Color TabEmissionColor;
    Orvane::Color HeaderColor;
    Orvane::Color DecorationColor;
    // Lower numbers come first, so an entry left at 0 stands ahead of those with a positive order.
    int SortingOrder = 0;
    AssetReference ItemBackground;

    ORVANE_FIELDS(Icon, TabColor, TabEmissionColor, HeaderColor, DecorationColor, SortingOrder, ItemBackground)
};

struct AltarDesiresVisualRegistry final : Configuration::ConfigRegistry<Core::AltarId, AltarDesiresVisualEntry> {};

namespace AltarDesiresVisualRegistryExtensions {

// By SortingOrder; altars of one order keep the order of the registry.
std::vector<Core::AltarId> GetSortedAltarIds(const AltarDesiresVisualRegistry& registry);

} // namespace AltarDesiresVisualRegistryExtensions

} // namespace Orvane::Battle

// Must stand outside the namespace with full names; each line has its ORVANE_DESCRIBE_HERE partner
// in preload_assets_activator.cpp.
ORVANE_DESCRIBED_ONCE(Orvane::Battle::AltarDesiresVisualRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::BiomVisualRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::InteractionVisualConfigRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::ItemModifierVisualRegistry::Entry)
