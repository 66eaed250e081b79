#pragma once

#include "configuration/core/availability_rules.h"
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

struct NpcShopPresetRegistry final : Configuration::ConfigRegistry<Core::NpcShopPresetId, NpcShopPresetEntry> {};
struct NpcCustomVisualRegistry final : Configuration::ConfigRegistry<Core::NpcId, NpcCustomVisualEntry> {};
struct NpcShopVisualRegistry final : Configuration::ConfigRegistry<Core::NpcShopId, NpcShopVisualEntry> {};
struct NpcVisualRegistry final : Configuration::ConfigRegistry<Core::NpcId, NpcVisualEntry> {};
struct NpcDialoguePresetRegistry final
    : Configuration::ConfigRegistry<Core::NpcDialoguePresetId, NpcDialoguePresetEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::NpcCustomVisualRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::NpcDialoguePresetRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::NpcShopPresetRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::NpcShopVisualRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::NpcVisualRegistry::Entry)
