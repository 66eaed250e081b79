#pragma once

#include "core/container/data.h"
#include "core/store/store.h"
#include "rules/diaries/diaries_provider.h"
#include "state/diaries/diaries_state.h"
#include "state/tracking/tracking_states.h"

namespace Orvane::Rules {

// Which diary the player may follow.
class IDiariesTrackingService : public virtual Object {
public:
    // Another diary than the one followed, and one that can still be followed.
    virtual bool IsTrackingChangeValid(Core::DiaryId diaryId) const = 0;
    // The first diary that can be followed, when the one followed no longer can.
    virtual bool TryGetNewDiariesTracking(Core::DiaryId& newDiaryId) const = 0;
};

class DiariesTrackingService final : public Data, public IDiariesTrackingService {
public:
    DiariesTrackingService(Ref<IDiariesProvider> diariesProvider, Ref<State::DiariesState> diariesState,
                           Ref<State::DiariesTrackingState> trackingState);

    bool IsTrackingChangeValid(Core::DiaryId diaryId) const override;
    bool TryGetNewDiariesTracking(Core::DiaryId& newDiaryId) const override;
    // Begun and not at its last stage.
    bool IsValidTracking(Core::DiaryId diaryId) const;

private:
    Ref<IDiariesProvider> diariesProvider;
    Ref<State::DiariesState> diariesState;
    Ref<State::DiariesTrackingState> trackingState;
};

namespace DiaryUtils {

void AskChangeDiaryTracking(const IDiariesTrackingService& diariesTrackingService, IStore& store,
                            Core::DiaryId diaryId);

} // namespace DiaryUtils

} // namespace Orvane::Rules
