/*
 * Checks which analytics lines BattlePassAnalyticsController writes, in which order and with which
 * parameters. The fixture fills the store first and adds the controller last. Tests then either
 * dispatch state events, for levels, premium and completed quests, or send messages through the
 * group, for what happens on the screens. Both kinds end in the "orvane_battlepass" lines that
 * Lines returns, and the matchers compare the complete list, so an extra line fails a test as
 * well.
 */
#include <gmock/gmock.h>

#include "client/battle_pass/battle_pass_analytics.h"
#include "support/analytics/analytics_fixture.h"

namespace Orvane::Client::BattlePass {
namespace {

using Core::QuestId;
using testing::AllOf;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Pass 9 of season 5 on its third day, at level 1 without premium. The day's set holds quest 1 free and quest 2
// premium, the week's quest 3 and quest 1 as well.
struct BattlePassAnalytics : Testing::AnalyticsTest {
    // The season, pass, day and level are dispatched before the controller exists, so they leave
    // no lines. The exact lists in the tests depend on that order.
    BattlePassAnalytics() {
        // The key "9" is the pass id dispatched below. Quest 1 stands in both sets on purpose, to
        // show which set is searched first.
        Configure<Rules::BattlePassQuestsRegistry>(R"({"9": {
            "DailyQuests": [{"FreeQuests": [{"QuestId": 1}], "PremiumQuests": [{"QuestId": 2}]}],
            "WeeklyQuests": [{"FreeQuests": [{"QuestId": 3}, {"QuestId": 1}]}]}})");
        store->Dispatch(InitializeState::Of<State::BattlePassState>(), InitializeState::Of<State::QuestsState>());
        // These events change states that must already be in the store, hence the separate
        // dispatch before them.
        store->Dispatch(State::BattlePassCurrentSeasonIdChangedEvent{.SeasonId = Core::ConfigId(5)},
                        State::BattlePassCurrentBattlePassIdChangedEvent{.BattlePassId = Core::BattlePassId(9)},
                        State::BattlePassDayChangedEvent{.Day = 3},
                        State::BattlePassLevelChangedEvent{.LevelDelta = 1});
        Add<BattlePassAnalyticsController>();
        StepFrame();
    }

    std::vector<std::string> Lines() const { return analytics->Of("orvane_battlepass"); }
    // Reports the quest as completed without adding it or giving it progress; the controller is
    // expected to react to this event alone.
    void Complete(int quest) { store->Dispatch(State::QuestCompletedEvent{.QuestId = QuestId(quest)}); }
};

TEST_F(BattlePassAnalytics, ALevelAndPremiumInOneChangeAreTwoEventsWithThePassAfterIt) {
    // The same offer is opened twice from different places. The later one, from the notification,
    // must win, which gives premium_purchase_source=2.
    group->Send(Model::BattlePassPremiumOfferOpened{.FromTakeAllNotification = false});
    group->Send(Model::BattlePassPremiumOfferOpened{.FromTakeAllNotification = true});
    // The level goes from 1 to 1 + 2 = 3. Both lines carry the state after the whole batch, so the
    // level's line already says bp_has_premium=True although its event comes first.
    store->Dispatch(State::BattlePassLevelChangedEvent{.LevelDelta = 2},
                    State::BattlePassPremiumChangedEvent{.HasPremium = true});
    EXPECT_THAT(
        Lines(),
        ElementsAre(AllOf(HasSubstr("event_id=level_changed"),
                          ContainsRegex("bp_id=9 .*bp_season_id=5 .*bp_level=3 .*bp_day=3 .*bp_has_premium=True")),
                    AllOf(HasSubstr("event_id=premium_purchased"),
                          ContainsRegex("premium_purchase_source=2 .*bp_id=9 .*bp_level=3 .*bp_has_premium=True"))))
        << "premium names where its offer was opened last";
    // Without clearing, the two lines from above would still be in the list. The level now falls
    // from 3 to 2.
    analytics->lines.clear();
    store->Dispatch(State::BattlePassLevelChangedEvent{.LevelDelta = -1});
    EXPECT_THAT(Lines(), ElementsAre(AllOf(HasSubstr("event_id=level_changed"), HasSubstr("bp_level=2"))))
        << "a level that falls is a change too";
}

