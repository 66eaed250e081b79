#pragma once

#include <vector>

#include "core/container/object_component.h"
#include "core/ids/ids.h"
#include "core/store/store.h"
#include "rules/client_core/diary_registries.h"
#include "rules/diaries/diaries_provider.h"
#include "state/diaries/diaries_state.h"
#include "state/tutorial/tutorial_state.h"

namespace Orvane::Client::Diary {

// Opens the diaries that their unlock configuration opens: those of the end of the tutorial once it is completed, and
// those of a quest of another diary once the player has got past that quest there. A diary is open while it has a
// progress; one that has one already is left as it is.
class DiaryUnlockController final : public ObjectComponent {
    void Init() override;
    void OnTutorialCompleted(const State::TutorialCompletedEvent&) { CreateDiaryProgress(tutorialCompleteIds); }
    void OnDiaryStateChanges(const StateChanged<State::DiariesState>&) { AskCreateQuestCompleteDiaryProgress(); }

    void UpdateDiariesMap();
    void AskCreateQuestCompleteDiaryProgress();
    void CreateDiaryProgress(const std::vector<Core::DiaryId>& ids);
    bool IsCompleted(const Rules::QuestData& questData) const;

    // The diaries that wait for one quest of a diary, in the order they were first listed.
    struct QuestUnlocks {
        const Rules::QuestData* QuestData = nullptr;
        std::vector<Core::DiaryId> Diaries;
    };

    Need<IStore> store;
    Need<Rules::DiaryUnlockRegistry> diaryUnlockRegistry;
    Need<State::DiariesState> diariesState;
    Need<State::TutorialState> tutorialState;
    Need<Rules::IDiariesProvider> diariesProvider;
    std::vector<Core::DiaryId> tutorialCompleteIds;
    std::vector<QuestUnlocks> diaryProgressIds;

    ORVANE_FIELDS(store, diaryUnlockRegistry, diariesState, tutorialState, diariesProvider)
    ORVANE_HANDLERS(OnTutorialCompleted, OnDiaryStateChanges)
};

} // namespace Orvane::Client::Diary
