#pragma once

#include "configuration/core/currency_item.h"
#include "configuration/registry/config_registry.h"
#include "platform/base/types/described_once.h"
#include "state/items/item.h"

// What the section "recipes" says of a recipe: how it is crafted, fused or taken apart.
namespace Orvane::Rules {

struct RecipeEntry {
    State::ItemList ResultItems;
    std::vector<Configuration::ItemPrice> RequirementItems;

    ORVANE_FIELDS(ResultItems, RequirementItems)
};

struct RecipeRegistry final : Configuration::ConfigRegistry<Core::RecipeId, RecipeEntry> {};

enum class PlayerCraftType { Normal = 1, Currency = 2 };
ORVANE_FLAGS(PlayerCraftType, Normal, Currency)

struct PlayerCraftRecipeEntry {
    bool IsStartRecipe = false;
    PlayerCraftType ForceEquipWithType{}; // the kinds of craft whose result is put on at once
    Configuration::CurrencyItem CurrencyPrice;

    ORVANE_FIELDS(IsStartRecipe, ForceEquipWithType, CurrencyPrice)
};

struct PlayerCraftRecipeRegistry final : Configuration::ConfigRegistry<Core::RecipeId, PlayerCraftRecipeEntry> {};

struct RecipeFuseParametersEntry {
    int ItemsCount = 0;
    Configuration::CurrencyItem CostItem;
    Configuration::ItemPrice ResourceCost;
    State::ItemList ResultItems;
    State::ItemList RequirementItems; // any mix of their ids may be fused

    ORVANE_FIELDS(ItemsCount, CostItem, ResourceCost, ResultItems, RequirementItems)
};

struct RecipeFuseParametersRegistry final : Configuration::ConfigRegistry<Core::RecipeId, RecipeFuseParametersEntry> {};

struct RecipeDisassemblyParametersEntry {
    Configuration::CurrencyItem CurrencyCost;
    Configuration::ItemPrice ResourceCost;
    State::Item OriginalItem; // its id and rank select the recipe
    State::Item ResultItem;

    ORVANE_FIELDS(CurrencyCost, ResourceCost, OriginalItem, ResultItem)
};

struct RecipeDisassemblyParametersRegistry final
    : Configuration::ConfigRegistry<Core::RecipeId, RecipeDisassemblyParametersEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::PlayerCraftRecipeRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::RecipeDisassemblyParametersRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::RecipeFuseParametersRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::RecipeRegistry::Entry)
