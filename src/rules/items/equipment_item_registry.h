#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "configuration/core/currency_item.h"
#include "configuration/registry/config_registry.h"
#include "core/ids/ids.h"
#include "platform/base/types/described_once.h"

namespace Orvane::State {
struct EquipmentState;
}

// Equipment is what stands in a location: crafting stations, storage containers and effect stations.

namespace Orvane::Rules {

enum class EquipmentType { Craft, Container, Effect };
ORVANE_ENUM(EquipmentType, Craft, Container, Effect)

struct UnlockedEquipment {
    std::vector<Core::ItemId> EquipmentIds;
    std::vector<int> AdditionEquipmentGroupIds;

    ORVANE_FIELDS(EquipmentIds, AdditionEquipmentGroupIds)
};

struct EquipmentEffectConfig {
    Core::EffectChainId ChainId;
    float Cooldown = 0;

    ORVANE_FIELDS(ChainId, Cooldown)
};

struct EquipmentCraftRecipeConfig {
    Core::RecipeId RecipeId;
    int CraftTime = 0; // seconds
    Configuration::CurrencyItem SpeedUpCost;

    ORVANE_FIELDS(RecipeId, CraftTime, SpeedUpCost)
};

struct EquipmentCraftConfig {
    std::vector<EquipmentCraftRecipeConfig> CraftRecipes;

    ORVANE_FIELDS(CraftRecipes)
};

// The recipes that are crafted faster from this tier on.
struct EquipmentCraftSpeedUpRecipesConfig {
    float CraftTimeMultiplier = 0.5f;
    std::vector<Core::RecipeId> SpeedUpRecipes;

    ORVANE_FIELDS(CraftTimeMultiplier, SpeedUpRecipes)
};

struct EquipmentTierConfig {
    Core::ContainerSlotsConfigId SlotsConfigId;
    EquipmentCraftConfig CraftConfig;
    EquipmentCraftSpeedUpRecipesConfig SpeedUpConfig;
    Core::RecipeId UpgradeRecipeId;
    Configuration::CurrencyItem UpgradeCurrencyPrice;
    int RequiredReputation = 0;

    ORVANE_FIELDS(SlotsConfigId, CraftConfig, SpeedUpConfig, UpgradeRecipeId, UpgradeCurrencyPrice, RequiredReputation)
};

struct EquipmentItemEntry {
    EquipmentType Type{};
    Core::RecipeId RepairRecipe;
    Core::FractionId Fraction;
    UnlockedEquipment UnlockedEquipments;
    EquipmentEffectConfig EffectConfig;
    bool EnableItemReceivedNotification = false;
    std::vector<EquipmentTierConfig> TierConfigs; // tier 0 first

    ORVANE_FIELDS(Type, RepairRecipe, Fraction, UnlockedEquipments, EffectConfig, EnableItemReceivedNotification,
                  TierConfigs)
};

struct EquipmentItemRegistry final : Configuration::ConfigRegistry<Core::EquipmentId, EquipmentItemEntry> {
    static constexpr std::string_view CategoryName = "items";
};

// A reward that raises a piece of equipment to a tier.
struct EquipmentUpgradeConfig {
    Core::EquipmentId EquipmentId;
    std::uint8_t Tier = 0;

    ORVANE_FIELDS(EquipmentId, Tier)

    bool operator==(const EquipmentUpgradeConfig&) const = default;
};

namespace EquipmentItemRegistryUtils {

struct TierRecipe {
    EquipmentCraftRecipeConfig Config;
    int Tier = 0;
};

// At the lowest tier that offers the recipe.
std::optional<TierRecipe> TryGetRecipeConfig(const EquipmentItemEntry& entry, Core::RecipeId recipeId);

// That of the lowest tier up to the given one that speeds the recipe up; 1 when none does.
float GetCraftTimeMultiplier(const EquipmentItemEntry& entry, Core::RecipeId recipeId, int equipmentTier);

Core::EquipmentId GetEquipmentId(const State::EquipmentState& source);

} // namespace EquipmentItemRegistryUtils

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::EquipmentItemEntry)
