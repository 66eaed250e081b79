#pragma once

#include <cstdint>
#include <string>

#include "core/ids/ids.h"
#include "platform/content/asset_reference.h"
#include "rules/goods_packs/goods_pack_element.h"
#include "ui/notifications/info_tooltip_state.h"

// What the info tooltip is asked to show. The class of the data picks the kind of tooltip that shows it.
namespace Orvane::Client::Tooltips {

// Plain texts and an icon.
struct InfoTooltipData final : UI::ITooltipData {
    InfoTooltipData(std::string header, std::string description, AssetReference icon)
        : Header(std::move(header)), Description(std::move(description)), Icon(std::move(icon)) {}

    std::string Header;
    std::string Description;
    AssetReference Icon;
};

// What the tooltip of a location's final chest shows: the bonuses of the preset's final chest list at a tier and rank.
struct LocationFinalContainerTooltipData final : UI::ITooltipData {
    LocationFinalContainerTooltipData(Core::LocationId locationId, Core::LocationBonusPreviewPresetId presetId,
                                      std::uint16_t locationRank, std::uint8_t locationTier)
        : LocationId(locationId),
          LocationBonusPreviewPresetId(presetId),
          LocationRank(locationRank),
          LocationTier(locationTier) {}

    Core::LocationId LocationId;
    Core::LocationBonusPreviewPresetId LocationBonusPreviewPresetId;
    std::uint16_t LocationRank = 0;
    std::uint8_t LocationTier = 0;
};

// A reward that stays hidden until it is won.
struct HiddenRewardTooltipData final : UI::ITooltipData {
    explicit HiddenRewardTooltipData(Core::HiddenRewardId hiddenRewardId) : HiddenRewardId(hiddenRewardId) {}

    Core::HiddenRewardId HiddenRewardId;
};

// A class's level and its experience.
struct ClassLevelTooltipData final : UI::ITooltipData {
    explicit ClassLevelTooltipData(Core::ClassId classId) : ClassId(classId) {}

    Core::ClassId ClassId;
};

// A stat of the class at a level; the level is carried for the kind, not shown.
struct StatTooltipData final : UI::ITooltipData {
    StatTooltipData(Core::StatId statId, int level, bool isRecommended)
        : StatId(statId), Level(level), IsRecommended(isRecommended) {}

    Core::StatId StatId;
    int Level = 0;
    bool IsRecommended = false;
};

// The energy keys that open final chests.
struct EnergyKeysTooltipData final : UI::ITooltipData {};

// All the elements of a goods pack that a row shows, of the given types.
struct GoodsPackGroupTooltipData final : UI::ITooltipData {
    GoodsPackGroupTooltipData(Core::GoodsPackConfigId id, Rules::GoodsPackElementType elementTypes)
        : Id(id), ElementTypes(elementTypes) {}

    Core::GoodsPackConfigId Id;
    Rules::GoodsPackElementType ElementTypes;
};

// A bonus of a location at a rank, in the unit of its type.
struct LocationRankBonusTooltipData final : UI::ITooltipData {
    LocationRankBonusTooltipData(Core::LocationBonusId bonusId, float value) : BonusId(bonusId), Value(value) {}

    Core::LocationBonusId BonusId;
    float Value = 0;
};

// The experience of a reward; the tooltip tells what it is for, not how much.
struct ExperienceTooltipData final : UI::ITooltipData {
    explicit ExperienceTooltipData(int expCount) : ExpCount(expCount) {}

    int ExpCount = 0;
};

struct BattlePassExperienceTooltipData final : UI::ITooltipData {
    explicit BattlePassExperienceTooltipData(int expCount) : ExpCount(expCount) {}

    int ExpCount = 0;
};

// A while of doubled class experience.
struct ClassExperiencePremiumTooltipData final : UI::ITooltipData {};

// A diary that a reward opens.
struct OpenDiaryTooltipData final : UI::ITooltipData {
    explicit OpenDiaryTooltipData(Core::DiaryId diaryId) : DiaryId(diaryId) {}

    Core::DiaryId DiaryId;
};

// A recipe that a reward teaches.
struct RecipeTooltipData final : UI::ITooltipData {
    explicit RecipeTooltipData(Core::RecipeId recipeId) : RecipeId(recipeId) {}

    Core::RecipeId RecipeId;
};

// A location that a reward opens.
struct LocationTooltipData final : UI::ITooltipData {
    explicit LocationTooltipData(Core::LocationId locationId) : LocationId(locationId) {}

    Core::LocationId LocationId;
};

// An NPC's shop that a reward raises to a tier.
struct NpcShopTooltipData final : UI::ITooltipData {
    NpcShopTooltipData(Core::NpcShopId npcShopId, int tier) : NpcShopId(npcShopId), Tier(tier) {}

    Core::NpcShopId NpcShopId;
    int Tier = 0;
};

// A piece of equipment that a reward raises to a tier.
struct EquipmentTooltipData final : UI::ITooltipData {
    explicit EquipmentTooltipData(Rules::EquipmentUpgradeConfig config) : EquipmentUpgradeConfig(config) {}

    Rules::EquipmentUpgradeConfig EquipmentUpgradeConfig;
};

// The next tier of a node of the map.
struct GlobalMapTierData final : UI::ITooltipData {
    GlobalMapTierData(Core::GlobalMapNodeId globalMapNodeId, int tier) : GlobalMapNodeId(globalMapNodeId), Tier(tier) {}

    Core::GlobalMapNodeId GlobalMapNodeId;
    int Tier = 0;
};

// A class that a reward opens, at a level.
struct ClassTooltipData final : UI::ITooltipData {
    ClassTooltipData(Core::ClassId classId, std::uint16_t classLevel) : ClassId(classId), ClassLevel(classLevel) {}

    Core::ClassId ClassId;
    std::uint16_t ClassLevel = 0;
};

} // namespace Orvane::Client::Tooltips
