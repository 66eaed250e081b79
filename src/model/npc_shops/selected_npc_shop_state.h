#pragma once

#include <vector>

#include "core/ids/ids.h"
#include "core/store/event_source.h"

namespace Orvane::Model {

// Which NPC shop screen is open, and which shops an NPC offers while the player chooses among them. Kept for the run
// of the client only.
struct SelectedNpcShopState final : IMutableState {
    bool IsShopSelecting = false;
    Core::NpcId NpcId;
    std::vector<Core::NpcShopId> AvailableShopIds;
    // None while no NPC shop screen is open.
    Core::NpcShopId SelectedShopId;
};

struct SelectedNpcShopChangedEvent : EventSource<SelectedNpcShopState> {
    Core::NpcShopId SelectedShopId;

    void ApplyTo(SelectedNpcShopState& state) const { state.SelectedShopId = SelectedShopId; }
};

struct AvailableNpcShopChangedEvent : EventSource<SelectedNpcShopState> {
    std::vector<Core::NpcShopId> AvailableShopIds;

    void ApplyTo(SelectedNpcShopState& state) const { state.AvailableShopIds = AvailableShopIds; }
};

struct IsShopSelectingChangedEvent : EventSource<SelectedNpcShopState> {
    bool IsStoreSelecting = false;
    Core::NpcId NpcId;

    void ApplyTo(SelectedNpcShopState& state) const {
        state.IsShopSelecting = IsStoreSelecting;
        state.NpcId = NpcId;
    }
};

} // namespace Orvane::Model
