#pragma once

#include "battle/render/hud/input/virtual_controls.h"
#include "client/item_widgets/item_preview.h"
#include "core/time/time_provider_interface.h"
#include "model/battle/cooldown_state.h"
#include "rules/items/capacity_registries.h"
#include "state/inventory/player_inventory_state.h"
#include "state/inventory/preset_slot.h"
#include "ui/progress/cooldown_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ItemWidgets {

struct QuickSlotCurrentState {
    Battle::CooldownState GlobalConsumableCooldown;
    bool IsAvailable = false;
    bool IsPlayerAlive = false;
    bool HasItem = false;
    State::Item Item;
    Action OnClick;
    ItemPreviewCurrentState Preview; // the registries handed on to the item preview; its item is set here
    Handle<Core::ITimeProvider> TimeProvider;
};

struct QuickSlotInternalState {
    bool IsOnCooldown = false;
    Battle::CooldownState CooldownState;
};

// A pocket of the preset on the battle screen: the consumable in it, used by a tap while the belt opens the slot.
class QuickSlotUIComponent final : public UI::UIComponent<QuickSlotCurrentState, QuickSlotInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnFrame() override;

    Handle<UI::ViewToggler> viewToggler;
    Handle<ItemPreviewUIComponent> itemPreviewUIComponent;
    Handle<SceneObject> lockIcon;
    Handle<Battle::VirtualButton> button;
    Handle<SceneObject> cooldownRoot;
    Handle<UI::BaseCooldownUIComponent> cooldownComponent;

    ORVANE_FIELDS(viewToggler, itemPreviewUIComponent, lockIcon, button, cooldownRoot, cooldownComponent)
};

struct QuickSlotContainerCurrentState {
    bool IsAlive = false;
    Battle::CooldownState GlobalConsumableCooldown;
    Callback<void(State::PresetSlot)> OnClick;
    Snapshot<State::PlayerInventoryState> InventoryState;
    ItemPreviewCurrentState Preview; // the registries of the item previews
    Ref<Rules::BeltRegistry> BeltRegistry;
    Handle<Core::ITimeProvider> TimeProvider;
};

// The four quick slots of the battle screen, as many of them open as the worn belt holds.
class QuickSlotContainerUIComponent final
    : public UI::ContainerUIComponent<QuickSlotContainerCurrentState, UI::None, QuickSlotUIComponent> {
    void OnCreate() override;
    void OnStateChanges() override;
};

} // namespace Orvane::Client::ItemWidgets
