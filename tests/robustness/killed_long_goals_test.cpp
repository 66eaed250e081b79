#include <iostream>
#include <map>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "client/diary/client_diary_rewards_service.h"
#include "core/ids/id_of_name.h"
#include "services/battle_pass/client_battle_pass_service.h"
#include "state/battle_pass/battle_pass_state.h"
#include "state/diaries/diaries_state.h"
#include "state/diaries/diary_events.h"
#include "support/backend/backend_battle_pass.h"
#include "support/backend/backend_diaries.h"
#include "support/backend/backend_holdings.h"
#include "support/backend/backend_meta_store.h"
#include "support/backend/backend_rules.h"
#include "support/robustness/client_processes.h"
#include "support/robustness/signed_in_child.h"
#include "support/robustness/signed_in_kills.h"

// The battle pass's and the diaries' rewards are collected by the backend, so their kills need a client signed in to a
// backend: a client of a process of its own, on a backend of this one.
namespace Orvane::Robustness {
namespace {

using Testing::Holdings;
namespace Child = Testing::SignedInChild;
namespace ClientProcessChild = Testing::ClientProcessChild;

Core::DiaryId Wardens() {
    return Core::IdOf<Core::DiaryId>("wardens_diary");
}

struct KilledWhileCollecting : Testing::SignedInKillTest {
    KilledWhileCollecting() { backend.Get<Testing::BackendDiaries>(); }

    // The first level's free reward, and the wardens' first chain, ready to be collected again: the backend sets them
    // back as a season's end and a diary's reset would.
    void OfferAgain(Core::UserId user) {
        const State::BattlePassState& pass = *meta().Get<State::BattlePassState>(user);
        meta().Change(user, {State::BattlePassFreeRewardsCollectedMaskChangedEvent{},
                             State::BattlePassLevelChangedEvent{.LevelDelta = 1 - pass.Level},
                             State::DiaryProgressRemovedEvent{.DiaryId = Wardens()},
                             State::DiaryProgressCreatedEvent{.DiaryId = Wardens()},
                             State::DiaryChainIndexChangedEvent{.DiaryId = Wardens(), .ChainIndexDelta = 1}});
    }
};

// Killed at random moments while it collects the pass's opened rewards and the wardens' diary's, again and again, with
// both offered afresh before each start goes on: after each kill the player holds exactly what the first start held
// plus what the collections that the backend answered granted, so none was lost or paid twice, and every start finds
// the backend's pass and diary.
TEST_F(KilledWhileCollecting, ChangesItemsAndCurrencyOnlyByWhatTheCollectionsGrant) {
    Holdings start;
    Testing::KillRounds rounds{.Child = "collector",
                               .Test = "KilledCollectorChild.DISABLED_CollectsAgainAndAgain",
                               .Folder = device / "collections",
                               .Working = "collecting"};
    rounds.Started = [&](const Testing::KillRound& round) {
        if (round.IsFirst()) {
            start = Testing::HoldingsOf(meta(), round.User);
        }
        const State::BattlePassState& pass = *meta().Get<State::BattlePassState>(round.User);
        EXPECT_EQ(round.Said("pass"),
                  fmt::format("level {0} mask {1}", pass.Level, pass.FreeRewardsCollectedMask.Value))
            << "the start did not find the backend's pass";
        OfferAgain(round.User);
        return true;
    };
    rounds.Killed = [&](const Testing::KillRound& round) {
        Holdings expected = start;
        Testing::Add(expected, rules().Granted);
        EXPECT_EQ(Testing::HoldingsOf(meta(), round.User), expected)
            << "something was lost, paid twice, or given unearned";
    };
    const auto passes = [&] { return backend.Get<Testing::BackendBattlePass>().Collections; };
    const auto diaries = [&] { return backend.Get<Testing::BackendDiaries>().Collections; };
    rounds.Enough = [&](const Testing::KillRound&) { return passes() > 0 && diaries() > 0; };
    KillAgainAndAgain("collection kill moments", rounds);
    EXPECT_GT(passes(), 0) << "no reward of the pass was collected";
    EXPECT_GT(diaries(), 0) << "no reward of the diary was collected";
    std::cout << passes() << " collections of the pass and " << diaries() << " of the diary\n";
}

// Run by the test above in a process of its own: signs in on the shared device, goes home past the tutorial on the
// first start, says what it found of the pass, and once the test lets it, collects what the pass and the wardens' diary
// have ready, again and again, until it is killed.
TEST(KilledCollectorChild, DISABLED_CollectsAgainAndAgain) {
    using Collector = Child::Child;
    ASSERT_FALSE(ClientProcessChild::Name().empty());
    Collector collector;
    Child::StartAtHome(collector);
    const Ref<IStore> store = Collector::Store();
    Collector::StepWithBackendUntil([&] { return State::HasBattlePass(*store->Get<State::BattlePassState>()); });
    const State::BattlePassState& pass = *store->Get<State::BattlePassState>();
    Child::SayWhoSignedIn();
    ClientProcessChild::Reached(
        fmt::format("pass level {0} mask {1}", pass.Level, pass.FreeRewardsCollectedMask.Value));
    Testing::KillRoundChild::WaitForTheGoAhead();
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
