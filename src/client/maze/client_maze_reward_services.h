#pragma once

#include <optional>

#include "core/container/injected.h"
#include "core/store/store.h"
#include "services/maze/maze_reward_apis.h"
#include "services/meta_store/transaction_orchestrator_interface.h"

namespace Orvane::Client::Maze {

// The floor's reward, as one transaction of the meta store.
class ClientMazeRewardService final : public Object {
public:
    Task<Rules::MazeFloorRewards> GiveRewardAsync(std::uint16_t floorIndex, Rules::MazeFloorCompletionResult result);

private:
    Need<Services::IMazeRewardServiceApi> api;
    Need<Services::IMetaStoreTransactionOrchestrator> orchestrator;

    ORVANE_FIELDS(api, orchestrator)
};

// Collects what the season that has ended gave, and tells the season's screens.
class ClientMazeSeasonRewardService final : public Object {
public:
    // Nothing, and nothing told, when the packs were not unpacked.
    Task<std::optional<Services::MazeSeasonRewardResult>> CollectMazeSeasonRewardAsync();

private:
    Need<IStore> store;
    Need<Services::IMazeSeasonRewardServiceApi> api;
    Need<Services::IMetaStoreTransactionOrchestrator> orchestrator;

    ORVANE_FIELDS(store, api, orchestrator)
};

} // namespace Orvane::Client::Maze
