/*
 * Declares the tier upgrade screen and the two states it works with. The current state brings in
 * what the store holds, and the internal state keeps what the screen derives for the shop: its
 * types, the open tab and the grouped candidates. The public methods are the handlers that
 * OnCreate wires to the child components, together with Back for the back trace. The chosen item
 * and its recipe live in the store and not here, so handlers have to read them there.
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
#include "rules/exchange/tier_upgrade.h"
#include "state/declarations.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/shared_list.h"
#include "ui/declarations.h"

namespace Orvane::Model {
struct FreeCraftRecipesState;
struct ItemTierUpgradeState;
struct SelectedNpcShopState;
} // namespace Orvane::Model
namespace Orvane::State {
struct PlayerStorageState;
}
namespace Orvane::Rules {
class IItemModifierService;
struct NpcShopVisualRegistry;
} // namespace Orvane::Rules
namespace Orvane::Client::ItemLeveling {
class ItemLevelUpgradeResultSlotUIComponent;
class ItemTypedFuseTierGroupsContainerUIComponent;
} // namespace Orvane::Client::ItemLeveling
namespace Orvane::Client::Tabs {
class ItemTypeTabsContainerUIComponent;
}

namespace Orvane::Client::ItemTierUpgrade {

class ClientItemTierUpgradeService;
class ItemTierUpgradePreviewUIComponent;

// The screen, shop, currency and choice are read from these snapshots directly. The items
// themselves come through playerItems, whose revision tells whether the candidates must be built
// again.
struct ItemTierUpgradeCurrentState {
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<Model::SelectedNpcShopState> SelectedNpcShopState;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<State::PlayerInventoryState> PlayerInventoryState;
    Snapshot<State::PlayerStorageState> PlayerStorageState;
    Snapshot<State::CurrencyState> CurrencyState;
    Snapshot<Model::FreeCraftRecipesState> FreeCraft;
    Snapshot<Model::ItemTierUpgradeState> ItemTierUpgradeState;
};

struct ItemTierUpgradeInternalState {
    // The activity handled last; it differs from the screen state only during the change, when the
    // back trace is joined or left.
    bool IsActive = false;
    // The shop that the types and candidates belong to. Rendering, selection and the upgrade
    // request use this id, so it has to be taken over before any of them runs for a new shop.
    Core::NpcShopId NpcShopId;
    UI::SharedList<Configuration::ItemType> ItemTypesToUpgrade;
    // Kept between state changes and replaced only when the candidates stamp is out of date.
    UI::EquatableList<ItemTypedFuseTierGroup> GroupedItems;
    Configuration::ItemType SelectedItemType{};
};

// The tier upgrade at a shop: tabs of the item types it upgrades, the candidates by tier, and the preview of the
// chosen one with the upgrade button.
class ItemTierUpgradeRootUIComponent final
    : public UI::RootUIComponent<ItemTierUpgradeCurrentState, ItemTierUpgradeInternalState>,
      public Model::IBackTraceTarget {
public:
    void Back() override;

    void OnSourceSelectClick(const Rules::TargetItem& targetItem);
    // No slot is blocked up front. A stack or an item without a recipe can still be tapped, and
    // SelectItem turns it down then.
    bool IsSourceSlotBlocked(const Rules::TargetItem&) const { return false; }
    void OnTabClick(Configuration::ItemType type);
    void OnCurrencyClick(const UI::IInfoTooltipTarget& target);
    void OnItemInfoClick(const Canvas::RectTransform& rect, const std::optional<State::Item>& item, bool isCreated);
    void OnUpgradeClick();
    // Clears the choice in the store; used for a change of tab, for leaving the screen and after a
    // request is started.
    void ResetSelectedItem();

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    void UpdateCandidates(const Rules::NpcShopUpgradeTierEntry& shop);
    void ShowErrorResult(const Rules::UpgradeTierRecipe& recipe, Rules::ExchangeStatus status);
    // The parameters are by value on purpose of lifetime: the coroutine goes on after its caller
    // has cleared the choice they were taken from.
    Task<> UpgradeTierAsync(State::SlotReference reference, Rules::UpgradeTierRecipe recipe, Core::NpcShopId npcShopId);

    Need<Rules::IPlayerItems> playerItems;
    Need<Rules::IItemModifierService> itemModifierService;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<ClientItemTierUpgradeService> itemTierUpgradeService;
    Need<Rules::NpcShopVisualRegistry> npcShopVisualRegistry;
    Need<Rules::NpcShopUpgradeTierRegistry> npcShopUpgradeTierRegistry;
    Need<Configuration::ItemRegistry> itemRegistry;
    Need<Battle::FractionVisualRegistry> fractionVisualRegistry;
    Need<ItemWidgets::ItemPreviewRegistries> previews;

    Handle<UI::ViewToggler> viewToggler;
    Handle<ShopScreens::CurrencyItemContainerUIComponent> currencyComponent;
    Handle<Tabs::ItemTypeTabsContainerUIComponent> tabsContainer;
    Handle<ItemLeveling::ItemTypedFuseTierGroupsContainerUIComponent> sourceItems;
    Handle<Canvas::Text> shopHeader;
    Handle<UI::ViewToggler> noItemsTooltipToggler;
    Handle<ItemTierUpgradePreviewUIComponent> previewUIComponent;
    Core::UILocalizationId noResourcesMessageId;

    // Remembers for which items' revision and shop GroupedItems was built. A new revision, say 8
    // after 7, or another shop calls for a rebuild; a change of tab marks it stale.
    CandidatesStamp candidates;

    ORVANE_FIELDS(playerItems, itemModifierService, localizationProvider, itemTierUpgradeService, npcShopVisualRegistry,
                  npcShopUpgradeTierRegistry, itemRegistry, fractionVisualRegistry, previews, viewToggler,
                  currencyComponent, tabsContainer, sourceItems, shopHeader, noItemsTooltipToggler, previewUIComponent,
                  noResourcesMessageId)
    ORVANE_METHODS(Back)
};

} // namespace Orvane::Client::ItemTierUpgrade
