/*
 * Drives a diary's position forward through quests, chains and stages, and checks where it stops.
 * Completion comes either from the quests state in the store or from the ids already recorded in
 * the progress. The service takes a progress and returns a new one, so the steps below pass each
 * result on by hand. A finished stage is left behind once its rewards are marked as collected.
 */
#include <gtest/gtest.h>

#include "rules/diaries/diary_progress_service.h"
#include "support/diaries/diary_fixture.h"
#include "support/expected_log.h"

namespace Orvane::Rules {
namespace {

using Core::DiaryId;
using Core::QuestId;
using State::DiaryPosition;
using State::DiaryProgress;

// Diary 1 of the shared fixture: stage 0 of chains (quests 1, 2) and (3), stage 1 of chain (4).
struct DiaryProgressFurther : Testing::ContainerTest {
    DiaryProgressFurther() {
        Testing::ConfigureDiaries(*this);
        store->Dispatch(InitializeState::Of<State::QuestsState>());
        Build<DiariesProvider>();
        service = Build<DiaryProgressService>();
    }

    // One added event and one step of progress are enough to complete a quest of the fixture.
    void Done(std::initializer_list<int> quests) {
        for (const int quest : quests) {
            store->Dispatch(State::QuestAddedEvent{.QuestId = QuestId(quest)},
                            State::QuestProgressChangedEvent{.QuestId = QuestId(quest), .Delta = 1});
        }
    }

    static DiaryProgress At(DiaryPosition position) {
        return {
            .ActiveStageIndex = position.Stage, .ActiveChainIndex = position.Chain, .ActiveQuestIndex = position.Quest};
    }

    Ref<DiaryProgressService> service;
};

TEST_F(DiaryProgressFurther, MovesOverWhatCanBeCompletedAndWaitsOnAStageWithRewardsLeft) {
    const DiaryProgress start;
    EXPECT_EQ(service->ProgressFurther(DiaryId(1), start, false), start) << "quest 1 is not done";

    Done({1, 2});
    // Quests 1 and 2 end chain 0, so the position moves to chain 1 and waits there on quest 3.
    // Both passed quests are written into the result.
    const DiaryProgress inChain = service->ProgressFurther(DiaryId(1), start, false);
    EXPECT_EQ(inChain.Position(), (DiaryPosition{0, 1, 0}));
    EXPECT_EQ(inChain.CompletedQuestIds, (OrderedSet{QuestId(1), QuestId(2)}));
    EXPECT_EQ(start, DiaryProgress()) << "the progress given is left as it is";

    Done({3, 4});
    // Chain index 2 is one past the stage's two chains and means that the stage is finished. Quest
    // 4 is done as well, but stage 1 is not entered while rewards of stage 0 are open.
    DiaryProgress finished = service->ProgressFurther(DiaryId(1), inChain, false);
    EXPECT_EQ(finished.Position(), (DiaryPosition{0, 2, 0})) << "the stage's rewards are not collected";

    finished.CollectedDiaryStageRewards.Add(Core::DiaryStageId(10));
    finished.CollectedQuestChainRewards.AddRange(std::vector{Core::QuestChainId(100), Core::QuestChainId(101)});
    EXPECT_EQ(service->ProgressFurther(DiaryId(1), finished, true).Position(), (DiaryPosition{0, 2, 0}))
        << "with premium, its premium rewards hold the stage too";
    // The same progress moves on without premium, since the free rewards are all it has to wait
    // for. In stage 1 quest 4 is already done, so the chain index goes to 1, past the single
    // chain.
    const DiaryProgress next = service->ProgressFurther(DiaryId(1), finished, false);
    EXPECT_EQ(next.Position(), (DiaryPosition{1, 1, 0})) << "stage 1 runs through quest 4 and waits in its turn";
}

TEST_F(DiaryProgressFurther, QuestsRecordedAsCompletedPassWithoutTheirStateAndTheLastStageEndsTheDiary) {
    // Quest 4 is never reported to the store here, so the recorded id alone lets it pass. With the
    // stage and chain rewards collected, the position becomes stage 2, one past the last, and a
    // progress that starts there stays put.
    DiaryProgress progress = At({1, 0, 0});
    progress.CompletedQuestIds.Add(QuestId(4));
    progress.CollectedDiaryStageRewards.Add(Core::DiaryStageId(20));
    progress.CollectedQuestChainRewards.Add(Core::QuestChainId(200));
    EXPECT_EQ(service->ProgressFurther(DiaryId(1), progress, false).Position(), (DiaryPosition{2, 0, 0}));
    EXPECT_EQ(service->ProgressFurther(DiaryId(1), At({2, 0, 0}), false).Position(), (DiaryPosition{2, 0, 0}));
}

TEST_F(DiaryProgressFurther, ANegativeIndexGoesBackThreeStagesToTheStartOfOne) {
    struct Case {
        DiaryPosition Stored;
        DiaryPosition Repaired;
    };
    // Three is taken from the stage, the result is held at 0, and chain and quest start over: 5
    // gives 2, 1 would give -2 and becomes 0, and so does -4. Any of the indexes being negative
    // would not need the stage itself to be so, as the first two cases show.
    for (const Case& test : {Case{{5, -1, 2}, {2, 0, 0}}, Case{{1, -1, 0}, {0, 0, 0}}, Case{{-4, 0, 0}, {0, 0, 0}}}) {
        const Testing::ExpectedLog log(LogLevel::Error, "Diary progress has negative index in");
        EXPECT_EQ(service->ProgressFurther(DiaryId(1), At(test.Stored), false).Position(), test.Repaired)
            << test.Stored.Stage << "," << test.Stored.Chain << "," << test.Stored.Quest;
    }
}

} // namespace
} // namespace Orvane::Rules
