#pragma once

#include "core/container/group_component.h"
#include "core/container/injected.h"
#include "core/store/store.h"
#include "model/goods_packs/client_goods_pack_service_interface.h"
#include "platform/base/async/task.h"
#include "rules/diaries/diaries_provider.h"
#include "rules/goods_packs/unpacking_result.h"
#include "services/goods_packs/goods_pack_apis.h"
#include "services/meta_store/transaction_orchestrator_interface.h"

namespace Orvane::Client::Diary {

// Collects the rewards of a diary through the backend, in a meta-store transaction. A request with nothing to collect
// is answered InvalidArguments at once, without a call; every answer of the backend, whatever its status, is followed
// by DiaryRewardCollectedEvent in the group.
class ClientDiaryRewardsService final : public Object {
public:
    // Every open reward of every stage up to the active one.
    Task<Rules::GoodsPackUnpackingResult> CollectAllRewardsAsync(Core::DiaryId diaryId);
    // The stage's own rewards, or, when they are collected, what its chains have left.
    Task<Rules::GoodsPackUnpackingResult> CollectStageRewardAsync(Core::DiaryId diaryId, Core::DiaryStageId stageId);
    Task<Rules::GoodsPackUnpackingResult> CollectQuestChainRewardAsync(Core::DiaryId diaryId,
                                                                       Core::QuestChainId questChainId);

private:
    bool CanCollectAll(Core::DiaryId diaryId) const;
    bool CanCollectStage(Core::DiaryId diaryId, Core::DiaryStageId stageId) const;
    bool CanCollectQuestChain(Core::DiaryId diaryId, Core::QuestChainId questChainId) const;
    Task<Rules::GoodsPackUnpackingResult> CollectAsync(Callback<Task<Rules::GoodsPackUnpackingResult>()> command);

    Need<IStore> store;
    Need<Model::IClientGoodsPackService> goodsPackService;
    Need<Services::IGoodsPackDiaryServiceApi> serviceApi;
    Need<Services::IMetaStoreTransactionOrchestrator> transactionOrchestrator;
    Need<Rules::IDiariesProvider> diariesProvider;
    Need<GroupComponent> groupComponent;

    ORVANE_FIELDS(store, goodsPackService, serviceApi, transactionOrchestrator, diariesProvider, groupComponent)
};

} // namespace Orvane::Client::Diary
