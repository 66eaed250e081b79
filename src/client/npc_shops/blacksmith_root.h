/*
 * Declares the root component of the smith's screen. Its current state bundles snapshots of the
 * screen, the open shop and the player's belongings, while its internal state holds the texts,
 * rows and picked recipe made ready for drawing. The child components show the grid, the
 * requirements and the weapon before and after, and their clicks arrive at the handlers declared
 * here. Which tab and which row are picked is kept in plain fields, outside both states, next to
 * the recipes grouped by tab.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "client/declarations.h"
#include "client/npc_shops/blacksmith_widgets.h"
#include "model/declarations.h"
#include "model/npc_shops/selected_npc_shop_state.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/screen_state.h"
#include "rules/exchange/exchange_results.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/inventory/player_storage_state.h"
#include "state/notifiers/active_notifiers_state.h"
#include "state/tutorial/tutorial_state.h"
#include "ui/core/equatable_list.h"
#include "ui/core/root_ui_component.h"
#include "ui/declarations.h"

namespace Orvane::Rules {
// Forward declarations are enough for this type and the others declared ahead of the class,
// because the header names them only inside Need and Handle.
class ITutorialQuestChainRestrictionProvider;
} // namespace Orvane::Rules

namespace Orvane::Client::Tabs {
class FractionTabsContainerUIComponent;
} // namespace Orvane::Client::Tabs

namespace Orvane::Client::Notifiers {
class ActiveNotifiersProvider;
} // namespace Orvane::Client::Notifiers

namespace Orvane::Client::NpcShops {

class ClientBlacksmithService;
class PriceButton;

// The input of the screen. Its members are all snapshots, so whatever the screen works out for
// itself belongs in the internal state below.
struct BlacksmithCurrentState {
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<Model::SelectedNpcShopState> OpenShopState;
    Snapshot<State::PlayerInventoryState> PlayerInventoryState;
    Snapshot<State::PlayerStorageState> PlayerStorageState;
    Snapshot<State::CurrencyState> CurrencyState;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<State::TutorialState> TutorialState;
    Snapshot<State::ActiveNotifiersState> NotifiersState;
};

struct BlacksmithInternalState {
    bool IsVisible = false;
    std::string ShopName;
    std::string ShopTier;
    std::string Advice;
    std::string InfoHeader;
    // Absent when no weapon is picked, so it has to be tested before it is read.
    std::optional<Rules::BlacksmithRecipeItem> SelectedRecipe;
    // The same list type as the grid's Items, so the rows can be handed down as they are.
    BlacksmithRows SelectedTabRecipes;
    // Borrowed, not owned: the entry has to outlive this state. It is null until a shop's entry
    // has been set.
    const Rules::NpcShopBlacksmithEntry* BlacksmithConfig = nullptr;
};

// The smith's forge: the player's weapons that the shop can forge, by fraction, and for the one picked what it costs,
// what it asks for and what it will become. The forge puts the shop's element on the weapon in place of its own.
class BlacksmithRootUIComponent final : public UI::RootUIComponent<BlacksmithCurrentState, BlacksmithInternalState>,
                                        public Model::IBackTraceTarget {
public:
    void Back() override;

    void OnTabClick(Core::FractionId fraction);
    // The index is the cell's place in the grid, counted from zero, which is also the row in the
    // list that the grid was given. Blank filler cells report no click, and locked weapons do.
    void OnItemClick(int itemIndex);
    void OnApplyButtonClick();
    // The arguments come by value, so a task that is still running after the call returns keeps
    // the recipe, shop and cost it was started with, even if the selection has moved on meanwhile.
    Task<> ExchangeItemAsync(Rules::BlacksmithRecipeItem recipe, Core::NpcShopId shopId,
                             Configuration::CurrencyItem cost);

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    void RebuildTabsRecipes();
    void UpdateChildren(Core::NpcShopId shop);
    // Has the signature of the details component's callback, which passes on the id of the
    // requirement clicked and the handle of its rectangle.
    void OnRequirementItemClick(Core::ItemId id, const Handle<Canvas::RectTransform>& rect);
    void OnCurrencyClick(const UI::IInfoTooltipTarget& target);
    // Has the signature of the before-and-after component's callback, which serves both slots.
    // Both arguments are references, so a handler that needs the item after the call has to copy
    // it.
    void OnItemInfoClick(const Canvas::RectTransform& rect, const State::Item& item);
    void OnSortButtonClick();
    void ShowNotEnoughCurrency(const Configuration::CurrencyItem& cost);
    void ShowSuccessPopupMessage(const State::Item& item);
    Configuration::CurrencyItem GetCost() const;

    Need<Rules::NpcShopRegistry> npcShopRegistry;
    Need<Rules::NpcShopVisualRegistry> npcShopVisualRegistry;
    Need<Rules::NpcShopBlacksmithRegistry> npcShopBlacksmithRegistry;
    Need<Configuration::ItemRegistry> itemRegistry;
    Need<Rules::DiaryRegistry> diaryRegistry;
    Need<Notifiers::ActiveNotifiersProvider> notifiersProvider;
    Need<Rules::IPlayerItems> playerItems;
    Need<Model::IReputationRestrictionsProvider> restrictionsProvider;
    Need<Rules::ITutorialQuestChainRestrictionProvider> tutorialRestrictionProvider;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<ClientBlacksmithService> blacksmithService;
    Need<ItemWidgets::ItemPreviewRegistries> itemPreviewRegistries;

    // A handle can be empty. The child components test the handles they hold before using them,
    // and code here that touches one needs the same care.
    Handle<Canvas::Text> headerLabel;
    Handle<Canvas::Text> shopTierText;
    Handle<Canvas::Text> adviceLabel;
    Handle<Canvas::Text> infoHeaderLabel;
    Handle<Tabs::FractionTabsContainerUIComponent> tabsContainer;
    Handle<BlacksmithTabContentContainerUIComponent> tabContentContainer;
    Handle<SceneObject> emptyTabAdvice;
    Handle<Canvas::Button> sortButton;
    Handle<ShopScreens::CurrencyItemContainerUIComponent> currencyComponent;
    Handle<FractionReputation::FractionReputationLevelUIComponent> reputationComponent;
    Handle<BlacksmithExchangeItemInfoUIComponent> exchangeInfoComponent;
    Handle<BlacksmithRecipeDetailsUIComponent> recipeDetailsComponent;
    Handle<PriceButton> applyButton;
    Handle<UI::ViewToggler> viewToggler;
    // Named in ORVANE_FIELDS below, unlike fractionTabIds, which holds ids of the same type as a
    // shared list and is part of the running state.
    std::vector<Core::FractionId> fractionTabs;
    Core::UILocalizationId adviceMessageFormatId; // {0}: the shop's tier
    Core::UILocalizationId infoHeaderFormatId;    // {0}: the shop's element

    // The selection belongs to the screen, and a change of it alone reads nothing again.
    Core::FractionId selectedFractionId;
    // Counts from zero within the rows of the selected tab, so it has a meaning only together with
    // that tab and the present order of its rows. After a change of either, the same number can
    // stand for another weapon.
    int selectedItemIndex = 0;
    // The sort button turns the lists between the forge's own order, the worn weapon first, and the highest tier
    // first; it stays as chosen for the life of the screen.
    bool strongestFirst = false;
    // Looking up a fraction with operator[] adds an empty list when there is none; find leaves the
    // map as it was.
    std::map<Core::FractionId, std::vector<Rules::BlacksmithRecipeItem>> tabsRecipes;
    std::uint64_t playerItemsRevision = 0;
    std::uint64_t reputationStateRevision = 0;
    UI::SharedList<Core::FractionId> fractionTabIds;
    // The map is const behind the pointer, so holders of a copy can share it without seeing it
    // change. New contents mean building another map and replacing the pointer, which is null at
    // first.
    std::shared_ptr<const std::unordered_map<Core::FractionId, OrderedSet<std::int64_t>>> fractionToSuitableIds;
    UI::EquatableList<Core::ItemId> currencyIds;

    // Names the services, handles and configured values above. The selection, the sort order, the
    // grouped recipes and the revisions are left out, being running state of the screen.
    ORVANE_FIELDS(npcShopRegistry, npcShopVisualRegistry, npcShopBlacksmithRegistry, itemRegistry, diaryRegistry,
                  notifiersProvider, playerItems, restrictionsProvider, tutorialRestrictionProvider,
                  localizationProvider, blacksmithService, itemPreviewRegistries, headerLabel, shopTierText,
                  adviceLabel, infoHeaderLabel, tabsContainer, tabContentContainer, emptyTabAdvice, sortButton,
                  currencyComponent, reputationComponent, exchangeInfoComponent, recipeDetailsComponent, applyButton,
                  viewToggler, fractionTabs, adviceMessageFormatId, infoHeaderFormatId)
    ORVANE_METHODS(Back, OnApplyButtonClick)
};

} // namespace Orvane::Client::NpcShops
