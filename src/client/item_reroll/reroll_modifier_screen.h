/*
 * Declares the reroll screen as a root component that makes the decisions and a details component
 * that shows them. The root passes snapshots and flags down to the details, and the details send
 * clicks back through callbacks, so the panel changes nothing in the store itself. The store holds
 * the chosen item with its costs, and the root's internal state holds the picked slot. The two
 * have to describe the same item, which is why the internal state also keeps that item's
 * reference.
 */
#pragma once

#include <optional>

#include "battle/declarations.h"
#include "client/declarations.h"
#include "client/item_leveling/fuse_candidates.h"
#include "client/item_rarity_extraction/typed_rank_shop_root.h"
#include "client/item_widgets/item_preview_registries.h"
#include "configuration/core/item_registry.h"
#include "model/declarations.h"
#include "model/item_upgrades/reroll_modifier_state.h"
#include "platform/base/async/task.h"
#include "platform/canvas/declarations.h"
#include "state/declarations.h"
#include "ui/core/shared_list.h"
#include "ui/core/ui_component.h"
#include "ui/declarations.h"

namespace Orvane::UI {
class IScreenInput;
}
namespace Orvane::Model {
struct FreeCraftRecipesState;
struct SelectedNpcShopState;
} // namespace Orvane::Model
namespace Orvane::State {
struct ActiveNotifiersState;
struct PlayerStorageState;
} // namespace Orvane::State
namespace Orvane::Rules {
class IItemModifierService;
}
namespace Orvane::Battle {
struct ItemModifierVisualRegistry;
}
namespace Orvane::Client {
class IItemModifierProvider;
class IItemModifierVisualInfoProvider;
} // namespace Orvane::Client
namespace Orvane::Client::Crafting {
class RecipeRequirementItemUIComponent;
}
namespace Orvane::Client::ItemLeveling {
class ItemLevelUpgradeResultSlotUIComponent;
}
namespace Orvane::Client::ItemRarityUpgrade {
class ChangeModifierContainerUIComponent;
}

namespace Orvane::Client::ItemReroll {

class ClientRerollModifierService;

// Filled by the root in two steps: the callbacks once in its OnCreate, the rest in
// UpdateRerollDetails on each refresh.
struct RerollModifierDetailsCurrentState {
    bool IsFree = false;
    // Taken from the tab that is open, so the empty item slot can still be drawn for a type before
    // an item is chosen.
    Configuration::ItemType SelectedType{};
    Callback<void(const ItemLeveling::ItemLevelUpgradeResultSlotUIComponent&)> OnResultSlotClick;
    Callback<void(Core::ItemId, const Handle<Canvas::RectTransform>&)> OnRecipeClick;
    Action OnClearClick;
    Action OnRerollClick;
    Action OnSourceClearClick;
    // Only whether a slot is picked, not which one: the panel needs it for the button, and the
    // index stays with the root.
    bool IsModifierSelected = false;
    Snapshot<Model::RerollModifierState> RerollModificatorState;
    Snapshot<State::CurrencyState> CurrencyState;
    Ref<ItemWidgets::ItemPreviewRegistries> Previews;
};

struct RerollModifierDetailsInternalState {
    // Derived anew in OnStateChanges and then read by OnRender, so it should not be set from
    // elsewhere. It is true only with an item, a picked slot, reroll info and enough essence.
    bool CanReroll = false;
};

// The chosen item, the essence and the price of a reroll, and its button, which waits for a slot to be picked.
class RerollModifierDetailsUIComponent final
    : public UI::UIComponent<RerollModifierDetailsCurrentState, RerollModifierDetailsInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<ItemLeveling::ItemLevelUpgradeResultSlotUIComponent> rerollSlot;
    Handle<Crafting::RecipeRequirementItemUIComponent> currencySlot;
    // Shows the price and reports the click. The interactable state is set separately, on
    // rerollButton.
    Handle<Common::CurrencyButtonUIComponent> currencyButton;
    // This root and selectTargetItemMessageRoot are active while no item is chosen;
    // selectModificatorMessageRoot takes their place afterwards.
    Handle<SceneObject> noItemRecipeRoot;
    Handle<SceneObject> selectTargetItemMessageRoot;
    Handle<SceneObject> selectModificatorMessageRoot;
    Handle<Canvas::Button> rerollButton;

    ORVANE_FIELDS(rerollSlot, currencySlot, currencyButton, noItemRecipeRoot, selectTargetItemMessageRoot,
                  selectModificatorMessageRoot, rerollButton)
};

