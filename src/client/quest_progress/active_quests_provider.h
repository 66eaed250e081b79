#pragma once

#include "core/container/object_component.h"
#include "core/store/event_source.h"
#include "model/battle_pass/battle_pass_events.h"
#include "model/quests/quest_progress.h"
#include "rules/diaries/diaries_provider.h"
#include "rules/quests/quest_registry.h"
#include "state/quests/quests_state.h"
#include "state/tracking/tracking_states.h"

namespace Orvane::Client::QuestProgress {

// Works out the active quests lazily: a run of quest events marks the list dirty, and the managers are told once. A
// state replaced as a whole, as the backend's copy replaces the client's, tells of no quest event, so that too marks
// it.
class ActiveQuestsProvider final : public ObjectComponent, public Model::IActiveQuestsProvider {
public:
    const std::vector<Core::QuestId>& GetActiveQuests() override;

private:
    void Init() override { isDirty = true; }
    void OnQuestAdded(const State::QuestAddedEvent&) { isDirty = true; }
    void OnQuestRemoved(const State::QuestRemovedEvent&) { isDirty = true; }
    void OnQuestStateReset(const State::QuestStateResetEvent&) { isDirty = true; }
    void OnDiaryTrackingIdChanged(const State::DiaryTrackingIdChangedEvent&) { isDirty = true; }
    void OnStateReplaced(const InitializeState& event);
    void OnQuestCompleted(const State::QuestCompletedEvent&) { MarkDirtyAndNotify(); }
    void OnBattlePassUpdated(const Model::BattlePassUpdated&) { MarkDirtyAndNotify(); }
    void OnQuestsChanged(const StateChanged<State::QuestsState>&) { NotifyIfDirty(); }
    void OnDiariesTrackingChanged(const StateChanged<State::DiariesTrackingState>&) { NotifyIfDirty(); }

    void MarkDirtyAndNotify();
    void NotifyIfDirty();
    void Recompute();

    Need<State::DiariesTrackingState> diariesTrackingState;
    Need<Rules::IDiariesProvider> diariesProvider;
    Need<State::QuestsState> questsState;
    Need<Rules::QuestRegistry> questRegistry;

    std::vector<Core::QuestId> activeQuests;
    bool isDirty = true;

    ORVANE_FIELDS(diariesTrackingState, diariesProvider, questsState, questRegistry)
    ORVANE_HANDLERS(OnQuestAdded, OnQuestRemoved, OnQuestStateReset, OnDiaryTrackingIdChanged, OnStateReplaced,
                    OnQuestCompleted, OnBattlePassUpdated, OnQuestsChanged, OnDiariesTrackingChanged)
};

} // namespace Orvane::Client::QuestProgress
