#pragma once

#include "core/container/object_component.h"
#include "core/ids/ids.h"
#include "core/store/store.h"
#include "model/quests/quest_tracking_runtime_state.h"
#include "rules/diaries/diaries_provider.h"
#include "state/diaries/diaries_state.h"
#include "state/quests/quests_state.h"
#include "state/tracking/tracking_states.h"
#include "state/tutorial/tutorial_state.h"

namespace Orvane::Client::Quests {

// Tells the store which quest each source asks to track: the tutorial's current quest, the quest at the tracked
// diary's progress, and the quest the player tracks by hand. The most pressing of them is the tracked quest.
class QuestTrackingController final : public ObjectComponent {
    void Init() override;

    void OnTutorialChanged(const StateChanged<State::TutorialState>&) { UpdateQuestSources(); }
    void OnQuestsChanged(const StateChanged<State::QuestsState>&) { UpdateQuestSources(); }
    void OnDiariesChanged(const StateChanged<State::DiariesState>&) { UpdateQuestSources(); }
    void OnDiariesTrackingChanged(const StateChanged<State::DiariesTrackingState>&) { UpdateQuestSources(); }
    void OnQuestTrackingChanged(const StateChanged<State::QuestTrackingState>&) { UpdateQuestSources(); }

    void UpdateQuestSources();
    void UpdateTutorial();
    void UpdateDiary();
    void UpdateTracking();
    void Set(Model::QuestTrackingSource source, Core::QuestId questId);
    void Reset(Model::QuestTrackingSource source);

    Need<IStore> store;
    Need<State::DiariesState> diariesState;
    Need<State::DiariesTrackingState> diariesTrackingState;
    Need<Rules::IDiariesProvider> diariesProvider;
    Need<State::TutorialState> tutorialState;
    Need<State::QuestsState> questsState;
    Need<State::QuestTrackingState> questTrackingState;
    Optional<Model::QuestTrackingRuntimeState> questTrackingRuntimeState;

    // What this controller last asked for, per source.
    Core::QuestId currentTutorialId;
    Core::QuestId currentTrackingQuestId;
    Core::QuestId currentDiaryQuestId;

    ORVANE_FIELDS(store, diariesState, diariesTrackingState, diariesProvider, tutorialState, questsState,
                  questTrackingState, questTrackingRuntimeState)
    ORVANE_HANDLERS(OnTutorialChanged, OnQuestsChanged, OnDiariesChanged, OnDiariesTrackingChanged,
                    OnQuestTrackingChanged)
};

} // namespace Orvane::Client::Quests
