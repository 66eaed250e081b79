/*
 * Checks how a class's stat points are spent, previewed and reset, and also the level-up report
 * and the queueing of the premium experience window. The fixture fills small JSON registries,
 * opens class 4 in the store and adds the stat points controller. Requests go in through the
 * group, and results are read back from store states, recorded completion events and analytics
 * lines. The tests read them straight after a Send or Dispatch, so the work has to be finished
 * when those calls return. A scripted player service plays the backend and decides whether a reset
 * succeeds.
 */
#include <functional>

#include <gmock/gmock.h>

#include "client/class_level/class_level_analytics.h"
#include "client/class_level/class_stat_points_controller.h"
#include "client/class_level/class_stat_points_utils.h"
#include "client/class_level/experience_premium.h"
#include "model/class_level/class_stat_events.h"
#include "model/class_selection/class_upgrades_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/screens/ui_state_queue_state.h"
#include "rules/classes/class_utils.h"
#include "rules/items/item_modifier_registries.h"
#include "rules/items/item_stat_enchant_registry.h"
#include "services/goods_packs/goods_pack_apis.h"
#include "services/meta_store/transaction_orchestrator_interface.h"
#include "state/classes/player_class_stats_state.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "support/analytics/analytics_fixture.h"
#include "support/container/heard.h"

namespace Orvane::Client::ClassLevel {
namespace {

using StatLevels = OrderedMap<Core::StatId, std::int16_t>;
using Rules::GoodsPackUnpackStatus;
using Rules::StatRegistryUtility::StrStatId;
using Rules::StatRegistryUtility::VitStatId;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

const Core::ClassId ClassId{4};

// Resets by the answer it is given, which it counts.
struct ScriptedPlayerService final : Services::IGoodsPackPlayerServiceApi {
    Task<GoodsPackUnpackStatus> ResetClassStatsAsync(Core::ClassId) override {
        ++resets;
        // The hook runs while the request is still open and before the answer is read, so a test
        // can look at the store as it stands at that moment. Calling an empty std::function
        // throws, hence the check.
        if (onReset) {
            onReset();
        }
        co_return answer;
    }
    Task<GoodsPackUnpackStatus> ChangeNameAsync(std::string) override { co_return GoodsPackUnpackStatus::None; }
    Task<GoodsPackUnpackStatus> SkipMulticlassQuestAsync() override { co_return GoodsPackUnpackStatus::None; }
    Task<GoodsPackUnpackStatus> CreateMulticlassAsync(std::vector<Core::ClassId>) override {
        co_return GoodsPackUnpackStatus::None;
    }

