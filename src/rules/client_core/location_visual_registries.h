/*
 * Defines what the player is shown for locations, location quests, map nodes and the astral tide.
 * Each kind has its own entry type and its own registry keyed by an id. A location entry also
 * nests a list of descriptions by tier, which GetDescriptionByTier searches; the rest is plain
 * data.
 */
#pragma once

#include "configuration/registry/config_registry.h"
#include "platform/base/math/color.h"
#include "platform/base/types/described_once.h"
#include "platform/content/asset_reference.h"
#include "rules/screens/screen_type.h"

namespace Orvane::Rules {

// Holds two parallel sets of icon, text and color, one for a quest in progress and one for a
// completed quest.
struct LocationQuestVisualEntry {
    AssetReference InProgressIcon;
    Core::UILocalizationId InProgressDescritionId;
    Color InProgressColor;
    AssetReference CompletedIcon;
    Core::UILocalizationId CompletedDescritionId;
    Color CompletedColor;

    ORVANE_FIELDS(InProgressIcon, InProgressDescritionId, InProgressColor, CompletedIcon, CompletedDescritionId,
                  CompletedColor)
};

// Says where the description of a location comes from. LocationVisualEntry starts with Chain.
enum class DescriptionType { Chain, Mode, Custom };
// The enumerators are repeated for the macro, so a new one has to be added to both lines.
ORVANE_ENUM(DescriptionType, Chain, Mode, Custom)

// What the panel of a location promises at one tier.
struct TierToDescription {
    // Matched by value, not by position in the list. A list with tiers 1 and 3 therefore gives the
    // second element for tier 3 and null for tier 2.
    std::uint8_t Tier = 0;
    Core::LocationBonusPreviewPresetId BonusesPreviewPresetId;
    std::vector<Core::HiddenRewardId> PreviewFinalRewards;
    std::vector<Core::ItemId> PreviewResources;

    ORVANE_FIELDS(Tier, BonusesPreviewPresetId, PreviewFinalRewards, PreviewResources)
};

struct LocationVisualEntry {
    // Null when the tier has none.
    const TierToDescription* GetDescriptionByTier(int tier) const;

    Core::UILocalizationId NameId;
    Core::UILocalizationId DescriptionId;
    AssetReference TabIcon;
    AssetReference Illustration;
    AssetReference SmallIllustration;
    Core::GlobalMapLocationInfoId LocationInfoTemplateId;
    DescriptionType DescriptionSource = DescriptionType::Chain;
    // A separate field from DescriptionId, which corresponds to the Custom value of
    // DescriptionSource.
    Core::UILocalizationId CustomDescriptionId;
    std::vector<Core::NpcShopId> PreviewNPCs;
    Core::NpcShopId BlacksmithNpcId;
    // Pointers from GetDescriptionByTier lead into this vector, so changing it or destroying the
    // entry makes them invalid.
    std::vector<TierToDescription> TierToDescriptions;

    ORVANE_FIELDS(NameId, DescriptionId, TabIcon, Illustration, SmallIllustration, LocationInfoTemplateId,
                  DescriptionSource, CustomDescriptionId, PreviewNPCs, BlacksmithNpcId, TierToDescriptions)
};

// The kind of preview for a map node; an entry that does not set one gets Default.
enum class NodePreviewType { Default, Home, Capital, Farm, Maze };
ORVANE_ENUM(NodePreviewType, Default, Home, Capital, Farm, Maze)

struct GlobalMapNodeVisualEntry {
    Core::UILocalizationId NameId;
    NodePreviewType PreviewType = NodePreviewType::Default;
    AssetReference Icon;
    AssetReference SmallIllustration;
    // The screen is part of the configuration, and a node that names none keeps LocationInfo.
    ScreenType OpenScreen = ScreenType::LocationInfo;

    ORVANE_FIELDS(NameId, PreviewType, Icon, SmallIllustration, OpenScreen)
};

struct AstralTidePreviewElement {
    AssetReference Icon;
    // This is literal text, whereas names and descriptions in the other entries are localization
    // ids.
    std::string Value;

    ORVANE_FIELDS(Icon, Value)
};

struct AstralTideVisualEntry {
    std::vector<AstralTidePreviewElement> PreviewElements;

    ORVANE_FIELDS(PreviewElements)
};

// The registries add nothing to their base. Being separate types, they let code ask for one table
// by its type, and the distinct id types keep a quest id from being used as a location id.
struct LocationQuestVisualRegistry final
    : Configuration::ConfigRegistry<Core::LocationQuestId, LocationQuestVisualEntry> {};
struct LocationVisualRegistry final : Configuration::ConfigRegistry<Core::LocationId, LocationVisualEntry> {};
struct GlobalMapNodeVisualRegistry final
    : Configuration::ConfigRegistry<Core::GlobalMapNodeId, GlobalMapNodeVisualEntry> {};
// This one uses the general ConfigId as its key.
struct AstralTideVisualRegistry final : Configuration::ConfigRegistry<Core::ConfigId, AstralTideVisualEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::AstralTideVisualRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::GlobalMapNodeVisualRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::LocationQuestVisualRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::LocationVisualRegistry::Entry)
