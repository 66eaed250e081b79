/*
 * Runs DiariesController against a real store with the diary provider, progress and tracking
 * services, and checks how quests, chains, stages and the followed diary give way to one another.
 * A test dispatches quest or reward events, the rules under test change the store in answer, and
 * the fixture's helpers read the resulting states back as plain numbers. Collected rewards take
 * two steps in a fixed order: the store must hold them before DiaryRewardCollectedEvent goes
 * through the group, because that event is what makes a waiting diary move on.
 */
#include <gtest/gtest.h>

#include "client/diary/diaries_controller.h"
#include "model/screens/notification_state.h"
#include "rules/diaries/diaries_tracking.h"
#include "support/container/heard.h"
#include "support/diaries/diary_fixture.h"

namespace Orvane::Client::Diary {
namespace {

using Core::DiaryId;
using Core::QuestChainId;
using Core::QuestId;
using Rules::NotificationType;

// Diaries 1 and 2 of the shared fixture, both open, the first followed.
struct DiariesMoving : Testing::ContainerTest {
    DiariesMoving() {
        Testing::ConfigureDiaries(*this);
        // The states come first, since the events dispatched below change them.
        store->Dispatch(InitializeState::Of<State::QuestsState>(), InitializeState::Of<State::DiariesState>(),
                        InitializeState::Of<State::DiariesTrackingState>(),
                        InitializeState::Of<Model::NotificationState>(),
                        InitializeState::Of<Model::UIStateQueueState>(),
                        InitializeState::Of<Model::DiaryStageCompletedNotificationState>(),
                        InitializeState::Of<Model::DiaryQuestChainCompletedNotificationState>());
        store->Dispatch(State::DiaryProgressCreatedEvent{.DiaryId = DiaryId(1)},
                        State::DiaryProgressCreatedEvent{.DiaryId = DiaryId(2)},
                        State::DiaryTrackingIdChangedEvent{.DiaryId = DiaryId(1)});
        Build<Rules::DiariesProvider>();
        Build<Rules::DiaryProgressService>();
        Build<Rules::DiariesTrackingService>();
        group->Define(Model::LoadCompleted::Instance());
        // The listener is added before the controller so that it also hears what the controller
        // raises while it starts.
        stageWindows = Add<Testing::Heard<Model::ActiveNotificationChangedEvent>>();
        // The controller comes last, when both diaries are already stored. The first test finds
        // quests 1 and 5 with no further event, so open diaries get their quests at the start too.
        Add<DiariesController>();
    }

    void Complete(int quest) {
        // Progress and completion go in two dispatches, so the completion finds the progress
        // already applied.
        store->Dispatch(State::QuestProgressChangedEvent{.QuestId = QuestId(quest), .Delta = 1});
        store->Dispatch(State::QuestCompletedEvent{.QuestId = QuestId(quest)});
    }

    void Collect(auto... rewards) {
        store->Dispatch(rewards...);
        // Sent after the dispatch, so whoever handles it reads a store that already holds every
        // reward passed in.
        group->Send(Model::DiaryRewardCollectedEvent::Instance());
    }

    const State::DiaryProgress& Progress(int diary) const {
        return store->Get<State::DiariesState>()->DiaryProgressStates.At(DiaryId(diary));
    }

    // Ids come in the order in which the state holds its quests, and the tests compare that order:
    // when quest 1 gives way to quest 2, {1, 5} becomes {5, 2}. The source check uses EXPECT
    // because an ASSERT cannot stand in a function that returns a value.
    std::vector<int> Quests() const {
        std::vector<int> ids;
        for (const auto& [id, quest] : store->Get<State::QuestsState>()->Quests) {
            EXPECT_EQ(quest.Source, State::QuestSource::Diary);
            ids.push_back(static_cast<int>(id.Value));
        }
        return ids;
    }

    // The ended chain comes first and the started one second; 0 stands for no chain on that side.
    std::pair<int, int> Banner() const {
        const auto state = store->Get<Model::DiaryQuestChainCompletedNotificationState>();
        return {static_cast<int>(state->EndedQuestChainId.Value), static_cast<int>(state->StartedQuestChainId.Value)};
    }

    int QueuedBanners() const {
        const auto queue = store->Get<Model::UIStateQueueState>();
        return static_cast<int>(std::ranges::count_if(queue->SortedScreens, [](const auto& entry) {
            return entry.Notification == NotificationType::DiaryQuestChainCompleted;
        }));
    }