    // Read anew on each reset, so a test can change it between two requests.
    GoodsPackUnpackStatus answer = GoodsPackUnpackStatus::Success;
    int resets = 0;
    std::function<void()> onReset;
};

// A level of a stat costs 1, from level 3 to 4 it costs 4 and from 4 to 5 it costs 5; no stat may pass 6. Class 4
// starts at strength 3 and vitality 1, and at its level 1 it has earned 12 points, so 10 are left.
struct ClassStatPoints : Testing::AnalyticsTest {
    ClassStatPoints() {
        // This text goes through fmt, so a literal brace is written twice and {0} takes a stat id.
        // The JSON without ids is passed as it is and keeps single braces.
        Configure<Rules::StatRegistry>(
            fmt::format(R"({{"{0}": {{}}, "{1}": {{}}}})", VitStatId.Value, StrStatId.Value));
        // The interval index is the level being left: index 3 prices the step from 3 to 4 at 4,
        // index 4 the step to 5 at 5, and other steps fall back to 1. Two levels on top of
        // strength 3 thus cost 9.
        Configure<Rules::StatLevelUpRegistry>(
            R"({"1": {"SingleStatPointResetCost": 50, "StatPointsFromClassLevel": [0, 12, 3],
            "CostIncreaseParameters": {"DefaultValue": {"DefaultDelta": 1}, "Intervals": [
                {"Interval": {"IncludeStartIndex": 3, "ExcludeEndIndex": 4}, "Value": {"DefaultDelta": 4}},
                {"Interval": {"IncludeStartIndex": 4, "ExcludeEndIndex": 5}, "Value": {"DefaultDelta": 5}}]}}})");
        // Stored levels lie one below the shown ones: 2 for strength means level 3, 0 for vitality
        // means level 1. The start levels count as spent, 1 + 1 for strength, which leaves 12 - 2
        // = 10 points. Class 5 names level config 2, which has an experience table but no entry
        // among the stat points.
        Testing::AddEntries(*player.Classes, fmt::format(R"({{"4": {{"MaxStatLevel": 6, "ResetStatsItemId": "gold",
            "LevelConfig": 1, "StartStatLevels": [{{"StatId": {0}, "Level": 2}}, {{"StatId": {1}, "Level": 0}}]}},
            "5": {{"LevelConfig": 2}}}})",
                                                         StrStatId.Value, VitStatId.Value));
        Configure<Rules::ClassLevelExperienceRegistry>(R"({"1": {"LevelExperience": [100, 150]},
            "2": {"LevelExperience": [40, 60]}})");
        Configure<Rules::ItemStatsRegistry>();
        Configure<Rules::ItemStatEnchantRegistry>();
        Configure<Rules::ItemModifierStatRegistry>();
        store->Dispatch(InitializeState::Of<State::PlayerClassStatsState>(), InitializeState::Of<Model::ScreenState>(),
                        InitializeState::Of<State::PlayerClassState>(), InitializeState::Of<Model::NotificationState>(),
                        InitializeState::Of<Model::ClassUpgradesState>(),
                        InitializeState::Of<State::PlayerClassProgressState>());
        store->Dispatch(State::PlayerClassOpenedEvent{.ClassId = ClassId});
        group->Define(Ref<Services::IMetaStoreTransactionOrchestrator>(
            MakeRef<Services::StubMetaStoreTransactionOrchestrator>()));
        group->Define(Ref<Services::IGoodsPackPlayerServiceApi>(api));
        Add<PlayerClassStatPointsController>();
        completed = Add<Testing::Heard<Model::ClassStatUpgradeCompleted>>();
        resetCompleted = Add<Testing::Heard<Model::ClassStatResetCompleted>>();
    }

    // The map holds amounts to add, not targets: 2 for strength leads from stored 2 to stored 4.
    void Apply(const StatLevels& levels) const {
        group->Send(Model::ApplyClassStatUpgradeRequest{.ClassId = ClassId, .StatToAddedLevel = levels});
    }
    // Gives the stored level, one below the shown one. A missing class or stat comes out as the
    // default, so tests that ask whether anything is stored use Find instead.
    int Level(Core::StatId stat) const {
        return store->Get<State::PlayerClassStatsState>()->ClassToStats.GetOrDefault(ClassId).StatToLevel.GetOrDefault(
            stat);
    }

    Ref<ScriptedPlayerService> api = MakeRef<ScriptedPlayerService>();
    Handle<Testing::Heard<Model::ClassStatUpgradeCompleted>> completed;
    Handle<Testing::Heard<Model::ClassStatResetCompleted>> resetCompleted;
};

TEST_F(ClassStatPoints, AnApplyStoresTheStartLevelsThenRaisesAllOrNothing) {
    // Opening a class does not store its stats; until a request writes them, the start levels
    // stand in the config alone.
    EXPECT_EQ(store->Get<State::PlayerClassStatsState>()->ClassToStats.Find(ClassId), nullptr);
    Apply({});
    EXPECT_EQ(Level(StrStatId), 2) << "the start levels, stored by the first apply";
    struct Case {
        const char* What;
        StatLevels Added;
        int Strength;
        int Spent; // -1 for no completion
    };
    // Each case starts from stored strength 2 and vitality 0 with 10 points free. The second asks
    // 9 for strength and 1 + 1 for vitality, 11 in all, so strength stays at 2 although it was
    // affordable alone. The third would take vitality from shown level 1 to 7.
    for (const Case& c : {
             Case{"two levels from 3 cost 4 and 5", {{StrStatId, 2}}, 4, 9},
             Case{"the second stat runs out of points", {{StrStatId, 2}, {VitStatId, 2}}, 2, -1},
             Case{"the second stat passes the highest level", {{StrStatId, 1}, {VitStatId, 6}}, 2, -1},
             Case{"no level added costs nothing", {{StrStatId, 0}, {VitStatId, 1}}, 2, 1},
         }) {
        // Drops what the earlier applies recorded, so that the count below belongs to this case.
        completed->Events.clear();
        Apply(c.Added);
        EXPECT_EQ(Level(StrStatId), c.Strength) << c.What;
        ASSERT_THAT(completed->Events, SizeIs(c.Spent < 0 ? 0 : 1)) << c.What;
        if (c.Spent >= 0) {
            EXPECT_EQ(completed->Events[0].StatPointsSpend, c.Spent) << c.What;
            // Takes accepted levels back through the store, past the controller, so that the next
            // case has its 10 points again. A refused case changed nothing and needs no undo. The
            // minus promotes to int, hence the cast.
            for (const auto& [stat, added] : c.Added) {
                store->Dispatch(State::PlayerClassStatLevelChangedEvent{
                    .ClassId = ClassId, .StatId = stat, .Delta = static_cast<std::int16_t>(-added)});
            }
        }
    }
}

