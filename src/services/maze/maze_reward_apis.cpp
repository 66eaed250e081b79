/*
 * Gives the rewards of maze floors and of maze seasons, each by an embedded implementation and by
 * one that calls the backend. The embedded ones pass the work to the shared rules and return what
 * those computed. The others fill a request where there is one, await the response and convert it
 * into the same result types. For a season, the backend's variant also registers the unpacked
 * goods with the client's goods pack service.
 */
#include "services/maze/maze_reward_apis.h"

#include "model/goods_packs/client_goods_pack_service_interface.h"
#include "rules/goods_packs/operations/reward_operations.h"
#include "services/contracts/meta.goodspack.public.pb.h"
#include "services/contracts/meta.maze.public.pb.h"
#include "services/goods_packs/wire/converter.h"
#include "services/grpc/cluster_connector.h"

namespace Orvane::Services {
namespace {

namespace Wire = meta::goodspack::public_;
using Converter::Convert;
using Converter::Require;

// Copies the numbers as they came; the deltas are not checked against the start values.
Rules::ClassExperienceDeltas ToDeltas(const Wire::ClassExperienceDeltas& message) {
    return {
        .ClassId = Core::ClassId(message.classid()),
        .ClassStartLevel = message.classstartlevel(),
        .ClassStartExperience = message.classstartexperience(),
        .LevelDelta = message.leveldelta(),
        .ExperienceDelta = message.experiencedelta(),
        .TotalExperienceDelta = message.totalexperiencedelta(),
    };
}

} // namespace

Task<Rules::MazeFloorRewards> EmbeddedMazeRewardServiceApi::GiveRewardAsync(std::uint16_t floorIndex,
                                                                            Rules::MazeFloorCompletionResult result) {
    co_return rewards->GiveRewardsToPlayer(floorIndex, result);
}

Task<Rules::MazeFloorRewards> MazeRewardServiceApiGrpc::GiveRewardAsync(std::uint16_t floorIndex,
                                                                        Rules::MazeFloorCompletionResult result) {
    Wire::GiveRewardRequest request;
    request.set_floorindex(floorIndex);
    request.set_issuccess(result.IsSuccess);
    request.set_isnextflooropened(result.IsNextFloorOpened);
    request.set_isnewrecord(result.IsNewRecord);
    // Sent as its number, so the order of the enum's values is part of the contract with the
    // backend.
    request.set_deathstage(static_cast<std::int32_t>(result.DeathStage));
    const Wire::GiveRewardResponse response =
        co_await connector->Call(Wire::MazeRewardPublicService::GiveReward, request);
    // Protobuf returns a default message for a field that is absent, so the has_ flags are passed
    // along to tell a missing item from an empty one. Only the rare item may be missing, and it
    // then becomes nullopt.
    co_return Rules::MazeFloorRewards{
        .ExperienceReward = response.experience(),
        .ClassExperienceDeltas =
            ToDeltas(Require(response.has_classexperiencedeltas(), response.classexperiencedeltas())),
        .CommonReward = Convert(Require(response.has_commonitem(), response.commonitem())),
        .RareReward = response.has_rareitem() ? std::optional(Convert(response.rareitem())) : std::nullopt,
        .MilestoneReward = Convert(Require(response.has_milestoneitem(), response.milestoneitem())),
    };
}

Task<MazeSeasonRewardResult> EmbeddedMazeSeasonRewardServiceApi::CollectMazeSeasonRewardAsync() {
    // The rule gets the store, the unpacking service and the season's progress, and does the
    // collecting on this side.
    const Rules::MazeSeasonResultData result =
        Rules::GoodsPackMazeOperations::CollectSeasonReward(*store, *unpacking, *progress);
    // Filled by position, so the order must follow the fields of MazeSeasonRewardResult.
    co_return MazeSeasonRewardResult{result.UnpackingResult, result.ClassInfos, result.IsLimited};
}

Task<MazeSeasonRewardResult> MazeSeasonRewardServiceApiGrpc::CollectMazeSeasonRewardAsync() {
    // The call takes no request message, as nothing has to be told to the backend beyond the
    // method.
    const Wire::CollectMazeSeasonRewardsResponse response =
        co_await connector->Call(Wire::GoodsPackMazeSeasonRewardsService::CollectSeasonReward);
    MazeSeasonRewardResult result{.UnpackingResult = Convert(response.response()), .IsLimited = response.limited()};
    // Each entry is keyed by its class, so the result can be looked up by class whatever the order
    // of the response.
    for (const Wire::MazeSeasonReward& info : response.rewardinfo()) {
        result.ClassToInfo.Add(
            Core::ClassId(info.classid()),
            {.Place = info.place(), .Floor = info.floor(), .Reward = Core::GoodsPackConfigId(info.rewardid())});
    }
    // Comes after the conversion and before the return, so the goods pack service has the result
    // by the time the caller goes on.
    goodsPacks->RegisterUnpackResult(result.UnpackingResult, Rules::UnpackingSource::MazeSeasonRewards);
    co_return result;
}

} // namespace Orvane::Services
