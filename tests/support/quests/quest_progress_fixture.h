#pragma once

#include <string_view>

#include "client/quest_progress/quest_progress_controller_manager.h"
#include "platform/base/collections/ordered_map.h"
#include "rules/diaries/diaries_provider.h"
#include "services/quests/quest_service.h"
#include "state/quests/quests_state.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Testing {

// Diaries that hold the quests they are told of, and nothing else.
struct QuestDiaries final : Data, Rules::IDiariesProvider {
    const std::vector<Core::DiaryId>& GetDiaryIds() const override { return ids; }
    std::vector<Core::QuestId> GetDiaryQuests() const override { return QuestToDiary.Keys(); }
    std::optional<Core::QuestId> TryGetDiaryQuest(Core::DiaryId, const State::DiaryProgress&) const override {
        return {};
    }
    std::optional<Core::DiaryId> TryGetDiaryByQuest(Core::QuestId questId) const override;
    const Rules::QuestChainData* TryGetQuestChainData(Core::QuestChainId) const override { return nullptr; }
    const Rules::DiaryStageData* TryGetDiaryStageData(Core::DiaryStageId) const override { return nullptr; }
    const Rules::QuestData* TryGetQuestData(Core::QuestId) const override { return nullptr; }
    const Rules::DiaryStageData* TryGetDiaryStageDataByIndex(Core::DiaryId, int) const override { return nullptr; }
    std::optional<Core::FractionId> TryGetFractionByDiaryId(Core::DiaryId) const override { return {}; }
    bool IsMaxStage(Core::DiaryId, int) const override { return false; }
    const Rules::DiaryQuestChain* TryGetDiaryQuestChain(Core::DiaryId, const State::DiaryProgress&) const override {
        return nullptr;
    }

    OrderedMap<Core::QuestId, Core::DiaryId> QuestToDiary;
    std::vector<Core::DiaryId> ids;
};

// The quest machinery of the static group, with the player in location 1 and the scene's manager in that group too.
class QuestProgressTest : public ContainerTest {
protected:
    QuestProgressTest();
    ~QuestProgressTest() override;

    void ConfigureQuests(std::string_view json);
    void AddQuest(Core::QuestId id, State::QuestSource source = State::QuestSource::Tutorial);
    const State::QuestState& Quest(Core::QuestId id) const;
    int Progress(Core::QuestId id) const { return Quest(id).Progress; }

    // The manager of a new scene, and the end of that scene.
    void StartQuestsInScene();
    void EndScene();

    Ref<Services::IQuestService> questService;
    Ref<QuestDiaries> diaries;
    Handle<Client::QuestProgress::QuestProgressControllerManager> manager;
    std::vector<Core::QuestId> completions;
};

} // namespace Orvane::Testing
