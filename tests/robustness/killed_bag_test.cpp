#include <iostream>
#include <random>
#include <set>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "client/inventory/container_screens.h"
#include "client/inventory/inventory_root.h"
#include "core/ids/id_of_name.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "rules/items/player_items_transfers.h"
#include "state/inventory/player_inventory_state.h"
#include "support/backend/backend_holdings.h"
#include "support/backend/backend_meta_store.h"
#include "support/backend/backend_rules.h"
#include "support/backend/seeded_players.h"
#include "support/canvas/player.h"
#include "support/client_start/tutorial_client.h"
#include "support/robustness/client_processes.h"
#include "support/robustness/kill_rounds.h"
#include "support/robustness/signed_in_child.h"
#include "support/robustness/signed_in_kills.h"

// Signed in, a move in the bag changes where things lie and never how many there are, so a kill in the middle of one
// must neither lose a piece nor double it. A client of a process of its own drags, double taps, splits and sorts in its
// pockets and backpack again and again on a backend of this one, and is killed at random moments.
namespace Orvane::Robustness {
namespace {

using Testing::Holdings;
namespace ClientProcessChild = Testing::ClientProcessChild;

// Where each stack and piece lies in the pockets and the backpack: its item and count, or "-" where a slot is empty.
std::string LayoutOf(const State::PlayerInventoryState& inventory) {
    std::string layout;
    for (const State::Slot& slot : inventory.Pockets.Items) {
        layout += slot ? fmt::format("{0}x{1} ", slot->Id.Value, slot->Count) : "- ";
    }
    return layout;
}

struct KilledInTheBag : Testing::SignedInKillTest {
    // Stacks and gear for the pockets and the backpack, given once, between the first two starts.
    void Supply(Core::UserId player) {
        const auto piece = [](std::string_view name, std::uint32_t count) {
            return State::Item{.Id = Core::IdOf<Core::ItemId>(name), .Count = count, .Durability = 1};
        };
        Testing::BackendOperation working(rules(), player);
        Rules::RouteToInventoryOrStorage(working.Items(),
                                         {piece("health_potion", 5), piece("wood", 7), piece("iron_ore", 4),
                                          piece("bread", 3), piece("herb", 6), piece("iron_sword", 1),
                                          piece("ruby_ring", 1), piece("leather_hood", 1), piece("wood", 3)},
                                         0, "", "");
        working.Commit();
    }

