#include <algorithm>
#include <iostream>
#include <map>
#include <optional>
#include <random>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/client/final_chest/final_container_components.h"
#include "battle/client/final_chest/self_final_container.h"
#include "battle/client/interaction/interaction_events.h"
#include "client/container_screens/location_container_root.h"
#include "client/energy_keys/energy_keys_utils.h"
#include "client/final_chest/final_container_open_root.h"
#include "core/ids/id_of_name.h"
#include "core/time/time_provider_interface.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/scene/component_search.h"
#include "platform/scene/scene.h"
#include "rules/locations/final_container_registries.h"
#include "rules/locations/location_registry.h"
#include "services/meta_store/event_queue.h"
#include "state/energy/energy_state.h"
#include "state/inventory/currency_state.h"
#include "state/locations/locations_state.h"
#include "support/backend/backend_final_container.h"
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

// Signed in, the backend takes the keys or gems of a final chest's opening and answers with its rewards, which it
// stores with the price: for gems in a new storage element, for keys in the chest of the player's record of the
// crypt, from which the player then takes them. A kill anywhere in that must neither lose a key, a gem or an item nor
// double one. The chest opens once, so between the starts the test stands the Hollow Crypt cleared again, its chest
// ready, as a player finds it who was cut off after felling the last foe; a client of a process of its own opens it
// for keys or gems and takes what it gave, and is killed at a random moment.
namespace Orvane::Robustness {
namespace {

using Testing::Holdings;
namespace ClientProcessChild = Testing::ClientProcessChild;

const Core::LocationId Crypt = Core::IdOf<Core::LocationId>("hollow_crypt");

Core::ItemId Gems() {
    return Core::IdOf<Core::ItemId>("gems");
}

// Enough for one opening for gems at a time: a start that finds fewer is refused by the backend, which changes nothing.
constexpr std::int64_t GemsGiven = 10;

struct KilledAtTheFinalChest : Testing::SignedInKillTest {
    // The keys held now, by the stored count and the time since its restore.
    int KeysOf(Core::UserId player) {
        const Ref<State::EnergyState> energy = meta().Get<State::EnergyState>(player);
        return Client::EnergyKeys::EnergyKeysUtils::GetTotalKeys(
            energy ? *energy : State::EnergyState(), DateTime::UtcNow(), *rules().Get<Rules::EnergyKeysRegistry>());
    }

    // What the player holds, with what lies in the player's final chest: the rewards of a chest opened for keys wait
    // there for the player to take them.
    Holdings HeldWithTheChest(Core::UserId player) {
        Holdings held = Testing::HoldingsOf(meta(), player);
        const Ref<State::LocationsState> locations = meta().Get<State::LocationsState>(player);
        const State::LocationState* crypt = locations ? locations->Locations.Find(Crypt) : nullptr;
        if (const State::ContainerState* container = crypt && chest ? crypt->Containers.Find(*chest) : nullptr) {
            for (const State::Slot& slot : container->Items) {
                if (slot) {
                    held[slot->Id] += slot->Count;
                }
            }
        }
        std::erase_if(held, [](const auto& entry) { return entry.second == 0; });
        return held;
    }

    // Whether the crypt's record holds something that the player has not taken yet.
    bool HoldsUntakenRewards(Core::UserId player) {
        return Testing::ToString(HeldWithTheChest(player)) != Testing::ToString(Testing::HoldingsOf(meta(), player));
    }

    // Between the starts: the keys full again and a few gems when they ran out, counted as given; and, unless the chest
    // still holds what it gave, the crypt stood cleared with its chest closed, every foe of its rooms felled.
    void Ready(Core::UserId player) {
        StoreEvents events;
        const int max = rules().Get<Rules::EnergyKeysRegistry>()->GetSingleton().MaxKeys;
        const Ref<State::EnergyState> energy = meta().Get<State::EnergyState>(player);
        if (KeysOf(player) < max) {
            events.emplace_back(State::EnergyKeysChangedEvent{.Delta = max - (energy ? energy->Keys : 0)});
            events.emplace_back(State::EnergyLastRestoreTimeChangedEvent{.Value = DateTime::UtcNow()});
            keysGiven += max - KeysOf(player);
        }
        if (Testing::HoldingsOf(meta(), player)[Gems()] < GemsGiven) {
            events.emplace_back(State::PlayerCurrencyChangedEvent{.Id = Gems(), .Delta = GemsGiven});
            accounted[Gems()] += GemsGiven;
        }
        if (!HoldsUntakenRewards(player)) {
            events.emplace_back(State::LocationResetEvent{.LocationId = Crypt});
            for (const Rules::RoomConfig& room : rules().Get<Rules::LocationRegistry>()->Get(Crypt).Rooms) {
                for (const Rules::UnitSpawnerConfig& spawner : room.Spawners) {
                    events.emplace_back(
                        State::LocationUnitDiedEvent{.LocationId = Crypt, .InstanceId = spawner.InstanceId.Value});
                }
            }
        }
        meta().Change(player, events, Testing::BackendMetaStore::Notice::Withheld);
        std::erase_if(accounted, [](const auto& entry) { return entry.second == 0; });
        keys = KeysOf(player);
    }

