/*
 * Checks on the client whether a diary, a stage or a quest chain has rewards to collect and, if
 * so, asks the backend for them. The public methods run their own check first and answer with a
 * refusal when it fails; otherwise they wrap their backend call and hand it to CollectAsync. That
 * shared coroutine runs the call as a meta-store transaction, registers the result with the goods
 * pack service and then tells the group. The checks take the player's progress from the store and
 * the diary's data from the provider.
 */
#include "client/diary/client_diary_rewards_service.h"

#include "client/meta_store/client_meta_store_transaction_utils.h"
#include "model/diaries/diary_notification_states.h"
#include "rules/diaries/diary_rewards.h"
#include "state/classes/player_class_progress_state.h"
#include "state/classes/player_class_state.h"
#include "state/diaries/diaries_state.h"

namespace Orvane::Client::Diary {
namespace {

using Rules::GoodsPackUnpackingResult;
using Rules::GoodsPackUnpackStatus;

// What a collection may change besides the purse and the bags: the diary itself, and the classes that a pack opens.
const std::vector<Type>& StatesToUpdate() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid while a transaction is suspended. The additions go into a vector of its own, not into
    // the shared reward list.
    static const std::vector<Type> types = [] {
        std::vector<Type> all = MetaStore::ClientMetaStoreTransactionUtils::RewardStatesToUpdate();
        for (const Type type :
             Services::StateTypes<State::DiariesState, State::PlayerClassProgressState, State::PlayerClassState>()) {
            all.push_back(type);
        }
        return all;
    }();
    return types;
}

// A coroutine, so that a refusal reaches the caller as the same kind of task as a backend answer.
Task<GoodsPackUnpackingResult> Refused() {
    co_return GoodsPackUnpackingResult{.Status = GoodsPackUnpackStatus::InvalidArguments};
}

} // namespace

bool ClientDiaryRewardsService::CanCollectAll(Core::DiaryId diaryId) const {
    const Ref<State::DiariesState> state = store->Get<State::DiariesState>();
    const State::DiaryProgress* progress = State::TryGetDiaryProgress(*state, diaryId);
    // A diary without stored progress gives a null pointer, and the test in front keeps it from
    // being dereferenced.
    return progress && Rules::DiaryUtils::HasAnyAvailableRewards(*diariesProvider, diaryId,
                                                                 State::HasPremium(*state, diaryId), *progress);
}

bool ClientDiaryRewardsService::CanCollectStage(Core::DiaryId diaryId, Core::DiaryStageId stageId) const {
    const Ref<State::DiariesState> state = store->Get<State::DiariesState>();
    const State::DiaryProgress* progress = State::TryGetDiaryProgress(*state, diaryId);
    // The rule below takes the stage's index and not its id, so the stage is looked up first; an
    // unknown id ends in false.
    const Rules::DiaryStageData* stage = diariesProvider->TryGetDiaryStageData(stageId);
    return progress && stage &&
           Rules::DiaryUtils::HasAvailableRewardsInStage(*diariesProvider, diaryId, stage->DiaryStageIndex,
                                                         State::HasPremium(*state, diaryId), *progress);
}

bool ClientDiaryRewardsService::CanCollectQuestChain(Core::DiaryId diaryId, Core::QuestChainId questChainId) const {
    using namespace Rules::DiaryCollectRewardsUtils;
    const Ref<State::DiariesState> state = store->Get<State::DiariesState>();
    const State::DiaryProgress* progress = State::TryGetDiaryProgress(*state, diaryId);
    const Rules::QuestChainData* chain = diariesProvider->TryGetQuestChainData(questChainId);
    // Both conditions are needed: a chain may be open with its rewards already collected, and then
    // there is nothing to ask for.
    return progress && chain && IsQuestChainRewardAvailable(*progress, *chain) &&
           HasNotCollectedQuestChainRewards(questChainId, State::HasPremium(*state, diaryId), *progress);
}

Task<GoodsPackUnpackingResult> ClientDiaryRewardsService::CollectAllRewardsAsync(Core::DiaryId diaryId) {
    if (!CanCollectAll(diaryId)) {
        return Refused();
    }
    // The id is captured by value, as the callback may run after this method has returned.
    return CollectAsync({this, [this, diaryId] { return serviceApi->CollectDiaryRewardsAsync(diaryId.Value); }});
}

Task<GoodsPackUnpackingResult> ClientDiaryRewardsService::CollectStageRewardAsync(Core::DiaryId diaryId,
                                                                                  Core::DiaryStageId stageId) {
    if (!CanCollectStage(diaryId, stageId)) {
        return Refused();
    }
    return CollectAsync({this, [this, diaryId, stageId] {
                             return serviceApi->CollectStageRewardsAsync(diaryId.Value, stageId.Value);
                         }});
}

Task<GoodsPackUnpackingResult>
ClientDiaryRewardsService::CollectQuestChainRewardAsync(Core::DiaryId diaryId, Core::QuestChainId questChainId) {
    if (!CanCollectQuestChain(diaryId, questChainId)) {
        return Refused();
    }
    return CollectAsync({this, [this, diaryId, questChainId] {
                             return serviceApi->CollectQuestChainRewardsAsync(diaryId.Value, questChainId.Value);
                         }});
}

// The command is taken by value, so it lives in the coroutine's frame and does not depend on the
// caller's copy.
Task<GoodsPackUnpackingResult>
ClientDiaryRewardsService::CollectAsync(Callback<Task<GoodsPackUnpackingResult>()> command) {
    // The lambda tells the orchestrator which replies count as a success; the list names the
    // states that the transaction may change.
    const GoodsPackUnpackingResult result =
        co_await transactionOrchestrator->ProcessTransactionAsync<GoodsPackUnpackingResult>(
            std::move(command), [](const GoodsPackUnpackingResult& reply) { return reply.IsSuccess(); },
            StatesToUpdate());
    // The status is not tested, so an unsuccessful reply is registered and announced too. An
    // exception from the await skips both steps.
    goodsPackService->RegisterUnpackResult(result, Rules::UnpackingSource::Diary);
    // Sent after the result is registered, so whoever reacts to the event comes after that step.
    groupComponent->Send(Model::DiaryRewardCollectedEvent::Instance());
    co_return result;
}

} // namespace Orvane::Client::Diary
