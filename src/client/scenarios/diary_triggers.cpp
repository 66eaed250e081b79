/*
 * Checks changes of the tracked diary against the parameters of scenarios, using the current state
 * or the remembered previous diary.
 */
#include "client/scenarios/diary_triggers.h"

namespace Orvane::Client::Scenarios {

bool TrackingDiaryChangedTrigger::IsValid(const EmptyContext&,
                                          const Rules::TrackingDiaryChangedTriggerParameters& parameters) {
    if (!parameters.DiaryId) {
        return true;
    }
    // With diary 5 given and 7 tracked, this fails plainly but holds under DoNotMatch.
    const bool matches = diariesTrackingState->DiaryId == *parameters.DiaryId;
    return parameters.DoNotMatch ? !matches : matches;
}

void TrackingDiaryStoppedTrigger::OnDiariesTrackingStateChanged(const StateChanged<State::DiariesTrackingState>&) {
    const Core::DiaryId tracked = diariesTrackingState->DiaryId;
    if (tracked == previousTrackingDiary) {
        return;
    }
    const Context context{.PreviousDiaryId = previousTrackingDiary};
    // Moved on before the scenarios run, so a tracking change they cause compares with the current
    // diary.
    previousTrackingDiary = tracked;
    TryExecuteScenarios(context);
}

} // namespace Orvane::Client::Scenarios
