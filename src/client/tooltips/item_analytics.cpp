/*
 * Turns item events from the game into analytics events of the Item group. Each handler copies
 * what it needs from its event into member fields, then calls SendEvent with a callback that
 * writes those fields into the builder. Deleted items and crafted equipment share SendItemEvent,
 * while the other handlers build their own callbacks. Every event also carries the inventory
 * preset, read from the player's inventory when the callback runs. Because the fields are shared
 * between handlers, each handler must set the ones its callback reads before it sends.
 */
#include "client/tooltips/item_analytics.h"

#include "client/analytics/analytics_event_builder.h"
#include "client/analytics/analytics_vocabulary.h"
#include "platform/base/exception.h"
#include "platform/base/text/format.h"

namespace Orvane::Client::Tooltips {

namespace {

constexpr std::string_view ItemUsed = "item_used";
constexpr std::string_view ItemDeleted = "item_deleted";
constexpr std::string_view Gathered = "gathered";
constexpr std::string_view Crafted = "crafted";

} // namespace

void ItemsAnalyticsController::OnItemUsed(const Model::ItemUsedEvent& used) {
    itemId = used.Id;
    SendEvent(Analytics::AnalyticsEvents::EventGroups::Item, ItemUsed,
              [this](Analytics::AnalyticsEventBuilder& builder) {
                  builder.SetEntityId(itemId.Value);
                  Analytics::AnalyticsUtils::SetInventoryPreset(builder, *playerInventoryState);
              });
}

void ItemsAnalyticsController::OnItemDeleted(const Analytics::ItemDeleted& deleted) {
    deletedItem = deleted.Item;
    SendItemEvent(ItemDeleted, deletedItem, false);
}

// A gathering has nothing to do with a craft, so it names no recipe.
void ItemsAnalyticsController::OnItemLootGathered(const Model::LootPopupMessageAddedEvent& gathered) {
    // One event goes out for each gathered item, so a message with three items sends three.
    // gotItem is overwritten on each pass, so a callback that ran after the loop would see only
    // the last item.
    for (const State::Item& item : gathered.Items) {
        gotItem = item;
        SendEvent(Analytics::AnalyticsEvents::EventGroups::Item, Gathered,
                  [this](Analytics::AnalyticsEventBuilder& builder) {
                      builder.SetEntityId(gotItem.Id.Value).SetCount(gotItem.Count).SetItemLevel(gotItem.Rank);
                      // The recipe id is sent as an explicit 0 instead of being left out. The
                      // braces fix the type at 64 bits, as for the other recipe ids.
                      builder.SetCustom("recipe_id", std::int64_t{0});
                      Analytics::AnalyticsUtils::SetInventoryPreset(builder, *playerInventoryState);
                  });
    }
}

void ItemsAnalyticsController::OnItemCrafted(const Model::PlayerItemCraftedEvent& crafted) {
    recipeId = crafted.Recipe;
    craftType = crafted.CraftType;
    // CraftSource reads both craftType and isSet, so the two are filled in before it is called. It
    // also runs outside the callback, so an unknown craft type throws before SendEvent is reached.
    isSet = customVisualRegistry->ContainsKey(recipeId);
    const std::string_view source = CraftSource();
    SendEvent(Analytics::AnalyticsEvents::EventGroups::Item, Crafted,
              [this, source](Analytics::AnalyticsEventBuilder& builder) {
                  builder.SetCustom("source", source);
                  builder.SetCustom("recipe_id", std::int64_t{recipeId.Value});
                  Analytics::AnalyticsUtils::SetInventoryPreset(builder, *playerInventoryState);
                  // The item fields come from the first result of the recipe only. For an unknown
                  // recipe, or one with no results, the event still goes out, but without entity
                  // id, count and level.
                  if (const Rules::RecipeEntry* recipe = recipeRegistry->TryGet(recipeId);
                      recipe && !recipe->ResultItems.empty()) {
                      const State::Item& result = recipe->ResultItems.front();
                      builder.SetEntityId(result.Id.Value).SetCount(result.Count).SetItemLevel(result.Rank);
                  }
                  // Only a craft paid with currency reports a price, and only when the craft
                  // registry has the recipe. A Normal craft ends here with its source and recipe
                  // already set.
                  if (craftType != Rules::PlayerCraftType::Currency) {
                      return;
                  }
                  if (const auto* price = playerCraftRecipeRegistry->TryGet(recipeId)) {
                      builder.SetCustom("currency_value", static_cast<std::int64_t>(price->CurrencyPrice.Count));
                  }
              });
}

void ItemsAnalyticsController::OnEquipmentItemCrafted(const Model::EquipmentItemCraftedEvent& crafted) {
    gotItem = crafted.Item;
    // Must be set before SendItemEvent, which takes the recipe from this field and not from an
    // argument.
    recipeId = crafted.RecipeId;
    SendItemEvent(Crafted, gotItem, true);
}

// The callback holds the item by reference, so the argument must live until the builder has been
// filled. Both callers pass a member field for it.
void ItemsAnalyticsController::SendItemEvent(std::string_view eventId, const State::Item& item, bool withRecipe) {
    SendEvent(Analytics::AnalyticsEvents::EventGroups::Item, eventId,
              [this, &item, withRecipe](Analytics::AnalyticsEventBuilder& builder) {
                  builder.SetEntityId(item.Id.Value).SetCount(item.Count).SetItemLevel(item.Rank);
                  if (withRecipe) {
                      builder.SetCustom("recipe_id", std::int64_t{recipeId.Value});
                  }
                  Analytics::AnalyticsUtils::SetInventoryPreset(builder, *playerInventoryState);
              });
}

// Throws for a kind of craft that has no name.
std::string_view ItemsAnalyticsController::CraftSource() const {
    switch (craftType) {
    case Rules::PlayerCraftType::Normal:
        return "resources";
    case Rules::PlayerCraftType::Currency:
        // A recipe with a custom visual counts as a set, but this matters only for currency. A
        // Normal craft reports "resources" whatever isSet holds.
        return isSet ? "set for hard currency" : "hard currency";
    default:
        throw ArgumentException(FormatText("Unknown craft type {0}", static_cast<int>(craftType)));
    }
}

} // namespace Orvane::Client::Tooltips
