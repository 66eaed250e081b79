#pragma once

#include "rules/diaries/diaries_provider.h"

namespace Orvane::Rules {

namespace DiaryQuestUtils {

bool IsDiaryQuestCompleted(const QuestData& questData, const State::DiaryProgress& progress);
// A quest of no diary counts as completed.
bool IsDiaryQuestCompleted(Core::QuestId questId, const IDiariesProvider& provider,
                           const State::DiaryProgress& progress);

} // namespace DiaryQuestUtils

// A reward is available once its stage or chain is finished; a premium one is collected only with the diary's premium.
namespace DiaryCollectRewardsUtils {

bool IsStageRewardAvailable(const DiaryStageData& stage, const State::DiaryProgress& progress);
bool IsQuestChainRewardAvailable(const State::DiaryProgress& progress, const QuestChainData& chain);
bool HasNotCollectedStageRewards(const DiaryStageData& stage, bool hasPremium, const State::DiaryProgress& progress);
// Does not ask whether the chain is finished.
bool HasNotCollectedQuestChainRewards(Core::QuestChainId chainId, bool hasPremium,
                                      const State::DiaryProgress& progress);

} // namespace DiaryCollectRewardsUtils

namespace DiaryUtils {

// A stage reward not yet collected, or a chain reward of a finished chain of the stage.
bool HasAvailableRewardsInStage(const DiaryStageData& stage, bool hasPremium, const State::DiaryProgress& progress);
// False for a stage index that the diary does not have.
bool HasAvailableRewardsInStage(const IDiariesProvider& provider, Core::DiaryId diaryId, int stageIndex,
                                bool hasPremium, const State::DiaryProgress& progress);
// Any stage up to the active one with something to collect.
bool HasAnyAvailableRewards(const IDiariesProvider& provider, Core::DiaryId diaryId, bool hasPremium,
                            const State::DiaryProgress& progress);

} // namespace DiaryUtils

// What one collection grants, and what it marks as collected.
struct DiaryRewardsCollectResult {
    std::vector<Core::GoodsPackConfigId> GoodsPackConfigIds;
    std::vector<Core::QuestChainId> QuestChainIds;
    std::vector<Core::QuestChainId> PremiumQuestChainIds;
    std::vector<Core::DiaryStageId> StageIds;
    std::vector<Core::DiaryStageId> PremiumStageIds;

    bool IsValid() const { return *this != DiaryRewardsCollectResult(); }
    bool operator==(const DiaryRewardsCollectResult&) const = default;
};

// Works out collections; the caller records them. The one that takes the last reward of the finished active stage also
// takes that stage's complete reward.
class DiaryRewardsCollectService final : public Object {
public:
    explicit DiaryRewardsCollectService(Ref<IDiariesProvider> provider) : provider(std::move(provider)) {}

    DiaryRewardsCollectResult GetDiaryRewardsCollectResult(Core::DiaryId diaryId, const State::DiaryProgress& progress,
                                                           bool hasPremium) const;
    DiaryRewardsCollectResult GetStageRewardsCollectResult(Core::DiaryId diaryId, Core::DiaryStageId stageId,
                                                           const State::DiaryProgress& progress, bool hasPremium) const;
    DiaryRewardsCollectResult GetQuestChainRewardsCollectResult(Core::DiaryId diaryId, Core::QuestChainId chainId,
                                                                const State::DiaryProgress& progress,
                                                                bool hasPremium) const;

private:
    Ref<IDiariesProvider> provider;
};

} // namespace Orvane::Rules
