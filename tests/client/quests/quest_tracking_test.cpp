/*
 * Checks how the controller turns the states of the tutorial, the tracked diary and the
 * hand-tracked quest into one quest to follow. A test sets these states through store events, adds
 * the controller and reads the runtime state back, both as the map of sources and as the quest
 * chosen from it. A source can hold quest 0 or be missing from the map; the choice passes over
 * both, but the tests tell them apart.
 */
#include <gtest/gtest.h>

#include "client/quests/quest_tracking_controller.h"
#include "state/diaries/diary_events.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Client::Quests {
namespace {

using Model::QuestTrackingSource;

// Each diary's quest is 100 plus the quest index of its progress.
struct Diaries final : Data, Rules::IDiariesProvider {
    const std::vector<Core::DiaryId>& GetDiaryIds() const override { return ids; }
    std::vector<Core::QuestId> GetDiaryQuests() const override { return {}; }
    std::optional<Core::QuestId> TryGetDiaryQuest(Core::DiaryId, const State::DiaryProgress& progress) const override {
        // The diary's id plays no part: an index of 30 gives quest 130, and an index of -100 gives
        // quest 0.
        return Core::QuestId(100 + progress.ActiveQuestIndex);
    }
    std::optional<Core::DiaryId> TryGetDiaryByQuest(Core::QuestId) const override { return {}; }
    const Rules::QuestChainData* TryGetQuestChainData(Core::QuestChainId) const override { return nullptr; }
    const Rules::DiaryStageData* TryGetDiaryStageData(Core::DiaryStageId) const override { return nullptr; }
    const Rules::QuestData* TryGetQuestData(Core::QuestId) const override { return nullptr; }
    const Rules::DiaryStageData* TryGetDiaryStageDataByIndex(Core::DiaryId, int) const override { return nullptr; }
    std::optional<Core::FractionId> TryGetFractionByDiaryId(Core::DiaryId) const override { return {}; }
    bool IsMaxStage(Core::DiaryId, int) const override { return false; }
    const Rules::DiaryQuestChain* TryGetDiaryQuestChain(Core::DiaryId, const State::DiaryProgress&) const override {
        return nullptr;
    }

    std::vector<Core::DiaryId> ids;
};

struct QuestTracking : Testing::ContainerTest {
    // QuestTrackingRuntimeState is not set up here, and the tests read it only after adding the
    // controller.
    QuestTracking() {
        store->Dispatch(InitializeState::Of<State::DiariesState>());
        store->Dispatch(InitializeState::Of<State::DiariesTrackingState>());
        store->Dispatch(InitializeState::Of<State::TutorialState>());
        store->Dispatch(InitializeState::Of<State::QuestsState>());
        store->Dispatch(InitializeState::Of<State::QuestTrackingState>());
        DefineNew<Diaries>();
    }

    void Dispatch(const StoreEvent& event) { store->Dispatch(event); }
    Core::QuestId Tracked() const {
        return Model::QuestTrackingUtils::GetCurrentTrackingQuest(*store->Get<Model::QuestTrackingRuntimeState>());
    }
    const OrderedMap<QuestTrackingSource, Core::QuestId>& Sources() const {
        // The reference belongs to the state as it is now, so the tests call this anew after each
        // dispatch.
        return store->Get<Model::QuestTrackingRuntimeState>()->ActiveQuests;
    }
};

TEST_F(QuestTracking, TheTutorialComesBeforeTheDiaryAndTheDiaryBeforeTheHandTrackedQuest) {
    Dispatch(State::TutorialQuestChangedEvent{.QuestId = Core::QuestId(12)});
    Dispatch(State::DiaryQuestIndexChangedEvent{.DiaryId = Core::DiaryId(3), .QuestIndexDelta = 30});
    Dispatch(State::DiaryTrackingIdChangedEvent{.DiaryId = Core::DiaryId(3)});
    Dispatch(State::TargetQuestChangedEvent{.QuestId = Core::QuestId(7)});
    // The controller comes after the events, so it has to pick up what the states already hold,
    // not only later changes.
    Add<QuestTrackingController>();
    EXPECT_EQ(Tracked(), Core::QuestId(12));
    // All three sources stay in the map; the order between them only decides which one Tracked
    // returns.
    EXPECT_EQ(Sources().Count(), 3);

    Dispatch(State::TutorialCompletedEvent{});
    EXPECT_FALSE(Sources().Contains(QuestTrackingSource::Tutorial));
    EXPECT_EQ(Tracked(), Core::QuestId(130));

    // A source that asks for quest 0 counts as none.
    Dispatch(State::DiaryQuestIndexChangedEvent{.DiaryId = Core::DiaryId(3), .QuestIndexDelta = -130});
    // The index went from 30 to -100, which makes the diary's quest 0. The fallback of 1 shows
    // that the 0 is really stored, since a missing source would return 1.
    EXPECT_EQ(Sources().GetOrDefault(QuestTrackingSource::Diary, Core::QuestId(1)), Core::QuestId());
    EXPECT_EQ(Tracked(), Core::QuestId(7));

    // Giving up the hand-tracked quest takes its source away rather than setting it to 0.
    Dispatch(State::TargetQuestChangedEvent{.QuestId = Core::QuestId()});
    EXPECT_FALSE(Sources().Contains(QuestTrackingSource::Tracking));
    Dispatch(State::DiaryTrackingIdChangedEvent{.DiaryId = Core::DiaryId()});
    // No source has a quest left, so the result is the default id.
    EXPECT_EQ(Tracked(), Core::QuestId());
}

TEST_F(QuestTracking, ATrackedDiaryWithoutProgressAsksForNothing) {
    Dispatch(State::DiaryTrackingIdChangedEvent{.DiaryId = Core::DiaryId(4)});
    Add<QuestTrackingController>();
    // The diary is tracked but has no progress to derive a quest from, so no source is added, not
    // even one with quest 0.
    EXPECT_EQ(Sources().Count(), 0);
    EXPECT_EQ(Tracked(), Core::QuestId());
}

} // namespace
} // namespace Orvane::Client::Quests
