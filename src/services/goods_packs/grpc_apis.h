/*
 * Declares the goods-pack interfaces as remote calls, with one class for each backend service. A
 * common base holds all their state, a connector and a cancellation token, and the classes inherit
 * its constructor. Whichever interface a client serves, it is thus built from the same two
 * arguments.
 */
#pragma once

#include "services/goods_packs/goods_pack_apis.h"
#include "services/grpc/cluster_connector.h"

namespace Orvane::Services {

// The calls of a client end with its token.
class GoodsPackClient {
public:
    // The connector must not be null, as the methods dereference it unchecked. AnonymousConnector
    // holds none in local play, so these clients are for online play.
    GoodsPackClient(Ref<ClusterConnector> connector, CancellationToken cancellation)
        : connector(std::move(connector)), cancellation(std::move(cancellation)) {}

protected:
    // Keep a client until its tasks have ended: a member coroutine refers to the object and does
    // not copy its fields.
    Ref<ClusterConnector> connector;
    // The methods take no token of their own, so a single call cannot be cancelled apart from the
    // others.
    CancellationToken cancellation;
};

// GoodsPackClient is a private base, the default for a class: callers see the interface, while the
// methods still reach the connector and the token.
class GoodsPackPlayerServiceApiGrpc final : public IGoodsPackPlayerServiceApi, GoodsPackClient {
public:
    using GoodsPackClient::GoodsPackClient;

    Task<Rules::GoodsPackUnpackStatus> ResetClassStatsAsync(Core::ClassId classId) override;
    Task<Rules::GoodsPackUnpackStatus> ChangeNameAsync(std::string newName) override;
    Task<Rules::GoodsPackUnpackStatus> SkipMulticlassQuestAsync() override;
    Task<Rules::GoodsPackUnpackStatus> CreateMulticlassAsync(std::vector<Core::ClassId> classIds) override;
};

class GoodsPackEquipmentServiceApiGrpc final : public IGoodsPackEquipmentServiceApi, GoodsPackClient {
public:
    using GoodsPackClient::GoodsPackClient;

    Task<Rules::GoodsPackUnpackStatus> SpeedUpCraftAsync(int containerId, Core::RecipeId recipeId) override;
    Task<Rules::GoodsPackUnpackStatus> UpgradeEquipmentAsync(int containerId) override;
};

class GoodsPackGlobalMapServiceApiGrpc final : public IGoodsPackGlobalMapServiceApi, GoodsPackClient {
public:
    using GoodsPackClient::GoodsPackClient;

    Task<Rules::GoodsPackUnpackStatus> UpgradeNodeRankAsync(Core::GlobalMapNodeId nodeId, std::uint8_t tier) override;
    Task<Rules::GoodsPackUnpackStatus> DowngradeNodeRankAsync(Core::GlobalMapNodeId nodeId) override;
};

class GoodsPackEnterRewardsServiceApiGrpc final : public IGoodsPackEnterRewardsServiceApi, GoodsPackClient {
public:
    using GoodsPackClient::GoodsPackClient;

    Task<Rules::GoodsPackUnpackingResult> CollectRewardsAsync(int rewardIndex) override;
};

class GoodsPackDiaryServiceApiGrpc final : public IGoodsPackDiaryServiceApi, GoodsPackClient {
public:
    using GoodsPackClient::GoodsPackClient;

    Task<Rules::GoodsPackUnpackingResult> CollectStageRewardsAsync(int diaryId, int diaryStageId) override;
    Task<Rules::GoodsPackUnpackingResult> CollectQuestChainRewardsAsync(int diaryId, int questChainId) override;
    Task<Rules::GoodsPackUnpackingResult> CollectDiaryRewardsAsync(int diaryId) override;
};

} // namespace Orvane::Services
