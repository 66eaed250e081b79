/*
 * Builds a diary world with real unpacking and progress services, then collects rewards through
 * the client service and compares what it returns with the player's gold, the diary progress, the
 * registered results and the events heard. The fixture's constructor sets up configuration first,
 * then state, then services, and each test continues from there. Pack amounts are chosen so that a
 * gold total shows which rewards were paid. Two tests check fixed cases, and the last checks the
 * same bookkeeping after each step of a random sequence.
 */
#include <random>

#include <gtest/gtest.h>

#include "client/diary/client_diary_rewards_service.h"
#include "client/diary/diaries_controller.h"
#include "model/flow/flow_events.h"
#include "model/screens/notification_state.h"
#include "rules/diaries/diaries_tracking.h"
#include "rules/diaries/diary_rewards.h"
#include "services/goods_packs/embedded_apis.h"
#include "state/tracking/tracking_states.h"
#include "support/container/heard.h"
#include "support/diaries/diary_fixture.h"
#include "support/goods_packs/goods_pack_test_fixture.h"
#include "support/time/test_time.h"

namespace Orvane::Client::Diary {
namespace {

using Core::DiaryId;
using Core::QuestChainId;
using Rules::GoodsPackUnpackingResult;
using enum Rules::GoodsPackUnpackStatus;

// The diaries of the shared fixture in local play, each reward pack worth its own amount of gold: a chain's free
// reward 1, its premium one 2, a stage's free reward 10, its premium one 20, its complete reward 100.
struct DiaryRewards : Testing::GoodsPackTest {
    DiaryRewards() {
        Testing::ConfigureDiaries(*this);
        std::string packs = "{";
        for (const auto& [prefix, gold] : {std::pair<std::string_view, int>("chain", 1),
                                           {"chain_premium", 2},
                                           {"stage", 10},
                                           {"premium", 20},
                                           {"complete", 100}}) {
            // Both chain prefixes take chain ids and the other three take stage ids, so the first
            // entry is "chain100" with 1 gold and the last is "complete30" with 100. A new prefix
            // that starts with "chain" would get chain ids too.
            for (const int id :
                 prefix.starts_with("chain") ? std::vector{100, 101, 200, 300} : std::vector{10, 20, 30}) {
                packs += fmt::format(R"({}"{}{}": {{"Currency": [{{"Id": "gold", "Count": {}}}]}})",
                                     packs.size() > 1 ? "," : "", prefix, id, gold);
            }
        }
        Configure<Rules::UnpackingCurrencyConfigRegistry>(packs + "}");
        DefineStates<State::QuestsState, State::DiariesState, State::DiariesTrackingState>();
        store->Dispatch(InitializeState::Of<Model::NotificationState>(),
                        InitializeState::Of<Model::DiaryStageCompletedNotificationState>(),
                        InitializeState::Of<Model::DiaryQuestChainCompletedNotificationState>());
        // Only diary 1 gets progress, which leaves diary 2 to serve as the locked diary in the
        // refusal cases.
        store->Dispatch(State::DiaryProgressCreatedEvent{.DiaryId = DiaryId(1)},
                        State::DiaryTrackingIdChangedEvent{.DiaryId = DiaryId(1)});
        Build<Rules::DiariesProvider>();
        Build<Rules::DiaryProgressService>();
        Build<Rules::DiariesTrackingService>();
        Install(&Rules::GoodsPackUnpackingServiceActivator::Install);
        Build<Rules::DiaryRewardsCollectService>();
        Build<Services::EmbeddedGoodsPackDiaryServiceApi>();
        group->Define(Ref<Services::IMetaStoreTransactionOrchestrator>(
            MakeRef<Services::StubMetaStoreTransactionOrchestrator>()));
        // Member initializers run before the constructor body, so this object already exists
        // although it is declared further down.
        group->Define(Ref<Model::IClientGoodsPackService>(registered));
        service = Build<ClientDiaryRewardsService>(Ref<GroupComponent>(group.Get()));
        collected = Add<Testing::Heard<Model::DiaryRewardCollectedEvent>>();
        group->Define(Model::LoadCompleted::Instance());
    }

    const State::DiaryProgress& Progress() const {
        return store->Get<State::DiariesState>()->DiaryProgressStates.At(DiaryId(1));
    }
    // The events carry deltas, so the target is turned into a difference from the current
    // position: from stage 0, chain 0, a call with (0, 2) sends 0 and 2. Both differences are
    // computed before either event is dispatched.
    void MoveTo(int stage, int chain) {
        store->Dispatch(State::DiaryStageIndexChangedEvent{.DiaryId = DiaryId(1),
                                                           .StageIndexDelta = stage - Progress().ActiveStageIndex},
                        State::DiaryChainIndexChangedEvent{.DiaryId = DiaryId(1),
                                                           .ChainIndexDelta = chain - Progress().ActiveChainIndex});
    }

