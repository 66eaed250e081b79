/*
 * Turns changes of the diaries' state into analytics events. State changes only raise a flag; the
 * frame pass then compares each diary with the copy last reported, sends the differences and
 * brings the copy up to date. Premium and tracking events are reported directly from their
 * handlers. Every path first fills the shared send fields, which the enriching methods read while
 * an event is built.
 */
#include "client/diary/diary_analytics_controller.h"

#include "client/analytics/analytics_event_builder.h"
#include "client/analytics/analytics_vocabulary.h"

namespace Orvane::Client::Diary {

using Analytics::AnalyticsEventBuilder;
namespace Events = Analytics::AnalyticsEvents::Diaries;
namespace Parameters = Analytics::AnalyticsParameters::Diaries;
using Analytics::AnalyticsEvents::EventGroups::Diaries;

void DiaryAnalyticsController::Init() {
    for (const auto& [diaryId, progress] : diariesState->DiaryProgressStates) {
        lastDiaryProgress.Add(diaryId, progress);
    }
}

// However many changes a frame brought, one pass reports them.
void DiaryAnalyticsController::OnFrame() {
    // Cleared before the pass, so a change that arrives during it is kept for the next frame.
    if (!std::exchange(isDirty, false)) {
        return;
    }
    // The loop walks a copy, so its entries stay put whatever happens to the state while events
    // are sent.
    const auto diaries = diariesState->DiaryProgressStates;
    for (const auto& [diaryId, progress] : diaries) {
        SendChangedDiaryProgress(diaryId, progress);
    }
}

void DiaryAnalyticsController::OnPremiumActivated(const State::DiaryPremiumAddedEvent& event) {
    const State::DiaryProgress* progress = State::TryGetDiaryProgress(*diariesState, event.DiaryId);
    if (!progress) {
        return;
    }
    sendDiaryId = event.DiaryId;
    sendProgress = *progress;
    // Set outright instead of read from the state: handlers run before their event applies, so the
    // state does not hold this premium yet.
    hasPremium = true;
    SendDiaryEvent(Events::DiaryPremiumActivated, &DiaryAnalyticsController::SetDiaryProgress);
}

void DiaryAnalyticsController::OnDiaryTrackingChanged(const State::DiaryTrackingIdChangedEvent& event) {
    const State::DiaryProgress* progress = State::TryGetDiaryProgress(*diariesState, event.DiaryId);
    if (!progress) {
        return;
    }
    sendDiaryId = event.DiaryId;
    sendProgress = *progress;
    // Following a diary does not change its premium, so here the state can be asked.
    hasPremium = State::HasPremium(*diariesState, event.DiaryId);
    SendDiaryEvent(Events::DiaryTrackingChanged, &DiaryAnalyticsController::SetDiaryProgress);
}

void DiaryAnalyticsController::SendChangedDiaryProgress(Core::DiaryId diaryId, const State::DiaryProgress& progress) {
    sendProgress = progress;
    sendDiaryId = diaryId;
    // A diary that appeared after the start is compared with a default progress, so rewards it
    // already holds are reported as newly taken.
    State::DiaryProgress& last = lastDiaryProgress.GetOrCreate(diaryId);
    hasPremium = State::HasPremium(*diariesState, diaryId);
    if (last.Position() != progress.Position()) {
        SendDiaryEvent(Events::DiaryProgressChanged, &DiaryAnalyticsController::SetDiaryProgress);
        // Only the three indices are copied. Assigning the whole progress would also overwrite the
        // collected sets, and the comparisons below would find no new rewards.
        last.ActiveStageIndex = progress.ActiveStageIndex;
        last.ActiveChainIndex = progress.ActiveChainIndex;
        last.ActiveQuestIndex = progress.ActiveQuestIndex;
    }
    // The flag holds for the next two calls and is switched before the premium pair, because both
    // pairs share their event ids and enriching methods and differ in this value alone.
    rewardIsPremium = false;
    SendEventsForNewRewards(last.CollectedDiaryStageRewards, progress.CollectedDiaryStageRewards, stageRewardsDiff,
                            Events::StageRewardTaken, &DiaryAnalyticsController::SetStageReward);
    SendEventsForNewRewards(last.CollectedQuestChainRewards, progress.CollectedQuestChainRewards, questChainRewardsDiff,
                            Events::ChainRewardTaken, &DiaryAnalyticsController::SetQuestChainReward);
    rewardIsPremium = true;
    SendEventsForNewRewards(last.CollectedDiaryStagePremiumRewards, progress.CollectedDiaryStagePremiumRewards,
                            stageRewardsDiff, Events::StageRewardTaken, &DiaryAnalyticsController::SetStageReward);
    SendEventsForNewRewards(last.CollectedQuestChainPremiumRewards, progress.CollectedQuestChainPremiumRewards,
                            questChainRewardsDiff, Events::ChainRewardTaken,
                            &DiaryAnalyticsController::SetQuestChainReward);
}

template <class T>
void DiaryAnalyticsController::SendEventsForNewRewards(OrderedSet<T>& lastRewards, const OrderedSet<T>& newRewards,
                                                       OrderedSet<T>& diff, std::string_view eventId,
                                                       void (DiaryAnalyticsController::*enrich)(AnalyticsEventBuilder&)
                                                           const) {
    // The stage sets share one diff, and so do the chain sets, so what the previous call left must
    // go first.
    diff.Clear();
    for (const T id : newRewards) {
        if (!lastRewards.Contains(id)) {
            diff.Add(id);
        }
    }
    // The diff is complete by now, so the last set can be replaced before sending. With 1 and 2
    // reported and 1, 2 and 5 collected, the diff is 5 and one event goes out. An id no longer
    // collected is forgotten too, and would be reported again if it returned.
    lastRewards = newRewards;
    for (const T id : diff) {
        rewardId = static_cast<int>(id.Value);
        SendDiaryEvent(eventId, enrich);
    }
}

void DiaryAnalyticsController::SendDiaryEvent(std::string_view eventId,
                                              void (DiaryAnalyticsController::*enrich)(AnalyticsEventBuilder&) const) {
    // The chosen method reads the send fields when the builder runs, so they must be set before
    // this call.
    SendEvent(Diaries, eventId, [this, enrich](AnalyticsEventBuilder& builder) { (this->*enrich)(builder); });
}

// The quest is the one at the diary's position; 0 past its last quest.
void DiaryAnalyticsController::SetDiaryProgress(AnalyticsEventBuilder& builder) const {
    std::optional<Core::QuestId> quest;
    // The provider is not asked about a negative stage; the quest is then reported as the empty
    // id.
    if (sendProgress.ActiveStageIndex >= 0) {
        quest = diariesProvider->TryGetDiaryQuest(sendDiaryId, sendProgress);
    }
    builder.SetCustom(Parameters::DiaryId, static_cast<int>(sendDiaryId.Value))
        .SetCustom(Parameters::HasPremium, hasPremium)
        .SetCustom(Parameters::StageIndex, sendProgress.ActiveStageIndex)
        .SetCustom(Parameters::QuestChainIndex, sendProgress.ActiveChainIndex)
        .SetCustom(Parameters::QuestIndex, sendProgress.ActiveQuestIndex)
        .SetCustom(Parameters::QuestId, static_cast<int>(quest.value_or(Core::QuestId()).Value));
}

void DiaryAnalyticsController::SetStageReward(AnalyticsEventBuilder& builder) const {
    builder.SetCustom(Parameters::RewardIsPremium, rewardIsPremium)
        .SetCustom(Parameters::RewardId, rewardId)
        .SetCustom(Parameters::RewardStageIndex, sendProgress.ActiveStageIndex);
    // The diary's own parameters follow the reward's, so a reward event also carries position,
    // quest and premium.
    SetDiaryProgress(builder);
}

void DiaryAnalyticsController::SetQuestChainReward(AnalyticsEventBuilder& builder) const {
    builder.SetCustom(Parameters::RewardIsPremium, rewardIsPremium)
        .SetCustom(Parameters::RewardId, rewardId)
        .SetCustom(Parameters::RewardStageIndex, sendProgress.ActiveStageIndex)
        .SetCustom(Parameters::RewardChainIndex, sendProgress.ActiveChainIndex);
    SetDiaryProgress(builder);
}

} // namespace Orvane::Client::Diary
