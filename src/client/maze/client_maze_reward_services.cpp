/*
 * Runs the maze's two reward calls as transactions of the meta store. The orchestrator gets the
 * api call, a test of its result and the state types to update. The floor's reward goes straight
 * back to the caller, while the season's result is tested again here and reaches the store only if
 * it passes.
 */
#include "client/maze/client_maze_reward_services.h"

#include "client/meta_store/client_meta_store_transaction_utils.h"
#include "model/maze/maze_season_rewards_ui_state.h"
#include "platform/base/log.h"
#include "platform/base/types/scalars.h"

namespace Orvane::Client::Maze {
namespace {

using Services::MazeSeasonRewardResult;

// Serves both as the transaction's test and as the check after it, so the two cannot disagree
// about what success is.
bool IsUnpacked(const MazeSeasonRewardResult& result) {
    return result.UnpackingResult.Status == Rules::GoodsPackUnpackStatus::Success;
}

std::vector<Type> SeasonStatesToUpdate() {
    std::vector<Type> types = MetaStore::ClientMetaStoreTransactionUtils::RewardStatesToUpdate();
    types.push_back(Services::StateTypes<State::MazeSeasonProgressState>().front());
    return types;
}

} // namespace

Task<Rules::MazeFloorRewards> ClientMazeRewardService::GiveRewardAsync(std::uint16_t floorIndex,
                                                                       Rules::MazeFloorCompletionResult result) {
    return orchestrator->ProcessTransactionAsync<Rules::MazeFloorRewards>(
        {this, [this, floorIndex, result] { return api->GiveRewardAsync(floorIndex, result); }},
        [](const Rules::MazeFloorRewards&) { return true; },
        MetaStore::ClientMetaStoreTransactionUtils::RewardStatesToUpdate());
}

Task<std::optional<MazeSeasonRewardResult>> ClientMazeSeasonRewardService::CollectMazeSeasonRewardAsync() {
    const MazeSeasonRewardResult result = co_await orchestrator->ProcessTransactionAsync<MazeSeasonRewardResult>(
        {this, [this] { return api->CollectMazeSeasonRewardAsync(); }}, &IsUnpacked, SeasonStatesToUpdate());
    if (!IsUnpacked(result)) {
        Log::Warning("The maze's season rewards were not unpacked: {0}", EnumToString(result.UnpackingResult.Status));
        co_return std::nullopt;
    }
    // Dispatched only after the transaction has been awaited and its result tested, so a failed
    // unpacking raises no event.
    store->Dispatch(Model::AddMazeSeasonRewardEvent{.ClassToInfo = result.ClassToInfo, .IsLimited = result.IsLimited});
    co_return result;
}

} // namespace Orvane::Client::Maze
