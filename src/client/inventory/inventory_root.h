/*
 * Declares the inventory panel's root component with its two states. The current state gathers
 * snapshots of the screen, containers, battle and player, and the internal state holds what is
 * worked out from them: move types, a deny reason, capacities and the list of groups. The update
 * methods fill the internal state and the child widgets, the render method reads it, and the event
 * handlers act on it. Containers are named by references, where the pockets are one side and
 * RightContainer gives the other.
 */
#pragma once

#include "battle/declarations.h"
#include "client/declarations.h"
#include "client/inventory/inventory_slot_groups.h"
#include "client/inventory/slot_handling.h"
#include "configuration/declarations.h"
#include "core/declarations.h"
#include "model/declarations.h"
#include "platform/canvas/declarations.h"
#include "rules/declarations.h"
#include "rules/screens/screen_type.h"
#include "state/containers/container_reference.h"
#include "state/declarations.h"
#include "ui/core/equatable_list.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/shared_list.h"
#include "ui/declarations.h"

// The inventory holds its widgets, registries and services by declared classes; its source file and the module that
// describes it know them in full.

namespace Orvane::State {
// The snapshots need only the names of these types here; a source file that reads their members
// must include the full definitions.
struct EquipmentsState;
struct LocationsState;
} // namespace Orvane::State

namespace Orvane::Model {
struct ActiveUIContainerState;
struct InteractableObjectSelectionState;
} // namespace Orvane::Model

namespace Orvane::Rules {
struct ArmorRegistry;
struct BackpackRegistry;
struct BeltRegistry;
class IItemComparer;
class IPlayerContainers;
class MoveToContainerService;
} // namespace Orvane::Rules

namespace Orvane::Battle {
class PlayerBlockersState;
class UnitStatusRegistries;
class UnitStatusUIComponent;
class UnitStates;
} // namespace Orvane::Battle

namespace Orvane::Client::Inventory {

// A snapshot may be empty, so the component checks most of them before reading and falls back to a
// default value or skips the update.
struct InventoryCurrentState {
    Snapshot<Model::InventorySelectionState> SelectionState;
    Snapshot<UI::DragAndDropState> DragAndDropState;
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<State::PlayerInventoryState> InventoryState;
    Snapshot<State::CurrencyState> CurrencyState;
    Snapshot<Model::PlayerInGameState> PlayerInGameState;
    Snapshot<Battle::UnitStates> UnitStates;
    Snapshot<Battle::PlayerConsumableState> PlayerConsumableState;
    Snapshot<Battle::PlayerBlockersState> PlayerBlockersState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    // The next four are not read: a change of the containers that they hold asks the move buttons again.
    Snapshot<State::EquipmentsState> EquipmentsState;
    Snapshot<State::LocationsState> LocationsState;
    Snapshot<Model::RuntimeLocationState> RuntimeLocationState;
    // RightContainer reads the opened container from this one; the move, take and fill answers all
    // depend on it.
    Snapshot<Model::ActiveUIContainerState> ActiveUIContainerState;
    Snapshot<Model::InteractableObjectSelectionState> InteractableObjectSelectionState;
    Snapshot<Battle::LeaderboardsState> LeaderboardsState;
    Snapshot<State::PlayerState> PlayerState;
};

// Values kept between state changes. They are written while the state is being handled and read by
// the render and the button handlers, so they are as fresh as the last state change with an
// inventory screen open.
struct InventoryInternalState {
    bool IsActive = false;
    int AvailableCapacity = 0; // of the backpack, when the groups were made
    // The nominal size. It is compared together with the effective one, so a change of either
    // rebuilds the groups.
    int BackpackCapacity = 0;
    // Empty until the first build, and from then on the same list is handed out while both
    // capacities hold.
    UI::SharedList<InventoryItemsGroupCurrentState> GroupsState;
    State::ContainerMoveType MoveType = State::ContainerMoveType::None;
    // Says why MoveType is None and is used only to choose the hint of a refused move.
    State::ContainerMoveDenyReasonType MoveDenyReasonType = State::ContainerMoveDenyReasonType::None;
    State::ContainerMoveType TakeType = State::ContainerMoveType::None;
    // Decides which of two buttons a station's screen offers: filling the preset or taking items.
    bool CanFillPreset = false;
    bool CanSortReverse = false;
};

// The player's pockets and backpack beside the container that the open screen pairs with them: the preset, a box or
// the remains of a unit, or a station's equipment. Items are tapped for their tooltip, double-tapped over to that
// container, dragged between slots or onto it, sorted, and moved or taken in bulk.
class InventoryRootUIComponent final : public UI::RootUIComponent<InventoryCurrentState, InventoryInternalState> {
public:
    using MoveAction = void (Rules::MoveToContainerService::*)(State::ContainerReference, State::ContainerReference);

private:
    // Binds the handlers of the buttons, slots and drop zone; OnDefined then deals with what is
    // built from the injected services.
    void OnCreate() override;
    void OnDefined() override;
    void OnStateChanges() override;
    void OnRender() override;

