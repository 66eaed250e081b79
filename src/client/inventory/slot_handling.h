#pragma once

#include "configuration/declarations.h"
#include "core/declarations.h"
#include "core/ids/ids.h"
#include "rules/inventory/preset_rules.h"
#include "state/containers/container_reference.h"
#include "ui/declarations.h"
#include "ui/drag_and_drop/drag_and_drop_cell.h"

namespace Orvane::Battle {
class PlayerBlockersState;
} // namespace Orvane::Battle

namespace Orvane::Rules {
class IItemComparer;
} // namespace Orvane::Rules

// What the screens of the player's slots (the inventory, the loadout and the containers of a location) do alike when a
// slot is tapped, dragged or dropped on.
namespace Orvane::Client::Inventory {

class InventorySlotUIComponent;

namespace SlotHandling {

// The handlers of a screen for the taps and drags of its slots.
template <class TRoot>
struct Handlers {
    void (TRoot::*OnClick)(InventorySlotUIComponent&);
    void (TRoot::*OnDoubleClick)(InventorySlotUIComponent&);
    void (TRoot::*OnDrag)(UI::DragCellUIComponent&);
    void (TRoot::*OnDragEnd)(UI::DragCellUIComponent&);
    void (TRoot::*OnDrop)(UI::DropCellUIComponent&);
};

// Binds them into the state of the widget that holds the slots.
template <class TState, class TRoot>
void Bind(TState& state, TRoot* root, const Handlers<TRoot>& handlers) {
    state.DragAndDropEvents = {.OnDragStart = {root, handlers.OnDrag},
                               .OnDragEnd = {root, handlers.OnDragEnd},
                               .OnDrop = {root, handlers.OnDrop}};
    state.OnClick = {root, handlers.OnClick};
    state.OnDoubleClick = {root, handlers.OnDoubleClick};
}

// The cell that is being dragged, or none.
Handle<UI::DragCellUIComponent> DraggedCell(const Snapshot<UI::DragAndDropState>& dragAndDrop);

// A drag takes the selection away and names its cell; its end clears both.
void BeginDrag(IStore& store, UI::DragCellUIComponent& cell);
void EndDrag(IStore& store);

// A tap on a slot that holds an item selects it and opens its tooltip beside the slot. False for an empty slot.
bool ShowItemTooltip(IStore& store, InventorySlotUIComponent& slot);

// Sorts the items of a container, closed up from its first slot: in the comparer's order, higher tiers first, and on
// the next press the reverse. `reverse` says which comes now and is turned for the next press.
void SortItems(State::IStoreContainerUpdateContext& context, const Rules::IItemComparer& comparer, bool& reverse);

// The hint that a refused move shows in the message popup; an empty id shows nothing.
void ShowHint(IStore& store, const Configuration::ILocalizationProvider& localization,
              Core::UILocalizationId messageId);

} // namespace SlotHandling

// The preset's rules for the moves of a drop or a double tap, each refusal shown with its hint. A screen makes one from
// its own services when a handler runs.
class SlotMoves {
public:
    using Verdict = Rules::InventoryPresetContainerExtension::Verdict;
    using Registries = Rules::InventoryPresetContainerExtension::Registries;
    // What a drop onto a slot asks beyond the weapon rule, by the screen that holds the slot.
    using DropCheck = Verdict (*)(const SlotMoves& moves, State::SlotReference source, State::SlotReference target);

    SlotMoves(IStore& store, const Configuration::ILocalizationProvider& localization,
              Rules::IPlayerContainers& playerItems, Registries registries,
              const Snapshot<Battle::PlayerBlockersState>& blockers, Core::UILocalizationId weaponChangeBlockedId);

    // A weapon stays in its slot while the battle blocks a change of weapons.
    bool CanMoveWeapon(State::SlotReference source) const;
    // False, with the verdict's hint, when it refuses.
    bool Allows(const Verdict& verdict) const;
    // The weapon rule and the rules of the target container for the item of source.
    bool CanMoveToContainer(State::SlotReference source, State::ContainerReference target) const;

    // A drop onto a slot moves the dragged item there when the weapon rule and the check allow it.
    void DropOnSlot(const Handle<UI::DragCellUIComponent>& dragged, const UI::DropCellUIComponent& cell,
                    DropCheck check) const;
    // A drop beside the slots moves the dragged item into target when the container's rules allow it.
    void DropInZone(const Handle<UI::DragCellUIComponent>& dragged, State::ContainerReference target) const;

    Rules::IPlayerContainers& PlayerItems() const { return playerItems; }
    const Registries& ItemRegistries() const { return registries; }

private:
    IStore& store;
    const Configuration::ILocalizationProvider& localization;
    Rules::IPlayerContainers& playerItems;
    Registries registries;
    bool isWeaponChangeBlocked;
    Core::UILocalizationId weaponChangeBlockedId;
};

} // namespace Orvane::Client::Inventory
