/*
 * Turns what happens on the map into store events. Starting controllers dispatch initial node
 * states or the active flag, and the handlers dispatch what follows from an unlock, a selection or
 * a change of location. The opening of a location screen waits in a routine, so openingNodeId and
 * opening belong together: a non-zero id marks a wait in progress, and selecting another node ends
 * both.
 */
#include "client/global_map/nodes/unlock_controllers.h"

#include "model/global_map/global_map_node_utils.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "model/screens/screen_state.h"

namespace Orvane::Client::GlobalMap {

StoreEvents UnlockLocationController::GetInitEvents(const Model::IReputationRestrictionsProvider& restrictions,
                                                    const Rules::GlobalMapNodeRegistry& registry,
                                                    const State::GlobalMapState& state) {
    StoreEvents events;
    for (const auto& [node, restriction] : restrictions.GlobalMapNodeRestrictions()) {
        const Rules::GlobalMapNodeEntry* entry = registry.TryGet(node);
        if (!entry) {
            continue;
        }
        // A restriction id of 0 sets no condition, so the node counts as available without asking
        // for the reputation.
        const bool available = restriction.RestrictionId.Value == 0 ||
                               restrictions.IsEnoughReputation(restriction.RestrictionId, restriction.ReputationLevel);
        const State::NodeState* nodeState = state.NodeStates.Find(node);
        // A node without a state gets one even when it is not available: with too little
        // reputation and IsEnabled false in its entry, it starts locked, disabled and with its fog
        // on.
        if (!nodeState) {
            events.push_back(State::NodeInitEvent{.NodeId = node,
                                                  .StartRank = entry->StartRank,
                                                  .IsLocked = true,
                                                  .IsEnabled = entry->IsEnabled || available,
                                                  .IsFogDisabled = available});
        } else if (!nodeState->IsEnabled && available) {
            events.push_back(State::NodeInitEvent{
                .NodeId = node, .StartRank = entry->StartRank, .IsLocked = true, .IsEnabled = true});
        }
    }
    return events;
}

void UnlockLocationController::TryInitAndUnlockLocation() {
    store->Dispatch(GetInitEvents(*restrictionsProvider, *globalMapNodeRegistry, *globalMapState));
}

void UnlockGlobalMapLocationController::OnLocationUnlocked(const State::NodeUnlockedEvent& event) {
    if (event.NodeId.Value == 0) {
        return;
    }
    // A second unlock during the delay replaces the first, and the wait starts anew for the later
    // node.
    opening.Stop();
    openingNodeId = event.NodeId;
    opening = OpenLocationInfoDelayed(event.NodeId);
}

Routine UnlockGlobalMapLocationController::OpenLocationInfoDelayed(Core::GlobalMapNodeId node) {
    co_await Delay(openInfoDelay);
    // Cleared before the dispatches, so a selection from here on finds nothing pending and does
    // not stop this routine.
    openingNodeId = {};
    store->Dispatch(Model::GlobalMapSelectionNodeChangedEvent{.SelectedNodeId = node});
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = nodeVisualRegistry->Get(node).OpenScreen});
}

void UnlockGlobalMapLocationController::OnSelectedLocation(const Model::GlobalMapSelectionNodeChangedEvent& event) {
    // Selecting the very node that is about to open leaves the wait running.
    if (openingNodeId.Value != 0 && event.SelectedNodeId != openingNodeId) {
        opening.Stop();
        openingNodeId = {};
    }
}

void GlobalMapIsActiveController::Init() {
    store->Dispatch(
        State::GlobalMapIsActiveStateChangedEvent{.IsActive = isGlobalMap, .ChangeTime = timeProvider->Current()});
}

void GlobalMapLocationVisitController::OnLocationChanged(const State::PlayerCurrentLocationChangedEvent& event) {
    const std::uint8_t tier =
        Model::GlobalMapNodeUtils::GetNodeTier(*globalMapProvider, event.LocationId, *restrictionsProvider);
    store->Dispatch(State::GlobalMapLocationVisitedEvent{.LocationId = event.LocationId, .CurrentLocationTier = tier});
}

} // namespace Orvane::Client::GlobalMap
