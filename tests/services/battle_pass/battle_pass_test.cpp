/*
 * Drives the battle pass in local play through its client service and its rules, from the start of
 * a season to its end. The fixture sets up one small season, moves the clock and asks for an
 * update; tests then finish quests, grant packs and claim rewards. Payments are read from the
 * recording goods pack service, calls from the recording orchestrator, and progress from the state
 * in the store. The schedule, quest and level calculations are also tested directly, and the last
 * tests run the controllers frame by frame.
 */
#include <map>
#include <random>

#include "client/battle_pass/battle_pass_controllers.h"
#include "model/battle_pass/battle_pass_events.h"
#include "model/screens/notification_state.h"
#include "platform/base/random/random.h"
#include "rules/battle_pass/module.h"
#include "services/battle_pass/battle_pass_activators.h"
#include "services/battle_pass/battle_pass_day_controller.h"
#include "services/battle_pass/client_battle_pass_service.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/inventory/player_storage_state.h"
#include "state/player/customization_state.h"
#include "state/quests/quests_state.h"
#include "state/time/player_time_state.h"
#include "support/configuration/registries.h"
#include "support/container/container_test_fixture.h"
#include "support/container/heard.h"
#include "support/time/test_time.h"

namespace Orvane::Services {
namespace {

using namespace Rules;
using Core::QuestId;
using Ids = std::vector<int>;
using enum BattlePassRewardsError;

// A rule list that is not empty counts as closed, whatever it names. That is how pass 8, with
// AndRules [1], is passed over and pass 9 becomes the current one.
struct Everything final : IAvailabilityService {
    bool IsAvailable(const Configuration::AvailabilityRules& rules, const DateTime&) const override {
        return rules.AndRules.empty();
    }
};

struct Registrar final : Model::IClientGoodsPackService {
    GoodsPackUnpackingResult Unpack(const std::vector<Core::GoodsPackConfigId>&, UnpackingSource,
                                    const GoodsPackDecorations&) override {
        return {};
    }
    void RegisterUnpackResult(const GoodsPackUnpackingResult& result, UnpackingSource) override {
        Unpacked.emplace_back(result.UnpackedIds.begin(), result.UnpackedIds.end());
    }

    std::vector<Ids> Unpacked;
};

// Runs each command as local play does, and keeps what an online transaction would be told of it.
struct Transactions final : IMetaStoreTransactionOrchestrator {
    struct Seen {
        bool IsSuccess = false;
        std::vector<Type> StatesToUpdate;
    };

    Task<> Process(Callback<Task<>()> command, Callback<bool()> isSuccess, std::vector<Type> statesToUpdate) override {
        // The command has to finish first, since isSuccess is asked about what it did. A run
        // without success is recorded too.
        co_await command();
        All.push_back({isSuccess(), std::move(statesToUpdate)});
    }

