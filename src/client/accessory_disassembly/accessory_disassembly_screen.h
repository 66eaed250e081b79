/*
 * Declares the components of a screen as a tree: the root holds the candidate list and the details
 * pane, the list nests a section per category, and the details pane holds a source slot and two
 * result slots. Each component is typed by a current-state struct with its inputs, and the root
 * and the details pane add an internal-state struct for values they work out. Clicks travel the
 * other way, through callbacks placed in those inputs. The root also holds the injected service
 * that lists, groups and disassembles accessories.
 */
#pragma once

#include <optional>

#include "client/accessory_disassembly/client_accessory_disassemble_service.h"
#include "client/declarations.h"
#include "client/item_leveling/item_slot.h"
#include "client/item_leveling/typed_item_pickers.h"
#include "client/item_widgets/item_preview_registries.h"
#include "model/declarations.h"
#include "model/screens/back_trace_state.h"
#include "platform/base/async/task.h"
#include "platform/canvas/declarations.h"
#include "state/declarations.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/shared_list.h"
#include "ui/core/ui_component.h"
#include "ui/declarations.h"

namespace Orvane::Model {
struct FreeCraftRecipesState;
struct SelectedNpcShopState;
} // namespace Orvane::Model
namespace Orvane::State {
struct ActiveNotifiersState;
}
namespace Orvane::Rules {
struct ItemCategoryVisualRegistry;
}
namespace Orvane::Client::Common {
class CurrencyButtonWithAvailableCountUIComponent;
}
namespace Orvane::Client::ItemWidgets {
class ItemPreviewUIComponent;
}

namespace Orvane::Client::AccessoryDisassembly {

// The callback type below names the slot, and the slot's own state holds such a callback, so the
// class has to be declared ahead of both.
class AccessoryDisassembleSlotUIComponent;
using DisassembleSlotClick = Callback<void(const AccessoryDisassembleSlotUIComponent&)>;

// Serves the source slot and the result slots alike; IsSourceSlot tells them apart and is false
// unless set.
struct AccessoryDisassembleSlotCurrentState {
    // Empty while the slot has no item, so a click handler that receives the slot must test it
    // before reading.
    std::optional<State::Item> TargetItem;
    DisassembleSlotClick OnSlotClick;
    Action OnClearClick;
    bool IsSourceSlot = false;
    Ref<ItemWidgets::ItemPreviewRegistries> Previews;
};

// The accessory to take apart, or what it yields.
class AccessoryDisassembleSlotUIComponent final
    : public UI::UIComponent<AccessoryDisassembleSlotCurrentState, UI::None, ItemLeveling::ItemSlotUIComponentBase> {
public:
    // Returns a reference into the component's current state. Copy the item before doing anything
    // that may replace that state.
    const std::optional<State::Item>& TargetItem() const { return currentState.TargetItem; }

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
};

struct AccessoryDisassembleDetailsCurrentState {
    // Both slot callbacks have the same type, so the compiler does not notice if the two are
    // swapped.
    DisassembleSlotClick OnResultSlotClick;
    DisassembleSlotClick OnSourceSlotClick;
    Action OnDisassembleClick;
    Action OnSourceClearClick;
    Snapshot<Model::AccessoryDisassembleState> AccessoryDisassembleState;
    Snapshot<State::CurrencyState> CurrencyState;
    Ref<Rules::IPlayerItems> PlayerItems;
    Ref<ItemWidgets::ItemPreviewRegistries> Previews;
};

struct AccessoryDisassembleDetailsInternalState {
    // Starts false, so nothing counts as ready to disassemble until it has been worked out.
    bool CanDisassemble = false;
};

// The chosen accessory, what it yields, and its price, in currency or else in a resource.
class AccessoryDisassembleDetailsUIComponent final
    : public UI::UIComponent<AccessoryDisassembleDetailsCurrentState, AccessoryDisassembleDetailsInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<AccessoryDisassembleSlotUIComponent> sourceSlot;
    // The layout has two fixed result slots; showing a third item takes another handle here and
    // its name in ORVANE_FIELDS.
    Handle<AccessoryDisassembleSlotUIComponent> resultSlotFirst;
    Handle<AccessoryDisassembleSlotUIComponent> resultSlotSecond;
    Handle<Common::CurrencyButtonUIComponent> currencyButton;
    Handle<Common::CurrencyButtonWithAvailableCountUIComponent> resourcesButton;
    Handle<Canvas::Button> disassembleButton;

    ORVANE_FIELDS(sourceSlot, resultSlotFirst, resultSlotSecond, currencyButton, resourcesButton, disassembleButton)
};

struct AccessoryTypedRankSortedSectionCurrentState {
    // The container of sections has a picker of the same type in its state, so one picker state
    // can be handed down to each section as it is.
    ItemLeveling::TypedPickerCurrentState Picker;
    // The service has already put the items of a group in display order, so a section can show
    // them in sequence without sorting.
    ItemCategoryDisassembleGroup ItemCategoryDisassembleGroup;
    Ref<Rules::ItemCategoryVisualRegistry> ItemCategoryVisualRegistry;
};

// The accessories of one category under its name, from the highest level down.
class AccessoryTypedRankSortedSectionContainerUIComponent final
    : public UI::ContainerUIComponent<AccessoryTypedRankSortedSectionCurrentState, UI::None,
                                      ItemLeveling::ItemTypedFuseSourceElementUIComponent> {
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Canvas::Text> typeLabel;

    ORVANE_FIELDS(typeLabel)
};