TEST_F(BattlePassAnalytics, ANewPassSendsNoLevelEvent) {
    // The reset takes the level from 1 back to 0, which is a fall too, but one that belongs to a
    // new pass and must not be reported.
    store->Dispatch(State::BattlePassResetEvent{});
    store->Dispatch(State::BattlePassCurrentSeasonIdChangedEvent{.SeasonId = Core::ConfigId(6)},
                    State::BattlePassCurrentBattlePassIdChangedEvent{.BattlePassId = Core::BattlePassId(10)});
    EXPECT_THAT(Lines(), IsEmpty());
    // The next rise counts from 0, so it reports level 1, with the ids of the new pass and season.
    store->Dispatch(State::BattlePassLevelChangedEvent{.LevelDelta = 1});
    EXPECT_THAT(Lines(), ElementsAre(AllOf(HasSubstr("event_id=level_changed"), HasSubstr("bp_id=10"),
                                           HasSubstr("bp_season_id=6"), HasSubstr("bp_level=1"))));
}

TEST_F(BattlePassAnalytics, QuestsOfTheCurrentSetsAreReportedWeeklyFirst) {
    // Quest 1 is in both sets and is reported with quest_type=2, the week's; quest 2 is in the
    // day's set alone and gets quest_type=1 and is_premium=True.
    Complete(1);
    Complete(2);
    Complete(4);
    // A collected reward goes through the same lookup as a completed quest: 3 is found in the
    // week's set, while 4 is in neither and leaves no line for either event.
    group->Send(Model::BattlePassQuestRewardCollected{.QuestId = QuestId(3)});
    group->Send(Model::BattlePassQuestRewardCollected{.QuestId = QuestId(4)});
    EXPECT_THAT(Lines(), ElementsAre(AllOf(HasSubstr("event_id=quest_completed"),
                                           ContainsRegex("is_premium=False .*quest_id=1 .*quest_type=2 .*bp_id=9")),
                                     AllOf(HasSubstr("event_id=quest_completed"),
                                           ContainsRegex("is_premium=True .*quest_id=2 .*quest_type=1 .*bp_id=9")),
                                     AllOf(HasSubstr("event_id=quest_reward_collected"),
                                           ContainsRegex("is_premium=False .*quest_id=3 .*quest_type=2"))))
        << "quest 4 belongs to no set of the day";
}

TEST_F(BattlePassAnalytics, TheScreensAndTheServiceAreReportedWithTheirOwnParametersFirst) {
    // The patterns join the parameters with ".*", so they check the order as well: what belongs to
    // the event itself stands before bp_id and the other values of the pass.
    group->Send(Model::BattlePassTakeAllRewardsClicked{.ShowNotification = true});
    // Index 4 is written as it was sent, although the pass is at level 1.
    group->Send(Model::BattlePassRewardByIndexCollected{.IsPremium = true, .Index = 4});
    group->Send(Model::BattlePassAllOpenedRewardsCollected{});
    EXPECT_THAT(Lines(), ElementsAre(AllOf(HasSubstr("event_id=take_all_rewards_clicked"),
                                           ContainsRegex("show_notification=True .*bp_id=9")),
                                     AllOf(HasSubstr("event_id=collected_reward_by_index"),
                                           ContainsRegex("reward_index=4 .*is_premium=True .*bp_id=9 .*bp_level=1")),
                                     AllOf(HasSubstr("event_id=collected_all_opened_rewards"), HasSubstr("bp_day=3"))));
}

} // namespace
} // namespace Orvane::Client::BattlePass
