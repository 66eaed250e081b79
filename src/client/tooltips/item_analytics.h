/*
 * Declares the handlers that report item events to analytics, the registries and inventory state
 * they read, and the fields that carry the data of the current event into the builder callbacks.
 */
#pragma once

#include "client/analytics/analytics_controller_base.h"
#include "client/analytics/analytics_sinks.h"
#include "model/battle/player_input_state.h"
#include "model/crafting/equipment_craft_events.h"
#include "model/crafting/player_craft_events.h"
#include "model/items/loot_popup_state.h"
#include "rules/client_core/recipe_custom_visual_registry.h"
#include "rules/exchange/config/recipe_registries.h"
#include "state/inventory/player_inventory_state.h"

namespace Orvane::Client::Tooltips {

// Tells analytics what becomes of the player's items: used, deleted, gathered as loot and crafted, each with the items
// that the player wears.
class ItemsAnalyticsController final : public Analytics::AnalyticsControllerBase {
public:
    void OnItemUsed(const Model::ItemUsedEvent& used);
    void OnItemDeleted(const Analytics::ItemDeleted& deleted);
    void OnItemLootGathered(const Model::LootPopupMessageAddedEvent& gathered);
    void OnItemCrafted(const Model::PlayerItemCraftedEvent& crafted);
    void OnEquipmentItemCrafted(const Model::EquipmentItemCraftedEvent& crafted);

private:
    // Shared by deletion and equipment crafts. With withRecipe set it also reports recipeId, which
    // the caller must have stored first.
    void SendItemEvent(std::string_view eventId, const State::Item& item, bool withRecipe);
    // Depends on craftType and isSet, so it is meaningful only after OnItemCrafted has stored
    // both.
    std::string_view CraftSource() const;

    Need<Rules::RecipeRegistry> recipeRegistry;
    Need<Rules::PlayerCraftRecipeRegistry> playerCraftRecipeRegistry;
    Need<Rules::RecipeCustomVisualRegistry> customVisualRegistry;
    Need<State::PlayerInventoryState> playerInventoryState;

    // Scratch data of the event being reported, overwritten by the next one. It is not a record of
    // past items, and gotItem serves both loot and crafted equipment.
    Core::ItemId itemId;
    State::Item gotItem;
    State::Item deletedItem;
    Core::RecipeId recipeId;
    Rules::PlayerCraftType craftType = Rules::PlayerCraftType::Normal;
    // True when the crafted recipe has an entry in customVisualRegistry. It only changes the name
    // of a currency craft.
    bool isSet = false;

    ORVANE_FIELDS(recipeRegistry, playerCraftRecipeRegistry, customVisualRegistry, playerInventoryState)
    ORVANE_HANDLERS(OnItemUsed, OnItemDeleted, OnItemLootGathered, OnItemCrafted, OnEquipmentItemCrafted)
};

} // namespace Orvane::Client::Tooltips
