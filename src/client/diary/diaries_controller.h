#pragma once

#include <vector>

#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/diaries/diary_notification_states.h"
#include "model/flow/flow_events.h"
#include "model/screens/ui_state_queue_state.h"
#include "rules/diaries/diaries_provider.h"
#include "rules/diaries/diaries_tracking.h"
#include "rules/diaries/diary_progress_service.h"
#include "state/diaries/diary_events.h"
#include "state/quests/quests_state.h"
#include "state/tracking/tracking_states.h"

namespace Orvane::Client::Diary {

// Keeps every open diary's stored progress moving without any screen: a completed quest, a collected reward, or a
// diary's premium or existence changing makes it move each diary over what can be completed now. The difference
// becomes stored events, with the diary's next quest added to the quests, the windows of a completed stage and chain,
// and a new followed diary when the followed one can no longer be followed.
class DiariesController final : public ObjectComponent {
public:
    // The chain at the progress's stage and chain, none for a finished stage.
    static Core::QuestChainId GetQuestChainId(const Rules::IDiariesProvider& provider, Core::DiaryId diaryId,
                                              const State::DiaryProgress& progress);

private:
    void Init() override;
    // The quest is not yet marked completed here: the handlers of an event run before it applies.
    void OnQuestCompleted(const State::QuestCompletedEvent&) { UpdateChangedDiaries(); }
    void OnDiaryRewardCollectedEvent(const Model::DiaryRewardCollectedEvent&) { UpdateChangedDiaries(); }
    void OnDiaryPremiumAddedEvent(const State::DiaryPremiumAddedEvent&) { isDirty = true; }
    void OnDiaryPremiumRemovedEvent(const State::DiaryPremiumRemovedEvent&) { isDirty = true; }
    void OnDiaryProgressCreatedEvent(const State::DiaryProgressCreatedEvent&) { isDirty = true; }
    void OnDiaryProgressRemovedEvent(const State::DiaryProgressRemovedEvent&) { isDirty = true; }
    void OnDiaryStateChanged(const StateChanged<State::DiariesState>&);

    void UpdateChangedDiaries();
    StoreEvents GetUpdateDiaryEvents(Core::DiaryId diaryId) const;
    StoreEvents GetProgressChangeEvents(Core::DiaryId diaryId, const State::DiaryProgress& progress,
                                        const State::DiaryProgress& newProgress) const;
    void AddQuestsChangeEvents(Core::DiaryId diaryId, const State::DiaryProgress& progress,
                               const State::DiaryProgress& newProgress, StoreEvents& events) const;
    static void AddProgressChangeEvents(Core::DiaryId diaryId, const State::DiaryProgress& progress,
                                        const State::DiaryProgress& newProgress, StoreEvents& events);
    void AddNotificationsEvents(Core::DiaryId diaryId, const State::DiaryProgress& progress,
                                const State::DiaryProgress& newProgress, StoreEvents& events) const;

    Need<IStore> store;
    Need<Rules::IDiariesProvider> diariesProvider;
    Need<Rules::IDiariesTrackingService> diariesTrackingService;
    Need<Rules::IDiaryProgressService> diaryProgressService;
    Need<State::QuestsState> questsState;
    Need<State::DiariesTrackingState> diariesTrackingState;
    Need<State::DiariesState> diariesState;
    Need<Model::LoadCompleted> loadCompleted;
    Need<Rules::DiaryRegistry> diaryRegistry;
    Optional<Model::UIStateQueueState> uiStateQueueState;
    std::vector<Core::DiaryId> diaryIds;
    bool isDirty = false;

    ORVANE_FIELDS(store, diariesProvider, diariesTrackingService, diaryProgressService, questsState,
                  diariesTrackingState, diariesState, loadCompleted, diaryRegistry, uiStateQueueState)
    ORVANE_HANDLERS(OnQuestCompleted, OnDiaryRewardCollectedEvent, OnDiaryPremiumAddedEvent, OnDiaryPremiumRemovedEvent,
                    OnDiaryProgressCreatedEvent, OnDiaryProgressRemovedEvent, OnDiaryStateChanged)
};

} // namespace Orvane::Client::Diary
