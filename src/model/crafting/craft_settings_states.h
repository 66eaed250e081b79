#pragma once

#include "core/store/event_source.h"
#include "platform/base/time/date_time.h"

namespace Orvane::Model {

// Until when a crafting station spends currency without asking first. Kept in the preferences.
struct EquipmentCraftCurrencySpendSettingsState final : IMutableState, IPrefsState {
    DateTime SkipTime;

    ORVANE_FIELDS(SkipTime)
};

struct EquipmentCraftCurrencySpendConfirmationDisabledChanged : EventSource<EquipmentCraftCurrencySpendSettingsState> {
    DateTime SkipTime;

    void ApplyTo(EquipmentCraftCurrencySpendSettingsState& state) const { state.SkipTime = SkipTime; }
};

// Whether crafted items go straight into the inventory. Kept for the run of the client only, despite its name.
struct EquipmentCraftPrefsState final : IMutableState {
    bool IsFastPickupCraftedItemsEnabled = false;
};

struct EquipmentFastPickupEnabledChangedEvent : EventSource<EquipmentCraftPrefsState> {
    bool IsEnabled = false;

    void ApplyTo(EquipmentCraftPrefsState& state) const { state.IsFastPickupCraftedItemsEnabled = IsEnabled; }
};

} // namespace Orvane::Model