    // Hears each change of the active notification, not just stage windows, so a test that counts
    // events clears the list first.
    Handle<Testing::Heard<Model::ActiveNotificationChangedEvent>> stageWindows;
};

TEST_F(DiariesMoving, AQuestDoneGivesTheNextAndAFinishedChainItsBannerOnlyForTheFollowedDiary) {
    EXPECT_EQ(Quests(), (std::vector{1, 5})) << "each open diary adds its first quest";

    Complete(1);
    EXPECT_EQ(Quests(), (std::vector{5, 2}));
    // Stage, chain and quest are counted from 0, so this is the second quest of the first chain.
    EXPECT_EQ(Progress(1).Position(), (State::DiaryPosition{0, 0, 1}));
    EXPECT_TRUE(Progress(1).CompletedQuestIds.Contains(QuestId(1)));
    EXPECT_EQ(QueuedBanners(), 0);

    // Quest 2 is the last of chain 100: the chain index goes up by one, the quest index returns to
    // 0, and the banner names 100 as ended and 101 as started.
    Complete(2);
    EXPECT_EQ(Progress(1).Position(), (State::DiaryPosition{0, 1, 0}));
    EXPECT_EQ(Banner(), std::pair(100, 101));
    EXPECT_EQ(QueuedBanners(), 1);

    // Quest 5 ends the one chain in the first stage of diary 2, which leaves its chain index at 1,
    // one past the last.
    Complete(5);
    EXPECT_EQ(Progress(2).Position(), (State::DiaryPosition{0, 1, 0})) << "the stage of diary 2 waits for rewards";
    EXPECT_EQ(Banner(), std::pair(100, 101)) << "diary 2 is not followed";
    EXPECT_EQ(QueuedBanners(), 1);
    // The banner of chain 100 went into the queue without a change of the active notification, and
    // neither diary has left its stage.
    EXPECT_TRUE(stageWindows->Events.empty());
}

TEST_F(DiariesMoving, AFinishedStageWaitsForItsRewardsThenShowsItsWindowAndGoesOn) {
    Complete(1);
    Complete(2);
    // Resets the active notification and empties the queue, so the banner of chain 100 does not
    // stand in the way of what the rest of the test shows.
    store->Dispatch(Model::ActiveNotificationChangedEvent{}, Model::UIStateQueueClearedEvent{});
    Complete(3);
    // Chain index 2 is one past chains 100 and 101: the stage is finished, but the stage index
    // stays at 0 until its rewards are collected.
    EXPECT_EQ(Progress(1).Position(), (State::DiaryPosition{0, 2, 0}));
    EXPECT_EQ(Banner(), std::pair(101, 0)) << "a finished stage starts no chain";
    EXPECT_EQ(Quests(), std::vector{5}) << "the next quest waits for the next stage";

    const DiaryId diary(1);
    Collect(State::DiaryCollectedDiaryStageRewardAddedEvent{.DiaryId = diary, .DiaryStageId = Core::DiaryStageId(10)},
            State::DiaryCollectedQuestChainRewardAddedEvent{.DiaryId = diary, .QuestChainId = QuestChainId(100)});
    EXPECT_EQ(Progress(1).ActiveStageIndex, 0) << "chain 101 has its reward left";

    // Premium is added before the last free reward is collected. Without it, that reward would
    // complete the set and the stage would move on at the next check.
    store->Dispatch(State::DiaryPremiumAddedEvent{.DiaryId = diary});
    Collect(State::DiaryCollectedQuestChainRewardAddedEvent{.DiaryId = diary, .QuestChainId = QuestChainId(101)});
    EXPECT_EQ(Progress(1).ActiveStageIndex, 0) << "with premium, the premium rewards hold the stage too";

    // The stage and both of its chains each have a premium reward, and all three must be in before
    // the stage index rises and the chain and quest start again from 0.
    Collect(
        State::DiaryCollectedDiaryStagePremiumRewardAddedEvent{.DiaryId = diary,
                                                               .DiaryStageId = Core::DiaryStageId(10)},
        State::DiaryCollectedQuestChainPremiumRewardAddedEvent{.DiaryId = diary, .QuestChainId = QuestChainId(100)},
        State::DiaryCollectedQuestChainPremiumRewardAddedEvent{.DiaryId = diary, .QuestChainId = QuestChainId(101)});
    EXPECT_EQ(Progress(1).Position(), (State::DiaryPosition{1, 0, 0}));
    EXPECT_EQ(store->Get<Model::NotificationState>()->ActiveNotification, NotificationType::DiaryStageCompletedNew);
    EXPECT_EQ(store->Get<Model::DiaryStageCompletedNotificationState>()->DiaryId, diary);
    // Chain 200 opens the new stage, and no chain ended at this moment, so the first number is 0.
    EXPECT_EQ(Banner(), std::pair(0, 200));
    EXPECT_EQ(Quests(), (std::vector{5, 4}));
}

TEST_F(DiariesMoving, TheEndOfTheFollowedDiaryFollowsTheNextThatCanBeFollowed) {
    // Puts diary 1 straight into its last stage, and the rewards of that stage are stored before
    // its quest is done. Completing quest 4 then leaves nothing to wait for, and the diary ends at
    // once.
    store->Dispatch(State::DiaryStageIndexChangedEvent{.DiaryId = DiaryId(1), .StageIndexDelta = 1});
    store->Dispatch(
        State::DiaryCollectedDiaryStageRewardAddedEvent{.DiaryId = DiaryId(1), .DiaryStageId = Core::DiaryStageId(20)},
        State::DiaryCollectedQuestChainRewardAddedEvent{.DiaryId = DiaryId(1), .QuestChainId = QuestChainId(200)});
    group->Send(Model::DiaryRewardCollectedEvent::Instance());
    EXPECT_EQ(Quests(), (std::vector{1, 5, 4})) << "a reward collected moves the diary to its quest";
    // Drops what was heard during the setup, so the count below covers the end of quest 4 alone.
    stageWindows->Events.clear();
    Complete(4);
    // Stages have indexes 0 and 1, so 2 means that the diary is past its last stage.
    EXPECT_EQ(Progress(1).ActiveStageIndex, 2);
    ASSERT_EQ(stageWindows->Events.size(), 1u);
    EXPECT_EQ(stageWindows->Events[0].ActiveNotification, NotificationType::DiaryStageCompletedNew);
    EXPECT_EQ(QueuedBanners(), 0) << "no chain starts past the last stage";
    EXPECT_EQ(store->Get<State::DiariesTrackingState>()->DiaryId, DiaryId(1)) << "chosen before the batch applies";
    // By now the store holds diary 1 as ended, so a second look at the diaries passes the tracking
    // on to diary 2.
    group->Send(Model::DiaryRewardCollectedEvent::Instance());
    EXPECT_EQ(store->Get<State::DiariesTrackingState>()->DiaryId, DiaryId(2));
}

} // namespace
} // namespace Orvane::Client::Diary
