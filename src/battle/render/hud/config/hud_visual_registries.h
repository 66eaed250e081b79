#pragma once

#include <string>
#include <vector>

#include "configuration/registry/config_registry.h"
#include "core/ids/ids.h"
#include "core/ids/rarity_type.h"
#include "platform/base/math/color.h"
#include "platform/base/types/described_once.h"
#include "platform/content/asset_reference.h"

namespace Orvane::Battle {

// How the role of a class is named and drawn: the small emblem beside a unit is its icon in the fraction's colour.
struct RoleVisualEntry {
    Core::UILocalizationId NameKeyId;
    AssetReference MiniIconReference;

    ORVANE_FIELDS(NameKeyId, MiniIconReference)
};

struct RoleVisualRegistry final : Configuration::ConfigRegistry<Core::RoleId, RoleVisualEntry> {};

struct DurabilityColorStep {
    float MinDurability = 0;
    Orvane::Color Color;

    ORVANE_FIELDS(MinDurability, Color)
};

// The colours of a durability bar, from the most worn up.
struct DurabilityVisualConfig {
    std::vector<DurabilityColorStep> DurabilityToColor;

    ORVANE_FIELDS(DurabilityToColor)
};

struct DurabilityVisualConfigRegistry final : Configuration::ConfigRegistry<Core::ConfigId, DurabilityVisualConfig> {};

// The colour of a durability from 0 to 1: that of the first step, in list order, whose bound is not below it; a fully
// transparent black past the last step.
Color DurabilityToColor(const DurabilityVisualConfig& config, float durability);

// The words that the chat hides.
struct ProfanityWordsEntry {
    std::vector<std::string> Words;

    ORVANE_FIELDS(Words)
};

struct ProfanityWordsRegistry final : Configuration::ConfigRegistry<Core::ConfigId, ProfanityWordsEntry> {};

struct ClassTalentVisualEntry {
    Core::UILocalizationId NameId;
    Orvane::Color NameColor = Colors::White;
    Core::UILocalizationId DescriptionId;
    AssetReference IconReference;
    AssetReference IllustrationReference;

    ORVANE_FIELDS(NameId, NameColor, DescriptionId, IconReference, IllustrationReference)
};

struct ClassTalentVisualRegistry final : Configuration::ConfigRegistry<Core::ClassTalentId, ClassTalentVisualEntry> {};

// A reward that a location result shows before it is revealed.
struct HiddenRewardVisualEntry {
    AssetReference Icon;
    Core::UILocalizationId HeaderId;
    Core::UILocalizationId DescriptionId;
    Core::UILocalizationId CustomLabelId;
    std::uint16_t Rank = 0;
    int Tier = 0;
    Core::RarityType RarityType = Core::RarityType::Common;

    ORVANE_FIELDS(Icon, HeaderId, DescriptionId, CustomLabelId, Rank, Tier, RarityType)
};

struct HiddenRewardVisualRegistry final : Configuration::ConfigRegistry<Core::HiddenRewardId, HiddenRewardVisualEntry> {
};

} // namespace Orvane::Battle

ORVANE_DESCRIBED_ONCE(Orvane::Battle::ClassTalentVisualRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::DurabilityVisualConfigRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::HiddenRewardVisualRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::ProfanityWordsRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::RoleVisualRegistry::Entry)