    std::vector<Seen> All;
};

// A season of 28 days in local play. The reward of a quest is the pack of ten times its number.
struct BattlePass : Testing::ContainerTest {
    // Registries, fakes and services must be in place before client and rules are resolved. The
    // closing update on day 1 starts pass 9, so a test begins with quests 1, 2 and 4 active and
    // one transaction already recorded.
    BattlePass() {
        TypeRegistry::AddModule("orvane.rules.battle_pass", &RegisterBattlePassRuleTypes);
        Configure<BattlePassScheduleRegistry>(R"({"5": {"StartDate": "2030-01-01", "EndDate": "2030-01-29",
            "BattlePasses": [{"BattlePassId": 8, "Rules": {"AndRules": [1]}}, {"BattlePassId": 9}]}})");
        Configure<BattlePassLevelsRegistry>(R"({"9": {"Levels": [
            {"Experience": 100, "FreeReward": 101, "PremiumReward": 201},
            {"Experience": 200, "FreeReward": 102, "PremiumReward": 202}]}})");
        Configure<BattlePassQuestsRegistry>(R"({"9": {
            "DailyQuests": [
                {"FreeQuests": [{"QuestId": 1, "RewardId": 10}], "PremiumQuests": [{"QuestId": 2, "RewardId": 20}]},
                {"FreeQuests": [{"QuestId": 3, "RewardId": 30}]}],
            "WeeklyQuests": [
                {"FreeQuests": [{"QuestId": 4, "RewardId": 40}]}, {"FreeQuests": [{"QuestId": 5, "RewardId": 50}]}]}})");
        Configure<QuestRegistry>(
            R"({"1": {"Type": 0}, "2": {"Type": 0}, "3": {"Type": 0}, "4": {"Type": 0}, "5": {"Type": 0}})");
        // Pack 10 is both the reward of quest 1 and a source of 130 experience, pack 901 gives
        // five levels and pack 902 opens the premium rewards.
        Configure<UnpackingBattlePassExperienceConfigRegistry>(R"({"10": {"Experience": 130}})");
        Configure<UnpackingBattlePassLevelConfigRegistry>(R"({"901": {"Level": 5}})");
        Configure<UnpackingBattlePassPremiumConfigRegistry>(R"({"902": {}})");
        DefineNew<Everything>();
        DefineNew<AnonymousConnector>();
        Install([](DependencyTree& tree) {
            GoodsPackUnpackingServiceActivator::Install(tree);
            tree.Register<BattlePassServiceActivator>();
        });
        client = group->Cast<ClientBattlePassService>();
        rules = group->Cast<BattlePassService>();
        UpdateOnDay(1);
    }

    void UpdateOnDay(int day) {
        SetClock(DateTime(2030, 1, 1, 12).AddDays(day - 1));
        Await(client->UpdateBattlePassAsync(false));
    }
    // For the client and the rules alike.
    void SetClock(const DateTime& now) {
        time->JumpTo(now);
        // Written straight into the state with no event, so a listener for a moved clock is not
        // told.
        store->Get<State::PlayerTimeState>()->SecondsOffset = static_cast<int>(time->Skipped.TotalSeconds());
    }

    void Finish(int quest) { store->Dispatch(State::QuestProgressChangedEvent{.QuestId = QuestId(quest), .Delta = 1}); }
    void Grant(int pack) { group->Cast<IGoodsPackUnpackingService>()->Unpack(Core::GoodsPackConfigId(pack), {}, {}); }

    // The expectations rely on the order of the keys: after day 2 the weekly quest 4, which stays,
    // stands before the new quest 3.
    Ids Quests() {
        const auto ids = store->Get<State::QuestsState>()->Quests.Keys();
        return {ids.begin(), ids.end()};
    }

    Ref<Testing::TestTime> time = DefineNew<Testing::TestTime>();
    Ref<Registrar> packs = DefineNew<Registrar>();
    Ref<Transactions> transactions = DefineNew<Transactions>();
    Ref<State::BattlePassState> pass = store->Get<State::BattlePassState>();
    Ref<ClientBattlePassService> client;
    Ref<BattlePassService> rules;
};

TEST_F(BattlePass, TurnsItsDaysWhileTheClientRunsAndPaysWhatExpires) {
    EXPECT_EQ(pass->CurrentBattlePassId.Value, 9);
    EXPECT_EQ(Quests(), (Ids{1, 2, 4}));
    Finish(1);
    Finish(2);
    // Day 2 replaces the daily quests. Quest 1 is paid as it leaves; quest 2 is not, since it is a
    // premium quest and the player has no premium. Pack 10 then brings 130 experience, of which
    // 100 buys the first level and 30 remain.
    UpdateOnDay(2);
    EXPECT_EQ(Quests(), (Ids{4, 3}));
    EXPECT_EQ(packs->Unpacked.back(), Ids{10});
    EXPECT_EQ(std::pair(pass->Level, pass->Experience), std::pair(1, 30));

    UpdateOnDay(8);
    EXPECT_EQ(Quests(), (Ids{3, 5}));
    Finish(5);
    // The season's end pays what is still open in one result: 101 for the level reached and 50 for
    // quest 5. The premium reward 201 stays out.
    UpdateOnDay(29);
    EXPECT_EQ(packs->Unpacked.back(), (Ids{101, 50}));
    EXPECT_FALSE(HasBattlePass(*pass));
    EXPECT_EQ(Quests(), Ids{});
}

