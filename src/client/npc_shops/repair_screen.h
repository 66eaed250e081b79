/*
 * Declares the repair screen as a tree of components, each fed by a plain state struct.
 * NpcRepairRootUIComponent gathers the game's snapshots, registries and services, and the narrower
 * structs carry what its two branches need: the tabs with the grid of worn items, and the preview
 * with its energy bars and pay button. Clicks come back up through the callbacks in those structs,
 * whose signatures match OnTabClick, SelectItem and OnRepairClick on the root. The choice of tab
 * and item lives in the root alone, so the children can be fed afresh at any time.
 */
#pragma once

#include <optional>

#include "client/declarations.h"
#include "client/item_widgets/item_preview_state.h"
#include "client/npc_shops/repair_energy_bar.h"
#include "configuration/core/item_registry.h"
#include "configuration/localization/localization_state.h"
#include "model/declarations.h"
#include "model/npc_shops/selected_npc_shop_state.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/screen_state.h"
#include "platform/canvas/declarations.h"
#include "rules/client_core/npc_registries.h"
#include "rules/containers/target_item.h"
#include "rules/exchange/config/price_table_registries.h"
#include "rules/exchange/repair_utils.h"
#include "state/diaries/diaries_state.h"
#include "state/equipment/equipments_state.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/inventory/player_storage_state.h"
#include "state/tutorial/tutorial_state.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/equatable_list.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/shared_list.h"
#include "ui/declarations.h"

namespace Orvane::Rules {
// Declared without a definition, like the classes below: this header holds them just through Need
// and Handle. Code that calls into one of them must include its own header.
class ITutorialQuestChainRestrictionProvider;
} // namespace Orvane::Rules

namespace Orvane::Client::ItemWidgets {
class ItemPreviewUIComponent;
}

namespace Orvane::Client::FractionReputation {
class FractionReputationLevelUIComponent;
} // namespace Orvane::Client::FractionReputation

namespace Orvane::Client::Tabs {
class ItemTypeTabsContainerUIComponent;
} // namespace Orvane::Client::Tabs

// The repair shop: the player's worn items by type, and for the one picked what a repair costs in energy and currency.
namespace Orvane::Client::NpcShops {

class ClientRepairService;

using TargetItems = UI::SharedList<Rules::TargetItem>;

// One cell of the grid. Whole rows leave some cells over, so Item may be unset. Emptiness has to
// be read from Item and not from ItemIndex, whose default of 0 is also the index of the first real
// item.
struct BrokenItemPreviewCurrentState {
    std::optional<State::Item> Item;
    int ItemIndex = 0;
    bool IsSelected = false;
    bool IsEquipped = false;
    // Takes an index, as OnItemClick of the container does, so a cell reports its place in the
    // list and not the item itself.
    Callback<void(int)> OnClick;
    // The structs from the root's children down to the cells carry this same type, so a cell gets
    // what its preview needs without a Need of its own.
    ItemWidgets::ItemPreviewCurrentState Preview;
};

// Starts out empty, so a cell that has not yet been given an item does not pass for a filled one.
struct BrokenItemPreviewInternalState {
    bool IsEmpty = true;
};

class BrokenItemPreviewUIComponent final
    : public UI::UIComponent<BrokenItemPreviewCurrentState, BrokenItemPreviewInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Canvas::Button> button;
    Handle<ItemWidgets::ItemPreviewUIComponent> itemPreview;
    Handle<Canvas::CanvasGroup> borderCanvasGroup;
    Handle<SceneObject> emptyBackground;
    Handle<SceneObject> notEmptyBackground;
    Handle<SceneObject> equippedMarker;
    // An unselected cell keeps a faint border, at a quarter of full opacity, and selection raises
    // it to full.
    float defaultBorderAlpha = 0.25f;
    float selectedBorderAlpha = 1.0f;

    ORVANE_FIELDS(button, itemPreview, borderCanvasGroup, emptyBackground, notEmptyBackground, equippedMarker,
                  defaultBorderAlpha, selectedBorderAlpha)
};

struct BrokenItemsContainerCurrentState {
    TargetItems Items;
    // Counts into Items, so the two must be replaced together: index 7 kept from a list of ten
    // points past the end of a list of three.
    int SelectedItemIndex = 0;
    Callback<void(int)> OnItemClick;
    ItemWidgets::ItemPreviewCurrentState Preview;
};

// The worn items in whole rows of cells, never fewer than a screenful; nothing but a message when there are none.
class BrokenItemsContainerUIComponent final
    : public UI::ContainerUIComponent<BrokenItemsContainerCurrentState, UI::None, BrokenItemPreviewUIComponent> {
    void OnStateChanges() override;
    void OnRender() override;

    // With 5 to a row and at least 25 cells, 3 worn items still give 25 cells, 22 of them empty,
    // while 27 items need a sixth row: 30 cells, 3 of them empty.
    int itemsCountInRow = 5;
    int minVisibleItemsCount = 25;
    Handle<UI::ViewToggler> emptyItemsRoot;

    ORVANE_FIELDS(itemsCountInRow, minVisibleItemsCount, emptyItemsRoot)
};

