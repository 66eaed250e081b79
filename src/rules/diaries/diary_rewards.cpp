/*
 * Tells which diary rewards can be collected and works out what a collection yields. Availability
 * comes from comparing positions: a chain or stage is finished once the progress has moved beyond
 * it. The same checks serve the queries and the Collection class, which marks what it takes on its
 * private progress, so that its last step can see whether the active stage has been emptied. The
 * service's methods differ in which stages and chains they offer to a Collection, and each ends
 * with Finish.
 */
#include "rules/diaries/diary_rewards.h"

#include <algorithm>

namespace Orvane::Rules {

using Core::DiaryId;
using Core::DiaryStageId;
using Core::QuestChainId;
using State::DiaryProgress;

namespace DiaryQuestUtils {

// Strictly before: the quest at the progress's own position is the current one and does not count
// as completed.
bool IsDiaryQuestCompleted(const QuestData& questData, const DiaryProgress& progress) {
    return questData.Position() < progress.Position();
}

bool IsDiaryQuestCompleted(Core::QuestId questId, const IDiariesProvider& provider, const DiaryProgress& progress) {
    const QuestData* quest = provider.TryGetQuestData(questId);
    return !quest || IsDiaryQuestCompleted(*quest, progress);
}

} // namespace DiaryQuestUtils

namespace DiaryCollectRewardsUtils {

// The pairs compare by stage first, then by chain. For stage 2 with three chains, the positions
// (2, 3) and (3, 0) make the reward available, while (2, 2) does not, because the third chain is
// still open. Equality must count, since a finished stage holds the diary at a chain index equal
// to the chain count.
bool IsStageRewardAvailable(const DiaryStageData& stage, const DiaryProgress& progress) {
    const int chainCount = static_cast<int>(stage.DiaryStageEntry->QuestChains.size());
    return std::pair(stage.DiaryStageIndex, chainCount) <=
           std::pair(progress.ActiveStageIndex, progress.ActiveChainIndex);
}

// Strict, unlike the stage check, because the chain at the active index is still under way. At
// position (2, 1) the chain (2, 0) qualifies and so do the chains of stage 1, but (2, 1) does not.
bool IsQuestChainRewardAvailable(const DiaryProgress& progress, const QuestChainData& chain) {
    return std::pair(chain.DiaryStageIndex, chain.QuestChainIndex) <
           std::pair(progress.ActiveStageIndex, progress.ActiveChainIndex);
}

bool HasNotCollectedStageRewards(const DiaryStageData& stage, bool hasPremium, const DiaryProgress& progress) {
    // Plain and premium collections are recorded in separate sets, so a stage whose plain reward
    // was taken counts again once the diary has premium.
    return IsStageRewardAvailable(stage, progress) &&
           (!progress.CollectedDiaryStageRewards.Contains(stage.DiaryStageId) ||
            (hasPremium && !progress.CollectedDiaryStagePremiumRewards.Contains(stage.DiaryStageId)));
}

bool HasNotCollectedQuestChainRewards(QuestChainId chainId, bool hasPremium, const DiaryProgress& progress) {
    return !progress.CollectedQuestChainRewards.Contains(chainId) ||
           (hasPremium && !progress.CollectedQuestChainPremiumRewards.Contains(chainId));
}

} // namespace DiaryCollectRewardsUtils

namespace DiaryUtils {

bool HasAvailableRewardsInStage(const DiaryStageData& stage, bool hasPremium, const DiaryProgress& progress) {
    if (DiaryCollectRewardsUtils::HasNotCollectedStageRewards(stage, hasPremium, progress)) {
        return true;
    }
    const auto& chains = stage.DiaryStageEntry->QuestChains;
    // An earlier stage has all its chains finished, the active one those before the active chain.
    // The clamp keeps a negative index from turning into a huge unsigned number, which would make
    // every chain look finished.
    const std::size_t finished = stage.DiaryStageIndex < progress.ActiveStageIndex
                                     ? chains.size()
                                     : static_cast<std::size_t>(std::max(progress.ActiveChainIndex, 0));
    for (std::size_t index = 0; index < finished && index < chains.size(); ++index) {
        if (DiaryCollectRewardsUtils::HasNotCollectedQuestChainRewards(chains[index].QuestChainId, hasPremium,
                                                                       progress)) {
            return true;
        }
    }
    return false;
}

bool HasAvailableRewardsInStage(const IDiariesProvider& provider, DiaryId diaryId, int stageIndex, bool hasPremium,
                                const DiaryProgress& progress) {
    const DiaryStageData* stage = provider.TryGetDiaryStageDataByIndex(diaryId, stageIndex);
    return stage && HasAvailableRewardsInStage(*stage, hasPremium, progress);
}

bool HasAnyAvailableRewards(const IDiariesProvider& provider, DiaryId diaryId, bool hasPremium,
                            const DiaryProgress& progress) {
    // The active stage is included, as its finished chains can have rewards before the stage
    // itself is done.
    for (int index = 0; index <= progress.ActiveStageIndex; ++index) {
        if (HasAvailableRewardsInStage(provider, diaryId, index, hasPremium, progress)) {
            return true;
        }
    }
    return false;
}

} // namespace DiaryUtils

namespace {

using namespace DiaryCollectRewardsUtils;

// One collection under way, on its own copy of the progress. A stage or a chain of another diary gives nothing: this
// diary's position says nothing about it.
class Collection {
public:
    Collection(const IDiariesProvider& provider, DiaryId diaryId, DiaryProgress progress, bool hasPremium)
        : provider(provider), diaryId(diaryId), progress(std::move(progress)), hasPremium(hasPremium) {}

