/*
 * Hands out diary and maze season rewards that are already earned. For a diary, the rewards
 * service works out what is due from the stored progress and the premium status; a shared helper
 * then records it as collected and unpacks the packs. For the maze, the packs come straight from
 * the season's class results, and the order is reversed: unpacking first, then the event. In both
 * cases the caller gets the unpacking result, so the status of the unpacking reaches it unchanged.
 */
#include "rules/goods_packs/operations/reward_operations.h"

#include "rules/diaries/diary_rewards.h"
#include "state/diaries/diary_events.h"

namespace Orvane::Rules {

namespace {

// `due` is settled before this runs, so the marks dispatched here cannot change which packs are
// unpacked. An empty `due` passes through as an empty batch of events and an empty list of packs.
GoodsPackUnpackingResult Collect(IStore& store, IGoodsPackUnpackingService& unpacking, Core::DiaryId diaryId,
                                 const DiaryRewardsCollectResult& due, const DateTime& currentTime) {
    StoreEvents events;
    for (const Core::DiaryStageId id : due.StageIds) {
        events.emplace_back(State::DiaryCollectedDiaryStageRewardAddedEvent{.DiaryId = diaryId, .DiaryStageId = id});
    }
    for (const Core::DiaryStageId id : due.PremiumStageIds) {
        events.emplace_back(
            State::DiaryCollectedDiaryStagePremiumRewardAddedEvent{.DiaryId = diaryId, .DiaryStageId = id});
    }
    for (const Core::QuestChainId id : due.QuestChainIds) {
        events.emplace_back(State::DiaryCollectedQuestChainRewardAddedEvent{.DiaryId = diaryId, .QuestChainId = id});
    }
    for (const Core::QuestChainId id : due.PremiumQuestChainIds) {
        events.emplace_back(
            State::DiaryCollectedQuestChainPremiumRewardAddedEvent{.DiaryId = diaryId, .QuestChainId = id});
    }
    // Stages and quest chains, ordinary and premium, are marked in a single dispatch ahead of the
    // unpacking.
    store.Dispatch(std::move(events));
    return unpacking.Unpack(due.GoodsPackConfigIds, {}, currentTime);
}

} // namespace

GoodsPackUnpackingResult GoodsPackDiaryOperations::CollectAllRewards(
    IStore& store, IGoodsPackUnpackingService& unpacking, const DiaryRewardsCollectService& rewards,
    const State::DiariesState& diaries, Core::DiaryId diaryId, const DateTime& currentTime) {
    const State::DiaryProgress* progress = diaries.DiaryProgressStates.Find(diaryId);
    // A diary without stored progress is refused; one with progress but nothing due still goes on
    // to Collect.
    if (!progress) {
        return {.Status = GoodsPackUnpackStatus::InvalidArguments};
    }
    const auto due = rewards.GetDiaryRewardsCollectResult(diaryId, *progress, State::HasPremium(diaries, diaryId));
    return Collect(store, unpacking, diaryId, due, currentTime);
}

GoodsPackUnpackingResult GoodsPackDiaryOperations::CollectStageReward(IStore& store,
                                                                      IGoodsPackUnpackingService& unpacking,
                                                                      const DiaryRewardsCollectService& rewards,
                                                                      const State::DiariesState& diaries,
                                                                      Core::DiaryId diaryId, Core::DiaryStageId stageId,
                                                                      const DateTime& currentTime) {
    const State::DiaryProgress* progress = diaries.DiaryProgressStates.Find(diaryId);
    if (!progress) {
        return {.Status = GoodsPackUnpackStatus::InvalidArguments};
    }
    // The result is not tested with IsValid, unlike that of a quest chain, so a stage with nothing
    // due is not refused here.
    const auto due =
        rewards.GetStageRewardsCollectResult(diaryId, stageId, *progress, State::HasPremium(diaries, diaryId));
    return Collect(store, unpacking, diaryId, due, currentTime);
}

GoodsPackUnpackingResult
GoodsPackDiaryOperations::CollectQuestChainReward(IStore& store, IGoodsPackUnpackingService& unpacking,
                                                  const DiaryRewardsCollectService& rewards,
                                                  const State::DiariesState& diaries, Core::DiaryId diaryId,
                                                  Core::QuestChainId questChainId, const DateTime& currentTime) {
    const State::DiaryProgress* progress = diaries.DiaryProgressStates.Find(diaryId);
    if (!progress) {
        return {.Status = GoodsPackUnpackStatus::InvalidArguments};
    }
    const auto due = rewards.GetQuestChainRewardsCollectResult(diaryId, questChainId, *progress,
                                                               State::HasPremium(diaries, diaryId));
    // This stops a chain with nothing to collect before Collect dispatches any mark.
    if (!due.IsValid()) {
        return {.Status = GoodsPackUnpackStatus::InvalidArguments};
    }
    return Collect(store, unpacking, diaryId, due, currentTime);
}

MazeSeasonResultData GoodsPackMazeOperations::CollectSeasonReward(IStore& store, IGoodsPackUnpackingService& unpacking,
                                                                  const State::MazeSeasonProgressState& progress) {
    MazeSeasonResultData season;
    std::vector<Core::GoodsPackConfigId> packs;
    for (const auto& [classId, info] : State::GetSortedClassInfo(progress)) {
        season.ClassInfos.Add(classId, info);
        // The packs follow the sorted order of the classes, and two classes with the same reward
        // put it in the list twice.
        packs.push_back(info.Reward);
    }
    // Before the event, which forgets the results.
    season.IsLimited = season.ClassInfos.Count() < progress.ClassToInfo.Count();
    // The time is read from the clock here, whereas the diary operations use the time their caller
    // passes.
    season.UnpackingResult = unpacking.Unpack(packs, {}, DateTime::UtcNow());
    store.Dispatch(State::MazeSeasonRewardsCollectedEvent{});
    return season;
}

} // namespace Orvane::Rules