struct NpcRepairItemsCurrentState {
    UI::SharedList<Configuration::ItemType> ItemTypes;
    TargetItems AvailableItems;
    Configuration::ItemType SelectedItemType{};
    int SelectedItemIndex = 0;
    Callback<void(Configuration::ItemType)> OnTabClick;
    Callback<void(int)> OnItemClick;
    Snapshot<Model::ScreenState> ScreenState;
    ItemWidgets::ItemPreviewCurrentState Preview;
};

class NpcRepairItemsUIComponent final : public UI::UIComponent<NpcRepairItemsCurrentState> {
    void OnCreate() override;
    void OnStateChanges() override;

    Handle<Tabs::ItemTypeTabsContainerUIComponent> tabsContainer;
    Handle<BrokenItemsContainerUIComponent> itemsContainer;

    ORVANE_FIELDS(tabsContainer, itemsContainer)
};

// The two shortfalls are separate flags beside the costs, so the button needs no knowledge of the
// player's holdings and can tint one price without the other. Both default to false, so a state
// left unfilled reads as unaffordable.
struct RepairButtonCurrentState {
    bool IsActive = false;
    std::optional<Core::ItemId> ItemId; // the currency whose icon shows
    bool IsEnoughCurrency = false;
    // Unsigned, unlike EnergyCost. Compare it with a holding before subtracting: in 32 unsigned
    // bits, 5 minus a cost of 8 wraps to 4294967293 and not to -3.
    std::uint32_t CurrencyCost = 0;
    bool IsEnoughEnergy = false;
    int EnergyCost = 0;
    Action OnClick;
    // Comes in with the state because the button declares no Need.
    Ref<Rules::ItemVisualRegistry> ItemVisualRegistry;
};

struct RepairButtonInternalState {
    AssetReference Icon;
};

// The price of a repair in currency and in energy, each tinted while it falls short.
class RepairButtonUIComponent final : public UI::UIComponent<RepairButtonCurrentState, RepairButtonInternalState> {
public:
    // Runs the action held by the state at the moment of the click, so a new state changes the
    // handler without binding the button again. Neither IsActive nor the two affordability flags
    // are looked at here; what a click does when a price falls short is up to whoever supplies the
    // action.
    void OnClick() { currentState.OnClick(); }

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<UI::ContentImage> iconImage;
    Handle<Canvas::Text> currencyText;
    Handle<Canvas::Text> energyText;
    Handle<Canvas::Button> button;
    // Despite the names, this pair of colours serves the energy price as well as the currency
    // price.
    Color enoughEnoughMoneyPriceColor{1, 1, 1, 1};
    Color notEnoughMoneyPriceColor{1, 0, 0, 1};

    ORVANE_FIELDS(iconImage, currencyText, energyText, button, enoughEnoughMoneyPriceColor, notEnoughMoneyPriceColor)
};

struct NpcRepairPreviewCurrentState {
    Rules::TargetItem SelectedItem;
    Rules::RepairEnergyData RepairEnergyData;
    // Borrowed, as ItemRepairEntry is: the state does not own the entry, which must outlive it.
    // Null is the default, so test before reading.
    const Rules::NpcShopRepairEntry* NpcRepairEntry = nullptr;
    // The same reference can stand here before and after the holdings change, so comparing it
    // alone would not show the change.
    Ref<Rules::IPlayerItems> PlayerItems;
    // Moves with the player's holdings, so that the price's colour follows them.
    std::uint64_t PlayerItemsRevision = 0;
    // Passes the item and not its index, so the repair concerns the item shown even if the list
    // has since been reordered.
    Callback<void(const Rules::TargetItem&)> OnRepairClick;
    Snapshot<Configuration::LocalizationState> LocalizationState;
    Snapshot<State::PlayerTimeState> PlayerTimeState;
    Snapshot<State::PlayerState> PlayerState;
    const Rules::ItemsRepairEntry* ItemRepairEntry = nullptr;
    Handle<Core::ITimeProvider> TimeProvider;
    ItemWidgets::ItemPreviewCurrentState Preview;
};

// The item before and after a repair, the shop's energy before and after it, and the button that pays for it.
class NpcRepairPreviewUIComponent final : public UI::UIComponent<NpcRepairPreviewCurrentState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<ItemWidgets::ItemPreviewUIComponent> sourceItemSlot;
    Handle<ItemWidgets::ItemPreviewUIComponent> resultItemSlot;
    Handle<SceneObject> emptyRoot;
    Handle<SceneObject> arrowRoot;
    Handle<NpcRepairEnergyBarUIComponent> energyBar;
    Handle<UI::ProgressUIComponent> resultEnergyBar;
    Handle<RepairButtonUIComponent> repairButton;

    ORVANE_FIELDS(sourceItemSlot, resultItemSlot, emptyRoot, arrowRoot, energyBar, resultEnergyBar, repairButton)
};

