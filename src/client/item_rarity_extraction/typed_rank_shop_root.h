#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "battle/declarations.h"
#include "client/declarations.h"
#include "client/item_leveling/fuse_candidates.h"
#include "client/item_widgets/item_preview_registries.h"
#include "configuration/core/item_registry.h"
#include "model/declarations.h"
#include "model/screens/back_trace_state.h"
#include "platform/canvas/declarations.h"
#include "rules/containers/target_item.h"
#include "rules/screens/screen_type.h"
#include "state/declarations.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/shared_list.h"
#include "ui/declarations.h"

namespace Orvane::Rules {
class IItemComparer;
struct ItemLevelingRegistry;
struct NpcItemTypedRankUpgradeEntry;
struct NpcItemTypedRankUpgradeRegistry;
} // namespace Orvane::Rules
namespace Orvane::Client::ItemLeveling {
class ItemTypedFuseTierGroupsContainerUIComponent;
}
namespace Orvane::Client::Tabs {
class ItemTypeTabsContainerUIComponent;
}

namespace Orvane::Client::RarityExtraction {

// The part of a TypedRankShopRootUIComponent that does not depend on its states.
class TypedRankShopRootUIComponentBase : public UI::RootUIComponentBase {
protected:
    // The currencies of the balance: the chosen recipe's, or else those that the shop takes.
    std::vector<Core::ItemId> CostItemsOf(Core::ItemId recipeCurrency) const;
    // The candidates of a tab: the player's items of its type above common, as the picker groups them.
    UI::EquatableList<Rules::TargetItem> SuitableItemsOf(Configuration::ItemType type) const;
    UI::EquatableList<ItemTypedFuseTierGroup> Grouped(const UI::EquatableList<Rules::TargetItem>& items) const;
    void ShowTabs(Configuration::ItemType selected, const Snapshot<Model::ScreenState>& screen) const;
    void ShowBalance(const Snapshot<State::CurrencyState>& currency, const UI::SharedList<Core::ItemId>& costs,
                     std::uint64_t revision) const;
    void ShowPicker(const UI::EquatableList<ItemTypedFuseTierGroup>& groups, const Rules::TargetItem& chosen,
                    std::uint64_t revision) const;
    // The frame, the header of the tab's type and the note for a tab without candidates.
    void ShowFrame(bool isActive, Configuration::ItemType type, bool hasNoCandidates) const;
    void ShowItemInfo(const Canvas::RectTransform& rect, const std::optional<State::Item>& item);
    // Leaves the shop, its candidates to be built anew.
    void LeaveShop();
    // The currency purchase of the tapped currency of the balance.
    void OpenCurrencyPurchase(const UI::IInfoTooltipTarget& target);

    Need<Rules::IPlayerItems> playerItems;
    Need<Configuration::ItemRegistry> itemRegistry;
    Need<Rules::NpcItemTypedRankUpgradeRegistry> npcItemTypedRankUpgradeRegistry;
    Need<Rules::ItemLevelingRegistry> itemLevelingRegistry;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Rules::IItemComparer> itemComparer;
    Need<Battle::FractionVisualRegistry> fractionVisualRegistry;
    Need<ItemWidgets::ItemPreviewRegistries> previews;

    Handle<UI::ViewToggler> viewToggler;
    Handle<UI::ViewToggler> contentViewToggler;
    Handle<ShopScreens::CurrencyItemContainerUIComponent> currencyContainer;
    Handle<Tabs::ItemTypeTabsContainerUIComponent> tabsContainer;
    Handle<ItemLeveling::ItemTypedFuseTierGroupsContainerUIComponent> sourceItems;
    Handle<Canvas::Text> headerText;
    Core::UILocalizationId weaponHeaderId;
    Core::UILocalizationId armorHeaderId;
    Core::UILocalizationId defaultHeaderId;
    Handle<SceneObject> emptyMessageRoot;

    const Rules::NpcItemTypedRankUpgradeEntry* selectedExtractionEntry = nullptr;
    bool isSuitableItemsStale = true;

