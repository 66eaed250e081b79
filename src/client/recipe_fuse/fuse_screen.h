/*
 * Declares the view side of a shop's fuse screen: a root that receives snapshots of the store's
 * states, and two containers under it, one for the tabs and one for the recipes. Data goes down:
 * the root keeps the open tab, the recipe list and the lists of what is ready in its internal
 * state, and the containers' state structs have fields for the same data. Clicks come back up
 * through the callbacks in those structs, whose arguments match the root's public handlers. The
 * containers pass UI::None where the root names an internal state, so they remember nothing
 * between updates that way.
 */
#pragma once

#include "client/item_widgets/item_preview_registries.h"
#include "configuration/core/currency_item.h"
#include "model/item_upgrades/fuse_state.h"
#include "model/screens/back_trace_state.h"
#include "rules/client_core/npc_registries.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/equatable_list.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/shared_list.h"

namespace Orvane::Canvas {
// Naming these types is enough for the handles, references and snapshots below. A source file that
// uses their members has to include the defining headers itself.
class Text;
}
namespace Orvane::UI {
class IInfoTooltipTarget;
class ViewToggler;
} // namespace Orvane::UI
namespace Orvane::Model {
class IReputationRestrictionsProvider;
struct FreeCraftRecipesState;
struct NotificationState;
struct ScreenState;
struct SelectedNpcShopState;
} // namespace Orvane::Model
namespace Orvane::State {
struct ActiveNotifiersState;
struct CurrencyState;
struct DiariesState;
struct PlayerInventoryState;
struct PlayerStorageState;
struct TutorialState;
} // namespace Orvane::State
namespace Orvane::Rules {
class ITutorialQuestChainRestrictionProvider;
struct ArmorRegistry;
struct RecipeCustomVisualRegistry;
struct ItemInfoVisualRegistry;
struct PresetSlotVisualRegistry;
struct RecipeFuseParametersRegistry;
} // namespace Orvane::Rules
namespace Orvane::Battle {
struct ReputationRestrictionVisualRegistry;
}
namespace Orvane::Client::Crafting {
class PlayerCraftRecipeUIComponent;
struct PlayerCraftContext;
} // namespace Orvane::Client::Crafting
namespace Orvane::Client::Notifiers {
class ActiveNotifiersProvider;
}
namespace Orvane::Client::ShopScreens {
class CurrencyItemContainerUIComponent;
}
namespace Orvane::Client::Tabs {
class TabButtonUIComponent;
}