TEST_F(BattlePass, KeepsTheQuestsOfADayThatComesAgain) {
    UpdateOnDay(2);
    Finish(3);
    // Going back a day and forward again must not activate the quests of day 2 a second time, or
    // quest 3 would start over with progress 0.
    UpdateOnDay(1);
    UpdateOnDay(2);
    EXPECT_EQ(pass->Day, 2);
    EXPECT_EQ(store->Get<State::QuestsState>()->Quests.At(QuestId(3)).Progress, 1);
}

TEST_F(BattlePass, GivesEachLevelRewardOnce) {
    // The level is still 0 here as well, so NoPremium shows that premium is checked before the
    // level.
    EXPECT_EQ(rules->CollectRewardByIndex(0, true, {}).Error, NoPremium);
    EXPECT_EQ(rules->CollectRewardByIndex(0, false, {}).Error, NotEnoughLevel);
    // Five levels are more than the two configured ones, so index 2 fails for lack of a reward,
    // not of a level.
    Grant(901);
    EXPECT_EQ(rules->CollectRewardByIndex(2, false, {}).Error, NoReward);
    EXPECT_EQ(rules->CollectRewardByIndex(-1, false, {}).Error, NoReward);
    EXPECT_EQ(pass->FreeRewardsCollectedMask.Value, 0u);
    // Many processors take a 64-bit shift count modulo 64, which turns index -1 into bit 63. With
    // that bit set, a mask test made ahead of the range check would answer RewardCollected.
    store->Dispatch(State::BattlePassFreeRewardsCollectedMaskChangedEvent{.Mask = Core::Mask64{1ull << 63}});
    EXPECT_EQ(rules->CollectRewardByIndex(-1, false, {}).Error, NoReward) << "not the bit at the top of the mask";
    store->Dispatch(State::BattlePassFreeRewardsCollectedMaskChangedEvent{});

    Await(client->CollectRewardByIndexAsync(1, false));
    EXPECT_EQ(packs->Unpacked.back(), Ids{102});
    EXPECT_EQ(store->Get<Model::NotificationState>()->ActiveNotification, NotificationType::ItemReceived);
    EXPECT_EQ(rules->CollectRewardByIndex(1, false, {}).Error, RewardCollected);
    Grant(902);
    Await(client->CollectAllOpenedRewardsAsync());
    EXPECT_EQ(packs->Unpacked.back(), (Ids{101, 201, 202}));
}

TEST_F(BattlePass, GivesTheRewardsOfQuestsThatAreDoneAndOpenToThePlayer) {
    Finish(2);
    EXPECT_EQ(rules->CollectQuestRewards(QuestId(1)).Error, NoReward);
    // Quest 2 is done but belongs to the premium quests, so it gives nothing until pack 902
    // arrives.
    EXPECT_EQ(rules->CollectQuestRewards(QuestId(2)).Error, NoReward);
    Grant(902);
    Await(client->CollectAllQuestRewardsAsync(true));
    EXPECT_EQ(packs->Unpacked.back(), Ids{20});
    EXPECT_EQ(Quests(), (Ids{1, 4}));
}