TEST_F(ClassStatPoints, PendingLevelsCountAgainstThePointsAndShowTheStatAfterThem) {
    const auto stats = store->Get<State::PlayerClassStatsState>();
    const auto classState = store->Get<State::PlayerClassState>();
    const ItemStatRegistries items{*group->Cast<Rules::ItemStatsRegistry>(),
                                   *group->Cast<Rules::ItemStatEnchantRegistry>(),
                                   *group->Cast<Rules::ItemModifierStatRegistry>()};
    // Levels and points are separate events, and the test supplies the price itself: 4 + 5 = 9,
    // which leaves 10 - 9 = 1.
    store->Dispatch(Model::ClassStatLevelChangedEvent{.StatId = StrStatId, .LevelDelta = 1},
                    Model::ClassStatLevelChangedEvent{.StatId = StrStatId, .LevelDelta = 1},
                    Model::ClassStatPointsSpendChangedEvent{.StatPointsSpendDelta = 9});
    // Fetched once and read again after the reset event below, so the test relies on the store
    // changing this state in place.
    const auto pending = store->Get<Model::ClassStatUpgradeState>();
    const auto free = [&] {
        return ClassStatUpgradeStateExtension::GetAvailableStatPointsWithSpendPoints(
            *pending, *stats, ClassId, *classState, *player.Classes, *group->Cast<Rules::StatLevelUpRegistry>(),
            *group->Cast<Rules::StatRegistry>());
    };
    EXPECT_EQ(free(), 1);
    const std::array statIds{StrStatId, VitStatId};
    const auto states = ClassStatUpgradeStateExtension::GetStatsStatesWithAddedPoints(
        *pending, ClassId, statIds, *stats, *player.Classes, *store->Get<State::PlayerInventoryState>(), items);
    // The shown level, 3 at the start plus 2 pending. Nothing has been applied to the stored
    // stats.
    EXPECT_EQ(states.At(StrStatId).TargetStatLevel(), 5);
    EXPECT_EQ(states.At(VitStatId).AddedLevel, 0);
    const auto final = PlayerClassStatPointsUtils::GetFinalStatsStates(
        *pending, ClassId, statIds, *stats, *player.Classes, *store->Get<State::PlayerInventoryState>(), items);
    EXPECT_EQ(final.Keys(), std::vector{StrStatId}) << "only the stats with levels pending";

    store->Dispatch(Model::ClassStatUpgradeResetEvent{});
    EXPECT_EQ(free(), 10);
}

TEST_F(ClassStatPoints, AResetCostsThePointsSpentOrIsFreeOrAsksForCurrency) {
    // Has to be there before the apply, since the lines of the upgrade are counted below.
    Add<StatAnalyticsController>();
    Apply({{StrStatId, 2}});
    const auto reset = [&] { group->Send(Model::ResetClassStatsRequest{.ClassId = ClassId}); };

    reset();
    EXPECT_EQ(store->Get<Model::NotificationState>()->ActiveNotification,
              Rules::NotificationType::ShopPurchaseCurrency);
    // The price is checked before the backend is asked, so the service sees no call.
    EXPECT_EQ(api->resets, 0);
    EXPECT_EQ(Level(StrStatId), 4) << "too little gold changes nothing";

    // Exactly the price: 2 points for the start levels of strength and 9 for the two added, 11 *
    // 50 = 550.
    player.Give("gold", 550);
    reset();
    EXPECT_EQ(api->resets, 1) << "the 11 points spent, at 50 each";
    ASSERT_THAT(resetCompleted->Events, SizeIs(1));
    EXPECT_EQ(resetCompleted->Events[0].SpendItem.Count, 550u);
    const auto lines = analytics->Of("orvane_stats");
    ASSERT_THAT(lines, SizeIs(5)) << "the result and the delta, two confirmations and the reset";
    // The stat values are the levels added, 2 for strength, not the stored level 4.
    EXPECT_THAT(lines[1], HasSubstr("stat_points=9 target_class_id=4 vit_value=0 str_value=2"));
    EXPECT_THAT(
        lines,
        Contains(AllOf(HasSubstr("event_id=stat_reset_completed"),
                       HasSubstr(fmt::format("currency_id={0} currency_value=550", Testing::ItemIdOf("gold").Value)))));

    api->answer = GoodsPackUnpackStatus::NoCurrency;
    reset();
    EXPECT_THAT(resetCompleted->Events, SizeIs(1)) << "a refused reset sends nothing";
}

