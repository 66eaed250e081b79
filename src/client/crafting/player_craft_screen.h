/*
 * Declares the root component of the player's craft screen and the two states it is built on. One
 * state is a set of snapshots taken from the wider game, the other a small record that belongs to
 * the screen. Both are handed to the base class as template arguments, and the lifecycle overrides
 * work between them. Taps on tabs, recipes, items and prices each have a private handler, while a
 * craft is carried by its craft type through an asking step and a delayed asynchronous one.
 */
#pragma once

#include <memory>
#include <vector>

#include "client/common/common_buttons.h"
#include "client/crafting/player_craft_groups.h"
#include "client/declarations.h"
#include "model/battle/player_in_game_state.h"
#include "model/crafting/crafting_block_state.h"
#include "model/crafting/free_craft_state.h"
#include "model/crafting/player_craft_state.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/screen_state.h"
#include "platform/base/async/task.h"
#include "rules/containers/player_items_interface.h"
#include "rules/exchange/exchange_results.h"
#include "state/diaries/diaries_state.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/inventory/player_storage_state.h"
#include "state/notifiers/active_notifiers_state.h"
#include "state/player/player_state.h"
#include "ui/core/equatable_list.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/shared_list.h"

namespace Orvane::Rules {
// These names are enough for Need, Handle, Ref, Snapshot and plain references to mention the
// types. Calling a member or reading a field takes the full definition, so a source that does so
// has to include the header of that type itself.
class IItemComparer;
struct DiaryRegistry;
struct ElementalRegistry;
struct ItemCategoryVisualRegistry;
struct ItemModifierElementalRegistry;
struct ItemVisualRegistry;
struct RecipeCustomVisualRegistry;
} // namespace Orvane::Rules

namespace Orvane::Client::FractionReputation {
class FractionReputationsContainerUIComponent;
}

namespace Orvane::Client::Tooltips {
class ItemDetailedInfoRegistries;
}

namespace Orvane::UI {
class IInfoTooltipTarget;
}

namespace Orvane::Client::ItemWidgets {
class ItemPreviewWithInfoUIComponent;
}

namespace Orvane::Client::Notifiers {
class ActiveNotifiersProvider;
}

namespace Orvane::Model {
class IReputationRestrictionsProvider;
}

namespace Orvane::Battle {
struct ElementalVisualRegistry;
class PlayerBattleParametersState;
struct FractionVisualRegistry;
struct ReputationRestrictionVisualRegistry;
struct TierVisualRegistry;
} // namespace Orvane::Battle

namespace Orvane::UI {
class ViewToggler;
}