TEST_F(BattlePass, CallsOnlyWhenItCanChangeSomethingAndNamesWhatToReload) {
    using namespace State;
    // These are compared as vectors, so the order of the types counts. An update or a level claim
    // also reloads the inventory states, while a quest claim names just the pass and the quests.
    const auto rewardStates = StateTypes<BattlePassState, QuestsState, CurrencyState, PlayerInventoryState,
                                         PlayerStorageState, CustomizationState>();
    const auto questStates = StateTypes<BattlePassState, QuestsState>();
    ASSERT_EQ(transactions->All.size(), 1u);
    EXPECT_TRUE(transactions->All.back().IsSuccess);
    EXPECT_EQ(transactions->All.back().StatesToUpdate, rewardStates);

    // Of these four calls one reaches the orchestrator. The day is the same, level 0 has earned no
    // reward, quest 3 is not active and no quest is done.
    UpdateOnDay(1);
    Await(client->CollectRewardByIndexAsync(0, false));
    Await(client->CollectQuestRewardAsync(QuestId(3)));
    Await(client->CollectAllQuestRewardsAsync(false));
    EXPECT_EQ(transactions->All.size(), 2u);

    Await(client->UpdateBattlePassAsync(true));
    EXPECT_FALSE(transactions->All.back().IsSuccess);
    Grant(901);
    Await(client->CollectRewardByIndexAsync(0, false));
    EXPECT_TRUE(transactions->All.back().IsSuccess);
    EXPECT_EQ(transactions->All.back().StatesToUpdate, rewardStates);
    Finish(1);
    Await(client->CollectQuestRewardAsync(QuestId(1)));
    EXPECT_TRUE(transactions->All.back().IsSuccess);
    EXPECT_EQ(transactions->All.back().StatesToUpdate, questStates);
    EXPECT_EQ(transactions->All.size(), 5u);
}

// Random days, some of them earlier than the last one, with random claims between them: a level reward is paid once
// and only above its level, a quest reward only for a quest that was done, and the leftovers at the season's end.
TEST_F(BattlePass, PaysOnlyWhatTheRulesGrantOverASeededRun) {
    std::mt19937 random(13);
    const auto roll = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
    std::map<int, int> levelRewardsPaid;
    // Counts quests finished but not yet seen paid. A count may stay above zero, as quest 2 goes
    // unpaid without premium, but no payment may come without one to draw on.
    std::map<int, int> questsDoneUnpaid;
    std::size_t seen = 0;
    // Reads each payment once, with seen as the cursor. Ids above 100 are level rewards whose last
    // two digits give the level: 202 has index 1 and needs a Level above 1. Lower ids are quest
    // packs, so 30 is counted against quest 3.
    const auto takePaid = [&] {
        for (; seen < packs->Unpacked.size(); ++seen) {
            for (const int id : packs->Unpacked[seen]) {
                if (id > 100) {
                    ++levelRewardsPaid[id];
                    ASSERT_LT(id % 100 - 1, pass->Level) << id;
                } else {
                    ASSERT_GT(questsDoneUnpaid[id / 10]--, 0) << id;
                }
            }
        }
    };
    for (int step = 0; step < 400; ++step) {
        switch (roll(8)) {
        case 0:
            UpdateOnDay(1 + roll(28));
            break;
        case 1: {
            const int quest = 1 + roll(5);
            const State::QuestState* state = store->Get<State::QuestsState>()->Quests.Find(QuestId(quest));
            // Finishing just active quests without progress keeps the count at one per activation.
            if (state && state->Progress == 0) {
                Finish(quest);
                ++questsDoneUnpaid[quest];
            }
            break;
        }
        case 2:
            Grant(10);
            break;
        case 3:
            Grant(roll(4) == 0 ? 902 : 10);
            break;
        case 4:
            Await(client->CollectRewardByIndexAsync(roll(3), roll(2) == 0));
            break;
        case 5:
            Await(client->CollectAllOpenedRewardsAsync());
            break;
        case 6:
            Await(client->CollectQuestRewardAsync(QuestId(1 + roll(5))));
            break;
        default:
            Await(client->CollectAllQuestRewardsAsync(roll(2) == 0));
            break;
        }
        // Must come before the checks below, which compare the masks with the payments counted so
        // far.
        takePaid();
        for (const int id : {101, 102, 201, 202}) {
            ASSERT_LE(levelRewardsPaid[id], 1) << step;
            const Core::Mask64 mask = id < 200 ? pass->FreeRewardsCollectedMask : pass->PremiumRewardsCollectedMask;
            // A bit is set exactly when its reward has been paid: 102 is bit 1 of the free mask,
            // 201 is bit 0 of the premium one.
            ASSERT_EQ(mask.Contains(id % 100 - 1), levelRewardsPaid[id] == 1) << step;
        }
    }

    // Level and premium are read before the last update, which writes to the same live state. They
    // decide what must have been paid by the end: at level 1 with premium, 101 and 201 but neither
    // 102 nor 202.
    const int level = std::min(pass->Level, 2);
    const bool hasPremium = pass->HasPremium;
    UpdateOnDay(29);
    takePaid();
    for (const int id : {101, 102, 201, 202}) {
        const bool isOpen = id % 100 <= level && (id < 200 || hasPremium);
        EXPECT_EQ(levelRewardsPaid[id], isOpen ? 1 : 0) << id;
    }
    EXPECT_FALSE(HasBattlePass(*pass));
}