    Rules::ScreenType ActiveScreen() const;
    bool IsScreenActive() const;
    bool ShouldConsiderSubTypes() const;
    // Left is always the pockets.
    State::ContainerReference RightContainer() const;
    // For bulk moves out of the pockets only: it widens a single station to all stations, which
    // would be wrong for taking from the opened one.
    State::ContainerReference RightContainerForMoves() const;

    void UpdateMoveButton();
    void UpdateTakeButton();
    void UpdateFillConsumableButton();
    void UpdateGroups();
    void UpdateCurrencies();
    void UpdateUnitStatus();
    // Needs a loaded inventory state, which the caller has to check first.
    UI::SharedList<InventoryItemsGroupCurrentState> GetGroupsState();
    // Static, as a group is made from its arguments alone. The capacities come in the order
    // effective, nominal, greatest, all of them int, so a swapped pair would compile unnoticed.
    static InventoryItemsGroupCurrentState CreateGroup(Core::UILocalizationId groupNameId, int startIndex,
                                                       int availableCapacity, int capacity, int maxCapacity);

    void OnClick(InventorySlotUIComponent& component);
    void OnDoubleClick(InventorySlotUIComponent& component);
    void OnDrag(UI::DragCellUIComponent& cell);
    void OnDragEnd(UI::DragCellUIComponent& cell);
    void OnDrop(UI::DropCellUIComponent& dropCell);
    void OnDropZone(UI::DropCellUIComponent& dropCell);
    void OnMoveClicked();
    void OnTakeClicked();
    void OnFillConsumableClick();
    void OnSortClick();
    void OnCurrencyClick(const UI::IInfoTooltipTarget& target);
    void OnShopButtonClicked();

    SlotMoves Moves();
    // A null action skips the move and an empty hint skips the message, so one method serves moves
    // with and without a message as well as refusals.
    void ApplyMoveItems(State::ContainerReference source, State::ContainerReference targets, MoveAction moveAction,
                        std::optional<Core::UILocalizationId> hint);
    void ShowHint(Core::UILocalizationId messageId);

    Need<UI::IScreenInput> screenInput;
    Need<Core::ITimeProvider> timeProvider;
    Need<Rules::IPlayerContainers> playerItems;
    Need<Rules::IItemComparer> itemComparer;
    Need<Rules::MoveToContainerService> moveToContainerService;
    Need<ItemWidgets::ItemPreviewRegistries> itemPreviewRegistries;
    Need<Configuration::ItemRegistry> itemRegistry;
    Need<Rules::ItemVisualRegistry> itemVisualRegistry;
    Need<Rules::BackpackRegistry> backpackRegistry;
    Need<Rules::BeltRegistry> beltRegistry;
    Need<Rules::ArmorRegistry> armorRegistry;
    Need<Rules::ClassConfigRegistry> classConfigRegistry;
    Need<Battle::ClassVisualRegistry> classVisualRegistry;
    Need<Battle::LeaderboardVisualRegistry> leaderboardVisualRegistry;
    Need<Battle::UnitStatusRegistries> unitStatusRegistries;
    Need<Configuration::ILocalizationProvider> localizationProvider;

