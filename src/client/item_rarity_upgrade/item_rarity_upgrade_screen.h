/*
 * Gives the rarity upgrade screen its snapshots, the internal state derived from them, and the
 * handlers for clicks on its tabs, items and buttons. The chosen item and its recipe live in the
 * store, while the internal state keeps the shop, the open tab and the candidate list between
 * refreshes. The private update methods run from OnStateChanges, which sets the shop id before
 * they read it. An upgrade outlives the click that starts it, so it carries its own copies of what
 * it needs.
 */
#pragma once

#include "battle/declarations.h"
#include "client/declarations.h"
#include "client/item_leveling/fuse_candidates.h"
#include "client/item_widgets/item_preview_registries.h"
#include "configuration/core/item_registry.h"
#include "model/declarations.h"
#include "model/screens/back_trace_state.h"
#include "platform/base/async/task.h"
#include "platform/canvas/declarations.h"
#include "rules/declarations.h"
#include "rules/exchange/rarity_upgrade.h"
#include "state/declarations.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/shared_list.h"
#include "ui/declarations.h"

namespace Orvane::Model {
struct FreeCraftRecipesState;
struct ItemRarityUpgradeState;
struct SelectedNpcShopState;
} // namespace Orvane::Model
namespace Orvane::State {
struct PlayerStorageState;
}
namespace Orvane::Rules {
struct NpcShopRegistry;
struct NpcShopVisualRegistry;
} // namespace Orvane::Rules
namespace Orvane::Client::ItemLeveling {
class ItemTypedFuseTierGroupsContainerUIComponent;
}
namespace Orvane::Client::FractionReputation {
class FractionReputationLevelUIComponent;
}
namespace Orvane::Client::Tabs {
class ItemTypeTabsContainerUIComponent;
}

namespace Orvane::Client::ItemRarityUpgrade {

class ClientItemRarityUpgradeService;
class RarityUpgradePreviewUIComponent;

struct RarityUpgradeCurrentState {
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<Model::SelectedNpcShopState> SelectedNpcShopState;
    Snapshot<State::DiariesState> DiariesState;
    // The screen's methods take the items from playerItems, not from this snapshot or the storage
    // one below.
    Snapshot<State::PlayerInventoryState> PlayerInventoryState;
    Snapshot<State::PlayerStorageState> PlayerStorageState;
    Snapshot<State::CurrencyState> CurrencyState;
    Snapshot<Model::FreeCraftRecipesState> FreeCraft;
    // The chosen item with its recipe. A snapshot can be behind the store, so the handlers that
    // select and upgrade read the store itself.
    Snapshot<Model::ItemRarityUpgradeState> ItemRarityUpgradeState;
};

struct RarityUpgradeInternalState {
    // The activity as of the last state change; a difference from the current one marks an entry
    // or an exit.
    bool IsActive = false;
    // Updated while the screen is active and left as it is on closing.
    Core::NpcShopId NpcShopId;
    int NewModifiersCount = 0;
    // One list serves the tabs and the search for candidates, so both cover the same types.
    UI::SharedList<Configuration::ItemType> ItemTypesToUpgrade;
    // Covers all the shop's types and not just the open tab. When it is empty, the tooltip about
    // missing items is shown.
    UI::EquatableList<ItemTypedFuseTierGroup> GroupedItems;
    Configuration::ItemType SelectedItemType{};
};

// The rarity upgrade at a shop: tabs of the item types it upgrades, the candidates by tier, and the preview of the
// chosen one with the upgrade button. A done upgrade opens the choice of the item's first modifier.
class RarityUpgradeRootUIComponent final
    : public UI::RootUIComponent<RarityUpgradeCurrentState, RarityUpgradeInternalState>,
      public Model::IBackTraceTarget {
public:
    void Back() override;

    void OnTabClick(Configuration::ItemType type);
    void OnSourceSelectClick(const Rules::TargetItem& target);
    // True also for an item with too few levels, even where the recipe alone would allow the
    // upgrade.
    bool IsSourceSlotBlocked(const Rules::TargetItem& target) const;
    void OnCurrencyClick(const UI::IInfoTooltipTarget& target);
    // Starts the upgrade and returns without its result, which UpgradeRarityAsync shows later.
    void OnUpgradeClick();
    void OnItemInfoClick(const Canvas::RectTransform& rect, const std::optional<State::Item>& item, bool isCreated);
    // Clears the choice in the store. It runs on a change of tab, on leaving the screen, and once
    // an upgrade has been started.
    void ResetSelectedItem();

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    void UpdateBalancePanel(const Rules::NpcShopUpgradeRarityEntry& shop);
    // Has to come before UpdateLeftPart, which passes the list on to the picker.
    void UpdateAvailableItems();
    void UpdateLeftPart();
    void UpdateRightPart(const Rules::NpcShopUpgradeRarityEntry& shop);
    void ShowErrorResult(const Rules::UpgradeRarityRecipe& recipe, Rules::ExchangeStatus status);
    // Returns at once while a loading notification is active, so requests do not overlap. The shop
    // id is a parameter, so opening another shop in the meantime does not change which shop the
    // result belongs to.
    Task<> UpgradeRarityAsync(State::SlotReference reference, Rules::UpgradeRarityRecipe recipe,
                              Core::NpcShopId npcShopId);

    Need<Rules::IPlayerItems> playerItems;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<ClientItemRarityUpgradeService> itemRarityUpgradeService;
    Need<Rules::NpcShopVisualRegistry> npcShopVisualRegistry;
    Need<Rules::NpcShopRegistry> npcShopRegistry;
    Need<Rules::NpcShopUpgradeRarityRegistry> npcShopUpgradeRarityRegistry;
    Need<Rules::DiaryRegistry> diaryRegistry;
    Need<Battle::FractionVisualRegistry> fractionVisualRegistry;
    Need<ItemWidgets::ItemPreviewRegistries> previews;

    Handle<UI::ViewToggler> viewToggler;
    Handle<ShopScreens::CurrencyItemContainerUIComponent> currencyComponent;
    Handle<FractionReputation::FractionReputationLevelUIComponent> reputationComponent;
    Handle<Tabs::ItemTypeTabsContainerUIComponent> tabsContainer;
    Handle<ItemLeveling::ItemTypedFuseTierGroupsContainerUIComponent> sourceItems;
    Handle<Canvas::Text> shopHeader;
    Handle<UI::ViewToggler> noItemsTooltipToggler;
    Handle<RarityUpgradePreviewUIComponent> previewUIComponent;
    Core::UILocalizationId noResourcesMessageId;

    // Tells whether GroupedItems still fits the item revision and the shop. It stands outside the
    // internal state, so marking it stale rebuilds nothing by itself; the new list comes with the
    // next state change.
    CandidatesStamp candidates;

    ORVANE_FIELDS(playerItems, localizationProvider, itemRarityUpgradeService, npcShopVisualRegistry, npcShopRegistry,
                  npcShopUpgradeRarityRegistry, diaryRegistry, fractionVisualRegistry, previews, viewToggler,
                  currencyComponent, reputationComponent, tabsContainer, sourceItems, shopHeader, noItemsTooltipToggler,
                  previewUIComponent, noResourcesMessageId)
    ORVANE_METHODS(Back)
};

} // namespace Orvane::Client::ItemRarityUpgrade
