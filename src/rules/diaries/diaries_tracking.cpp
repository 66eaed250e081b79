/*
 * Checks whether a diary may be followed and finds a replacement when the followed one no longer
 * may. Both public questions rest on the same test of stored progress against the provider's
 * stages. The service only reads state; the helper at the end dispatches the event that asks for
 * the change, and does nothing for a refused diary.
 */
#include "rules/diaries/diaries_tracking.h"

namespace Orvane::Rules {

DiariesTrackingService::DiariesTrackingService(Ref<IDiariesProvider> diariesProvider,
                                               Ref<State::DiariesState> diariesState,
                                               Ref<State::DiariesTrackingState> trackingState)
    : diariesProvider(std::move(diariesProvider)),
      diariesState(std::move(diariesState)),
      trackingState(std::move(trackingState)) {}

bool DiariesTrackingService::IsValidTracking(Core::DiaryId diaryId) const {
    if (diaryId.Value == 0) {
        return false;
    }
    // A diary without stored progress cannot be followed, and the pointer test has to come before
    // the stage index is read.
    const State::DiaryProgress* progress = diariesState->DiaryProgressStates.Find(diaryId);
    return progress && !diariesProvider->IsMaxStage(diaryId, progress->ActiveStageIndex);
}

bool DiariesTrackingService::IsTrackingChangeValid(Core::DiaryId diaryId) const {
    return diaryId != trackingState->DiaryId && IsValidTracking(diaryId);
}

bool DiariesTrackingService::TryGetNewDiariesTracking(Core::DiaryId& newDiaryId) const {
    // Cleared first, so that the caller gets an empty id with both false results.
    newDiaryId = {};
    if (IsValidTracking(trackingState->DiaryId)) {
        return false;
    }
    for (const Core::DiaryId diaryId : diariesProvider->GetDiaryIds()) {
        if (IsValidTracking(diaryId)) {
            newDiaryId = diaryId;
            return true;
        }
    }
    return false;
}

namespace DiaryUtils {

void AskChangeDiaryTracking(const IDiariesTrackingService& diariesTrackingService, IStore& store,
                            Core::DiaryId diaryId) {
    if (diariesTrackingService.IsTrackingChangeValid(diaryId)) {
        store.Dispatch(State::DiaryTrackingIdChangedEvent{.DiaryId = diaryId});
    }
}

} // namespace DiaryUtils

} // namespace Orvane::Rules
