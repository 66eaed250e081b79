#pragma once

#include "core/container/injected.h"
#include "core/declarations.h"
#include "platform/base/async/task.h"
#include "rules/containers/player_items_interface.h"
#include "rules/exchange/config/recipe_registries.h"
#include "rules/exchange/exchange_results.h"
#include "rules/items/armor_registry.h"
#include "rules/items/item_creation_service.h"
#include "services/exchange/exchange_apis.h"
#include "services/meta_store/transaction_orchestrator_interface.h"

namespace Orvane::Client::Crafting {

enum class CraftValidation { Valid, NotEnoughRequiredItems, NotEnoughSpace };
ORVANE_ENUM(CraftValidation, Valid, NotEnoughRequiredItems, NotEnoughSpace)

// Crafts the recipes of the player's own craft screen: for their items on the client, or for their price in currency
// through the backend. Announces each craft that succeeded with PlayerItemCraftedEvent in its group.
class PlayerCraftController final : public virtual Object {
public:
    CraftValidation Validate(Core::RecipeId recipeId, Rules::PlayerCraftType type, bool isForceEquip);
    // Does not check the price: Validate first.
    Task<Rules::CraftResult> CraftAsync(Core::RecipeId recipeId, Rules::PlayerCraftType type, bool isForceEquip);

private:
    Rules::CraftResult CraftNormal(Core::RecipeId recipeId, bool isForceEquip);
    Task<Rules::CraftResult> CraftPremiumAsync(Core::RecipeId recipeId, bool isForceEquip);

    Need<Rules::IItemCreationService> itemCreationService;
    Need<Rules::IPlayerItems> playerItems;
    Need<Services::ICraftServiceApi> craftServiceApi;
    Need<Services::IMetaStoreTransactionOrchestrator> transactionOrchestrator;
    Need<Rules::RecipeRegistry> recipeRegistry;
    Need<Rules::PlayerCraftRecipeRegistry> playerCraftRecipeRegistry;
    Need<Configuration::ItemRegistry> itemRegistry;
    Need<Rules::ArmorRegistry> armorRegistry;
    Need<GroupComponent> groupComponent;

    ORVANE_FIELDS(itemCreationService, playerItems, craftServiceApi, transactionOrchestrator, recipeRegistry,
                  playerCraftRecipeRegistry, itemRegistry, armorRegistry, groupComponent)
};

} // namespace Orvane::Client::Crafting