// Season 1 is closed to the player, season 2 has no pass open to them, season 3 overlaps both, season 4 comes later.
TEST_F(BattlePass, FindsTheFirstSeasonWithAPassOpenToThePlayer) {
    using namespace BattlePassScheduleOperations;
    const auto schedule = Testing::MakeRegistry<BattlePassScheduleRegistry>(R"({
        "1": {"StartDate": "2030-01-01", "EndDate": "2030-01-10", "GeneralRules": {"AndRules": [1]},
              "BattlePasses": [{"BattlePassId": 11}]},
        "2": {"StartDate": "2030-01-05", "EndDate": "2030-01-20",
              "BattlePasses": [{"BattlePassId": 21, "Rules": {"AndRules": [1]}}]},
        "3": {"StartDate": "2030-01-08", "EndDate": "2030-01-30",
              "BattlePasses": [{"BattlePassId": 31, "Rules": {"AndRules": [1]}}, {"BattlePassId": 32}]},
        "4": {"StartDate": "2030-02-01", "EndDate": "2030-02-10", "BattlePasses": [{"BattlePassId": 41}]}})");
    const Everything availability;
    // Both ends of a season count: pass 41 is found at midnight on 1 February and on 10 February,
    // and is gone one second later. On 9 January three seasons overlap, and the search moves past
    // the closed ones to pass 32. A 0 stands for no result.
    for (const auto& [time, pass, season] : {std::tuple(DateTime(2030, 1, 3), 0, 0),
                                             {DateTime(2030, 1, 6), 0, 0},
                                             {DateTime(2030, 1, 9), 32, 3},
                                             {DateTime(2030, 2, 1), 41, 4},
                                             {DateTime(2030, 2, 10), 41, 4},
                                             {DateTime(2030, 2, 10, 0, 0, 1), 0, 0}}) {
        const auto found = TryGetCurrentBattlePassAndSeasonId(time, availability, *schedule);
        const auto expected = pass ? std::optional(std::pair(pass, season)) : std::nullopt;
        EXPECT_EQ(found ? std::optional(std::pair(found->BattlePassId.Value, found->SeasonId.Value)) : std::nullopt,
                  expected)
            << time.UtcTicks();
    }
    // This lookup takes no availability, so it names season 1 although that one is closed to the
    // player.
    EXPECT_EQ(TryGetCurrentSeasonId(DateTime(2030, 1, 3), *schedule), Core::ConfigId(1));
    // Without a current season the next update is the start of the next one to come, or nothing
    // once none is left. Within a season it is the next midnight.
    EXPECT_EQ(TryGetNextUpdateTime(Core::ConfigId(), DateTime(2030, 1, 25), *schedule), DateTime(2030, 2, 1));
    EXPECT_EQ(TryGetNextUpdateTime(Core::ConfigId(3), DateTime(2030, 1, 29, 23), *schedule), DateTime(2030, 1, 30));
    EXPECT_FALSE(TryGetNextUpdateTime(Core::ConfigId(), DateTime(2030, 2, 2), *schedule));
}

