#pragma once

#include "configuration/core/availability_rules.h"
#include "configuration/core/item_registry.h"
#include "configuration/registry/config_registry.h"
#include "core/ids/rarity_type.h"
#include "platform/base/types/described_once.h"
#include "rules/dialogues/dialogue_records.h"
#include "rules/portraits/asset_reference_portraits.h"
#include "rules/screens/screen_type.h"
#include "rules/skins/skinned_mesh_configs.h"

namespace Orvane::Rules {

// The shops that a character keeps while the rules hold.
struct NpcShopPresetEntry {
    Core::NpcId NpcId;
    std::vector<Core::NpcShopId> NpcShopIds;
    Configuration::AvailabilityRules Rules;

    ORVANE_FIELDS(NpcId, NpcShopIds, Rules)
};

// Who keeps a shop, and whose favour its screens show and ask for.
struct NpcShopEntry {
    Core::NpcId NpcId;
    Core::FractionId FractionId;

    ORVANE_FIELDS(NpcId, FractionId)
};

// One tab of a shop's fuse screen.
struct FuseSection {
    AssetReference TabIcon;
    std::vector<Core::RecipeId> RecipeIds;
    Core::UILocalizationId EmptySlotsMessageId; // while the tab's slots are empty

    ORVANE_FIELDS(TabIcon, RecipeIds, EmptySlotsMessageId)
};

struct NpcShopFuseEntry {
    std::vector<FuseSection> Sections; // in tab order

    ORVANE_FIELDS(Sections)
};

// The item types that a shop's level upgrade, reroll and extraction work on, a tab each, and what they are paid in.
struct NpcItemTypedRankUpgradeEntry {
    std::vector<Configuration::ItemType> Sections;
    std::vector<Core::ItemId> CostItems;
    std::uint16_t MaxIgniteSlots = 0; // the most donors that one level upgrade takes

    ORVANE_FIELDS(Sections, CostItems, MaxIgniteSlots)
};

// Only for a character that is put together from parts, as players are.
struct NpcCustomVisualEntry {
    State::Sex Sex = State::Sex::Male;
    SkinnedMeshConfigs Helmet;
    SkinnedMeshConfigs Hair;
    SkinnedMeshConfigs Body;
    SkinnedMeshConfigs Pants;
    SkinnedMeshConfigs Boots;
    AssetReference RightWeapon;
    AssetReference LeftWeapon;
    Core::RarityType WeaponRarityType = Core::RarityType::Common;
    AssetReference Backpack;

    ORVANE_FIELDS(Sex, Helmet, Hair, Body, Pants, Boots, RightWeapon, LeftWeapon, WeaponRarityType, Backpack)
};

struct NpcShopVisualEntry {
    AssetReference Icon;
    Core::UILocalizationId NameStringId;
    DialogueOptionDecorations OptionDecorations;
    Rules::ScreenType ScreenType = Rules::ScreenType::None;

    ORVANE_FIELDS(Icon, NameStringId, OptionDecorations, ScreenType)
};

struct NpcVisualEntry {
    Core::UILocalizationId DialogNameId;
    AssetReference VisualReference;
    AssetReferencePortraits Portraits;
    bool ShowUI = false;
    Core::UILocalizationId BattleNameId;
    Core::MinimapIconId BattleIcon;

    ORVANE_FIELDS(DialogNameId, VisualReference, Portraits, ShowUI, BattleNameId, BattleIcon)
};

// What a character says while the rules hold.
struct NpcDialoguePresetEntry {
    Core::NpcId NpcId;
    DialogueMessages Messages;
    Configuration::AvailabilityRules Rules;
    bool EnableDiaryOption = false;
    Core::DiaryId DiaryId;

    ORVANE_FIELDS(NpcId, Messages, Rules, EnableDiaryOption, DiaryId)
};

struct NpcShopRegistry final : Configuration::ConfigRegistry<Core::NpcShopId, NpcShopEntry> {};
struct NpcShopFuseRegistry final : Configuration::ConfigRegistry<Core::NpcShopId, NpcShopFuseEntry> {};
struct NpcItemTypedRankUpgradeRegistry final
    : Configuration::ConfigRegistry<Core::NpcShopId, NpcItemTypedRankUpgradeEntry> {};
struct NpcShopPresetRegistry final : Configuration::ConfigRegistry<Core::NpcShopPresetId, NpcShopPresetEntry> {};
struct NpcCustomVisualRegistry final : Configuration::ConfigRegistry<Core::NpcId, NpcCustomVisualEntry> {};
struct NpcShopVisualRegistry final : Configuration::ConfigRegistry<Core::NpcShopId, NpcShopVisualEntry> {};
struct NpcVisualRegistry final : Configuration::ConfigRegistry<Core::NpcId, NpcVisualEntry> {};
struct NpcDialoguePresetRegistry final
    : Configuration::ConfigRegistry<Core::NpcDialoguePresetId, NpcDialoguePresetEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::NpcCustomVisualRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::NpcItemTypedRankUpgradeRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::NpcShopFuseRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::NpcShopRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::NpcDialoguePresetRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::NpcShopPresetRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::NpcShopVisualRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::NpcVisualRegistry::Entry)