struct AccessoryTypedDisassembleGroupsContainerCurrentState {
    ItemLeveling::TypedPickerCurrentState Picker;
    // The service stamps this list and the list inside each group with the revision of the source
    // list, so all of them can be traced to the same state of the player's items.
    UI::EquatableList<ItemCategoryDisassembleGroup> GroupedItems;
    Ref<Rules::ItemCategoryVisualRegistry> ItemCategoryVisualRegistry;
};

// A section for each category that has candidates.
class AccessoryTypedDisassembleGroupsContainerUIComponent final
    : public UI::ContainerUIComponent<AccessoryTypedDisassembleGroupsContainerCurrentState, UI::None,
                                      AccessoryTypedRankSortedSectionContainerUIComponent> {
    void OnStateChanges() override;
};

// The states the screen depends on. The currency and disassembly snapshots are also inputs of the
// details pane.
struct AccessoryDisassembleCurrentState {
    Snapshot<Model::SelectedNpcShopState> SelectedShopState;
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<Model::NotificationState> NotificationState;
    Snapshot<State::PlayerInventoryState> PlayerInventoryState;
    Snapshot<State::CurrencyState> CurrencyState;
    Snapshot<State::ActiveNotifiersState> NotifiersState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<Model::AccessoryDisassembleState> AccessoryDisassembleState;
    Snapshot<Model::FreeCraftRecipesState> FreeCraftRecipesState;
};

struct AccessoryDisassembleInternalState {
    bool IsActive = false;
    Core::NpcShopId NpcShopId;
    // The service builds groups from a flat list of this type, so a refresh has to renew
    // SuitableItems before GroupedItems, or the groups show old candidates.
    UI::EquatableList<Rules::TargetItem> SuitableItems;
    UI::EquatableList<ItemCategoryDisassembleGroup> GroupedItems;
    UI::SharedList<Core::ItemId> CostItems;
};

// The disassembly at a shop: the player's rings and amulets by category, the chosen one with what it yields and its
// price. It takes the accessory apart itself and tells what came.
class AccessoryDisassembleRootUIComponent final
    : public UI::RootUIComponent<AccessoryDisassembleCurrentState, AccessoryDisassembleInternalState>,
      public Model::IBackTraceTarget {
public:
    void Back() override;

    // SelectDisassembleTarget in the service has three answers for a chosen accessory: an error if
    // it is locked or equipped, an empty selection if it was already chosen, or a new selection
    // with its recipe.
    void OnSourceClick(const Rules::TargetItem& targetItem);
    void OnDisassembleClick();
    void OnCurrencyClick(const UI::IInfoTooltipTarget& target);
    void RequestReset();

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    void UpdateAvailableItems();
    void UpdateCostItems();
    void ShowItemInfo(const AccessoryDisassembleSlotUIComponent& slot, bool isCreated);
    void ShowMessage(Core::UILocalizationId messageId);
    void ShowNotEnoughCurrency(Configuration::CurrencyItem item);
    // Takes the selection by value, so the coroutine frame keeps its own copy and a later change
    // of selection cannot alter a disassembly that is waiting.
    Task<> DisassembleAsync(Model::DisassembleSelectionInfo disassembleSelectionInfo);

    Need<Rules::IPlayerItems> playerItems;
    Need<Rules::NpcShopAccessoryDisassembleRegistry> npcShopAccessoryDisassembleRegistry;
    Need<ClientAccessoryDisassembleService> accessoryDisassembleService;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Rules::ItemCategoryVisualRegistry> itemCategoryVisualRegistry;
    Need<ItemWidgets::ItemPreviewRegistries> previews;

    Handle<UI::ViewToggler> viewToggler;
    Handle<UI::ViewToggler> contentViewToggler;
    Handle<ShopScreens::CurrencyItemContainerUIComponent> currencyContainer;
    Handle<AccessoryTypedDisassembleGroupsContainerUIComponent> sourceItems;
    Handle<AccessoryDisassembleDetailsUIComponent> disassembleDetails;
    Handle<Canvas::Text> headerText;
    Core::UILocalizationId defaultHeaderId;
    Handle<SceneObject> emptyMessageRoot;
    // This id and the next belong to the two refusals of the service, ItemLocked and ItemEquipped.
    Core::UILocalizationId lockedItemCannotBeSelectedMessageId;
    Core::UILocalizationId equippedItemCannotBeSelectedMessageId;
    Core::UILocalizationId notEnoughSpaceMovedToStorageId;
    Core::UILocalizationId notEnoughResourcesMessageId;
    Core::UILocalizationId disassembleFailedId;

    // Borrowed, and null while there is no entry. It is usable only as long as the registry entry
    // it points to exists.
    const Rules::NpcShopAccessoryDisassembleEntry* selectedDisassembleEntry = nullptr;
    // Starts true, so the candidate list counts as out of date before it is first built.
    bool isSuitableItemsStale = true;

    ORVANE_FIELDS(playerItems, npcShopAccessoryDisassembleRegistry, accessoryDisassembleService, localizationProvider,
                  itemCategoryVisualRegistry, previews, viewToggler, contentViewToggler, currencyContainer, sourceItems,
                  disassembleDetails, headerText, defaultHeaderId, emptyMessageRoot,
                  lockedItemCannotBeSelectedMessageId, equippedItemCannotBeSelectedMessageId,
                  notEnoughSpaceMovedToStorageId, notEnoughResourcesMessageId, disassembleFailedId)
    ORVANE_METHODS(Back)
};

} // namespace Orvane::Client::AccessoryDisassembly