struct NpcRepairCurrentState {
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<State::NpcRepairsState> NpcRepairsState;
    Snapshot<State::PlayerInventoryState> PlayerInventoryState;
    Snapshot<State::PlayerStorageState> PlayerStorageState;
    Snapshot<State::CurrencyState> CurrencyState;
    Snapshot<State::EquipmentsState> EquipmentsState;
    Snapshot<Model::SelectedNpcShopState> SelectedNpcShopState;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<State::TutorialState> TutorialState;
    Snapshot<Configuration::LocalizationState> LocalizationState;
    Snapshot<State::PlayerTimeState> PlayerTimeState;
    Snapshot<State::PlayerState> PlayerState;
};

struct NpcRepairInternalState {
    bool IsActive = false;
};

// A repair shop's screen. The selection outlives a visit: the screen opens again on the tab and item left last.
class NpcRepairRootUIComponent final : public UI::RootUIComponent<NpcRepairCurrentState, NpcRepairInternalState>,
                                       public Model::IBackTraceTarget {
public:
    void Back() override;

    void OnTabClick(Configuration::ItemType type);
    void SelectItem(int index);
    void OnRepairClick(const Rules::TargetItem& target);
    // A coroutine, so the target is taken by value: a reference like the one OnRepairClick
    // receives could dangle once the first suspension returns to the caller. The shop, tier and
    // cost are likewise fixed at the start, whatever is selected while the repair is awaited.
    // Members of the component are not copied and may have changed after a suspension.
    Task<> RepairAsync(Rules::TargetItem target, Core::NpcShopId npcShopId, int shopTier, int energyCost);

private:
    void OnDefined() override;
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnLateFrame() override;

    int ShopTier() const;
    void OnCurrencyClick(const UI::IInfoTooltipTarget& target);
    void ShowNotEnoughCurrency(const Configuration::CurrencyItem& item);

    Need<Rules::IPlayerItems> playerItems;
    Need<ClientRepairService> repairService;
    Need<Configuration::ItemRegistry> itemRegistry;
    Need<Rules::DiaryRegistry> diaryRegistry;
    Need<Rules::NpcShopRepairRegistry> npcShopRepairRegistry;
    Need<Rules::NpcShopRegistry> npcShopRegistry;
    Need<Rules::ItemsRepairRegistry> itemsRepairRegistry;
    Need<Model::IReputationRestrictionsProvider> reputationRestrictionsProvider;
    Need<Rules::ITutorialQuestChainRestrictionProvider> tutorialRestrictionProvider;
    Need<Core::ITimeProvider> timeProvider;
    Need<ItemWidgets::ItemPreviewRegistries> itemPreviewRegistries;

    Handle<UI::ViewToggler> viewToggler;
    Handle<Canvas::Text> shopRank;
    Handle<NpcRepairItemsUIComponent> itemsComponent;
    Handle<NpcRepairPreviewUIComponent> repairPreview;
    // The order as supplied from outside; tabs, further down, is the shared list of the type the
    // items component takes.
    std::vector<Configuration::ItemType> tabsOrder;
    Handle<ShopScreens::CurrencyItemContainerUIComponent> currencyComponent;
    Handle<FractionReputation::FractionReputationLevelUIComponent> reputationComponent;

    Configuration::ItemType selectedItemType{};
    // Survives between visits, while the list it counts into may shrink. After a repair takes one
    // item out of five, a remembered index of 4 lies past the end, so it must be checked against
    // the current list before use.
    int selectedItemIndex = 0;
    // Borrowed and tied to the selected item: it has to be looked up again when the selection
    // changes, or the preview would be priced from another item's entry.
    const Rules::ItemsRepairEntry* itemRepairEntry = nullptr;
    // A point in time and not a remaining span, so it needs no counting down; what is left is its
    // distance from the current time.
    DateTime recoveryTimeToNext;
    UI::SharedList<Configuration::ItemType> tabs;
    UI::EquatableList<Core::ItemId> currencyIds;

    // The members from selectedItemType to currencyIds are left out because they are the
    // component's own working state and not supplied from outside.
    ORVANE_FIELDS(playerItems, repairService, itemRegistry, diaryRegistry, npcShopRepairRegistry, npcShopRegistry,
                  itemsRepairRegistry, reputationRestrictionsProvider, tutorialRestrictionProvider, timeProvider,
                  itemPreviewRegistries, viewToggler, shopRank, itemsComponent, repairPreview, tabsOrder,
                  currencyComponent, reputationComponent)
    ORVANE_METHODS(Back)
};

} // namespace Orvane::Client::NpcShops
