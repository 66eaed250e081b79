/*
 * Checks the lines that DiaryAnalyticsController writes to the orvane_diaries analytics table when
 * diary state changes. Progress and collected rewards are looked for after a frame step, while
 * tracking and premium lines are expected straight after the dispatch. The fixture fills the store
 * before it adds the controller, and each test then dispatches events and matches the lines by
 * number, order and chosen fields.
 */
#include <gmock/gmock.h>

#include "client/diary/diary_analytics_controller.h"
#include "support/analytics/analytics_fixture.h"
#include "support/diaries/diary_fixture.h"

namespace Orvane::Client::Diary {
namespace {

using Core::DiaryId;
using Core::DiaryStageId;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Diary 1 of the shared fixture, open before the controller starts, with stage 10's free reward collected and its
// quest index at 1.
struct DiaryAnalytics : Testing::AnalyticsTest {
    DiaryAnalytics() {
        Testing::ConfigureDiaries(*this);
        // The progress is stored before the controller exists, which makes it the starting state
        // that must not be reported.
        store->Dispatch(InitializeState::Of<State::DiariesState>());
        store->Dispatch(
            State::DiaryProgressCreatedEvent{.DiaryId = DiaryId(1)},
            State::DiaryQuestIndexChangedEvent{.DiaryId = DiaryId(1), .QuestIndexDelta = 1},
            State::DiaryCollectedDiaryStageRewardAddedEvent{.DiaryId = DiaryId(1), .DiaryStageId = DiaryStageId(10)});
        Build<Rules::DiariesProvider>();
        Add<DiaryAnalyticsController>();
        // Gives the controller a frame over the stored state, so the later steps report only what
        // a test changes.
        StepFrame();
    }

    std::vector<std::string> Lines() const { return analytics->Of("orvane_diaries"); }
};

TEST_F(DiaryAnalytics, WhatWasStoredAtTheStartIsNotReportedAgain) {
    store->Dispatch(State::DiaryCollectedQuestChainRewardAddedEvent{.DiaryId = DiaryId(1),
                                                                    .QuestChainId = Core::QuestChainId(100)});
    StepFrame();
    // ElementsAre allows exactly one line, so a report of stage reward 10 from the setup would
    // fail here. Quest index 1 counts from 0, which makes quest 2 the current one.
    EXPECT_THAT(Lines(), ElementsAre(AllOf(HasSubstr("event_id=chain_reward_taken"), HasSubstr("reward_id=100"),
                                           HasSubstr("reward_is_premium=False"), HasSubstr("quest_index=1"),
                                           HasSubstr("quest_id=2"))));
}

TEST_F(DiaryAnalytics, AFreeAndAPremiumRewardInOneFrameAreReportedFreeFirstAfterTheMove) {
    store->Dispatch(State::DiaryPremiumAddedEvent{.DiaryId = DiaryId(1)});
    // Adding premium writes a line of its own at once; it is cleared so that the list below starts
    // with the frame under test.
    analytics->lines.clear();
    store->Dispatch(State::DiaryChainIndexChangedEvent{.DiaryId = DiaryId(1), .ChainIndexDelta = 2});
    // The premium reward is dispatched before the free one on purpose: the expected lines have
    // them the other way round, so their order does not come from the events.
    store->Dispatch(
        State::DiaryCollectedDiaryStagePremiumRewardAddedEvent{.DiaryId = DiaryId(1), .DiaryStageId = DiaryStageId(10)},
        State::DiaryCollectedDiaryStageRewardAddedEvent{.DiaryId = DiaryId(1), .DiaryStageId = DiaryStageId(20)});
    StepFrame();
    // The progress line comes first and already shows chain index 2, the sum of the stored 0 and
    // the delta of 2.
    EXPECT_THAT(Lines(), ElementsAre(AllOf(HasSubstr("event_id=diary_progress_changed"), HasSubstr("has_premium=True"),
                                           HasSubstr("quest_chain_index=2")),
                                     AllOf(HasSubstr("event_id=stage_reward_taken"), HasSubstr("reward_id=20"),
                                           HasSubstr("reward_is_premium=False")),
                                     AllOf(HasSubstr("event_id=stage_reward_taken"), HasSubstr("reward_id=10"),
                                           HasSubstr("reward_is_premium=True"))));
}

TEST_F(DiaryAnalytics, PremiumAndTrackingAreReportedForAnOpenDiaryOnly) {
    // The fixture leaves this state out, as this is the one test here that changes the tracking.
    store->Dispatch(InitializeState::Of<State::DiariesTrackingState>());
    // Diary 2 has no stored progress, so neither being followed nor getting premium may write a
    // line.
    store->Dispatch(State::DiaryTrackingIdChangedEvent{.DiaryId = DiaryId(2)},
                    State::DiaryPremiumAddedEvent{.DiaryId = DiaryId(2)});
    EXPECT_THAT(Lines(), IsEmpty());
    store->Dispatch(State::DiaryTrackingIdChangedEvent{.DiaryId = DiaryId(1)},
                    State::DiaryPremiumAddedEvent{.DiaryId = DiaryId(1)});
    // Both events go in one dispatch, yet the tracking line says has_premium=False and the premium
    // line True: each line shows the diary as it was when its own event was handled. No frame step
    // is needed.
    EXPECT_THAT(Lines(), ElementsAre(AllOf(HasSubstr("event_id=diary_tracking_changed"), HasSubstr("diary_id=1"),
                                           HasSubstr("has_premium=False")),
                                     AllOf(HasSubstr("event_id=diary_premium_activated"), HasSubstr("diary_id=1"),
                                           HasSubstr("has_premium=True"))));
}

} // namespace
} // namespace Orvane::Client::Diary