    Handle<UI::ViewToggler> viewToggler;
    Handle<InventoryItemsGroupsContainerUIComponent> groups;
    // Takes items dropped on the container as a whole, while drops on a single slot arrive through
    // the groups.
    Handle<UI::DropCellUIComponent> dropZone;
    Handle<SceneObject> currencyRoot;
    Handle<ShopScreens::CurrencyItemContainerUIComponent> currencyItemContainerComponent;
    Handle<SceneObject> statusRoot;
    Handle<Battle::UnitStatusUIComponent> unitStatusComponent;
    Handle<SceneObject> storeButtonRoot;
    Handle<Canvas::Button> shopButton;
    Handle<SceneObject> sortButtonRoot;
    Handle<Common::SortItemsButtonUIComponent> sortButton;
    Handle<SceneObject> moveButtonRoot;
    Handle<Common::MoveItemsButtonUIComponent> moveButton;
    // A second move button with its own root, for the station's screen; the other one serves boxes
    // and units. Both are given the same state and handler.
    Handle<SceneObject> equipmentMoveButtonRoot;
    Handle<Common::MoveItemsButtonUIComponent> equipmentMoveButton;
    Handle<SceneObject> equipmentTakeButtonRoot;
    Handle<Common::MoveItemsButtonUIComponent> equipmentTakeButton;
    Handle<SceneObject> fillConsumableButtonRoot;
    Handle<Common::MoveItemsButtonUIComponent> fillConsumableTakeButton;
    // The currencies of the bar, in their order.
    std::vector<Core::ItemId> currencies;
    // The copy of the configured currencies that is passed to the currency bar. It is filled in
    // code, which is why the field list below leaves it out.
    UI::EquatableList<Core::ItemId> currencyIds;

    Core::UILocalizationId pocketId;
    Core::UILocalizationId backpackId;
    // Hints for a refused move: this one for a full target, the next as the general answer, and
    // the third for empty pockets.
    Core::UILocalizationId containerIsFullId;
    Core::UILocalizationId impossibleToDoId;
    Core::UILocalizationId inventoryIsEmptyId;
    // Shown after a partial move to the stations, whether it went by id alone or by id and sub
    // type.
    Core::UILocalizationId movedToEquimentContainersId;
    // Handed to SlotMoves together with the player's blockers.
    Core::UILocalizationId cantChangeWeaponWhenActionInProgressId;

    // Built in OnDefined from the registries above and shared with the slot groups; like
    // currencyIds it is absent from the field list.
    Ref<InventorySlotRegistries> slotRegistries;

    // Names the injected services, the widgets and the configured values. Fields that the code
    // fills by itself stay out, so a new field belongs here only if it is supplied from outside.
    ORVANE_FIELDS(screenInput, timeProvider, playerItems, itemComparer, moveToContainerService, itemPreviewRegistries,
                  itemRegistry, itemVisualRegistry, backpackRegistry, beltRegistry, armorRegistry, classConfigRegistry,
                  classVisualRegistry, leaderboardVisualRegistry, unitStatusRegistries, localizationProvider,
                  viewToggler, groups, dropZone, currencyRoot, currencyItemContainerComponent, statusRoot,
                  unitStatusComponent, storeButtonRoot, shopButton, sortButtonRoot, sortButton, moveButtonRoot,
                  moveButton, equipmentMoveButtonRoot, equipmentMoveButton, equipmentTakeButtonRoot,
                  equipmentTakeButton, fillConsumableButtonRoot, fillConsumableTakeButton, currencies, pocketId,
                  backpackId, containerIsFullId, impossibleToDoId, inventoryIsEmptyId, movedToEquimentContainersId,
                  cantChangeWeaponWhenActionInProgressId)
};

} // namespace Orvane::Client::Inventory