    // After a kill: every opening that the backend answered took its price there and left its rewards with the player
    // or in the chest, once; one refused took nothing.
    void HoldAgainstTheOpenings(const Testing::KillRound& round) {
        const std::vector<Rules::OpenResult>& opens = backend.Get<Testing::BackendFinalContainer>().Opens;
        Holdings expected = accounted;
        int expectedKeys = keys;
        for (std::size_t open = answered; open < opens.size(); ++open) {
            const Rules::OpenResult& result = opens[open];
            if (result.Error != Rules::FinalContainerOpenError::None) {
                ++refused;
                continue;
            }
            ++opened;
            expectedKeys -= result.EnergyKeysCost;
            if (result.SpendPrice.Count > 0) {
                expected[result.SpendPrice.Id] -= result.SpendPrice.Count;
            }
            for (const State::Item& item : result.Rewards) {
                expected[item.Id] += item.Count;
            }
        }
        const Holdings stored = HeldWithTheChest(round.User);
        EXPECT_EQ(KeysOf(round.User), expectedKeys)
            << "the keys are not those held less those of the openings answered";
        std::erase_if(expected, [](const auto& entry) { return entry.second == 0; });
        EXPECT_EQ(Testing::ToString(stored), Testing::ToString(expected))
            << "the backend holds other than what it held, less the prices and with the rewards of the "
            << opens.size() - answered << " openings answered since the start: rewards lost, stored in part or twice";
        untaken += HoldsUntakenRewards(round.User) ? 1 : 0;
        answered = opens.size();
        accounted = stored;
    }