TEST_F(BattlePass, ActivatesTheQuestsOfANewDayAndOfANewWeek) {
    using BattlePassQuestsOperations::GetQuestsToActivate;
    const auto quests = group->Cast<BattlePassQuestsRegistry>();
    const Core::BattlePassId id(9);
    // Quests come when the day moves forward, a weekly one when a new week has begun. Day 4 after
    // 3 brings quest 3 alone; day 8 opens the second week and adds quest 5. Day 20 lies in the
    // third week, yet gets the second and last weekly set. A repeated day, an earlier day and day
    // 0 bring nothing.
    for (const auto& [day, previousDay, activated] : {std::tuple(1, 0, Ids{1, 2, 4}),
                                                      {4, 3, Ids{3}},
                                                      {8, 7, Ids{3, 5}},
                                                      {20, 2, Ids{3, 5}},
                                                      {3, 3, Ids{}},
                                                      {2, 5, Ids{}},
                                                      {0, -1, Ids{}}}) {
        const std::vector<QuestId> ids = GetQuestsToActivate(id, day, previousDay, *quests);
        Ids values;
        for (const QuestId quest : ids) {
            values.push_back(quest.Value);
        }
        EXPECT_EQ(values, activated) << day << " after " << previousDay;
    }
    EXPECT_TRUE(GetQuestsToActivate(Core::BattlePassId(8), 2, 1, *quests).empty());
}

TEST_F(BattlePass, CarriesExperienceOverLevelsUpToTheLast) {
    const auto levels = group->Cast<BattlePassLevelsRegistry>();
    // From level 0 the levels cost 100 and 200, so a gain of 350 buys both and leaves 50.
    for (const auto& [gain, level, rest] : {std::tuple(99, 0, 99), {100, 1, 0}, {350, 2, 50}}) {
        const auto deltas = BattlePassLevelOperations::TryGetLevelAndExperienceDeltas(*pass, gain, *levels);
        EXPECT_EQ(std::pair(deltas->LevelDelta, deltas->ExperienceDelta), std::pair(level, rest));
    }
    // Past the last level experience no longer gathers: the 130 from pack 10 leave it at 0.
    Grant(901);
    Grant(10);
    EXPECT_EQ(pass->Experience, 0);
}

TEST_F(BattlePass, CountsBothEndsOfItsSeason) {
    using namespace BattlePassScheduleOperations;
    const auto schedule = group->Cast<BattlePassScheduleRegistry>();
    const Core::ConfigId season(5);
    EXPECT_EQ(GetCurrentDay(season, DateTime(2030, 1, 1), *schedule), 1);
    EXPECT_EQ(GetCurrentDay(season, DateTime(2030, 1, 29), *schedule), 29);
    // Well after the end the day is held at 28, the length of the season, while midnight of the
    // end date itself still counts as day 29.
    EXPECT_EQ(GetCurrentDay(season, DateTime(2030, 2, 9), *schedule), 28);
    EXPECT_EQ(TryGetNextUpdateTime(season, DateTime(2030, 1, 3, 5), *schedule), DateTime(2030, 1, 4));
    // Weeks run from the season's start, and the answer lies after the given time: the first
    // moment of the second week yields the start of the third.
    EXPECT_EQ(NextWeekStartTime(schedule->Get(season), DateTime(2030, 1, 8)), DateTime(2030, 1, 15));
}

