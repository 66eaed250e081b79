#pragma once

#include <string>

#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "state/items/item.h"

// What the lootbox screen, its result popup, the wheel and the altar show. A window reopened without a new selection
// shows the last one.
namespace Orvane::Model {

struct LootBoxUIState final : IMutableState {
    Core::LootBoxPackId PackId; // whose lootboxes the tabs show
    Core::LootBoxId LootBoxId;  // the selected one
};

struct LootBoxPackSelectedChanged : EventSource<LootBoxUIState> {
    Core::LootBoxPackId PackId;

    void ApplyTo(LootBoxUIState& state) const { state.PackId = PackId; }
};

struct LootBoxSelectedChanged : EventSource<LootBoxUIState> {
    Core::LootBoxId Id;

    void ApplyTo(LootBoxUIState& state) const { state.LootBoxId = Id; }
};

// What the last opening gave, for the result popup.
struct LootBoxUiNotificationState final : IMutableState {
    State::ItemList Items; // in the order received
    std::string Message;   // shown once the popup closes; empty for none
};

struct LootBoxOpenedEvent : EventSource<LootBoxUiNotificationState> {
    State::ItemList Items;
    std::string Message;

    void ApplyTo(LootBoxUiNotificationState& state) const {
        state.Items = Items;
        state.Message = Message;
    }
};

struct WheelOfFortuneUIState final : IMutableState {
    Core::LootBoxId Target; // whose contents fill the wheel
};

struct WheelOfFortuneTargetChangedEvent : EventSource<WheelOfFortuneUIState> {
    Core::LootBoxId LootBoxId;

    void ApplyTo(WheelOfFortuneUIState& state) const { state.Target = LootBoxId; }
};

struct AltarDesiresUIState final : IMutableState {
    Core::AltarId SelectedAltarId;
};

struct SelectedAltarChangedEvent : EventSource<AltarDesiresUIState> {
    Core::AltarId Id;

    void ApplyTo(AltarDesiresUIState& state) const { state.SelectedAltarId = Id; }
};

} // namespace Orvane::Model
