#include "battle/render/hud/screen_markers/screen_markers_controller.h"

#include "platform/base/types/type_of.h"

namespace Orvane::Battle {

// A signal that the registry does not know, as another member may send, marks nothing: it must not end the pass
// for the other units, nor the expiry of signals that dispatched the change.
void ScreenMarkersController::OnSignalsChanged(const StateChanged<ActiveTeamSignalsState>& change) {
    for (const auto& unit : units) {
        const Relay::NetworkObjectId id = unit->GetId();
        if (id == Relay::NetworkObjectId::Empty) {
            continue;
        }
        const TeamSignalState* signal = change.State->ActiveSignals.Find(id);
        const Rules::TeamSignalEntry* entry = signal ? registry->TryGet(signal->SignalId) : nullptr;
        if (entry) {
            store->Dispatch(ScreenMarkerAddedEvent{.ObjectId = id,
                                                   .Marker = &unit->WidgetTransform(),
                                                   .Icon = entry->Icon,
                                                   .BackgroundColor = entry->NotificationColor});
        } else {
            store->Dispatch(ScreenMarkerRemovedEvent{.ObjectId = id});
        }
    }
}

void ScreenMarkersController::OnExitBattle(const Model::ExitBattle&) {
    store->Dispatch(ScreenMarkersClearedEvent{});
}

} // namespace Orvane::Battle

ORVANE_DESCRIBE_HERE(Orvane::Battle::ScreenMarkersController)