    Ref<Testing::RegisteredDiaryResults> registered = MakeRef<Testing::RegisteredDiaryResults>();
    Ref<ClientDiaryRewardsService> service;
    Handle<Testing::Heard<Model::DiaryRewardCollectedEvent>> collected;
    Ref<Testing::TestTime> time = DefineNew<Testing::TestTime>();
};

TEST_F(DiaryRewards, NothingOpenIsRefusedWithoutACallAndEveryAnswerIsAnnounced) {
    struct Case {
        const char* What;
        // Holding a callable rather than a task means each collection starts inside the loop and
        // is awaited before the next one begins.
        std::function<Task<GoodsPackUnpackingResult>()> Collect;
    };
    const DiaryId diary(1);
    for (const Case& test :
         {Case{"all", [&] { return service->CollectAllRewardsAsync(diary); }},
          Case{"stage", [&] { return service->CollectStageRewardAsync(diary, Core::DiaryStageId(10)); }},
          Case{"unfinished chain", [&] { return service->CollectQuestChainRewardAsync(diary, QuestChainId(100)); }},
          Case{"unknown stage", [&] { return service->CollectStageRewardAsync(diary, Core::DiaryStageId(77)); }},
          Case{"locked diary", [&] { return service->CollectAllRewardsAsync(DiaryId(2)); }}}) {
        EXPECT_EQ(Await(test.Collect()).Status, InvalidArguments) << test.What;
    }
    EXPECT_TRUE(registered->Results.empty());
    EXPECT_TRUE(collected->Events.empty());

    // Moving the active chain index from 0 to 1 puts chain 100 behind the player, so the request
    // refused above now succeeds.
    MoveTo(0, 1);
    const GoodsPackUnpackingResult chain = Await(service->CollectQuestChainRewardAsync(diary, QuestChainId(100)));
    EXPECT_EQ(chain.Status, Success);
    EXPECT_EQ(player.Count("gold"), 1u);
    EXPECT_EQ(Await(service->CollectQuestChainRewardAsync(diary, QuestChainId(100))).Status, InvalidArguments);
    EXPECT_EQ(Await(service->CollectStageRewardAsync(diary, Core::DiaryStageId(10))).Status, InvalidArguments)
        << "the stage is not finished and its one finished chain is collected";
    // Three requests were made since the lists were last checked, but just the successful one adds
    // a result and an event.
    EXPECT_EQ(registered->Results.size(), 1u);
    EXPECT_EQ(registered->Sources, std::vector{Rules::UnpackingSource::Diary});
    EXPECT_EQ(collected->Events.size(), 1u);
}

TEST_F(DiaryRewards, CollectAllTakesTheStageItsChainsAndTheCompleteRewardThenTheDiaryMovesOn) {
    Add<DiariesController>();
    MoveTo(0, 2);
    EXPECT_EQ(Await(service->CollectAllRewardsAsync(DiaryId(1))).Status, Success);
    // Stage 10 pays 10, chains 100 and 101 pay 1 each and the complete reward pays 100, which
    // makes 112. Premium is not bought yet, so no 2 or 20 appears.
    EXPECT_EQ(player.Count("gold"), 10u + 1 + 1 + 100);
    EXPECT_EQ(Progress().Position(), (State::DiaryPosition{1, 0, 0}));

    // Premium arrives when the active stage index is already 1, so the second collection has to
    // reach back to stage 10: 20 for the stage and 2 for each of its two chains, 136 in total.
    store->Dispatch(State::DiaryPremiumAddedEvent{.DiaryId = DiaryId(1)});
    EXPECT_EQ(Await(service->CollectAllRewardsAsync(DiaryId(1))).Status, Success);
    EXPECT_EQ(player.Count("gold"), 112u + 20 + 2 + 2)
        << "premium pays the earlier stage, not its complete reward again";
}

// A seeded run of quests done, premium bought and collections of every kind: the gold received is exactly what the
// packs of the rewards marked collected are worth, each marked once, with each stage's complete reward at most once.
TEST_F(DiaryRewards, ASeededRunOfCollectionsGivesEachRewardOnce) {
    Add<DiariesController>();
    // The fixed seed lets a failing step be replayed with the same library. Adding, removing or
    // reordering a draw changes the steps after it, and with them whether the run reaches the end.
    std::mt19937 seeded(20261230);
    std::vector<GoodsPackUnpackingResult> results;
    const DiaryId diary(1);
    for (int step = 0; step < 60; ++step) {
        switch (std::uniform_int_distribution(0, 5)(seeded)) {
        case 0:
            // When there is no current quest, or its state is absent, the step changes nothing,
            // but the checks below still run.
            if (const auto quest = group->Cast<Rules::DiariesProvider>()->TryGetDiaryQuest(diary, Progress());
                quest && store->Get<State::QuestsState>()->Quests.Contains(*quest)) {
                store->Dispatch(State::QuestProgressChangedEvent{.QuestId = *quest, .Delta = 1});
                store->Dispatch(State::QuestCompletedEvent{.QuestId = *quest});
            }
            break;
        case 1:
            store->Dispatch(State::DiaryPremiumAddedEvent{.DiaryId = diary});
            break;
        case 2:
            results.push_back(Await(service->CollectAllRewardsAsync(diary)));
            break;
        case 3:
            results.push_back(Await(service->CollectStageRewardAsync(
                diary, Core::DiaryStageId(std::bernoulli_distribution()(seeded) ? 10 : 20))));
            break;
        // Draws 4 and 5 both land here, so chain collections come up twice as often as each other
        // action.
        default:
            const int chains[] = {100, 101, 200};
            results.push_back(Await(service->CollectQuestChainRewardAsync(
                diary, QuestChainId(chains[std::uniform_int_distribution(0, 2)(seeded)]))));
        }
        // The tallies are rebuilt from all results so far at each step. Indexing the map with an
        // absent id yields 0, so a pack never granted compares correctly with an unmarked reward.
        std::map<std::int32_t, int> granted;
        std::uint32_t gold = 0;
        for (const GoodsPackUnpackingResult& result : results) {
            // Refused requests stay in the tally, so a refusal that reported packs or currency
            // would upset the totals.
            ASSERT_TRUE(result.Status == Success || result.Status == InvalidArguments) << "step " << step;
            for (const Core::GoodsPackConfigId id : result.UnpackedIds) {
                granted[id.Value] += 1;
            }
            for (const auto& currency : result.NewCurrency) {
                gold += currency.Count;
            }
        }
        const State::DiaryProgress& progress = Progress();
        std::uint32_t worth = 0;
        // Fails in both directions: a marked reward without a grant gives 0 against 1, a grant
        // without a mark gives 1 against 0, and a double grant gives 2 against 1.
        const auto expectOnce = [&](bool marked, const std::string& pack, std::uint32_t value) {
            EXPECT_EQ(granted[Pack(pack).Value], marked ? 1 : 0) << pack << " at step " << step;
            worth += marked ? value : 0;
        };
        for (const int stage : {10, 20}) {
            expectOnce(progress.CollectedDiaryStageRewards.Contains(Core::DiaryStageId(stage)),
                       fmt::format("stage{}", stage), 10);
            expectOnce(progress.CollectedDiaryStagePremiumRewards.Contains(Core::DiaryStageId(stage)),
                       fmt::format("premium{}", stage), 20);
            // No progress mark is consulted for the complete reward, so its count is only bounded
            // by 1 and its worth is taken from the grants themselves.
            EXPECT_LE(granted[Pack(fmt::format("complete{}", stage)).Value], 1) << "step " << step;
            worth += 100 * granted[Pack(fmt::format("complete{}", stage)).Value];
        }
        for (const int chain : {100, 101, 200}) {
            expectOnce(progress.CollectedQuestChainRewards.Contains(QuestChainId(chain)), fmt::format("chain{}", chain),
                       1);
            expectOnce(progress.CollectedQuestChainPremiumRewards.Contains(QuestChainId(chain)),
                       fmt::format("chain_premium{}", chain), 2);
        }
        // Gold is summed over everything the results report, so a payment from a pack not listed
        // above would also break this equality. The next line ties the same sum to the player's
        // balance.
        ASSERT_EQ(gold, worth) << "step " << step;
        ASSERT_EQ(player.Count("gold"), gold) << "step " << step;
    }
    // Guards against a run that passes every step while collecting little, because the checks also
    // hold when nothing is granted.
    EXPECT_EQ(Progress().ActiveStageIndex, 2) << "the run reaches the diary's end";
}

} // namespace
} // namespace Orvane::Client::Diary
