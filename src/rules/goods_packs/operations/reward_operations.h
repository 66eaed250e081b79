#pragma once

#include "core/store/store.h"
#include "rules/goods_packs/unpacking_service.h"
#include "state/diaries/diaries_state.h"
#include "state/maze/maze_season_progress_state.h"

// Rewards that were earned earlier, and are now marked as collected and unpacked.
namespace Orvane::Rules {

class DiaryRewardsCollectService;

struct MazeSeasonResultData {
    GoodsPackUnpackingResult UnpackingResult;
    OrderedMap<Core::ClassId, State::ClassInfo> ClassInfos; // those that were rewarded, the best first
    bool IsLimited = false;                                 // some classes got nothing
};

namespace GoodsPackDiaryOperations {

// These two succeed also when there is nothing to collect.
GoodsPackUnpackingResult CollectAllRewards(IStore& store, IGoodsPackUnpackingService& unpacking,
                                           const DiaryRewardsCollectService& rewards,
                                           const State::DiariesState& diaries, Core::DiaryId diaryId,
                                           const DateTime& currentTime);

GoodsPackUnpackingResult CollectStageReward(IStore& store, IGoodsPackUnpackingService& unpacking,
                                            const DiaryRewardsCollectService& rewards,
                                            const State::DiariesState& diaries, Core::DiaryId diaryId,
                                            Core::DiaryStageId stageId, const DateTime& currentTime);

// Refuses a chain that has nothing to collect.
GoodsPackUnpackingResult CollectQuestChainReward(IStore& store, IGoodsPackUnpackingService& unpacking,
                                                 const DiaryRewardsCollectService& rewards,
                                                 const State::DiariesState& diaries, Core::DiaryId diaryId,
                                                 Core::QuestChainId questChainId, const DateTime& currentTime);

} // namespace GoodsPackDiaryOperations

namespace GoodsPackMazeOperations {

MazeSeasonResultData CollectSeasonReward(IStore& store, IGoodsPackUnpackingService& unpacking,
                                         const State::MazeSeasonProgressState& progress);

} // namespace GoodsPackMazeOperations

} // namespace Orvane::Rules
