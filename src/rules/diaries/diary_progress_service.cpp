/*
 * Moves a diary's position forward over quests that are recorded as completed or can be completed
 * now, and returns the moved copy. The walk is nested: quests within a chain, chains within a
 * stage, stages within the diary. It can stop at a quest that cannot be completed yet, at a
 * finished stage with rewards left to collect, or past the last stage. Quests passed on the way
 * are recorded in the copy, while the quest state is only read.
 */
#include "rules/diaries/diary_progress_service.h"

#include <algorithm>

#include "platform/base/log.h"
#include "rules/diaries/diary_rewards.h"
#include "rules/quests/quests_core_utils.h"

namespace Orvane::Rules {

using State::DiaryProgress;

DiaryProgressService::DiaryProgressService(Ref<State::QuestsState> questsState, Ref<DiaryRegistry> diaryRegistry,
                                           Ref<QuestRegistry> questRegistry, Ref<IDiariesProvider> diariesProvider)
    : questsState(std::move(questsState)),
      diaryRegistry(std::move(diaryRegistry)),
      questRegistry(std::move(questRegistry)),
      diariesProvider(std::move(diariesProvider)) {}

// A progress that a broken store left with a negative index goes back three stages, to the start of that stage.
DiaryProgress DiaryProgressService::ProgressFurther(Core::DiaryId diaryId, const DiaryProgress& currentProgress,
                                                    bool hasPremium) const {
    DiaryProgress progress = currentProgress;
    if (progress.ActiveStageIndex < 0 || progress.ActiveChainIndex < 0 || progress.ActiveQuestIndex < 0) {
        Log::Error("Diary progress has negative index in: ({0}) [{1}, {2}, {3}]", diaryId, progress.ActiveStageIndex,
                   progress.ActiveChainIndex, progress.ActiveQuestIndex);
        // Stage 5 with a negative quest index restarts at [2, 0, 0]; from stage 1 the result is
        // clamped to 0.
        progress.ActiveStageIndex = std::max(progress.ActiveStageIndex - 3, 0);
        progress.ActiveChainIndex = 0;
        progress.ActiveQuestIndex = 0;
    }
    const int stageCount = static_cast<int>(diaryRegistry->Get(diaryId).Stages.size());
    while (progress.ActiveStageIndex < stageCount) {
        // A stage or a chain that the configuration lacks holds the diary where it is.
        const DiaryStageData* stage = diariesProvider->TryGetDiaryStageDataByIndex(diaryId, progress.ActiveStageIndex);
        if (!stage) {
            return progress;
        }
        const auto& chains = stage->DiaryStageEntry->QuestChains;
        while (progress.ActiveChainIndex < static_cast<int>(chains.size())) {
            const QuestChainData* chain =
                diariesProvider->TryGetQuestChainData(chains[progress.ActiveChainIndex].QuestChainId);
            if (!chain || !PassChain(*chain->QuestChainEntry, progress)) {
                return progress;
            }
            progress.ActiveChainIndex += 1;
            // PassChain starts from this index and leaves it at the end of the chain, so without
            // the reset the next chain would skip its first quests.
            progress.ActiveQuestIndex = 0;
        }
        // The chain index has now reached the chain count, which is what makes the stage's own
        // reward available. While the diary is held here, a later call skips the chain loop and
        // comes straight back to this test.
        if (DiaryUtils::HasAvailableRewardsInStage(*stage, hasPremium, progress)) {
            return progress;
        }
        progress.ActiveStageIndex += 1;
        progress.ActiveChainIndex = 0;
        progress.ActiveQuestIndex = 0;
    }
    return progress;
}

// A quest recorded as completed is passed without asking the quest state again.
bool DiaryProgressService::PassChain(const QuestChainEntry& chain, DiaryProgress& progress) const {
    while (progress.ActiveQuestIndex < static_cast<int>(chain.Quests.size())) {
        const Core::QuestId quest = chain.Quests[progress.ActiveQuestIndex];
        if (!progress.CompletedQuestIds.Contains(quest)) {
            if (!QuestsCoreUtils::CanQuestBeCompleted(*questsState, quest, *questRegistry)) {
                // The index still points at this quest and the earlier ones stay recorded, so the
                // next call resumes here.
                return false;
            }
            progress.CompletedQuestIds.Add(quest);
        }
        progress.ActiveQuestIndex += 1;
    }
    return true;
}

} // namespace Orvane::Rules
