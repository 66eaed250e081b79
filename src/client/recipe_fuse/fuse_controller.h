#pragma once

#include <span>

#include "client/analytics/analytics_controller_base.h"
#include "configuration/core/currency_item.h"
#include "configuration/declarations.h"
#include "core/container/injected.h"
#include "model/item_upgrades/fuse_state.h"
#include "model/item_upgrades/item_upgrade_events.h"
#include "platform/base/async/task.h"
#include "rules/declarations.h"
#include "rules/exchange/config/recipe_registries.h"

namespace Orvane::Rules {
class IItemCreationService;
}

namespace Orvane::Client::RecipeFuse {

class ClientFuseService;

// Runs the fuse: fills the slots of a chosen recipe from the player's items, puts a chosen item into the first free
// slot or takes it out, checks a fuse against the recipe and the currency, runs it behind the loading scope, and tells
// how it went.
class FuseController final : public ObjectComponent {
    void OnRecipeSelectionChange(const Model::FuseRecipeSelectionChange& change);
    void OnSlotSelectRequest(const Model::FuseSlotSelectRequest& request);
    void OnClearSlotRequest(const Model::FuseClearSlotRequest& request);
    void OnFuseRequest(const Model::FuseRequest&);

    // `consumed` are the slots that a fuse has just used up; they stay empty although the stored states may not show
    // the change yet.
    void SelectSuitableFuseItemsForRecipe(Core::RecipeId recipeId, std::span<const State::SlotReference> consumed = {});
    void SelectFuseSlot(const Rules::TargetItem& selected);
    void FuseItem();
    Task<> FuseItemsAsync(Core::RecipeId recipeId, std::vector<State::SlotReference> references,
                          Configuration::CurrencyItem priceItem);
    void ShowMessage(Core::UILocalizationId messageId);
    void ShowNotEnoughCurrency(Configuration::CurrencyItem item);

    Need<IStore> store;
    Need<Rules::IItemCreationService> itemCreationService;
    Need<Rules::IPlayerItems> playerItems;
    Need<Rules::RecipeFuseParametersRegistry> recipeFuseParametersRegistry;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<ClientFuseService> fuseService;
    Optional<Model::FuseState> fuseState;

    Core::UILocalizationId lockedItemCannotBeSelectedMessageId;
    Core::UILocalizationId equippedItemCannotBeSelectedMessageId;
    Core::UILocalizationId notEnoughItemsId;
    Core::UILocalizationId notEnoughSpaceMovedToStorageId;

    ORVANE_FIELDS(store, itemCreationService, playerItems, recipeFuseParametersRegistry, localizationProvider,
                  fuseService, fuseState, lockedItemCannotBeSelectedMessageId, equippedItemCannotBeSelectedMessageId,
                  notEnoughItemsId, notEnoughSpaceMovedToStorageId)
    ORVANE_HANDLERS(OnRecipeSelectionChange, OnSlotSelectRequest, OnClearSlotRequest, OnFuseRequest)
};

// Reports each fuse with the rank of the first item that it made.
class FuseAnalyticsController final : public Analytics::AnalyticsControllerBase {
    void OnFuseItemCreate(const Model::FuseItemCreate& event);
    void OnFuseCompleted(const Model::FuseCompleted& event);

    State::Item item;

    ORVANE_HANDLERS(OnFuseItemCreate, OnFuseCompleted)
};

} // namespace Orvane::Client::RecipeFuse