namespace Orvane::Client::Crafting {

class CraftingRecipeUIComponent;
class PlayerCraftRecipesUIComponent;
struct PlayerCraftContext;
class PlayerCraftController;
class PlayerCraftRecipeSetUIComponent;
class PlayerCraftResultItemDescriptionUIComponent;
class PlayerCraftResultSetDescriptionUIComponent;

// Members bear the names of their types, so each type is written with its namespace. Inside this
// struct a bare PlayerState would name the snapshot, and dropping a qualifier can stop the header
// from compiling.
struct PlayerCraftRootCurrentState {
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<Model::PlayerCraftState> PlayerCraftState;
    Snapshot<Model::CraftingBlockState> CraftingBlockState;
    Snapshot<Model::PlayerInGameState> PlayerInGameState;
    Snapshot<Model::FreeCraftRecipesState> FreeCraftRecipesState;
    Snapshot<State::ActiveNotifiersState> ActiveNotifiersState;
    Snapshot<Battle::PlayerBattleParametersState> PlayerBattleParametersState;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<State::PlayerInventoryState> PlayerInventoryState;
    Snapshot<State::PlayerStorageState> PlayerStorageState;
    Snapshot<State::CurrencyState> CurrencyState;
    Snapshot<State::PlayerState> PlayerState;
};

// What the screen remembers for itself between updates; nothing here comes from the snapshots by
// itself, so whoever reacts to a change has to write it.
struct PlayerCraftRootInternalState {
    bool IsInitialized = false;
    bool IsActive = false;
    Common::CraftingState CraftState;
    // All bits set, 18446744073709551615, so a revision counted up from zero differs from it at
    // the first comparison. With 0 as the start, a first revision of 0 would look already seen.
    std::uint64_t DiariesStateRevision = ~std::uint64_t{0};
    Core::FractionId SelectedFractionId;
};

// The player's own craft screen: every recipe of the player's craft by fraction tab, tier and type, the selected one's
// result and price, and its craft for items or for currency after a short animation.
class PlayerCraftRootUIComponent final
    : public UI::RootUIComponent<PlayerCraftRootCurrentState, PlayerCraftRootInternalState>,
      public Model::IBackTraceTarget {
public:
    void Back() override;

private:
    // Private overrides can still be called through the base class, since access is checked
    // against the type the call is written with. Making them private keeps other code that holds
    // this component from running the lifecycle out of turn.
    void OnCreate() override;
    void OnDefined() override;
    void OnDisabled() override;
    void OnStateChanges() override;
    void OnRender() override;
    void UpdateAllTabsRecipes();
    // Hands back a plain pointer, which carries no ownership and can be null, so a caller tests it
    // and doesn't keep it past a rebuild of the recipes.
    const PlayerCraftFractionRecipes* GetSelectedTabRecipes() const;
    Core::RecipeId SelectedRecipe() const;
    // Returns a built string, unlike ShowMessage, which takes a localization id alone and has no
    // place for values to be put into the text.
    std::string BlockMessageOf(Core::RecipeId recipe) const;
    void ShowMessage(Core::UILocalizationId id);
    bool HasCurrencyPrice(Core::RecipeId recipe) const;
    void ShowCurrencyPurchase(Core::RecipeId recipe);
    void OnTabClick(Core::FractionId fraction);
    void OnSelectRecipeClick(Core::RecipeId recipe);
    // Takes the craft type but no recipe, unlike the currency methods above, so the recipe has to
    // be read from the screen's state.
    void AskStartCrafting(Rules::PlayerCraftType craftType);
    // Both arguments are passed by value, so they stay valid after the caller has returned. State
    // read after a suspension is the state of that later moment: the selection may have moved or
    // the screen may have been disabled since the craft was started.
    Task<> CraftDelayedAsync(Rules::PlayerCraftType craftType, bool isForceEquip);
    // The handle comes by reference and is sure to live only as long as the call; code that keeps
    // the place for later needs its own copy.
    void OnResultPreviewClick(const Handle<Canvas::RectTransform>& rect);
    void OnItemClick(Core::ItemId item, const Handle<Canvas::RectTransform>& rect);
    void OnSetItemClick(const Handle<ItemWidgets::ItemPreviewWithInfoUIComponent>& preview);
    void OnCurrencyClick(const UI::IInfoTooltipTarget& target);

    Need<PlayerCraftController> playerCraftController;
    Need<Core::ITimeProvider> timeProvider;
    Need<Rules::IPlayerItems> playerItems;
    Need<Notifiers::ActiveNotifiersProvider> notifiersProvider;
    Need<Model::IReputationRestrictionsProvider> reputationRestrictionsProvider;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Rules::IItemComparer> itemComparer;
    Need<Rules::RecipeRegistry> recipeRegistry;
    Need<Rules::PlayerCraftRecipeRegistry> playerCraftRecipeRegistry;
    Need<Rules::RecipeCustomVisualRegistry> recipeCustomVisualRegistry;
    Need<Configuration::ItemRegistry> itemRegistry;
    Need<Rules::ItemVisualRegistry> itemVisualRegistry;
    Need<Battle::FractionVisualRegistry> fractionVisualRegistry;
    Need<Battle::TierVisualRegistry> tierVisualRegistry;
    Need<Rules::ElementalRegistry> elementalRegistry;
    Need<Battle::ElementalVisualRegistry> elementalVisualRegistry;
    Need<Rules::ItemModifierElementalRegistry> itemModifierElementalRegistry;
    Need<Battle::ReputationRestrictionVisualRegistry> reputationRestrictionVisualRegistry;
    Need<Rules::DiaryRegistry> diaryRegistry;
    Need<Rules::ItemCategoryVisualRegistry> itemCategoryVisualRegistry;
    Need<ItemWidgets::ItemPreviewRegistries> itemPreviewRegistries;
    Need<Tooltips::ItemDetailedInfoRegistries> itemDetailedInfoRegistries;

    Handle<UI::ViewToggler> viewToggler;
    Handle<PlayerCraftRecipesUIComponent> recipes;
    // Item and set results have separate description components and separate togglers, this one
    // and setLayout. Nothing in the types ties the two together, so a change that shows one half
    // has to deal with the other as well.
    Handle<UI::ViewToggler> itemLayout;
    Handle<PlayerCraftResultItemDescriptionUIComponent> itemDescription;
    Handle<CraftingRecipeUIComponent> recipeWidget;
    Handle<UI::ViewToggler> setLayout;
    Handle<PlayerCraftResultSetDescriptionUIComponent> setDescription;
    Handle<PlayerCraftRecipeSetUIComponent> setCraft;
    Handle<FractionReputation::FractionReputationsContainerUIComponent> reputations;
    Handle<ShopScreens::CurrencyItemContainerUIComponent> currencyCounter;
    Handle<Canvas::Button> closeButton;
    std::vector<RecipeTypeOrderGroup> typeOrderGroups;
    std::vector<Core::FractionId> tabsOrder;
    // A default that the field list below also takes in, so the value in force may differ from the
    // 0.5 written here.
    float craftDelayDuration = 0.5f;
    Core::UILocalizationId notEnoughSpaceInInventoryId;
    Core::UILocalizationId notEnoughResourcesToCraftId;
    Core::UILocalizationId notEnoughReputationFormatId;

    // The groups are read-only through this pointer, so an update puts a new object in its place
    // instead of editing the old one. Anything that shares the former object keeps it alive and
    // unchanged until it lets go.
    std::shared_ptr<const PlayerCraftGroups> groups;
    UI::SharedList<Core::FractionId> tabIds;
    UI::EquatableList<Core::FractionId> reputationFractions;
    UI::EquatableList<Core::ItemId> currencyIds;
    // A Ref can be empty, as the tests in recipe_preview.cpp show, so this one has to be set
    // before anything reads through it.
    Ref<PlayerCraftContext> context;

    // The list names each Need, each Handle and each tunable value above. It leaves out groups,
    // tabIds, reputationFractions, currencyIds and context, which the screen fills while it runs.
    // A new dependency or setting has to be added here too, and a new working value does not.
    ORVANE_FIELDS(playerCraftController, timeProvider, playerItems, notifiersProvider, reputationRestrictionsProvider,
                  localizationProvider, itemComparer, recipeRegistry, playerCraftRecipeRegistry,
                  recipeCustomVisualRegistry, itemRegistry, itemVisualRegistry, fractionVisualRegistry,
                  tierVisualRegistry, elementalRegistry, elementalVisualRegistry, itemModifierElementalRegistry,
                  reputationRestrictionVisualRegistry, diaryRegistry, itemCategoryVisualRegistry, itemPreviewRegistries,
                  itemDetailedInfoRegistries, viewToggler, recipes, itemLayout, itemDescription, recipeWidget,
                  setLayout, setDescription, setCraft, reputations, currencyCounter, closeButton, typeOrderGroups,
                  tabsOrder, craftDelayDuration, notEnoughSpaceInInventoryId, notEnoughResourcesToCraftId,
                  notEnoughReputationFormatId)
};

} // namespace Orvane::Client::Crafting
