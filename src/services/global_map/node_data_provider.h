/*
 * Declares the provider that turns node configuration, player progress, reputation and the astral
 * tide into the ranks a node offers and the one selected. It holds shared references to the states
 * and keeps no computed answer, so a change in a state shows at the next query. Its only data of
 * its own are two lookup tables filled by the constructor.
 */
#pragma once

#include "core/container/data.h"
#include "core/time/time_provider_interface.h"
#include "model/global_map/selection_state.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "rules/global_map/node_data.h"
#include "rules/global_map/node_registry.h"
#include "rules/locations/astral_tide/astral_tide_provider.h"
#include "state/global_map/global_map_state.h"
#include "state/player/player_location_state.h"

namespace Orvane::Services {

// What the screens of the global map ask about a node, worked out from the live states at every call.
class GlobalMapNodeDataProvider final : public Data, public Rules::IGlobalMapNodeDataProvider {
public:
    // Throws ArgumentException when two nodes list one location.
    GlobalMapNodeDataProvider(Ref<Core::ITimeProvider> time, Ref<Rules::IAstralTideProvider> astralTide,
                              Ref<Model::IReputationRestrictionsProvider> restrictions, Ref<State::GlobalMapState> map,
                              Ref<State::PlayerLocationState> playerLocation,
                              Ref<Model::GlobalMapSelectionState> selection, Ref<Rules::GlobalMapNodeRegistry> nodes);

    // SelectedRank is always one of AvailableRanks, even when the stored choice has gone out of
    // date.
    Rules::GlobalMapNodeData GetGlobalMapNodeData(Core::GlobalMapNodeId nodeId) const override;
    // Gives zero for both values while the player lacks the reputation that the node asks for.
    std::pair<std::uint8_t, std::uint16_t> GetOpenedLocationTierAndRank(Core::GlobalMapNodeId nodeId) const override;
    // Gives 0 for a location that no enabled node lists.
    std::uint16_t GetSelectedRank(Core::LocationId locationId) const override;
    std::uint16_t GetSelectedRank(Core::GlobalMapNodeId nodeId) const {
        return GetGlobalMapNodeData(nodeId).SelectedRank;
    }
    // Whether the active season reaches anything that the player has opened.
    bool HasAstralTideTarget() const;

    // Outside the astral tide.
    static Rules::GlobalMapNodeRankSelectionType DetermineSelectionType(std::uint16_t startRank,
                                                                        std::uint16_t currentRank);

private:
    std::uint16_t CurrentRankOf(Core::GlobalMapNodeId nodeId) const;
    // Both the offered ranks and the tide targets are judged at this time, so the two answers
    // follow the same season.
    DateTime ReferenceTime() const;

    Ref<Core::ITimeProvider> time;
    Ref<Rules::IAstralTideProvider> astralTide;
    Ref<Model::IReputationRestrictionsProvider> restrictions;
    Ref<State::GlobalMapState> map;
    Ref<State::PlayerLocationState> playerLocation;
    Ref<Model::GlobalMapSelectionState> selection;
    Ref<Rules::GlobalMapNodeRegistry> nodes;
    // Each location has one owner here, which is what lets a location stand for its node.
    OrderedMap<Core::LocationId, Core::GlobalMapNodeId> locationsToNodes;
    // Holds each location once per node and leaves out LocationNone; a node left with none has no
    // entry.
    OrderedMap<Core::GlobalMapNodeId, std::vector<Core::LocationId>> nodeToLocationIds;
};

} // namespace Orvane::Services