// Everything the root listens to. Inventory, storage and currency are separate snapshots, so a
// change in any of them can reach the screen without the chosen item changing.
struct RerollModifierCurrentState {
    Snapshot<Model::SelectedNpcShopState> SelectedShopState;
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<Model::NotificationState> NotificationState;
    Snapshot<State::PlayerInventoryState> PlayerInventoryState;
    Snapshot<State::PlayerStorageState> PlayerStorageState;
    Snapshot<State::CurrencyState> CurrencyState;
    Snapshot<State::ActiveNotifiersState> NotifiersState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<Model::RerollModifierState> RerollModificatorState;
    Snapshot<Model::FreeCraftRecipesState> FreeCraftRecipesState;
};

// Kept by the component and not by the store. SelectedIndex and Reference belong together: they
// are cleared together, and a new reference always comes with an empty index.
struct RerollModifierInternalState {
    bool IsActive = false;
    UI::EquatableList<Rules::TargetItem> SuitableItems;
    UI::EquatableList<ItemTypedFuseTierGroup> GroupedItems;
    // Given to the details on each refresh, where it becomes their SelectedType.
    Configuration::ItemType SelectedItemType{};
    Core::NpcShopId NpcShopId;
    UI::SharedList<Core::ItemId> CostItems;
    std::optional<std::uint8_t> SelectedIndex; // the slot picked
    // Copied once from the registry's entry in OnDefined, so it stays 0 until then.
    int NewModifiersCount = 0;
    State::SlotReference Reference; // of the item that the picked slot belongs to
};

// The reroll at a shop: tabs of the item types it rerolls, the player's items of the tab above common, the chosen
// item's modifiers to pick from, and the button with the price. A reroll opens the choice of the slot's modifier.
class RerollModifierRootUIComponent final
    : public RarityExtraction::TypedRankShopRootUIComponent<RerollModifierCurrentState, RerollModifierInternalState> {
public:
    // The public methods are the targets of the callbacks bound in OnCreate. OnSourceClick also
    // serves the renewal of the choice, so it must accept an empty target.
    void OnSourceClick(const Rules::TargetItem& targetItem);
    void OnSelectModifierClick(std::uint8_t index);
    void OnLockedModifierClick();
    void OnRerollClick();
    void ResetSelectedItem();

private:
    void OnCreate() override;
    void OnDefined() override;
    void OnStateChanges() override;
    void OnRender() override;
    // Gives the shared shop base a way to drop this screen's choice without knowing which event
    // does it.
    void ResetChoice() override { ResetSelectedItem(); }

    void UpdateSelectedItemRerollInfo();
    // Call this before UpdateRerollDetails, as it may set or clear the index from which the
    // details learn whether a slot is picked.
    void UpdateRerollSlots();
    void UpdateRerollDetails();
    // Works on copies of the choice and its config, so it does not depend on the store still
    // holding them when the answer arrives.
    Task<> RerollModifierAsync(Rules::TargetItem target, std::optional<std::uint8_t> modifierIndex,
                               Rules::RerollConfig config);

    Need<UI::IScreenInput> screenInput;
    Need<IItemModifierProvider> itemModifierProvider;
    Need<Rules::IItemModifierService> itemModifierService;
    Need<Rules::RerollModifierRegistry> rerollModifierRegistry;
    Need<IItemModifierVisualInfoProvider> itemModifierVisualInfoProvider;
    Need<ClientRerollModifierService> rerollModifierService;
    Need<Battle::ItemModifierVisualRegistry> itemModifierVisualRegistry;

    Handle<UI::ViewToggler> slotsViewToggler;
    Handle<RerollModifierDetailsUIComponent> rerollDetails;
    Handle<ItemRarityUpgrade::ChangeModifierContainerUIComponent> rerollSlots;
    // Shown on a click on a locked modifier when there is enough essence; the id below is used
    // when there is not.
    Core::UILocalizationId rerollCanBeSelectedOnceId;
    Core::UILocalizationId doNotHaveRequiredEssenceId;

    // Null until OnDefined sets it, and not owned. It stays valid only as long as the registry
    // keeps its entry in place.
    const Rules::RerollModifierEntry* rerollModifierEntry = nullptr;

    ORVANE_FIELDS(screenInput, itemModifierProvider, itemModifierService, rerollModifierRegistry,
                  itemModifierVisualInfoProvider, rerollModifierService, itemModifierVisualRegistry, slotsViewToggler,
                  rerollDetails, rerollSlots, rerollCanBeSelectedOnceId, doNotHaveRequiredEssenceId)
};

} // namespace Orvane::Client::ItemReroll
