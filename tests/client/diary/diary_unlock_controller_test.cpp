/*
 * Checks when DiaryUnlockController creates progress for diaries that are still closed. It does so
 * from the tutorial's end and from how far open diaries have moved, both at its start and on later
 * events. The fixture holds the rules and a listener for created diaries, but each test adds the
 * controller itself, because what the store holds at that moment is part of the case.
 */
#include <gtest/gtest.h>

#include "client/diary/diary_unlock_controller.h"
#include "state/diaries/diary_events.h"
#include "support/configuration/registries.h"
#include "support/container/container_test_fixture.h"
#include "support/container/heard.h"

namespace Orvane::Client::Diary {
namespace {

using Core::DiaryId;
using Testing::MakeRegistry;

// Diary 1, of quests 1 to 3 in one stage, opens at the end of the tutorial; diary 2 once quest 2 of diary 1 is behind
// the player there, and so does diary 3; diary 4 waits for a quest of no diary, and diary 5 for nothing.
struct DiaryUnlocks : Testing::ContainerTest {
    DiaryUnlocks() {
        store->Dispatch(InitializeState::Of<State::DiariesState>(), InitializeState::Of<State::TutorialState>());
        group->Define(MakeRef<Rules::DiariesProvider>(
            MakeRegistry<Rules::DiaryRegistry>(R"({"1": {"Stages": [10], "FractionId": 1},
                "2": {"Stages": [20], "FractionId": 2}, "3": {"Stages": [], "FractionId": 3},
                "4": {"Stages": [], "FractionId": 4}, "5": {"Stages": [], "FractionId": 5}})"),
            MakeRegistry<Rules::DiaryStageRegistry>(
                R"({"10": {"QuestChains": [{"QuestChainId": 100}]}, "20": {"QuestChains": [{"QuestChainId": 200}]}})"),
            MakeRegistry<Rules::QuestChainRegistry>(R"({"100": {"Quests": [1, 2, 3]}, "200": {"Quests": [7]}})")));
        // Diary 1 carries a QuestId as well, but without IsUnlockOnQuestComplete it has no effect.
        // Quest 9 is in none of the chains above, and the empty entry of diary 5 sets no
        // condition, which leaves it closed.
        Configure<Rules::DiaryUnlockRegistry>(R"({"1": {"IsUnlockOnTutorialComplete": true, "QuestId": 2},
            "2": {"IsUnlockOnQuestComplete": true, "QuestId": 2}, "3": {"IsUnlockOnQuestComplete": true, "QuestId": 2},
            "4": {"IsUnlockOnQuestComplete": true, "QuestId": 9}, "5": {}})");
        created = Add<Testing::Heard<State::DiaryProgressCreatedEvent>>();
    }

    // The ids come in the order in which the diaries were opened, so a test can tell {1, 3, 2}
    // from {1, 2, 3}.
    std::vector<int> Open() const {
        std::vector<int> ids;
        for (const DiaryId id : store->Get<State::DiariesState>()->DiaryProgressStates.Keys()) {
            ids.push_back(static_cast<int>(id.Value));
        }
        return ids;
    }

    // The number is added to the quest index of diary 1 and does not replace it: two calls with 1
    // bring the index to 2. Diary 1 must be open already.
    void Reach(int questIndex) {
        store->Dispatch(State::DiaryQuestIndexChangedEvent{.DiaryId = DiaryId(1), .QuestIndexDelta = questIndex});
    }

    Handle<Testing::Heard<State::DiaryProgressCreatedEvent>> created;
};

TEST_F(DiaryUnlocks, TheEndOfTheTutorialOpensItsDiariesAndTheirQuestOpensTheOthersOnce) {
    Add<DiaryUnlockController>();
    EXPECT_EQ(Open(), std::vector<int>{});

    store->Dispatch(State::TutorialCompletedEvent{});
    EXPECT_EQ(Open(), std::vector{1}) << "a diary of the tutorial waits for nothing else, whatever its quest";

    // Quest 2 is behind the player once the diary's progress has moved past it.
    Reach(1);
    EXPECT_EQ(Open(), std::vector{1});
    // Quests 1, 2 and 3 have indexes 0, 1 and 2. At index 1 quest 2 is still the current one; at
    // index 2 it is done, which opens diaries 2 and 3 together.
    Reach(1);
    EXPECT_EQ(Open(), (std::vector{1, 2, 3}));
    const std::size_t events = created->Events.size();
    // Index 3 and a second end of the tutorial meet the conditions of diaries 1 to 3 again, so a
    // missing check for open diaries would show as extra events.
    Reach(1);
    store->Dispatch(State::TutorialCompletedEvent{});
    EXPECT_EQ(created->Events.size(), events) << "an open diary is opened again";
}

TEST_F(DiaryUnlocks, AtTheStartWhatIsAlreadyEarnedOpensAndAnOpenDiaryIsLeftAsItIs) {
    // Diary 3 is opened by hand, ahead of diary 2, to have one diary that has earned its opening
    // and is open already.
    store->Dispatch(State::TutorialCompletedEvent{}, State::DiaryProgressCreatedEvent{.DiaryId = DiaryId(1)},
                    State::DiaryProgressCreatedEvent{.DiaryId = DiaryId(3)});
    Reach(3);
    // The listener has heard the two diaries created above; without this they would count as the
    // controller's.
    created->Events.clear();
    Add<DiaryUnlockController>();
    EXPECT_EQ(Open(), (std::vector{1, 3, 2}));
    ASSERT_EQ(created->Events.size(), 1u);
    EXPECT_EQ(created->Events[0].DiaryId, DiaryId(2));
}

} // namespace
} // namespace Orvane::Client::Diary
