/*
 * Builds the data of the current location from its map node and the battle ticket, and defines it
 * in the static group until the controller is destroyed. Which of the two sources supplies the
 * tier and rank depends on which of them exist.
 */
#include "client/location_entry/location_data_controller.h"

#include "core/container/static_group.h"
#include "model/flow/player_location_state_utils.h"

namespace Orvane::Client {

void LocationDataController::Init() {
    currentLocationData = GetLocationData();
    Define<StaticGroup>(currentLocationData);
}

void LocationDataController::OnDestroyed() {
    // Stays null if Init has not built the data, and then there is nothing to withdraw.
    if (currentLocationData) {
        Undefine<StaticGroup>(currentLocationData, false);
    }
    ObjectComponent::OnDestroyed();
}

Ref<Model::CurrentLocationData> LocationDataController::GetLocationData() const {
    using Model::CurrentLocationData;
    const Core::LocationId id = currentLocationId->Value;
    const DateTime time =
        Model::PlayerLocationStateUtils::GetModifierReferenceTime(*playerLocationState, *timeProvider);
    const Model::BattleTicket ticket = battleTicket ? *battleTicket : Model::BattleTicket();

    const std::optional<Core::GlobalMapNodeId> nodeId = globalMapProvider->TryGetGlobalMapNodeByLocationId(id);
    // A location without a map node takes tier and rank from the ticket, or from a default ticket
    // when there is none.
    if (!nodeId) {
        return MakeRef<CurrentLocationData>(id, ticket.LocationTier, ticket.LocationRank, time);
    }
    const Rules::GlobalMapNodeData node = globalMapNodeDataProvider->GetGlobalMapNodeData(*nodeId);
    if (!battleTicket) {
        return MakeRef<CurrentLocationData>(id, node.CurrentTier, node.SelectedRank, time);
    }
    // In an ordinary match every member plays by the rank of their own node.
    const bool isRankShared = Rules::IGlobalMapNodeDataProvider::IsHardModeRank(ticket.LocationRank) ||
                              mazeLocationsService->IsMazeLocation(id);
    // With a node rank of 2 and an ordinary ticket rank of 5, the player gets 2; in a maze
    // location the same ticket gives 5. The ticket's own tier and rank are passed along either
    // way.
    const std::uint16_t rank = isRankShared ? ticket.LocationRank : node.SelectedRank;
    return MakeRef<CurrentLocationData>(id, node.CurrentTier, rank, ticket.LocationTier, ticket.LocationRank, time);
}

} // namespace Orvane::Client
