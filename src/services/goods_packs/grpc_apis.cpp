/*
 * Sends goods-pack actions to the backend, one unary call per method. A method copies its
 * arguments into a protobuf request, awaits the connector with the client's own token and lets
 * Converter turn the answer into a value of the rules. Player, equipment and global-map actions
 * bring back a bare status, while collecting rewards brings back a full unpacking result. Nothing
 * is caught here, so an exception from the connector goes straight to the caller instead of
 * becoming a status.
 */
#include "services/goods_packs/grpc_apis.h"

#include "services/contracts/meta.goodspack.public.pb.h"
#include "services/goods_packs/wire/converter.h"

namespace Orvane::Services {

namespace {
namespace Wire = meta::goodspack::public_;
}

Task<Rules::GoodsPackUnpackStatus> GoodsPackPlayerServiceApiGrpc::ResetClassStatsAsync(Core::ClassId classId) {
    Wire::ResetStatsRequest request;
    request.set_classid(classId.Value);
    const auto response =
        co_await connector->Call(Wire::GoodsPackPlayerStateService::ResetStats, request, cancellation);
    // The status is cast by number and cut to eight bits, so one that the rules do not name passes
    // through without an error.
    co_return Converter::Convert(response.status());
}

Task<Rules::GoodsPackUnpackStatus> GoodsPackPlayerServiceApiGrpc::ChangeNameAsync(std::string newName) {
    Wire::ChangeNameRequest request;
    // The coroutine owns newName, a by-value parameter, and may therefore move it into the
    // request.
    request.set_newname(std::move(newName));
    const auto response =
        co_await connector->Call(Wire::GoodsPackPlayerStateService::ChangeName, request, cancellation);
    co_return Converter::Convert(response.status());
}

Task<Rules::GoodsPackUnpackStatus> GoodsPackPlayerServiceApiGrpc::SkipMulticlassQuestAsync() {
    // Call deduces the request type from the method alone, which is why {} is enough to make an
    // empty message.
    const auto response =
        co_await connector->Call(Wire::GoodsPackPlayerStateService::SkipMulticlassQuest, {}, cancellation);
    co_return Converter::Convert(response.status());
}

Task<Rules::GoodsPackUnpackStatus>
GoodsPackPlayerServiceApiGrpc::CreateMulticlassAsync(std::vector<Core::ClassId> classIds) {
    // MapToInts keeps the order of classIds and any duplicates; an empty vector is sent as an
    // empty list.
    Wire::CreateMulticlassRequest request;
    *request.mutable_classids() = Converter::MapToInts(classIds);
    const auto response =
        co_await connector->Call(Wire::GoodsPackPlayerStateService::CreateMulticlass, request, cancellation);
    co_return Converter::Convert(response.status());
}

Task<Rules::GoodsPackUnpackStatus> GoodsPackEquipmentServiceApiGrpc::SpeedUpCraftAsync(int containerId,
                                                                                       Core::RecipeId recipeId) {
    Wire::SpeedUpCraftRequest request;
    request.set_containerid(containerId);
    request.set_recipeid(recipeId.Value);
    const auto response =
        co_await connector->Call(Wire::GoodsPackEquipmentService::SpeedUpCraft, request, cancellation);
    co_return Converter::Convert(response.status());
}

Task<Rules::GoodsPackUnpackStatus> GoodsPackEquipmentServiceApiGrpc::UpgradeEquipmentAsync(int containerId) {
    Wire::UpgradeEquipmentRequest request;
    request.set_containerid(containerId);
    const auto response =
        co_await connector->Call(Wire::GoodsPackEquipmentService::UpgradeEquipment, request, cancellation);
    co_return Converter::Convert(response.status());
}

Task<Rules::GoodsPackUnpackStatus> GoodsPackGlobalMapServiceApiGrpc::UpgradeNodeRankAsync(Core::GlobalMapNodeId nodeId,
                                                                                          std::uint8_t tier) {
    Wire::UpgradeNodeRankRequest request;
    request.set_nodeid(nodeId.Value);
    // The tier widens from eight bits, so each value from 0 to 255 is sent unchanged.
    request.set_tier(tier);
    const auto response =
        co_await connector->Call(Wire::GoodsPackGlobalMapService::UpgradeNodeRank, request, cancellation);
    co_return Converter::Convert(response.status());
}

Task<Rules::GoodsPackUnpackStatus>
GoodsPackGlobalMapServiceApiGrpc::DowngradeNodeRankAsync(Core::GlobalMapNodeId nodeId) {
    Wire::DowngradeNodeRankRequest request;
    request.set_nodeid(nodeId.Value);
    const auto response =
        co_await connector->Call(Wire::GoodsPackGlobalMapService::DowngradeNodeRank, request, cancellation);
    co_return Converter::Convert(response.status());
}

Task<Rules::GoodsPackUnpackingResult> GoodsPackEnterRewardsServiceApiGrpc::CollectRewardsAsync(int rewardIndex) {
    Wire::CollectEnterRewardsRequest request;
    request.set_rewardindex(rewardIndex);
    const auto response =
        co_await connector->Call(Wire::GoodsPackEnterRewardsService::CollectEnterRewards, request, cancellation);
    // The whole message is converted, not just its status. That throws NullReferenceException when
    // a new item lacks its modifiers. By then the server has answered, so this exception does not
    // mean that the request went unserved.
    co_return Converter::Convert(response);
}

Task<Rules::GoodsPackUnpackingResult> GoodsPackDiaryServiceApiGrpc::CollectStageRewardsAsync(int diaryId,
                                                                                             int diaryStageId) {
    Wire::CollectDiaryStageRewardsRequest request;
    // Both ids are plain ints, so the compiler cannot notice when they are swapped, here or at the
    // caller.
    request.set_diaryid(diaryId);
    request.set_diarystageid(diaryStageId);
    const auto response =
        co_await connector->Call(Wire::GoodsPackDiaryService::CollectDiaryStageRewards, request, cancellation);
    co_return Converter::Convert(response);
}

Task<Rules::GoodsPackUnpackingResult> GoodsPackDiaryServiceApiGrpc::CollectQuestChainRewardsAsync(int diaryId,
                                                                                                  int questChainId) {
    Wire::CollectDiaryQuestChainRewardsRequest request;
    request.set_diaryid(diaryId);
    request.set_questchainid(questChainId);
    const auto response =
        co_await connector->Call(Wire::GoodsPackDiaryService::CollectQuestChainRewards, request, cancellation);
    co_return Converter::Convert(response);
}

Task<Rules::GoodsPackUnpackingResult> GoodsPackDiaryServiceApiGrpc::CollectDiaryRewardsAsync(int diaryId) {
    Wire::CollectAllDiaryRewardsRequest request;
    request.set_diaryid(diaryId);
    // Call takes only the request type that belongs to the method, so pairing CollectAllRewards
    // with another diary request would not compile.
    const auto response =
        co_await connector->Call(Wire::GoodsPackDiaryService::CollectAllRewards, request, cancellation);
    co_return Converter::Convert(response);
}

} // namespace Orvane::Services
