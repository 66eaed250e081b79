/*
 * Answers rank and tier questions about map nodes by joining the fixed node registry with the
 * player's live state. The constructor builds two indexes, node to locations and location to node,
 * which the const queries only read. A rank query first asks the astral tide which ranks it opens
 * and falls back to the node's own progress when there are none; the player's stored choice is
 * then checked against that list. Queries by location go through the second index to the node and
 * share the same path.
 */
#include "services/global_map/node_data_provider.h"

#include "model/flow/player_location_state_utils.h"
#include "platform/base/exception.h"

namespace Orvane::Services {

using SelectionType = Rules::GlobalMapNodeRankSelectionType;

GlobalMapNodeDataProvider::GlobalMapNodeDataProvider(Ref<Core::ITimeProvider> time,
                                                     Ref<Rules::IAstralTideProvider> astralTide,
                                                     Ref<Model::IReputationRestrictionsProvider> restrictions,
                                                     Ref<State::GlobalMapState> map,
                                                     Ref<State::PlayerLocationState> playerLocation,
                                                     Ref<Model::GlobalMapSelectionState> selection,
                                                     Ref<Rules::GlobalMapNodeRegistry> nodes)
    : time(std::move(time)),
      astralTide(std::move(astralTide)),
      restrictions(std::move(restrictions)),
      map(std::move(map)),
      playerLocation(std::move(playerLocation)),
      selection(std::move(selection)),
      nodes(nodes) {
    // The loop reads the parameter `nodes`, which hides the member of that name. That is why the
    // initializer copies it while the others are moved: a move there would empty the reference
    // before this line uses it.
    for (const auto& [nodeId, node] : *nodes) {
        // A disabled node enters neither index, so its locations resolve to no node and
        // GetSelectedRank gives 0 for them.
        if (node.AlwaysDisabled) {
            continue;
        }
        // The set folds a location repeated across ranks into one, so TryAdd fails only when a
        // second node claims it. Ranks listing 5, 5 and 8 give the node two locations.
        for (const Core::LocationId locationId : node.LocationByRank.ToHashSet()) {
            if (locationId == Rules::LocationNone) {
                continue;
            }
            nodeToLocationIds[nodeId].push_back(locationId);
            if (!locationsToNodes.TryAdd(locationId, nodeId)) {
                throw ArgumentException("Duplicate {0} in {1}", locationId, nodeId);
            }
        }
    }
}

Rules::GlobalMapNodeData GlobalMapNodeDataProvider::GetGlobalMapNodeData(Core::GlobalMapNodeId nodeId) const {
    const Rules::GlobalMapNodeEntry& node = nodes->Get(nodeId);
    Rules::GlobalMapNodeData data{.StartTier = node.StartTier,
                                  .CurrentTier = restrictions->GetNodeTier(nodeId),
                                  .StartRank = node.StartRank,
                                  .CurrentRank = CurrentRankOf(nodeId),
                                  .SelectionType = SelectionType::DropDown};
    // A node without indexed locations, such as a disabled one, skips the tide and takes the
    // fallback below. The four range values are positional: start tier, current tier, start rank,
    // current rank.
    if (const auto* locations = nodeToLocationIds.Find(nodeId)) {
        data.AvailableRanks =
            Rules::TryGetAvailableRanksInRange(*astralTide, ReferenceTime(), *locations,
                                               {data.StartTier, data.CurrentTier, data.StartRank, data.CurrentRank});
    }
    // No rank from the tide means that DropDown no longer fits. The list is refilled with at least
    // the current rank, so it is never empty from here on.
    if (data.AvailableRanks.empty()) {
        data.SelectionType = DetermineSelectionType(data.StartRank, data.CurrentRank);
        data.AvailableRanks = {data.CurrentRank};
        // With HardModeRankStartNumber as N, a toggling node at rank N offers N and N - 1, and N
        // is the default.
        if (data.SelectionType == SelectionType::Toggle) {
            data.AvailableRanks.push_back(HardModeRankStartNumber - 1);
        }
    }

    const std::uint16_t* chosen = selection->GlobalMapNodeToSelectedRank.Find(nodeId);
    const bool isAvailable = chosen && std::ranges::count(data.AvailableRanks, *chosen) > 0;
    // A stored choice counts only while it is still offered. With ranks 3, 4 and 5, a choice of 4
    // stays, while 7 or no choice gives 5. Taking the maximum needs a list that is not empty,
    // which the fallback above ensures.
    data.SelectedRank = isAvailable ? *chosen : std::ranges::max(data.AvailableRanks);
    return data;
}

std::pair<std::uint8_t, std::uint16_t>
GlobalMapNodeDataProvider::GetOpenedLocationTierAndRank(Core::GlobalMapNodeId nodeId) const {
    const auto restriction = restrictions->TryGetRestriction(nodeId);
    // A node still closed by reputation reports tier 0 and rank 0, whatever rank its state holds.
    // A node without a restriction counts as open.
    if (restriction && !restrictions->IsEnoughReputation(restriction->RestrictionId, restriction->ReputationLevel)) {
        return {};
    }
    return {restrictions->GetNodeTier(nodeId), CurrentRankOf(nodeId)};
}

std::uint16_t GlobalMapNodeDataProvider::GetSelectedRank(Core::LocationId locationId) const {
    const Core::GlobalMapNodeId* nodeId = locationsToNodes.Find(locationId);
    return nodeId ? GetSelectedRank(*nodeId) : 0;
}

bool GlobalMapNodeDataProvider::HasAstralTideTarget() const {
    const Rules::AstralTideParameters* season = astralTide->TryGetAstralTideParameters(ReferenceTime());
    return season && std::ranges::any_of(season->LocationsParameters, [&](const auto& location) {
               const Core::GlobalMapNodeId* nodeId = locationsToNodes.Find(location.LocationId);
               // A location that belongs to no indexed node has no progress to compare, so it
               // counts as reached and ends the search with true.
               if (!nodeId) {
                   return true;
               }
               const Rules::GlobalMapNodeEntry& node = nodes->Get(*nodeId);
               const auto [tier, rank] = GetOpenedLocationTierAndRank(*nodeId);
               return Rules::IsAstralTideTarget(*season, location.LocationId,
                                                {node.StartTier, tier, node.StartRank, rank});
           });
}

SelectionType GlobalMapNodeDataProvider::DetermineSelectionType(std::uint16_t startRank, std::uint16_t currentRank) {
    return !IsHardModeRank(startRank) && IsHardModeRank(currentRank) ? SelectionType::Toggle : SelectionType::None;
}

std::uint16_t GlobalMapNodeDataProvider::CurrentRankOf(Core::GlobalMapNodeId nodeId) const {
    // A node without stored state stands at its start rank.
    const State::NodeState* state = map->NodeStates.Find(nodeId);
    return state ? state->Rank : nodes->Get(nodeId).StartRank;
}

DateTime GlobalMapNodeDataProvider::ReferenceTime() const {
    return Model::PlayerLocationStateUtils::GetModifierReferenceTime(*playerLocation, *time);
}

} // namespace Orvane::Services
