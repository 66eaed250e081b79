/*
 * Sets the asynchronous contract for goods pack operations, split by the part of the game they
 * touch. Operations that change something the player has return a bare status, while those that
 * hand out rewards return a full unpacking result, so that the caller can announce the contents.
 * Callers depend on these interfaces alone and need not know whether the backend or the local
 * rules answer.
 */
#pragma once

#include "platform/base/async/task.h"
#include "rules/goods_packs/unpacking_result.h"

// A refusal is a status, not an error. Online the backend changes the stored states, so the caller wraps each call in a
// transaction of the meta store.
namespace Orvane::Services {

// Arguments are passed by value, so an implementation may keep them while it waits for an answer.
class IGoodsPackPlayerServiceApi : public virtual Object {
public:
    virtual Task<Rules::GoodsPackUnpackStatus> ResetClassStatsAsync(Core::ClassId classId) = 0;
    virtual Task<Rules::GoodsPackUnpackStatus> ChangeNameAsync(std::string newName) = 0;
    virtual Task<Rules::GoodsPackUnpackStatus> SkipMulticlassQuestAsync() = 0;
    virtual Task<Rules::GoodsPackUnpackStatus> CreateMulticlassAsync(std::vector<Core::ClassId> classIds) = 0;
};

class IGoodsPackEquipmentServiceApi : public virtual Object {
public:
    virtual Task<Rules::GoodsPackUnpackStatus> SpeedUpCraftAsync(int containerId, Core::RecipeId recipeId) = 0;
    virtual Task<Rules::GoodsPackUnpackStatus> UpgradeEquipmentAsync(int containerId) = 0;
};

class IGoodsPackGlobalMapServiceApi : public virtual Object {
public:
    virtual Task<Rules::GoodsPackUnpackStatus> UpgradeNodeRankAsync(Core::GlobalMapNodeId nodeId,
                                                                    std::uint8_t tier) = 0;
    virtual Task<Rules::GoodsPackUnpackStatus> DowngradeNodeRankAsync(Core::GlobalMapNodeId nodeId) = 0;
};

class IGoodsPackEnterRewardsServiceApi : public virtual Object {
public:
    // The index counts from 0, and the call succeeds only for the reward due at that moment.
    virtual Task<Rules::GoodsPackUnpackingResult> CollectRewardsAsync(int rewardIndex) = 0;
};

class IGoodsPackDiaryServiceApi : public virtual Object {
public:
    // Ids are plain integers here, so their order matters: the diary comes first, then the stage
    // or the chain.
    virtual Task<Rules::GoodsPackUnpackingResult> CollectStageRewardsAsync(int diaryId, int diaryStageId) = 0;
    virtual Task<Rules::GoodsPackUnpackingResult> CollectQuestChainRewardsAsync(int diaryId, int questChainId) = 0;
    virtual Task<Rules::GoodsPackUnpackingResult> CollectDiaryRewardsAsync(int diaryId) = 0;
};

} // namespace Orvane::Services