// The backend resets only stats it holds, and a class that has not raised a stat since it was opened holds none: its
// start levels go out first, so that its reset is not refused.
TEST_F(ClassStatPoints, AClassThatNeverStoredItsStatsStoresThemBeforeItsReset) {
    group->Send(Model::ResetClassStatsRequest{.ClassId = ClassId});
    EXPECT_EQ(store->Get<State::PlayerClassStatsState>()->ClassToStats.Find(ClassId), nullptr)
        << "a reset refused for want of gold stores nothing";
    player.Give("gold", 100);
    bool storedAtReset = false;
    // Looks at the store from inside the backend call. A check after the request could not tell
    // whether the levels were stored before the reset or after it.
    api->onReset = [&] {
        storedAtReset = store->Get<State::PlayerClassStatsState>()->ClassToStats.Find(ClassId) != nullptr;
    };
    group->Send(Model::ResetClassStatsRequest{.ClassId = ClassId});
    EXPECT_EQ(api->resets, 1) << "the two start levels of strength, at 50 each";
    EXPECT_TRUE(storedAtReset);
}

TEST_F(ClassStatPoints, ALevelOfAnotherClassIsReportedWithItsOwnTable) {
    Add<ClassLevelUpAnalyticsController>();
    // Class 4 is current while class 5 gains the levels. Reporting from the current class's table
    // would give 150 instead of 60.
    store->Dispatch(State::PlayerClassChangedEvent{.ClassId = ClassId});
    store->Dispatch(State::PlayerClassOpenedEvent{.ClassId = Core::ClassId{5}});
    EXPECT_THAT(analytics->Of("orvane_class_levelup"), IsEmpty()) << "a class seen first at level 1";

    // Level 1 plus 2 is level 3. The expected exp_delta is the last step of the table, 60, not the
    // sum 40 + 60.
    store->Dispatch(State::PlayerClassLevelChangedEvent{.ClassId = Core::ClassId{5}, .LevelDelta = 2});
    const auto lines = analytics->Of("orvane_class_levelup");
    ASSERT_THAT(lines, SizeIs(1)) << "three levels at once are one event";
    EXPECT_THAT(lines[0], HasSubstr("class_level=3 exp_delta=60 stat_points=0"));
    EXPECT_THAT(analytics->Of("level"), ElementsAre("level 3"));
}

// The window waits in the queue for the screen to be clear, and two ends in a row queue it once. It tells of what
// something else granted, and so waits behind the window of what granted it, queued just after the end was set.
TEST_F(ClassStatPoints, APremiumEndQueuesItsWindowOnceBehindWhatGrantedIt) {
    Add<ClassExperiencePremiumController>();
    store->Dispatch(State::PlayerClassExperiencePremiumEndTimeChangedEvent{});
    store->Dispatch(State::PlayerClassExperiencePremiumEndTimeChangedEvent{});
    EXPECT_EQ(store->Get<Model::NotificationState>()->ActiveNotification, Rules::NotificationType::None)
        << "the window opened at once, over whatever was up";
    const auto queue = store->Get<Model::UIStateQueueState>();
    ASSERT_THAT(queue->SortedScreens, SizeIs(1));
    EXPECT_EQ(queue->SortedScreens[0].Notification, Rules::NotificationType::ClassExperiencePremiumActivated);

    // The gift is added last and still has to come out first, so the queue must not follow the
    // order of arrival.
    store->Dispatch(Model::UIStateAddedToQueueEvent{.Notification = Rules::NotificationType::Gift, .Priority = 0});
    const auto after = store->Get<Model::UIStateQueueState>();
    ASSERT_THAT(after->SortedScreens, SizeIs(2));
    EXPECT_EQ(after->SortedScreens[0].Notification, Rules::NotificationType::Gift)
        << "the doubled experience comes before the gift that grants it";
}

} // namespace
} // namespace Orvane::Client::ClassLevel
