#pragma once

#include <vector>

#include "core/container/group_component.h"
#include "model/match/match_switcher.h"

namespace Orvane::Client::Maze::MazeMatchUtils {

// Starts the match of one stage, without waiting for it. The floor is the rank of the location.
void GoToStage(Model::IMatchSwitcher& matchSwitcher, std::uint16_t floorIndex, Core::LocationId stage,
               Ref<Relay::NetworkClient> networkClient, Rules::MatchMakingSearchType searchType, std::uint64_t matchId);

// Defines the MazeFloorData and the MazeFloorState of a new run in the static group, for no longer than `group` lives.
void InitMazeMatch(std::uint16_t floorIndex, const std::vector<Core::LocationId>& stages, GroupComponent& group);

// Both of the above, for the first stage.
void StartMatch(std::uint16_t floorIndex, const std::vector<Core::LocationId>& stages, GroupComponent& group,
                Model::IMatchSwitcher& matchSwitcher, Ref<Relay::NetworkClient> networkClient,
                Rules::MatchMakingSearchType searchType, std::uint64_t matchId);

} // namespace Orvane::Client::Maze::MazeMatchUtils