// The client's update controller asks when the next day begins, up to 20 seconds late by a seeded draw, and at once
// when the player's clock moves; the wait runs in game time, the clock of the season is the driven one.
TEST_F(BattlePass, IsUpdatedAtEachDayBoundaryUpTo20SecondsLateAndAtOnceWhenTheClockMoves) {
    UpdateOnDay(2);
    SetClock(DateTime(2030, 1, 3).AddSeconds(-10));
    Random::Shared() = Random(7);
    // A second generator with the same seed foretells the delay without using up a draw of the
    // shared one. This holds as long as the shared one is seeded before the controller is added
    // and the delay is the first number drawn from it.
    const double late = static_cast<double>(Random(7).NextFloat() * 20.0f);
    const std::size_t before = transactions->All.size();
    Add<Client::BattlePass::BattlePassUpdateController>();
    StepSeconds(9.5);
    // The day's end lies 10 seconds of game time ahead. After 9.5 seconds plus the delay the
    // request is still half a second off, and the next whole second crosses it. The clock is put
    // past midnight before that, so the update finds day 3.
    SetClock(DateTime(2030, 1, 3, 0, 0, 1));
    StepSeconds(late);
    EXPECT_EQ(transactions->All.size(), before) << "asked before the day's end and its wait of " << late << " s";
    StepSeconds(1);
    ASSERT_EQ(transactions->All.size(), before + 1) << "not asked at the day's end";
    EXPECT_EQ(pass->Day, 3);

    // Unlike SetClock, this goes through the store as an event, which is what makes the controller
    // ask at once.
    store->Dispatch(State::PlayerTimerOffsetChangedEvent{.Delta = 60});
    StepFrames(2);
    EXPECT_EQ(transactions->All.size(), before + 2) << "a moved clock asks again within the day";
    StepSeconds(25);
    EXPECT_EQ(transactions->All.size(), before + 2) << "the next day is a day away";
}

TEST_F(BattlePass, IsUpdatedAtOnceWhenItsSeasonHasEndedAndThenNoMore) {
    UpdateOnDay(28);
    SetClock(DateTime(2030, 1, 29, 1));
    Add<Client::BattlePass::BattlePassUpdateController>();
    StepFrames(3);
    EXPECT_FALSE(HasBattlePass(*pass)) << "the season's end, already past, is not asked about";
    const std::size_t ended = transactions->All.size();
    // Longer than the largest delay of 20 seconds, so a request still waiting would show up.
    StepSeconds(25);
    EXPECT_EQ(transactions->All.size(), ended) << "no season lies ahead";
}

TEST_F(BattlePass, TellsOfADayBegunSinceTheLastEntryOnceAndRenewsTheEntryOnlyInASeason) {
    const auto heard = Add<Testing::Heard<Model::BattlePassDayChangedSinceLastEnterGameEvent>>();
    Add<BattlePassDayChangedSinceLastEnterGameController>();
    const Ref<State::QuestsState> quests = store->Get<State::QuestsState>();
    const auto enteredNow = [&] { return (time->Current() - quests->EnterGameTime).TotalSeconds() < 60; };
    UpdateOnDay(2);
    EXPECT_TRUE(heard->Events.empty()) << "before the main thread's queue runs";
    StepFrame();
    EXPECT_EQ(heard->Events.size(), 1u) << "a day begun since the entry at year 1";
    EXPECT_TRUE(enteredNow());

    // The clock moves eight hours past the last entry, so enteredNow holds below only if the entry
    // was renewed, even with no new day to tell of.
    SetClock(DateTime(2030, 1, 2, 20));
    Await(client->UpdateBattlePassAsync(true));
    StepFrame();
    EXPECT_EQ(heard->Events.size(), 1u) << "the same day again";
    EXPECT_TRUE(enteredNow());
    UpdateOnDay(3);
    StepFrame();
    EXPECT_EQ(heard->Events.size(), 2u);

    const DateTime entry = quests->EnterGameTime;
    UpdateOnDay(30);
    StepFrame();
    ASSERT_FALSE(HasBattlePass(*pass));
    EXPECT_EQ(heard->Events.size(), 2u) << "no season, no day";
    EXPECT_EQ(quests->EnterGameTime, entry) << "the entry is renewed without a season";
}

} // namespace
} // namespace Orvane::Services