    void TakeStage(DiaryStageId id) {
        const DiaryStageData* stage = provider.TryGetDiaryStageData(id);
        if (!stage || stage->DiaryId != diaryId || !IsStageRewardAvailable(*stage, progress)) {
            return;
        }
        // The plain and the premium reward are taken independently, so a stage whose plain reward
        // is already collected can still give its premium one.
        Take(id, stage->DiaryStageEntry->RewardId, progress.CollectedDiaryStageRewards, result.StageIds);
        if (hasPremium) {
            Take(id, stage->DiaryStageEntry->PremiumRewardId, progress.CollectedDiaryStagePremiumRewards,
                 result.PremiumStageIds);
        }
    }

    void TakeChain(QuestChainId id) {
        const QuestChainData* chain = provider.TryGetQuestChainData(id);
        if (!chain || chain->DiaryId != diaryId || !IsQuestChainRewardAvailable(progress, *chain)) {
            return;
        }
        Take(id, chain->DiaryQuestChain.RewardId, progress.CollectedQuestChainRewards, result.QuestChainIds);
        if (hasPremium) {
            Take(id, chain->DiaryQuestChain.PremiumRewardId, progress.CollectedQuestChainPremiumRewards,
                 result.PremiumQuestChainIds);
        }
    }

    // Nothing records the complete reward, so a collection that takes nothing else must not take it again.
    DiaryRewardsCollectResult Finish() {
        const DiaryStageData* active = provider.TryGetDiaryStageDataByIndex(diaryId, progress.ActiveStageIndex);
        // HasRewardsLeft sees the marks this very collection has made. In a finished stage with
        // two chains and no premium there are three rewards: with two collected before, taking the
        // third leaves nothing and adds the complete reward, while taking the second does not.
        if (result.IsValid() && active && IsStageRewardAvailable(*active, progress) && !HasRewardsLeft(*active)) {
            result.GoodsPackConfigIds.push_back(active->DiaryStageEntry->CompleteRewardId);
        }
        // Moves the member out and leaves the Collection without its result, so Finish is to be
        // called once, after the last take.
        return std::move(result);
    }

private:
    template <class Id>
    void Take(Id id, Core::GoodsPackConfigId reward, OrderedSet<Id>& collected, std::vector<Id>& marked) {
        // An id that is already in the set grants nothing. A new one is marked whatever reward id
        // the configuration gives, because the checks for rewards left look only at the marks.
        if (collected.Add(id)) {
            result.GoodsPackConfigIds.push_back(reward);
            marked.push_back(id);
        }
    }

    // Asks about the chains without testing whether they are finished, so it may only be used on a
    // stage whose reward is available; Finish tests that first.
    bool HasRewardsLeft(const DiaryStageData& finishedStage) const {
        return HasNotCollectedStageRewards(finishedStage, hasPremium, progress) ||
               std::ranges::any_of(finishedStage.DiaryStageEntry->QuestChains, [&](const DiaryQuestChain& chain) {
                   return HasNotCollectedQuestChainRewards(chain.QuestChainId, hasPremium, progress);
               });
    }

    // Kept by reference, so a Collection must not outlive the provider; the service creates it as
    // a local of a single call.
    const IDiariesProvider& provider;
    DiaryId diaryId;
    DiaryProgress progress;
    bool hasPremium;
    DiaryRewardsCollectResult result;
};

} // namespace

DiaryRewardsCollectResult DiaryRewardsCollectService::GetDiaryRewardsCollectResult(DiaryId diaryId,
                                                                                   const DiaryProgress& progress,
                                                                                   bool hasPremium) const {
    Collection collection(*provider, diaryId, progress, hasPremium);
    // A finished diary of four stages has an active index of 4, which has no stage. The IsMaxStage
    // test ends the loop there, before the lookup below is dereferenced.
    for (int index = 0; index <= progress.ActiveStageIndex && !provider->IsMaxStage(diaryId, index); ++index) {
        const DiaryStageData& stage = *provider->TryGetDiaryStageDataByIndex(diaryId, index);
        // Both takes test availability themselves, so the open chains of the active stage can be
        // offered too and add nothing. Within a stage its own rewards precede those of its chains
        // in the result.
        collection.TakeStage(stage.DiaryStageId);
        for (const DiaryQuestChain& chain : stage.DiaryStageEntry->QuestChains) {
            collection.TakeChain(chain.QuestChainId);
        }
    }
    return collection.Finish();
}

DiaryRewardsCollectResult DiaryRewardsCollectService::GetStageRewardsCollectResult(DiaryId diaryId,
                                                                                   DiaryStageId stageId,
                                                                                   const DiaryProgress& progress,
                                                                                   bool hasPremium) const {
    Collection collection(*provider, diaryId, progress, hasPremium);
    // Takes the stage's own rewards and leaves those of its chains uncollected.
    collection.TakeStage(stageId);
    return collection.Finish();
}

DiaryRewardsCollectResult DiaryRewardsCollectService::GetQuestChainRewardsCollectResult(DiaryId diaryId,
                                                                                        QuestChainId chainId,
                                                                                        const DiaryProgress& progress,
                                                                                        bool hasPremium) const {
    Collection collection(*provider, diaryId, progress, hasPremium);
    collection.TakeChain(chainId);
    return collection.Finish();
}

} // namespace Orvane::Rules
