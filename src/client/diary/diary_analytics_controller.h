/*
 * Keeps two kinds of memory between calls: what was last reported for each diary, and the values
 * of the event being sent. The second kind is overwritten for each diary and reward, so it means
 * something only from the moment a sender fills it until the event is built.
 */
#pragma once

#include <string_view>

#include "client/analytics/analytics_controller_base.h"
#include "platform/base/collections/ordered_map.h"
#include "rules/diaries/diaries_provider.h"
#include "state/diaries/diary_events.h"
#include "state/tracking/tracking_states.h"

namespace Orvane::Client::Diary {

// Reports how the diaries move: their positions, each reward as it is taken, premium and the followed diary. What was
// stored when the controller started counts as reported already, so a start reports nothing old as new.
class DiaryAnalyticsController final : public Analytics::AnalyticsControllerBase {
    void Init() override;
    void OnFrame() override;
    void OnDiaryProgressChanged(const StateChanged<State::DiariesState>&) { isDirty = true; }
    void OnPremiumActivated(const State::DiaryPremiumAddedEvent& event);
    void OnDiaryTrackingChanged(const State::DiaryTrackingIdChangedEvent& event);

    void SendChangedDiaryProgress(Core::DiaryId diaryId, const State::DiaryProgress& progress);
    // The body is in the .cpp, so calls belong there too. It updates the last set itself; callers
    // pass the diff set only as working space.
    template <class T>
    void SendEventsForNewRewards(OrderedSet<T>& lastRewards, const OrderedSet<T>& newRewards, OrderedSet<T>& diff,
                                 std::string_view eventId,
                                 void (DiaryAnalyticsController::*enrich)(Analytics::AnalyticsEventBuilder&) const);
    void SendDiaryEvent(std::string_view eventId,
                        void (DiaryAnalyticsController::*enrich)(Analytics::AnalyticsEventBuilder&) const);

    void SetDiaryProgress(Analytics::AnalyticsEventBuilder& builder) const;
    void SetStageReward(Analytics::AnalyticsEventBuilder& builder) const;
    void SetQuestChainReward(Analytics::AnalyticsEventBuilder& builder) const;

    Need<Rules::IDiariesProvider> diariesProvider;
    Need<State::DiariesState> diariesState;
    // From here to the progress are the values of the event being sent. The enriching methods are
    // const and take only the builder, so everything else reaches them through these fields.
    bool rewardIsPremium = false;
    bool hasPremium = false;
    int rewardId = 0;
    Core::DiaryId sendDiaryId;
    State::DiaryProgress sendProgress;
    bool isDirty = false;
    OrderedMap<Core::DiaryId, State::DiaryProgress> lastDiaryProgress;
    // Kept as members so that each pass reuses them; their contents do not outlive a call.
    OrderedSet<Core::DiaryStageId> stageRewardsDiff;
    OrderedSet<Core::QuestChainId> questChainRewardsDiff;

    ORVANE_FIELDS(diariesProvider, diariesState)
    ORVANE_HANDLERS(OnDiaryProgressChanged, OnPremiumActivated, OnDiaryTrackingChanged)
};

} // namespace Orvane::Client::Diary
