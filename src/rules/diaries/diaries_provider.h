#pragma once

#include "core/container/data.h"
#include "rules/diaries/diary_registry.h"
#include "rules/quests/quest_registry.h"
#include "state/diaries/diaries_state.h"

namespace Orvane::Rules {

struct DiaryStageData {
    Core::DiaryId DiaryId;
    Core::DiaryStageId DiaryStageId;
    int DiaryStageIndex = 0;
    const Rules::DiaryStageEntry* DiaryStageEntry = nullptr;
};

struct QuestChainData {
    Core::DiaryId DiaryId;
    int DiaryStageIndex = 0;
    int QuestChainIndex = 0;
    Rules::DiaryQuestChain DiaryQuestChain;
    const Rules::QuestChainEntry* QuestChainEntry = nullptr;
};

struct QuestData {
    Core::DiaryId DiaryId;
    int DiaryStageIndex = 0;
    int QuestChainIndex = 0;
    int QuestIndex = 0;

    State::DiaryPosition Position() const { return {DiaryStageIndex, QuestChainIndex, QuestIndex}; }
};

// Where in which diary a quest, a chain or a stage stands. What it points to lasts as long as the provider.
class IDiariesProvider : public virtual Object {
public:
    // In the order they are listed to the player.
    virtual const std::vector<Core::DiaryId>& GetDiaryIds() const = 0;
    virtual std::vector<Core::QuestId> GetDiaryQuests() const = 0;
    // The quest at the position of the progress. Throws for an unknown diary or a negative stage.
    virtual std::optional<Core::QuestId> TryGetDiaryQuest(Core::DiaryId diaryId,
                                                          const State::DiaryProgress& progress) const = 0;
    virtual std::optional<Core::DiaryId> TryGetDiaryByQuest(Core::QuestId questId) const = 0;
    virtual const QuestChainData* TryGetQuestChainData(Core::QuestChainId questChainId) const = 0;
    virtual const DiaryStageData* TryGetDiaryStageData(Core::DiaryStageId diaryStageId) const = 0;
    virtual const QuestData* TryGetQuestData(Core::QuestId questId) const = 0;
    virtual const DiaryStageData* TryGetDiaryStageDataByIndex(Core::DiaryId diaryId, int stageIndex) const = 0;
    virtual std::optional<Core::FractionId> TryGetFractionByDiaryId(Core::DiaryId diaryId) const = 0;
    // Past the last stage; an unknown diary always is.
    virtual bool IsMaxStage(Core::DiaryId diaryId, int stageIndex) const = 0;
    // A finished stage has no current chain.
    virtual const DiaryQuestChain* TryGetDiaryQuestChain(Core::DiaryId diaryId,
                                                         const State::DiaryProgress& progress) const = 0;
};

class DiariesProvider final : public Data, public IDiariesProvider {
public:
    // Throws when a stage, a chain or a quest is used twice, or a stage or a chain has no entry.
    DiariesProvider(Ref<DiaryRegistry> diaries, Ref<DiaryStageRegistry> stages, Ref<QuestChainRegistry> chains);

    const std::vector<Core::DiaryId>& GetDiaryIds() const override { return diaryIds; }
    std::vector<Core::QuestId> GetDiaryQuests() const override { return questToDataMap.Keys(); }
    std::optional<Core::QuestId> TryGetDiaryQuest(Core::DiaryId diaryId,
                                                  const State::DiaryProgress& progress) const override;
    std::optional<Core::DiaryId> TryGetDiaryByQuest(Core::QuestId questId) const override;
    const QuestChainData* TryGetQuestChainData(Core::QuestChainId questChainId) const override;
    const DiaryStageData* TryGetDiaryStageData(Core::DiaryStageId diaryStageId) const override;
    const QuestData* TryGetQuestData(Core::QuestId questId) const override;
    const DiaryStageData* TryGetDiaryStageDataByIndex(Core::DiaryId diaryId, int stageIndex) const override;
    std::optional<Core::FractionId> TryGetFractionByDiaryId(Core::DiaryId diaryId) const override;
    bool IsMaxStage(Core::DiaryId diaryId, int stageIndex) const override;
    const DiaryQuestChain* TryGetDiaryQuestChain(Core::DiaryId diaryId,
                                                 const State::DiaryProgress& progress) const override;

    // The unlocked diary of these fractions that is furthest on, the first among equals; 0 when all are locked.
    Core::DiaryId SelectDiaryWithMaxProgress(std::span<const Core::FractionId> fractionIds,
                                             const State::DiariesState& diariesState) const;

private:
    void IndexStage(Core::DiaryId diaryId, Core::DiaryStageId stageId, int stageIndex);

    Ref<DiaryRegistry> diaryRegistry;
    Ref<DiaryStageRegistry> diaryStageRegistry;
    Ref<QuestChainRegistry> questChainRegistry;
    std::vector<Core::DiaryId> diaryIds;
    OrderedMap<Core::DiaryStageId, DiaryStageData> stageToDataMap;
    OrderedMap<Core::QuestChainId, QuestChainData> questChainToDataMap;
    OrderedMap<Core::QuestId, QuestData> questToDataMap;
};

} // namespace Orvane::Rules
