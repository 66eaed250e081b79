/*
 * Tells where a quest, chain or stage stands in the diaries, and which quest a saved progress
 * points at. The constructor walks from diaries through stages and chains down to quests and fills
 * one map per level with the indices met on the way. Lookups by id read those maps, while lookups
 * by progress follow its stage, chain and quest index in turn. The maps are not updated later, so
 * the registries must be complete before the provider is made.
 */
#include "rules/diaries/diaries_provider.h"

#include <limits>

#include "platform/base/collections/list.h"
#include "platform/base/collections/sort.h"
#include "platform/base/exception.h"

namespace Orvane::Rules {

using Core::DiaryId;
using Core::QuestId;
using State::DiaryProgress;

DiariesProvider::DiariesProvider(Ref<DiaryRegistry> diaries, Ref<DiaryStageRegistry> stages,
                                 Ref<QuestChainRegistry> chains)
    : diaryRegistry(std::move(diaries)), diaryStageRegistry(std::move(stages)), questChainRegistry(std::move(chains)) {
    for (const auto& [diaryId, diary] : *diaryRegistry) {
        diaryIds.push_back(diaryId);
        for (int stageIndex = 0; stageIndex < std::ssize(diary.Stages); ++stageIndex) {
            IndexStage(diaryId, diary.Stages[stageIndex], stageIndex);
        }
    }
    // A stable sort, so diaries with equal Order stay in the order of the registry.
    StableSortBy(diaryIds, [&](DiaryId id) { return diaryRegistry->Get(id).Order; });
}

void DiariesProvider::IndexStage(DiaryId diaryId, Core::DiaryStageId stageId, int stageIndex) {
    const DiaryStageEntry& stage = diaryStageRegistry->Get(stageId);
    // The data points at the registry's own entry, so that entry must stay in place as long as
    // this map is used; the registry handle held by the provider keeps it alive.
    stageToDataMap.Add(stageId, {diaryId, stageId, stageIndex, &stage});
    for (int chainIndex = 0; chainIndex < std::ssize(stage.QuestChains); ++chainIndex) {
        const DiaryQuestChain& element = stage.QuestChains[chainIndex];
        const QuestChainEntry& chain = questChainRegistry->Get(element.QuestChainId);
        questChainToDataMap.Add(element.QuestChainId, {diaryId, stageIndex, chainIndex, element, &chain});
        for (int questIndex = 0; questIndex < std::ssize(chain.Quests); ++questIndex) {
            // The third quest of the first chain in a diary's second stage is stored with the
            // indices 1, 0 and 2. There is one position per quest id, so a quest is expected in
            // one chain only.
            questToDataMap.Add(chain.Quests[questIndex], {diaryId, stageIndex, chainIndex, questIndex});
        }
    }
}

std::optional<QuestId> DiariesProvider::TryGetDiaryQuest(DiaryId diaryId, const DiaryProgress& progress) const {
    // A stage index past the end is a normal state, not an error: the diary has no stage left and
    // so no quest.
    if (progress.ActiveStageIndex >= std::ssize(diaryRegistry->Get(diaryId).Stages)) {
        return std::nullopt;
    }
    // A negative stage cannot come from advancing through the stages, so it throws, whereas a
    // chain or quest index past the end just gives no quest.
    if (progress.ActiveStageIndex < 0) {
        throw ArgumentOutOfRangeException("{0} has no stage {1}", diaryId, progress.ActiveStageIndex);
    }
    const DiaryQuestChain* chain = TryGetDiaryQuestChain(diaryId, progress);
    if (!chain) {
        return std::nullopt;
    }
    const QuestId* quest =
        TryGetAtIndex(questChainRegistry->Get(chain->QuestChainId).Quests, progress.ActiveQuestIndex);
    return quest ? std::optional(*quest) : std::nullopt;
}

std::optional<DiaryId> DiariesProvider::TryGetDiaryByQuest(QuestId questId) const {
    const QuestData* quest = TryGetQuestData(questId);
    return quest ? std::optional(quest->DiaryId) : std::nullopt;
}

const QuestChainData* DiariesProvider::TryGetQuestChainData(Core::QuestChainId questChainId) const {
    return questChainToDataMap.Find(questChainId);
}

const DiaryStageData* DiariesProvider::TryGetDiaryStageData(Core::DiaryStageId diaryStageId) const {
    return stageToDataMap.Find(diaryStageId);
}

const QuestData* DiariesProvider::TryGetQuestData(QuestId questId) const {
    return questToDataMap.Find(questId);
}

const DiaryStageData* DiariesProvider::TryGetDiaryStageDataByIndex(DiaryId diaryId, int stageIndex) const {
    // An unknown diary reads as one without stages, so it gives null just as an index past the end
    // does.
    const Core::DiaryStageId* stageId = TryGetAtIndex(diaryRegistry->GetOrDefault(diaryId).Stages, stageIndex);
    return stageId ? TryGetDiaryStageData(*stageId) : nullptr;
}

std::optional<Core::FractionId> DiariesProvider::TryGetFractionByDiaryId(DiaryId diaryId) const {
    const DiaryEntry* diary = diaryRegistry->TryGet(diaryId);
    return diary ? std::optional(diary->FractionId) : std::nullopt;
}

bool DiariesProvider::IsMaxStage(DiaryId diaryId, int stageIndex) const {
    const DiaryEntry* diary = diaryRegistry->TryGet(diaryId);
    // True once the index has passed the last stage: of three stages, index 2 is still open and 3
    // is not. An unknown diary counts as having none left.
    return !diary || stageIndex >= std::ssize(diary->Stages);
}

const DiaryQuestChain* DiariesProvider::TryGetDiaryQuestChain(DiaryId diaryId, const DiaryProgress& progress) const {
    const DiaryStageData* stage = TryGetDiaryStageDataByIndex(diaryId, progress.ActiveStageIndex);
    // Null covers both a missing stage and a chain index past the stage's last chain, so callers
    // cannot tell the two apart.
    return stage ? TryGetAtIndex(stage->DiaryStageEntry->QuestChains, progress.ActiveChainIndex) : nullptr;
}

DiaryId DiariesProvider::SelectDiaryWithMaxProgress(std::span<const Core::FractionId> fractionIds,
                                                    const State::DiariesState& diariesState) const {
    DiaryId best;
    // Starts below every possible level, so that a diary still at stage 0 can be chosen.
    int bestLevel = std::numeric_limits<int>::min();
    for (const Core::FractionId fractionId : fractionIds) {
        const std::optional<DiaryId> diaryId = TryGetDiaryOfFraction(*diaryRegistry, fractionId);
        const DiaryProgress* progress = diaryId ? TryGetDiaryProgress(diariesState, *diaryId) : nullptr;
        // Strictly greater, so the earlier fraction wins a tie: stages 2, 4 and 4 select the
        // second. Fractions without a diary or without progress are passed over, and if that
        // leaves none, the default id is returned.
        if (progress && progress->ActiveStageIndex > bestLevel) {
            best = *diaryId;
            bestLevel = progress->ActiveStageIndex;
        }
    }
    return best;
}

} // namespace Orvane::Rules