namespace Orvane::Client::RecipeFuse {

// The root needs these two just for a handle and a reference parameter, so their header is not
// pulled in here.
class FuseDetailsUIComponent;
class FuseSlotUIComponent;

struct NpcFuseTabsContainerCurrentState {
    // A plain pointer that this state does not own, so the entry has to outlive it. It is null
    // until one is set, and a reader has to allow for that.
    const Rules::NpcShopFuseEntry* NpcShopFuseEntry = nullptr;
    // Holds tab positions in the numbering of SelectedTabIndex. With 0 and 2 in the list and
    // SelectedTabIndex at 0, the first and third tabs have something to fuse while the first one
    // is open.
    UI::EquatableList<int> ReadyToCraftTabIndexes;
    int SelectedTabIndex = 0;
    // Gets the index of the clicked tab, the same argument that the root's OnTabClick takes.
    Callback<void(int)> OnTabClick;
};

// A tab for each section of the shop, marked while one of its recipes can be fused.
class NpcFuseTabsContainerUIComponent final
    : public UI::ContainerUIComponent<NpcFuseTabsContainerCurrentState, UI::None, Tabs::TabButtonUIComponent> {
    // Private here, yet still reached through the base class, since a virtual call does not look
    // at the access of the override.
    void OnStateChanges() override;
};

struct FuseRecipesContainerCurrentState {
    Core::RecipeId SelectedRecipeId;
    // The list to show, not several chosen recipes: the chosen one is the single SelectedRecipeId
    // above.
    UI::SharedList<Core::RecipeId> SelectedRecipes;
    UI::EquatableList<Core::RecipeId> ReadyToCraftRecipes;
    Callback<void(Core::RecipeId)> OnClick;
    // Passed in with the rest, as the container declares no Need members and so asks for no
    // registry itself.
    Snapshot<State::ActiveNotifiersState> NotifiersState;
    Ref<Rules::RecipeFuseParametersRegistry> RecipeFuseParametersRegistry;
    Ref<Crafting::PlayerCraftContext> Context;
};

// The recipes of the chosen section by what they make, ticked while they can be fused.
class FuseRecipesContainerUIComponent final
    : public UI::ContainerUIComponent<FuseRecipesContainerCurrentState, UI::None,
                                      Crafting::PlayerCraftRecipeUIComponent> {
    void OnStateChanges() override;

    Core::NotifierSectionId notifierId;

    ORVANE_FIELDS(notifierId)
};

struct NpcFuseCurrentState {
    Snapshot<Model::SelectedNpcShopState> SelectedShopState;
    // The type has to be written with its namespace, because the member takes the same name. A
    // snapshot also carries a Revision beside the state, which the selection popup passes on when
    // it copies the selected items.
    Snapshot<Model::FuseState> FuseState;
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<Model::NotificationState> NotificationState;
    Snapshot<State::PlayerInventoryState> PlayerInventoryState;
    Snapshot<State::PlayerStorageState> PlayerStorageState;
    Snapshot<State::CurrencyState> CurrencyState;
    Snapshot<Model::FreeCraftRecipesState> FreeCraft;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<State::TutorialState> TutorialState;
    Snapshot<State::ActiveNotifiersState> NotifiersState;
};

// What the root keeps for itself between updates, as opposed to the snapshots above, which it is
// given.
struct NpcFuseInternalState {
    bool IsActive = false;
    Core::NpcShopId NpcShopId;
    // Starts at the first tab. The index means something just for the current shop's sections, so
    // it has to be read together with the shop it was chosen in.
    int SelectedTabIndex = 0;
    UI::SharedList<Core::RecipeId> SelectedRecipes;
    std::int64_t PlayerItemsRevision = 0;
    UI::EquatableList<Core::RecipeId> ReadyToCraftRecipes;
    UI::EquatableList<int> ReadyToCraftTabIndexes;
    Core::UILocalizationId EmptySlotsMessageId;
};

// The fuse at a shop: a tab for each section, its recipes, the chosen one with its slots and price, and the
// currencies the recipes cost. Its clicks become the requests of the fuse's controller.
class NpcFuseRootUIComponent final : public UI::RootUIComponent<NpcFuseCurrentState, NpcFuseInternalState>,
                                     public Model::IBackTraceTarget {
public:
    // Public because it is called through IBackTraceTarget, by code that does not know this class.
    void Back() override;

    // The handlers from here to OnCurrencyClick are public so that child components and their
    // callbacks can be bound to them.
    void OnTabClick(int index);
    void OnChangeRecipe(Core::RecipeId recipeId);
    // Takes the slot's component, while OnClearSlotClick takes a bare index, so the two cannot
    // share one callback type.
    void OnSlotClick(const FuseSlotUIComponent& component);
    void OnClearSlotClick(int index);
    void OnFuseClick();
    void OnCurrencyClick(const UI::IInfoTooltipTarget& target);

private:
    void OnCreate() override;
    void OnDefined() override;
    void OnStateChanges() override;
    void OnRender() override;

    void ChangeSelectedTab(int tabIndex);
    void UpdateRecipesCraftStates();
    void ShowCurrencyScreen(Configuration::CurrencyItem item);

    // Need members are the services and registries this screen depends on; the Handle members
    // further down refer to its views.
    Need<Rules::IPlayerItems> playerItems;
    Need<Rules::RecipeFuseParametersRegistry> recipeFuseParametersRegistry;
    Need<Rules::ItemInfoVisualRegistry> itemInfoVisualRegistry;
    Need<Rules::NpcShopVisualRegistry> npcShopVisualRegistry;
    Need<Rules::NpcShopFuseRegistry> npcShopFuseRegistry;
    Need<Model::IReputationRestrictionsProvider> reputationRestrictionsProvider;
    Need<Rules::ITutorialQuestChainRestrictionProvider> tutorialRestrictionProvider;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Rules::ArmorRegistry> armorRegistry;
    Need<Rules::PresetSlotVisualRegistry> presetSlotVisualRegistry;
    Need<Rules::RecipeCustomVisualRegistry> recipeCustomVisualRegistry;
    Need<Battle::ReputationRestrictionVisualRegistry> reputationRestrictionVisualRegistry;
    Need<Notifiers::ActiveNotifiersProvider> activeNotifiersProvider;
    Need<ItemWidgets::ItemPreviewRegistries> previews;

    Handle<UI::ViewToggler> viewToggler;
    Handle<UI::ViewToggler> contentViewToggler;
    Handle<Canvas::Text> headerLabel;
    Handle<Canvas::Text> shopTierText;
    Handle<NpcFuseTabsContainerUIComponent> tabs;
    Handle<FuseRecipesContainerUIComponent> fuseRecipesContainer;
    Handle<FuseDetailsUIComponent> fuseDetails;
    Handle<ShopScreens::CurrencyItemContainerUIComponent> currencyContainer;

    // This pointer, costItems and context are left out of ORVANE_FIELDS below, unlike the Need and
    // Handle members, so the class has to fill them itself. The pointer is not owned and starts as
    // null.
    const Rules::NpcShopFuseEntry* npcShopFuseEntry = nullptr;
    std::vector<Core::ItemId> costItems;
    Ref<Crafting::PlayerCraftContext> context;

    // Each Need and Handle member declared above is named here, so a new one has to be added in
    // both places.
    ORVANE_FIELDS(playerItems, recipeFuseParametersRegistry, itemInfoVisualRegistry, npcShopVisualRegistry,
                  npcShopFuseRegistry, reputationRestrictionsProvider, tutorialRestrictionProvider,
                  localizationProvider, armorRegistry, presetSlotVisualRegistry, recipeCustomVisualRegistry,
                  reputationRestrictionVisualRegistry, activeNotifiersProvider, previews, viewToggler,
                  contentViewToggler, headerLabel, shopTierText, tabs, fuseRecipesContainer, fuseDetails,
                  currencyContainer)
    ORVANE_METHODS(Back)
};

} // namespace Orvane::Client::RecipeFuse
