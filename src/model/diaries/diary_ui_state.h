#pragma once

#include "core/ids/ids.h"
#include "core/store/event_source.h"

namespace Orvane::Model {

// The diary and the stage that the diary screen shows. Other features preselect a diary before they open the screen.
struct DiaryUIState final : IMutableState {
    Core::DiaryId SelectedDiaryId;
    int SelectedStageIndex = 0;
};

struct DiarySelectedDiaryIdChangedEvent : EventSource<DiaryUIState> {
    Core::DiaryId DiaryId;

    void ApplyTo(DiaryUIState& state) const { state.SelectedDiaryId = DiaryId; }
};

struct DiarySelectedStageIndexChangedEvent : EventSource<DiaryUIState> {
    int StageIndex = 0;

    void ApplyTo(DiaryUIState& state) const { state.SelectedStageIndex = StageIndex; }
};

} // namespace Orvane::Model
