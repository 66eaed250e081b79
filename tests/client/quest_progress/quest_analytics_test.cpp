/*
 * Checks which quest line a completed quest is reported under in analytics. The fixture fills the
 * store's state and one small registry or provider per quest line, then adds
 * QuestAnalyticsController, which turns each QuestCompletedEvent dispatched to the store into at
 * most one text line. The tests read those lines back from the recorded "orvane_quest" events, in
 * the order of completion.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "client/quest_progress/quest_analytics_controller.h"
#include "support/analytics/analytics_fixture.h"
#include "support/configuration/registries.h"

namespace Orvane::Client::QuestProgress {
namespace {

using Core::QuestId;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::MakeRegistry;
using Testing::MakeSingletonRegistry;

// Each line of quests names one: the tutorial quests 1 and 2, the pass's daily 3 and weekly premium 4, the diary's 2
// (a tutorial quest too) and 5, class unlock quest 6 and multiclass quest 7. Quest 9 is of no line.
struct QuestAnalytics : Testing::AnalyticsTest {
    QuestAnalytics() {
        store->Dispatch(InitializeState::Of<State::BattlePassState>(), InitializeState::Of<State::QuestsState>());
        group->Define(MakeSingletonRegistry<Rules::StartTutorialRegistry>(
            R"({"QuestSequence": [{"QuestId": 1}, {"QuestId": 2}]})"));
        Configure<Rules::BattlePassQuestsRegistry>(R"({"9": {"DailyQuests": [{"FreeQuests": [{"QuestId": 3}]}],
            "WeeklyQuests": [{"PremiumQuests": [{"QuestId": 4}]}]}})");
        // The diary's quests are found through three registries: diary 1 has stage 10, stage 10
        // has chain 100, and chain 100 lists quests 2 and 5. A broken link between these ids would
        // leave quest 5 with no line.
        group->Define(MakeRef<Rules::DiariesProvider>(
            MakeRegistry<Rules::DiaryRegistry>(R"({"1": {"Stages": [10], "FractionId": 1}})"),
            MakeRegistry<Rules::DiaryStageRegistry>(R"({"10": {"QuestChains": [{"QuestChainId": 100}]}})"),
            MakeRegistry<Rules::QuestChainRegistry>(R"({"100": {"Quests": [2, 5]}})")));
        group->Define(MakeRegistry<Rules::ClassQuestsRestrictionRegistry>(R"({"5": {"RequiredQuests": [6]}})"));
        group->Define(MakeSingletonRegistry<Rules::MulticlassRegistry>(R"({"QuestsRestrictions": [{"QuestId": 7}]})"));
        Add<QuestAnalyticsController>();
        StepFrame();
    }

    std::vector<std::string> Lines() const { return analytics->Of("orvane_quest"); }
    void Complete(int quest) { store->Dispatch(State::QuestCompletedEvent{.QuestId = QuestId(quest)}); }
    // The space after the id ends the number, so that a line for quest 12 does not pass for quest
    // 1.
    static auto Reported(int quest, const char* line) {
        return AllOf(HasSubstr("event_id=quest_completed"), HasSubstr(fmt::format("quest_id={0} ", quest)),
                     HasSubstr(fmt::format("quest_type={0}", line)));
    }
};

TEST_F(QuestAnalytics, AQuestOfALineIsReportedWithTheFirstLineThatListsItEachTimeItIsCompleted) {
    // Quest 2 comes twice, and both times it must be Tutorial although the diary lists it too.
    // ElementsAre wants exactly these eight lines in this order, so a second line for the diary or
    // a dropped repeat fails.
    for (const int quest : {1, 2, 3, 4, 5, 6, 7, 2}) {
        Complete(quest);
    }
    EXPECT_THAT(Lines(), ElementsAre(Reported(1, "Tutorial"), Reported(2, "Tutorial"), Reported(3, "BattlePass"),
                                     Reported(4, "BattlePass"), Reported(5, "Diary"), Reported(6, "ClassUnlock"),
                                     Reported(7, "MulticlassUnlock"), Reported(2, "Tutorial")));
}

TEST_F(QuestAnalytics, AQuestOfNoLineIsNotReported) {
    Complete(9);
    EXPECT_THAT(Lines(), IsEmpty());
}

} // namespace
} // namespace Orvane::Client::QuestProgress
