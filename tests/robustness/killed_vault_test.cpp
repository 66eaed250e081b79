#include <iostream>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/client/interaction/interaction_steps.h"
#include "battle/client/interaction/storage_mine_step.h"
#include "core/ids/id_of_name.h"
#include "platform/scene/component_search.h"
#include "platform/scene/scene.h"
#include "rules/items/player_items_transfers.h"
#include "support/backend/backend_holdings.h"
#include "support/backend/backend_meta_store.h"
#include "support/backend/backend_rules.h"
#include "support/backend/backend_storage_mine.h"
#include "support/backend/seeded_players.h"
#include "support/client_start/tutorial_client.h"
#include "support/robustness/client_processes.h"
#include "support/robustness/kill_rounds.h"
#include "support/robustness/signed_in_child.h"
#include "support/robustness/signed_in_kills.h"

// Signed in, the backend rolls what a storage mine gives and the client pays its price and keeps the rewards, so a kill
// between the two would leave the ore paid for nothing, or the rewards unpaid. A client of a process of its own opens
// the Hollow Crypt's ore vault again and again on a backend of this one, and is killed at random moments.
namespace Orvane::Robustness {
namespace {

using Testing::Holdings;
namespace ClientProcessChild = Testing::ClientProcessChild;

Core::ItemId IronOre() {
    return Core::IdOf<Core::ItemId>("iron_ore");
}

// The vault costs 3 iron ore: whenever the player holds less than the least, the test gives the count again.
constexpr std::uint32_t OreGiven = 45;
constexpr std::int64_t LeastOre = 15;

struct KilledAtTheVault : Testing::SignedInKillTest {
    // Gives the ore again when it runs low, as a find would, between the starts, so that no client is told of it while
    // it works; what it gives is counted as given.
    void Supply(Core::UserId player) {
        if (Testing::HoldingsOf(meta(), player)[IronOre()] >= LeastOre) {
            return;
        }
        Testing::BackendOperation working(rules(), player);
        const Holdings before = Testing::HoldingsOf(working);
        Rules::RouteToInventoryOrStorage(working.Items(), {{.Id = IronOre(), .Count = OreGiven}}, 0, "", "");
        Testing::Add(accounted, Testing::Difference(Testing::HoldingsOf(working), before));
        working.Commit();
    }

    // The openings that this start's kill left stored: the backend's holdings must be what was accounted for before it,
    // plus the whole openings of a first part of those it answered since, each as its rule charged and gave. Those
    // after that part never reached the backend, and count as never made.
    void HoldAgainstTheOpenings(Core::UserId player) {
        const std::vector<Holdings>& opens = backend.Get<Testing::BackendStorageMine>().Opens;
        const Holdings stored = Testing::HoldingsOf(meta(), player);
        std::vector<Holdings> candidates{accounted};
        for (std::size_t open = answered; open < opens.size(); ++open) {
            Holdings next = candidates.back();
            candidates.push_back(Testing::Add(next, opens[open]));
        }
        for (std::size_t kept = candidates.size(); kept-- > 0;) {
            if (candidates[kept] == stored) {
                storedOpens += kept;
                lostOpens += candidates.size() - 1 - kept;
                accounted = stored;
                answered = opens.size();
                return;
            }
        }
        ADD_FAILURE() << "the backend holds " << Testing::ToString(stored) << ", which no whole number of the "
                      << opens.size() - answered << " openings answered since the start makes of "
                      << Testing::ToString(accounted) << ": an opening was paid for in part, or rewarded unpaid";
        answered = opens.size();
        accounted = stored;
    }

    // What the player holds by what the test gave and the stored openings; and how many openings it has counted.
    Holdings accounted;
    std::size_t answered = 0;
    std::size_t storedOpens = 0;
    std::size_t lostOpens = 0;
};

// Killed at random moments while it opens the vault: after every kill, the backend holds what was given plus whole
// openings, each paid for and rewarded, and the next start finds what the backend holds. The child opens faster than
// the client's changes reach the backend, so once the ore runs out the backend grants an opening on ore that the
// client has already spent: the client refuses it, and it counts as never made.
TEST_F(KilledAtTheVault, EachOpeningIsPaidAndRewardedWholeOrNotAtAll) {
    const auto started = [&](const Testing::KillRound& round) {
        Testing::CheckHeldAtTheStart(meta(), round, accounted);
        EXPECT_EQ(round.Said("scene"), "hollow_crypt") << "the start did not reach the crypt";
        return true;
    };
    // An opening has been stored whole before, or the backend now holds other than was accounted for.
    const auto storedAnOpening = [&](const Testing::KillRound& round) {
        return storedOpens > 0 || Testing::HoldingsOf(meta(), round.User) != accounted;
    };
    KillAgainAndAgain(
        "vault kill moments",
        {.Child = "vault",
         .Test = "KilledVaultChild.DISABLED_OpensTheVaultAgainAndAgain",
         .Folder = device / "vault",
         .Working = "opening",
         .Shortest = 0.2,
         .Enough = storedAnOpening},
        started, [&](const Testing::KillRound& round) { HoldAgainstTheOpenings(round.User); },
        [&](const Testing::KillRound& round) { Supply(round.User); });
    EXPECT_GT(storedOpens, 0u) << "the vault was never opened";
    std::cout << storedOpens << " openings stored whole, " << lostOpens
              << " answered but killed before the client stored them\n";
}

// Run by the test above in a process of its own: signs in on the shared device, goes from home into the crypt, says
// what it found, and opens the ore vault as the player completing its interaction would, again and again, until it is
// killed.
TEST(KilledVaultChild, DISABLED_OpensTheVaultAgainAndAgain) {
    using Opener = Testing::SignedInChild::Child;
    Opener client;
    ASSERT_NO_FATAL_FAILURE(Testing::SignedInChild::Begin(client));
    Testing::SignedInChild::ArriveAndSayWhatIsHeld("hollow_crypt");
    ClientProcessChild::Reached("scene " + Scenes::Active().Name());
    Testing::KillRoundChild::WaitForTheGoAhead();

    const auto vault = Scenes::FindComponent<Battle::StorageMineContainerInteractionStep>();
    ASSERT_TRUE(vault) << "the crypt has no vault";
    const auto steps = vault->Owner().GetComponent<Battle::StagedInteractionStepsController>();
    const auto group = vault->Owner().GetComponent<GroupComponent>();
    ASSERT_TRUE(steps && group);
    ClientProcessChild::Reached("opening");
    for (;;) {
        group->Send(Battle::ObjectInteracted::Instance());
        Opener::StepWithBackendUntil([&] { return !steps->IsUpdating(); });
        Opener::StepFrame();
    }
}

} // namespace
} // namespace Orvane::Robustness