    // What the player holds once home with the supply; no move may change it.
    Holdings accounted;
    // The ways the pockets lay at the starts after the first.
    std::set<std::string> layouts;
    int starts = 0;
};

// Killed at random moments while it moves things about in the bag: after every kill the backend holds every piece
// that it held before, once, and the next start finds what the backend holds.
TEST_F(KilledInTheBag, EveryPieceIsHeldOnceAfterEachKill) {
    const auto started = [&](const Testing::KillRound& round) {
        Testing::CheckHeldAtTheStart(meta(), round, accounted);
        layouts.insert(round.Said("pockets").value_or(""));
        ++starts;
        return true;
    };
    const auto killed = [&](const Testing::KillRound& round) {
        EXPECT_EQ(Testing::ToString(Testing::HoldingsOf(meta(), round.User)), Testing::ToString(accounted))
            << "a move killed half way lost or doubled a piece";
    };
    // Moves that lay the pockets otherwise than the start found them have reached the backend.
    const auto moved = [&](const Testing::KillRound& round) {
        return round.Said("pockets") != LayoutOf(*meta().Get<State::PlayerInventoryState>(round.User));
    };
    const Testing::KillRounds rounds{.Child = "bag",
                                     .Test = "KilledBagChild.DISABLED_MovesThingsInTheBagAgainAndAgain",
                                     .Folder = device / "bag",
                                     .Working = "moving",
                                     .Shortest = 0.2,
                                     .Enough = moved};
    KillAgainAndAgain("bag kill moments", rounds, started, killed, [&](const Testing::KillRound& round) {
        if (round.IsFirst()) {
            Supply(round.User);
        }
    });
    EXPECT_FALSE(accounted.empty()) << "the player never came home with the supply";
    EXPECT_GT(layouts.size(), 1u) << "no start found the pockets moved about";
    std::cout << layouts.size() << " layouts of the pockets found by " << starts << " starts\n";
}

// Run by the test above in a process of its own: signs in on the shared device, says what it found, opens the bag and
// moves things about in it by touch, drawn from the seed of its start, until it is killed.
TEST(KilledBagChild, DISABLED_MovesThingsInTheBagAgainAndAgain) {
    using Mover = Testing::SignedInChild::Child;
    Mover client;
    ASSERT_NO_FATAL_FAILURE(Testing::SignedInChild::Begin(client));
    const bool isHome = Testing::SignedInChild::ArriveAndSayWhatIsHeld();
    ClientProcessChild::Reached("pockets " + LayoutOf(*Mover::Store()->Get<State::PlayerInventoryState>()));
    Testing::KillRoundChild::WaitForTheGoAhead();
    ASSERT_TRUE(isHome) << "the player is not at home";

    // The bag comes in front of whatever the arrival opened: the season's preview, the day's reward.
    using Client::Inventory::InventoryRootUIComponent;
    const auto bagInFront = [] {
        const Ref<IStore> store = Mover::Store();
        if (store->Get<Model::NotificationState>()->ActiveNotification != Rules::NotificationType::None) {
            store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::None});
        }
        if (store->Get<Model::ScreenState>()->ActiveScreen != Rules::ScreenType::Preset) {
            Client::ShowPresetScreen(*store);
            Mover::StepFrames(30);
        }
        Mover::StepFrames(2);
    };
    bagInFront();
    const auto pocket = [](int slot) -> SceneObject& {
        SceneObject& groups = Mover::In<InventoryRootUIComponent>("View/Panel/Groups");
        const std::size_t index = static_cast<std::size_t>(slot % 10);
        return *groups.Children()[slot < 10 ? 0 : 1]->FindChild("Slots")->Children()[index];
    };
    ClientProcessChild::Reached("moving");
    std::mt19937 random(static_cast<std::mt19937::result_type>(Testing::KillRoundChild::Seed()));
    for (;;) {
        bagInFront();
        const int from = static_cast<int>(random() % 20);
        const int to = static_cast<int>(random() % 20);
        // An item's tooltip, opened by an earlier tap, lies over slots beside its own and takes the presses there, as
        // the player sees it: to reach a slot under it, the player first closes it.
        if (!Testing::Player::CanReach(pocket(from)) || !Testing::Player::CanReach(pocket(to))) {
            Testing::Player::HitKey(Input::Key::Escape);
            bagInFront();
        }
        const State::SlotList& pockets = Mover::Store()->Get<State::PlayerInventoryState>()->Pockets.Items;
        const std::size_t index = static_cast<std::size_t>(from);
        const bool splits = index < pockets.size() && pockets[index] && pockets[index]->Count > 1;
        switch (random() % 4) {
        case 0:
            Testing::Player::Press(pocket(from));
            Mover::StepFrames(5);
            Testing::Player::Move(pocket(to), 20);
            Mover::StepFrames(25);
            Testing::Player::Release();
            break;
        case 1:
            Testing::Player::Tap(pocket(from));
            Testing::Player::Tap(pocket(from));
            break;
        case 2:
            if (splits) {
                Testing::Player::Tap(pocket(from));
                Mover::StepFrames(5);
                Testing::Player::TapText("Split");
                break;
            }
            [[fallthrough]];
        default:
            Testing::Player::Tap(Mover::In<InventoryRootUIComponent>("View/Panel/Bar/Sort"));
            break;
        }
        Mover::StepFrames(10);
    }
}

} // namespace
} // namespace Orvane::Robustness