    // What the player holds with the crypt's containers, and the keys held, by what the test gave and the openings.
    Holdings accounted;
    int keys = 0;
    int keysGiven = 0;
    // The openings answered so far, and how they ended.
    std::size_t answered = 0;
    std::size_t opened = 0;
    std::size_t refused = 0;
    // The kills that left rewards in the chest for the next start to take.
    std::size_t untaken = 0;
    // The container of the player's chest, as the child found it; and where each kill fell.
    std::optional<int> chest;
    std::map<std::string, int> killedAt;
};

// Killed at random moments while it opens the crypt's final chest and takes its rewards: after every kill the backend
// holds every key, gem and item once, none lost and none doubled, and the next start finds what the backend holds,
// the rewards still in the chest among it.
TEST_F(KilledAtTheFinalChest, EveryKeyGemAndRewardIsHeldOnceAfterEachKill) {
    const auto started = [&](const Testing::KillRound& round) {
        const Holdings held = Testing::HoldingsOf(meta(), round.User);
        EXPECT_EQ(round.Said("holds"), Testing::ToString(held)) << "the start did not find what the backend kept";
        EXPECT_EQ(round.Said("keys"), std::to_string(KeysOf(round.User))) << "the start did not find the keys";
        // The first arrival home places the camp's stations with what they hold.
        if (round.Index == 1) {
            accounted = HeldWithTheChest(round.User);
        }
        EXPECT_EQ(Testing::ToString(HeldWithTheChest(round.User)), Testing::ToString(accounted))
            << "the start changed what the player holds";
        EXPECT_EQ(round.Said("scene"), "hollow_crypt") << "the start did not reach the crypt";
        const std::optional<std::string> container = round.Said("container");
        EXPECT_TRUE(!chest || container == std::to_string(*chest)) << "the chest stands as another container";
        if (container && !chest) {
            chest = std::stoi(*container);
        }
        // Rewards left in the chest are found there: the chest stands opened with them, not closed again.
        const std::string chest = HoldsUntakenRewards(round.User) ? "opened" : "closed";
        EXPECT_EQ(round.Said("chest"), chest) << "the start did not find the chest as the backend keeps it";
        return true;
    };
    const auto killed = [&](const Testing::KillRound& round) {
        ++killedAt[round.Said("step").value_or("before opening")];
        HoldAgainstTheOpenings(round);
    };
    // The backend has answered an opening with the chest's rewards.
    const auto answeredAnOpening = [&](const Testing::KillRound&) {
        return std::ranges::any_of(
            backend.Get<Testing::BackendFinalContainer>().Opens,
            [](const Rules::OpenResult& open) { return open.Error == Rules::FinalContainerOpenError::None; });
    };
    KillAgainAndAgain("final chest kill moments",
                      {.Child = "final_chest",
                       .Test = "KilledFinalChestChild.DISABLED_OpensTheChestAndTakesItsRewards",
                       .Folder = device / "final_chest",
                       .Working = "opening",
                       .Longest = 1.2,
                       .Enough = answeredAnOpening},
                      started, killed, [&](const Testing::KillRound& round) { Ready(round.User); });
    EXPECT_GT(opened, 0u) << "the chest was never opened";
    std::cout << opened << " openings answered (" << refused << " refused), " << untaken
              << " kills left rewards in the chest, " << keysGiven << " keys given again; killed";
    for (const auto& [step, kills] : killedAt) {
        std::cout << ", " << kills << " " << step;
    }
    std::cout << "\n";
}

// Run by the test above in a process of its own: signs in on the shared device, goes from home into the crypt, whose
// foes the test has felled, says what it found, and, as a player: opens the chest for keys or gems, drawn from the
// seed of its start, takes what the chest holds, and waits to be killed.
TEST(KilledFinalChestChild, DISABLED_OpensTheChestAndTakesItsRewards) {
    using Opener = Testing::SignedInChild::Child;
    Opener client;
    ASSERT_NO_FATAL_FAILURE(Testing::SignedInChild::Begin(client));
    const Ref<IStore> store = Opener::Store();
    // A cleared crypt stands its chest at once.
    Testing::SignedInChild::ArriveAndSayWhatIsHeld("hollow_crypt");
    const auto queue = Opener::Find<Services::MetaStoreEventSourcingMiddleware>();
    const bool isInTheCrypt = Scenes::Active().Name() == "hollow_crypt";
    Ref<Battle::SelfFinalContainer> chest;
    if (isInTheCrypt) {
        Opener::StepUntil([&] { return Opener::Find<Battle::SelfFinalContainer>() != nullptr; }, 600);
        chest = Opener::Find<Battle::SelfFinalContainer>();
    }
    const auto stage = [&] {
        const auto provider =
            chest->ChestGroup().Owner().GetComponent<Battle::FinalContainerInteractionStageProvider>();
        return provider ? provider->Value() : Model::InteractionStage::Disabled;
    };
    ClientProcessChild::Reached(fmt::format(
        "keys {0}", Client::EnergyKeys::EnergyKeysUtils::GetTotalKeys(*store->Get<State::EnergyState>(),
                                                                      Opener::Find<Core::ITimeProvider>()->Current(),
                                                                      *Opener::Find<Rules::EnergyKeysRegistry>())));
    ClientProcessChild::Reached("scene " + Scenes::Active().Name());
    if (chest) {
        const Model::InteractionStage found = stage();
        ClientProcessChild::Reached(fmt::format("container {0}", chest->Value));
        ClientProcessChild::Reached(std::string("chest ") + (found == Model::InteractionStage::First    ? "closed"
                                                             : found == Model::InteractionStage::Second ? "opened"
                                                                                                        : "spent"));
    }
    Testing::KillRoundChild::WaitForTheGoAhead();
    ASSERT_TRUE(chest) << "no chest stands in the cleared crypt";

    const auto activeScreen = [&] { return store->Get<Model::ScreenState>()->ActiveScreen; };
    const auto use = [&] {
        chest->ChestGroup().Send(Battle::ObjectInteracted::Instance());
        Opener::StepUntil([&] { return activeScreen() != Rules::ScreenType::None; }, 300);
        Opener::StepFrames(5);
    };
    // Says which step it has come to, once what the step changed is stored.
    const auto reached = [&](std::string_view step) {
        Opener::StepUntil([&] { return queue->EventsSent() == queue->EventsQueued(); }, 600);
        ClientProcessChild::Reached(fmt::format("step {0}", step));
    };
    ClientProcessChild::Reached("opening");
    if (stage() == Model::InteractionStage::First) {
        use();
        ASSERT_EQ(activeScreen(), Rules::ScreenType::FinalContainerOpen) << "the chest opens no screen";
        const auto screen = Scenes::FindComponent<Client::FinalChest::FinalContainerOpenRootUIComponent>();
        ASSERT_TRUE(screen);
        std::mt19937 random(static_cast<std::mt19937::result_type>(Testing::KillRoundChild::Seed()));
        const bool forGems = random() % 2 == 1;
        ClientProcessChild::Reached(forGems ? "step asked for gems" : "step asked for keys");
        Testing::Player::Tap(*screen->Owner().FindChild(forGems ? "Screen/Options/GemsOption/Panel/Open"
                                                                : "Screen/Options/KeysOption/Panel/Open"));
        Opener::StepWithBackendUntil([&] { return activeScreen() != Rules::ScreenType::FinalContainerOpen; });
        reached("rewards stored");
        // What the gems bought went to the storage, and what it shows is let go.
        store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::None});
        Opener::StepFrames(5);
    }
    if (stage() == Model::InteractionStage::Second) {
        if (activeScreen() != Rules::ScreenType::BoxContainer) {
            use();
        }
        ASSERT_EQ(activeScreen(), Rules::ScreenType::BoxContainer) << "the opened chest shows no box";
        const auto box = Opener::CurrentBattle()
                             ->Owner()
                             .GetComponentInChildren<Client::ContainerScreens::BoxContainerRootUIComponent>();
        ASSERT_TRUE(box);
        for (int tap = 0; tap < 3 && activeScreen() == Rules::ScreenType::BoxContainer; ++tap) {
            Testing::Player::Tap(*box->Owner().FindChild("View/Panel/Bar/TakeAll"));
            Opener::StepFrames(5);
        }
        reached("rewards taken");
    }
    for (;;) {
        Opener::StepFrame();
    }
}

} // namespace
} // namespace Orvane::Robustness
