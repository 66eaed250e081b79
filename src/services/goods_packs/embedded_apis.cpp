/*
 * Carries out goods pack operations locally by passing injected states, registries and the store
 * to the shared rules. Most methods forward to one operation and return its answer. The multiclass
 * methods compute a result first and apply it only on success, and the enter reward method checks
 * the claim itself before unpacking. Methods that return a full unpacking result pass it through
 * AsIfReceived, so callers can read its lists as they would online.
 */
#include "services/goods_packs/embedded_apis.h"

#include "platform/base/collections/list.h"
#include "rules/rewards/enter_rewards_utils.h"

namespace Orvane::Services {

namespace {

// An answer of the backend has no absent lists.
Rules::GoodsPackUnpackingResult AsIfReceived(Rules::GoodsPackUnpackingResult result) {
    // Only an absent list is replaced, by an empty one; a list that is present keeps its contents.
    if (!result.UnlockedRecipeIds) {
        result.UnlockedRecipeIds.emplace();
    }
    if (!result.UpgradedNpcShops) {
        result.UpgradedNpcShops.emplace();
    }
    return result;
}

// Serves the different failure enums of the multiclass results, provided that each has a
// NotEnoughCurrency value. Every other reason becomes InvalidArguments, so the caller can tell
// apart only a lack of money. Call it only for a failure, since it has no answer for success.
template <class FailReason>
Rules::GoodsPackUnpackStatus StatusOf(FailReason reason) {
    return reason == FailReason::NotEnoughCurrency ? Rules::GoodsPackUnpackStatus::NoCurrency
                                                   : Rules::GoodsPackUnpackStatus::InvalidArguments;
}

} // namespace

Task<Rules::GoodsPackUnpackStatus> EmbeddedGoodsPackPlayerServiceApi::ResetClassStatsAsync(Core::ClassId classId) {
    co_return Rules::GoodsPackPlayerStateOperations::ResetStats(*statsState, *currency, *store, classId, *classes,
                                                                *levelUps, *stats);
}

Task<Rules::GoodsPackUnpackStatus> EmbeddedGoodsPackPlayerServiceApi::ChangeNameAsync(std::string newName) {
    // The name is taken by value, so the coroutine owns the text that it passes on.
    co_return Rules::GoodsPackPlayerStateOperations::ChangeName(*currency, *store, newName, *playerTime,
                                                                DateTime::UtcNow(), *namePrices);
}

Task<Rules::GoodsPackUnpackStatus> EmbeddedGoodsPackPlayerServiceApi::SkipMulticlassQuestAsync() {
    // Getting the result and applying it are separate steps: a refusal returns before
    // ApplyQuestSkipResult runs.
    const auto result = multiclasses->GetQuestSkipResult();
    if (!result.IsSuccess()) {
        co_return StatusOf(result.FailReason);
    }
    multiclasses->ApplyQuestSkipResult(result);
    co_return Rules::GoodsPackUnpackStatus::Success;
}

Task<Rules::GoodsPackUnpackStatus>
EmbeddedGoodsPackPlayerServiceApi::CreateMulticlassAsync(std::vector<Core::ClassId> classIds) {
    // Follows the same check and apply order as the quest skip. The result carries what
    // ApplyCreateResult needs, so the class ids are not passed a second time.
    const auto result = multiclasses->GetCreateResult(classIds);
    if (!result.IsSuccess()) {
        co_return StatusOf(result.FailReason);
    }
    multiclasses->ApplyCreateResult(result);
    co_return Rules::GoodsPackUnpackStatus::Success;
}

Task<Rules::GoodsPackUnpackStatus> EmbeddedGoodsPackEquipmentServiceApi::SpeedUpCraftAsync(int containerId,
                                                                                           Core::RecipeId recipeId) {
    co_return Rules::GoodsPackEquipmentOperations::SpeedUpCraft(*equipments, *currency, *playerTime, *store,
                                                                containerId, recipeId, DateTime::UtcNow(), *registry);
}

Task<Rules::GoodsPackUnpackStatus> EmbeddedGoodsPackEquipmentServiceApi::UpgradeEquipmentAsync(int containerId) {
    co_return Rules::GoodsPackEquipmentOperations::UpgradeEquipment(*equipments, *currency, *store, containerId,
                                                                    *registry);
}

Task<Rules::GoodsPackUnpackStatus>
EmbeddedGoodsPackGlobalMapServiceApi::UpgradeNodeRankAsync(Core::GlobalMapNodeId nodeId, std::uint8_t tier) {
    // The upgrade is given the player's containers and item index as well as the map; the
    // downgrade below takes neither and reads the node registry instead of the rank registry.
    co_return Rules::GoodsPackGlobalMapOperations::UpgradeNodeRank(*containers, *index, *map, *store, nodeId, tier,
                                                                   *ranks);
}

Task<Rules::GoodsPackUnpackStatus>
EmbeddedGoodsPackGlobalMapServiceApi::DowngradeNodeRankAsync(Core::GlobalMapNodeId nodeId) {
    co_return Rules::GoodsPackGlobalMapOperations::DowngradeNodeRank(*map, *store, nodeId, *nodes);
}

Task<Rules::GoodsPackUnpackingResult> EmbeddedEnterRewardsServiceApi::CollectRewardsAsync(int rewardIndex) {
    // One reading of the clock serves both the check and the collected event, so the stored time
    // is the one by which the reward was found due.
    const DateTime now = time->Current();
    const Rules::EnterRewardsEntry& entry = rewards->GetSingleton();
    const std::optional<int> due =
        Rules::EnterRewardsUtils::TryGetCollectibleRewardIndex(*state, entry, now, days->GetSingleton().DayStartOffset);
    const Core::GoodsPackConfigId* pack = TryGetAtIndex(entry.Rewards, rewardIndex);
    // An empty `due` is unequal to any index, so nothing due refuses every claim. If index 2 is
    // due, asking for 1 or 3 is refused too. The null check covers a due index that lies outside
    // the configured rewards.
    if (due != rewardIndex || !pack) {
        co_return AsIfReceived({.Status = Rules::GoodsPackUnpackStatus::InvalidArguments});
    }
    const Rules::GoodsPackUnpackingResult result = unpacking->Unpack(*pack, {}, DateTime::UtcNow());
    // The index counts from 0 and the recorded day from 1, so claiming index 0 records day 1. The
    // version of the configuration is stored beside it.
    store->Dispatch(
        State::EnterRewardCollectedEvent{.CollectedTime = now, .Version = entry.Version, .Day = rewardIndex + 1});
    co_return AsIfReceived(result);
}

Task<Rules::GoodsPackUnpackingResult> EmbeddedGoodsPackDiaryServiceApi::CollectStageRewardsAsync(int diaryId,
                                                                                                 int diaryStageId) {
    // The interface passes plain integers; they become typed ids here, which keeps a diary id and
    // a stage id from being swapped further down.
    co_return AsIfReceived(Rules::GoodsPackDiaryOperations::CollectStageReward(
        *store, *unpacking, *rewards, *diaries, Core::DiaryId(diaryId), Core::DiaryStageId(diaryStageId),
        DateTime::UtcNow()));
}

Task<Rules::GoodsPackUnpackingResult>
EmbeddedGoodsPackDiaryServiceApi::CollectQuestChainRewardsAsync(int diaryId, int questChainId) {
    co_return AsIfReceived(Rules::GoodsPackDiaryOperations::CollectQuestChainReward(
        *store, *unpacking, *rewards, *diaries, Core::DiaryId(diaryId), Core::QuestChainId(questChainId),
        DateTime::UtcNow()));
}

Task<Rules::GoodsPackUnpackingResult> EmbeddedGoodsPackDiaryServiceApi::CollectDiaryRewardsAsync(int diaryId) {
    // Takes only the diary id, since the operation covers the diary's rewards together.
    co_return AsIfReceived(Rules::GoodsPackDiaryOperations::CollectAllRewards(
        *store, *unpacking, *rewards, *diaries, Core::DiaryId(diaryId), DateTime::UtcNow()));
}

} // namespace Orvane::Services
