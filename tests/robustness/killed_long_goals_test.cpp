#include <iostream>
#include <map>
#include <random>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "client/diary/client_diary_rewards_service.h"
#include "core/ids/id_of_name.h"
#include "model/user/user_storage.h"
#include "services/battle_pass/client_battle_pass_service.h"
#include "state/battle_pass/battle_pass_state.h"
#include "state/diaries/diaries_state.h"
#include "state/diaries/diary_events.h"
#include "support/backend/backend_battle_pass.h"
#include "support/backend/backend_diaries.h"
#include "support/backend/backend_meta_store.h"
#include "support/backend/backend_rules.h"
#include "support/backend/test_backend.h"
#include "support/client_start/client_start.h"
#include "support/robustness/client_processes.h"
#include "support/robustness/long_runs.h"
#include "support/robustness/signed_in_child.h"

// The battle pass's and the diaries' rewards are collected by the backend, so their kills need a client signed in to a
// backend: a client of a process of its own, on a backend of this one.
namespace Orvane::Robustness {
namespace {

using Testing::ClientProcess;
namespace Child = Testing::SignedInChild;
namespace ClientProcessChild = Testing::ClientProcessChild;

using Holdings = std::map<Core::ItemId, std::int64_t>;

Core::DiaryId Wardens() {
    return Core::IdOf<Core::DiaryId>("wardens_diary");
}

struct KilledWhileCollecting : Testing::ClientStartTest {
    KilledWhileCollecting() {
        ServeTheClient(backend);
        backend.Get<Testing::BackendBattlePass>();
        backend.Get<Testing::BackendDiaries>();
    }

    // The first level's free reward, and the wardens' first chain, ready to be collected again: the backend sets them
    // back as a season's end and a diary's reset would.
    void OfferAgain(Core::UserId user) {
        auto& meta = backend.Get<Testing::BackendMetaStore>();
        const State::BattlePassState& pass = *meta.Get<State::BattlePassState>(user);
        meta.Change(user, {State::BattlePassFreeRewardsCollectedMaskChangedEvent{},
                           State::BattlePassLevelChangedEvent{.LevelDelta = 1 - pass.Level},
                           State::DiaryProgressRemovedEvent{.DiaryId = Wardens()},
                           State::DiaryProgressCreatedEvent{.DiaryId = Wardens()},
                           State::DiaryChainIndexChangedEvent{.DiaryId = Wardens(), .ChainIndexDelta = 1}});
    }

    Testing::TestBackend backend;
};

// Killed at random moments while it collects the pass's opened rewards and the wardens' diary's, again and again, with
// both offered afresh before each start goes on: after each kill the player holds exactly what the first start held
// plus what the collections that the backend answered granted, so none was lost or paid twice, and every start finds
// the backend's pass and diary.
TEST_F(KilledWhileCollecting, ChangesItemsAndCurrencyOnlyByWhatTheCollectionsGrant) {
    const int kills = Testing::IsLongRun() ? 30 : 3;
    std::mt19937_64 random(Testing::SeedOfThisRun("collection kill moments"));
    const Path folder = device / "collections";
    auto& meta = backend.Get<Testing::BackendMetaStore>();
    auto& rules = backend.Get<Testing::BackendRules>();
    std::optional<Core::UserId> user;
    Holdings start;
    for (int kill = 0; kill <= kills && !HasFailure(); ++kill) {
        SCOPED_TRACE(fmt::format("start {0}", kill));
        ClientProcess client("collector", "KilledCollectorChild.DISABLED_CollectsAgainAndAgain", backend, folder);
        ASSERT_TRUE(Testing::ServeUntilReached(client, "started")) << client.Log();
        const bool isFirst = !user;
        const Core::UserId now = Child::SignedInAs(client, user);
        if (isFirst) {
            start = rules.Holdings(now);
        }
        const State::BattlePassState& pass = *meta.Get<State::BattlePassState>(*user);
        EXPECT_EQ(Testing::Said(client, "pass"),
                  fmt::format("level {0} mask {1}", pass.Level, pass.FreeRewardsCollectedMask.Value))
            << "the start did not find the backend's pass";
        OfferAgain(*user);
        Child::GoAhead(folder);
        ASSERT_TRUE(Testing::ServeUntilReached(client, "collecting")) << client.Log();
        Child::KillAtRandom(client, kill == 0, random);

        Holdings expected = start;
        for (const auto& [id, count] : rules.Granted) {
            expected[id] += count;
        }
        std::erase_if(expected, [](const auto& held) { return held.second == 0; });
        EXPECT_EQ(rules.Holdings(*user), expected) << "something was lost, paid twice, or given unearned";
    }
    const int passes = backend.Get<Testing::BackendBattlePass>().Collections;
    const int diaries = backend.Get<Testing::BackendDiaries>().Collections;
    EXPECT_GT(passes, 0) << "no reward of the pass was collected";
    EXPECT_GT(diaries, 0) << "no reward of the diary was collected";
    std::cout << passes << " collections of the pass and " << diaries << " of the diary over " << kills << " kills\n";
}

// Run by the test above in a process of its own: signs in on the shared device, goes home past the tutorial on the
// first start, says what it found of the pass, and once the test lets it, collects what the pass and the wardens' diary
// have ready, again and again, until it is killed.
TEST(KilledCollectorChild, DISABLED_CollectsAgainAndAgain) {
    struct Collector : Testing::TutorialClient {
        void TestBody() override {}
    };
    ASSERT_FALSE(ClientProcessChild::Name().empty());
    Collector collector;
    Child::StartAtHome(collector);
    const Ref<IStore> store = Collector::Store();
    Collector::StepWithBackendUntil([&] { return State::HasBattlePass(*store->Get<State::BattlePassState>()); });
    const State::BattlePassState& pass = *store->Get<State::BattlePassState>();
    ClientProcessChild::Reached("user " +
                                Collector::Find<Model::UserStorage>()->CurrentUserAuthResult.UserId.Guid.ToString());
    ClientProcessChild::Reached(
        fmt::format("pass level {0} mask {1}", pass.Level, pass.FreeRewardsCollectedMask.Value));
    ClientProcessChild::Reached("started");
    Child::WaitForTheGoAhead();
    ClientProcessChild::Reached("collecting");
    for (;;) {
        const Task<> levels = Collector::Find<Services::ClientBattlePassService>()->CollectAllOpenedRewardsAsync();
        Collector::StepWithBackendUntil([&] { return levels.IsCompleted(); });
        const Task<Rules::GoodsPackUnpackingResult> diary =
            Collector::Find<Client::Diary::ClientDiaryRewardsService>()->CollectAllRewardsAsync(Wardens());
        Collector::StepWithBackendUntil([&] { return diary.IsCompleted(); });
        Collector::StepFrame();
    }
}

} // namespace
} // namespace Orvane::Robustness
