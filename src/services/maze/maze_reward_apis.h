#pragma once

#include "core/container/injected.h"
#include "core/store/store.h"
#include "rules/goods_packs/unpacking_result.h"
#include "rules/maze/maze_rewards_service.h"
#include "state/maze/maze_season_progress_state.h"

namespace Orvane::Model {
class IClientGoodsPackService;
}

namespace Orvane::Rules {
class IGoodsPackUnpackingService;
}

namespace Orvane::Services {

class ClusterConnector;

// The reward of a floor run, from the backend or, in local play, by the shared rule.
class IMazeRewardServiceApi : public virtual Object {
public:
    virtual Task<Rules::MazeFloorRewards> GiveRewardAsync(std::uint16_t floorIndex,
                                                          Rules::MazeFloorCompletionResult result) = 0;
};

class EmbeddedMazeRewardServiceApi final : public IMazeRewardServiceApi {
public:
    explicit EmbeddedMazeRewardServiceApi(Ref<Rules::IMazeRewardsService> rewards) : rewards(std::move(rewards)) {}

    Task<Rules::MazeFloorRewards> GiveRewardAsync(std::uint16_t floorIndex,
                                                  Rules::MazeFloorCompletionResult result) override;

private:
    Ref<Rules::IMazeRewardsService> rewards;
};

class MazeRewardServiceApiGrpc final : public IMazeRewardServiceApi {
public:
    explicit MazeRewardServiceApiGrpc(Ref<ClusterConnector> connector) : connector(std::move(connector)) {}

    // The backend always sends the common and the milestone item and the class's experience.
    Task<Rules::MazeFloorRewards> GiveRewardAsync(std::uint16_t floorIndex,
                                                  Rules::MazeFloorCompletionResult result) override;

private:
    Ref<ClusterConnector> connector;
};

// What the season that has ended gave each class.
struct MazeSeasonRewardResult {
    Rules::GoodsPackUnpackingResult UnpackingResult;
    OrderedMap<Core::ClassId, State::ClassInfo> ClassToInfo;
    bool IsLimited = false; // some places earned nothing, by the limit of rewarded places per player
};

class IMazeSeasonRewardServiceApi : public virtual Object {
public:
    virtual Task<MazeSeasonRewardResult> CollectMazeSeasonRewardAsync() = 0;
};

class EmbeddedMazeSeasonRewardServiceApi final : public IMazeSeasonRewardServiceApi {
public:
    Task<MazeSeasonRewardResult> CollectMazeSeasonRewardAsync() override;

private:
    Need<State::MazeSeasonProgressState> progress;
    Need<Rules::IGoodsPackUnpackingService> unpacking;
    Need<IStore> store;

    ORVANE_FIELDS(progress, unpacking, store)
};

// Hands what it received to the goods packs' presentation, as every reward of packs.
class MazeSeasonRewardServiceApiGrpc final : public IMazeSeasonRewardServiceApi {
public:
    Task<MazeSeasonRewardResult> CollectMazeSeasonRewardAsync() override;

private:
    Need<ClusterConnector> connector;
    Need<Model::IClientGoodsPackService> goodsPacks;

    ORVANE_FIELDS(connector, goodsPacks)
};

} // namespace Orvane::Services