    ORVANE_FIELDS(playerItems, itemRegistry, npcItemTypedRankUpgradeRegistry, itemLevelingRegistry,
                  localizationProvider, itemComparer, fractionVisualRegistry, previews, viewToggler, contentViewToggler,
                  currencyContainer, tabsContainer, sourceItems, headerText, weaponHeaderId, armorHeaderId,
                  defaultHeaderId, emptyMessageRoot)
};

// The root of a screen at a shop of typed ranks, as the extraction and the reroll are: the shop's sections are its
// tabs and its cost items the balance's default, the player's items of the tab above common its candidates, and another
// shop, another tab or leaving clears its choice. `TInternalState` has `IsActive`, `SuitableItems`, `GroupedItems`,
// `SelectedItemType`, `NpcShopId` and `CostItems`; `TCurrentState` the snapshots `SelectedShopState`, `ScreenState`
// and `CurrencyState`.
template <class TCurrentState, class TInternalState>
class TypedRankShopRootUIComponent
    : public UI::RootUIComponent<TCurrentState, TInternalState, TypedRankShopRootUIComponentBase>,
      public Model::IBackTraceTarget {
public:
    void Back() override {
        this->LeaveShop();
        ResetChoice();
    }

    void OnTabClick(Configuration::ItemType type) {
        if (type == this->internalState.SelectedItemType) {
            return;
        }
        this->UpdateInternalState()->SelectedItemType = type;
        this->isSuitableItemsStale = true;
        ResetChoice();
    }

    void OnCurrencyClick(const UI::IInfoTooltipTarget& target) { this->OpenCurrencyPurchase(target); }

protected:
    virtual void ResetChoice() = 0;

    // Whether `screen` is shown at a chosen shop, the back navigation switched to match. A shop newly chosen opens on
    // its first section, and the choice is cleared.
    bool TakeShop(Rules::ScreenType screen) {
        const Core::NpcShopId shopId = this->currentState.SelectedShopState->SelectedShopId;
        const bool active = this->currentState.ScreenState->ActiveScreen == screen && shopId != Core::NpcShopId();
        if (active != this->internalState.IsActive) {
            Model::BackTraceTargetExtension::SetBackTraceTargetActive(this, active, *this->store);
            this->UpdateInternalState()->IsActive = active;
        }
        if (!active) {
            return false;
        }
        if (shopId != this->internalState.NpcShopId) {
            this->selectedExtractionEntry = &this->npcItemTypedRankUpgradeRegistry->Get(shopId);
            const auto edit = this->UpdateInternalState();
            edit->NpcShopId = shopId;
            edit->SelectedItemType = this->selectedExtractionEntry->Sections.at(0);
            this->isSuitableItemsStale = true;
            ResetChoice();
        }
        return true;
    }

    // Built anew for new items, another tab and another shop; the choice stays. True when they were.
    bool UpdateAvailableItems() {
        if (!this->isSuitableItemsStale &&
            this->internalState.SuitableItems.Revision() == static_cast<std::int64_t>(this->playerItems->Revision())) {
            return false;
        }
        this->isSuitableItemsStale = false;
        const auto edit = this->UpdateInternalState();
        edit->SuitableItems = this->SuitableItemsOf(this->internalState.SelectedItemType);
        edit->GroupedItems = this->Grouped(this->internalState.SuitableItems);
        return true;
    }

    void UpdateCostItems(Core::ItemId recipeCurrency) {
        std::vector<Core::ItemId> costs = this->CostItemsOf(recipeCurrency);
        if (!std::ranges::equal(costs, this->internalState.CostItems)) {
            this->UpdateInternalState()->CostItems = UI::SharedList<Core::ItemId>(std::move(costs));
        }
    }

    // The candidates with `chosen` marked, the tabs and the balance; `revision` is that of the screen's own state.
    void ShowLists(const Rules::TargetItem& chosen, std::uint64_t revision) {
        this->ShowPicker(this->internalState.GroupedItems, chosen, revision);
        this->ShowTabs(this->internalState.SelectedItemType, this->currentState.ScreenState);
        this->ShowBalance(this->currentState.CurrencyState, this->internalState.CostItems, revision);
    }

    void OnRender() override {
        this->ShowFrame(this->internalState.IsActive, this->internalState.SelectedItemType,
                        this->internalState.SuitableItems.IsEmpty());
    }

    ORVANE_METHODS(Back)
};

} // namespace Orvane::Client::RarityExtraction
