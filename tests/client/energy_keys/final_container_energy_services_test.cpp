/*
 * Tests two services that open a cave's final chest for energy keys, premium keys, gems or an ad.
 * The first fixture runs the stub service on local registries and the store: Hold sets the
 * player's means, an opening is made, and the answer is compared with the keys, gems and cave
 * record left behind. The second fixture puts a scripted backend behind the client service and
 * checks the request sent and how the answer is read. Both use one table of locations, where the
 * match type decides whether the chest lies in a stored record.
 */
#include <gtest/gtest.h>

#include "client/energy_keys/energy_keys_utils.h"
#include "client/energy_keys/final_container_energy_services.h"
#include "configuration/core/item_registry.h"
#include "rules/inventory/item_comparer.h"
#include "rules/items/item_creation_service.h"
#include "rules/locations/final_container_utils.h"
#include "rules/locations/modifiers/location_modifier_activator.h"
#include "rules/maze/maze_registry.h"
#include "services/contracts/meta.keys.public.pb.h"
#include "state/inventory/currency_state.h"
#include "state/locations/locations_state.h"
#include "state/player/player_location_state.h"
#include "support/backend/backend_test_fixture.h"
#include "support/backend/test_backend.h"
#include "support/backend/wire_bytes.h"
#include "support/configuration/registries.h"
#include "support/container/container_test_fixture.h"
#include "support/expected_log.h"
#include "support/location_rules/location_rules.h"
#include "support/time/test_time.h"

namespace Orvane::Client::EnergyKeys {
namespace {

using Rules::FinalContainerOpenError;
using Rules::OpenResult;

// The ids must agree with the JSON below: location 1 is the Raid cave with both price and
// generator, location 4 is its Solo twin, and 7 is the currency id in the price config.
constexpr Core::LocationId Cave{1};
constexpr Core::LocationId SoloCave{4};
constexpr Core::ItemId Gem{7};
constexpr int StoredChest = Rules::FinalContainerUtils::StoredChestContainerId;

// The locations of the tests: a party's cave, and one played alone, whose record the player keeps.
constexpr std::string_view Locations =
    R"({"1": {"MatchType": "Raid", "FinalRewardConfig": {"EnergyConfigGroupId": 1, "GeneratorGroupId": 1}},
        "2": {"MatchType": "Raid", "FinalRewardConfig": {"EnergyConfigGroupId": 1}},
        "3": {"MatchType": "Raid"},
        "4": {"MatchType": "Solo", "FinalRewardConfig": {"EnergyConfigGroupId": 1, "GeneratorGroupId": 1}}})";

// A cave whose chest costs 2 keys, 3 premium keys or 10 gems, and gives 4 ore and 2 bone; keys come back every 600 s,
// up to 5.
struct StubFinalContainer : Testing::ContainerTest {
    StubFinalContainer() {
        group->Define(Testing::MakeSingletonRegistry<Rules::MazeRegistry>(R"({"FloorToBioms": []})"));
        group->Define(MakeRef<Rules::MazeBiomLocationsRegistry>());
        Testing::DefineLocationRuleInputs(*group);
        // The tiers run against the ids: item 1 has tier 2 and item 2 has tier 1. Since the
        // generator lists item 1 first, sorted rewards can be told from unsorted ones.
        Configure<Configuration::ItemRegistry>(
            R"({"1": {"StackSize": 99, "Tier": 2}, "2": {"StackSize": 99, "Tier": 1}})");
        Configure<Rules::LocationRegistry>(Locations);
        Configure<Rules::ItemSortingRegistry>();
        Configure<Rules::WeaponRegistry>();
        Configure<Rules::ArmorRegistry>();
        Configure<Configuration::FractionRegistry>();
        Build<Rules::ItemComparer>();
        Configure<Configuration::GeneratorGroupRegistry>(R"({"1": {"Tiers": [{"Tier": 1, "GeneratorId": 1}]}})");
        // Both items are guaranteed, so a draw has a fixed content and the tests can compare exact
        // counts without seeding anything.
        Configure<Configuration::GeneratorConfigRegistry>(
            R"({"1": {"Iterations": 2, "Items": [{"Id": 1, "Count": 4, "Guaranteed": true},
                                                  {"Id": 2, "Count": 2, "Guaranteed": true}]}})");
        Configure<Rules::ContainerEnergyConfigGroupRegistry>(R"({"1": {"TierToEnergyConfig": [1]}})");
        Configure<Rules::ContainerEnergyConfigRegistry>(R"({"1": {"PriceParameters": {"OpenSourceTypes": 15,
            "PriceKeyDefault": 2, "PriceKeyPremium": 3, "PriceCurrencyPremium": {"Id": 7, "Count": 10}}}})");
        group->Define(
            Testing::MakeSingletonRegistry<Rules::EnergyKeysRegistry>(R"({"MaxKeys": 5, "SecondsToRestoreKey": 600})"));
        Install(&Rules::LocationModifierActivator::Install);
        DefineNew<Rules::ItemCreationService>(std::vector<Ref<Rules::IItemEnchanter>>());
        group->Define(time);
        Build<Rules::FinalContainerGenerator>();
        service = Build<StubFinalContainerEnergyService>();
        store->Dispatch(InitializeState(MakeRef<State::PlayerLocationState>()),
                        InitializeState::Of<State::LocationsState>());
        // Puts an energy and a currency state into the store, so that Energy() has something to
        // dereference even before a test calls Hold itself.
        Hold(0, 0);
    }

    // Gives null when the location has no stored record, which is the expected result for a
    // party's cave. The pointer leads into the state and is not owned by the caller.
    const State::LocationState* Record(Core::LocationId location) const {
        return store->Get<State::LocationsState>()->Locations.Find(location);
    }

    // The keys stored `secondsAgo` ago, and so many gems.
    void Hold(int keys, double secondsAgo, std::uint32_t gems = 0) {
        // Both states are built anew and replace the old ones, so each call also wipes what
        // earlier openings spent, and leaving out `gems` sets them to 0. The age is turned into a
        // restore time by counting back from the test clock; a negative age puts that time in the
        // future.
        const auto energy = MakeRef<State::EnergyState>();
        energy->Keys = keys;
        energy->LastRestoreTime = time->Current() - TimeSpan::FromSeconds(secondsAgo);
        store->Dispatch(InitializeState(energy));
        const auto currency = MakeRef<State::CurrencyState>();
        currency->Currency.Add(Gem, gems);
        store->Dispatch(InitializeState(currency));
    }

    // Takes the result straight from the task without stepping frames. The tests of the client
    // service use Await instead.
    OpenResult Open(Task<OpenResult> task) { return task.Result(); }
    const State::EnergyState& Energy() const { return *store->Get<State::EnergyState>(); }

    // The initializer runs before the constructor's body, which needs the clock twice: to define
    // it in the group and, through Hold, to date the keys.
    Ref<Testing::TestTime> time = MakeRef<Testing::TestTime>();
    Ref<StubFinalContainerEnergyService> service;
};

// Worked cases: 2 keys and 1500 s make two whole intervals and 300 s over, so 4 keys are held and
// the next is 300 s away. Exactly 1200 s gives 2 keys and a fresh 600 s. A stored 7 counts as 5. A
// restore time one second ahead rounds down to minus one interval, so 1 key becomes 0 and the next
// is 601 s away.
TEST_F(StubFinalContainer, KeysComeBackOneInEachIntervalUpToTheMaximum) {
    const auto& registry = *group->Cast<Rules::EnergyKeysRegistry>();
    const DateTime now = time->Current();
    const struct {
        int Keys;
        double SecondsAgo;
        int Held;
        double ToNext;
    } cases[] = {{2, 1500, 4, 300}, {0, 1200, 2, 600}, {7, 0, 5, 600}, {1, -1, 0, 601}};
    for (const auto& [keys, secondsAgo, held, toNext] : cases) {
        Hold(keys, secondsAgo);
        const auto energy = store->GetSnapshot<State::EnergyState>();
        EXPECT_EQ(EnergyKeysUtils::GetTotalKeys(*energy, now, registry), held) << keys << " " << secondsAgo;
        EXPECT_NEAR(EnergyKeysUtils::GetTimeToNextKey(energy, now, registry).TotalSeconds(), toNext, 0.01);
    }
    // With 4 of 5 keys held a single one is missing, so the time to all keys equals the time to
    // the next, 300 s.
    Hold(2, 1500);
    EXPECT_NEAR(
        EnergyKeysUtils::GetTimeToAllKeys(store->GetSnapshot<State::EnergyState>(), now, registry).TotalSeconds(), 300,
        0.01);
    // A price of 0 keys counts as payable.
    EXPECT_TRUE(EnergyKeysUtils::IsEnoughKeys(Energy(), *time, registry, 0));
}

TEST_F(StubFinalContainer, AnOpeningTakesItsKeysAndKeepsThePartOfAnIntervalAlreadyRun) {
    // One stored key and one restored after 600 s just cover the price of 2. The restore time then
    // moves on by that one interval and not to the present, which leaves 700 - 600 = 100 s already
    // run.
    Hold(1, 700);
    const OpenResult result = Open(service->OpenDefaultAsync(Cave, 1, 0));
    ASSERT_EQ(result.Error, FinalContainerOpenError::None);
    ASSERT_EQ(result.Rewards.size(), 2u);
    // The 4 ore stand first here, in the generator's order; the chest played alone, tested further
    // down, is sorted by tier instead.
    EXPECT_EQ(result.Rewards[0].Count, 4u);
    EXPECT_EQ(result.EnergyKeysCost, 2);
    EXPECT_EQ(Energy().Keys, 0);
    EXPECT_NEAR((time->Current() - Energy().LastRestoreTime).TotalSeconds(), 100, 0.01);

    // Full keys restart the interval now.
    Hold(7, 0);
    // The price comes off the capped count: 7 stored keys are worth 5, and 5 - 3 leaves 2, not 4.
    EXPECT_EQ(Open(service->OpenPremiumWithKeysAsync(Cave, 1, 0)).EnergyKeysCost, 3);
    EXPECT_EQ(Energy().Keys, 2);
    EXPECT_NEAR((time->Current() - Energy().LastRestoreTime).TotalSeconds(), 0, 0.01);
}

TEST_F(StubFinalContainer, APlayerWhoCannotPayGetsNothingAndLosesNothing) {
    // One short of each price: 1 key where 2 are needed, and 9 gems where 10 are.
    Hold(1, 0, 9);
    const OpenResult keys = Open(service->OpenDefaultAsync(Cave, 1, 0));
    EXPECT_EQ(keys.Error, FinalContainerOpenError::NotEnoughResources);
    // A refusal still names the price, so the caller can tell the player what was lacking.
    EXPECT_EQ(keys.EnergyKeysCost, 2);
    EXPECT_TRUE(keys.Rewards.empty());
    const OpenResult gems = Open(service->OpenPremiumAsync(Cave, 1, 0));
    EXPECT_EQ(gems.Error, FinalContainerOpenError::NotEnoughResources);
    // The two price fields follow the way of paying: an opening with gems fills SpendPrice and
    // leaves EnergyKeysCost at 0, even when it is refused.
    EXPECT_EQ(gems.SpendPrice, (Configuration::CurrencyItem{Gem, 10}));
    EXPECT_EQ(gems.EnergyKeysCost, 0);
    EXPECT_EQ(Energy().Keys, 1);
    EXPECT_EQ(store->Get<State::CurrencyState>()->Currency.At(Gem), 9u);

    // 12 gems cover the price of 10 and leave 2, which shows that the price is taken once.
    Hold(1, 0, 12);
    const OpenResult paid = Open(service->OpenPremiumAsync(Cave, 1, 0));
    EXPECT_EQ(paid.Error, FinalContainerOpenError::None);
    EXPECT_EQ(paid.SpendPrice, (Configuration::CurrencyItem{Gem, 10}));
    EXPECT_EQ(store->Get<State::CurrencyState>()->Currency.At(Gem), 2u);
    // The 2 gems and 1 key left would pay for no other way of opening, yet an ad gives the full
    // rewards. It also opens the same cave right after the gems did, since a party's cave has no
    // record here to refuse it.
    EXPECT_EQ(Open(service->OpenWithAdsAsync(Cave, 1, 0)).Rewards.size(), 2u);
    EXPECT_EQ(Record(Cave), nullptr) << "a party's cave keeps its chest with its match, not in a stored record";
}

// Alone in a cave, the chest lies in the cave's stored record: an opening puts the rewards there, sorted as the box
// screen shows them, and marks it opened in the change that takes the price, and the record then refuses every other
// opening of it, which takes nothing. A draw that goes to the storage leaves it opened and empty.
TEST_F(StubFinalContainer, AloneTheChestIsFilledInTheRecordWithThePriceAndOpensOnce) {
    // The four ways of opening share one signature, so a table of member pointers can run the same
    // checks on each. IntoTheChest tells whether the rewards are expected in the record's chest or
    // go to the storage.
    const struct {
        const char* Name;
        Task<OpenResult> (StubFinalContainerEnergyService::*Open)(Core::LocationId, std::uint8_t, std::uint16_t);
        bool IntoTheChest;
    } openings[] = {{"keys", &StubFinalContainerEnergyService::OpenDefaultAsync, true},
                    {"an ad", &StubFinalContainerEnergyService::OpenWithAdsAsync, true},
                    {"premium keys", &StubFinalContainerEnergyService::OpenPremiumWithKeysAsync, false},
                    {"gems", &StubFinalContainerEnergyService::OpenPremiumAsync, false}};
    for (const auto& opening : openings) {
        SCOPED_TRACE(opening.Name);
        // Clears the opened mark left by the previous way; otherwise the next one would be refused
        // as already opened.
        store->Dispatch(State::LocationResetEvent{.LocationId = SoloCave});
        // Enough for any first opening and for any second one. After 2 keys are spent 3 remain for
        // premium keys, after 3 are spent 2 remain for plain ones, and 20 gems pay twice. A
        // refusal below can therefore not come from lack of means.
        Hold(5, 0, 20);
        const OpenResult opened = Open(((*service).*opening.Open)(SoloCave, 1, 0));
        ASSERT_EQ(opened.Error, FinalContainerOpenError::None);
        EXPECT_TRUE(opened.ChestStored);
        const State::LocationState& record = *Record(SoloCave);
        EXPECT_TRUE(record.OpenedContainers.Contains(StoredChest));
        const State::ContainerState* chest = record.Containers.Find(StoredChest);
        // Stops the test here when there is no chest, because the lines below dereference the
        // pointer.
        ASSERT_TRUE(chest) << "the chest is not in the record";
        if (opening.IntoTheChest) {
            ASSERT_EQ(chest->Items.size(), 2u);
            // Item 2 has tier 1 and item 1 has tier 2, the reverse of the order in which the
            // generator lists them.
            EXPECT_EQ(chest->Items[0]->Id, Core::ItemId(2)) << "the lower tier comes first";
            EXPECT_EQ(chest->Items[1]->Id, Core::ItemId(1));
            EXPECT_EQ(opened.Rewards[0].Id, Core::ItemId(2)) << "the answer is sorted as the chest";
        } else {
            // The chest must exist in the record even so: it is opened and empty, not absent.
            EXPECT_TRUE(chest->Items.empty()) << "a draw for the storage went into the chest";
        }
        const int keys = Energy().Keys;
        const std::uint32_t gems = store->Get<State::CurrencyState>()->Currency.At(Gem);
        // Tries all four ways, the one just used included, so the mark has to hold across ways of
        // paying. An ad costs nothing and is refused as well.
        for (const auto& again : openings) {
            EXPECT_EQ(Open(((*service).*again.Open)(SoloCave, 1, 0)).Error, FinalContainerOpenError::AlreadyOpened)
                << again.Name;
        }
        EXPECT_EQ(Energy().Keys, keys) << "a refused opening took keys";
        EXPECT_EQ(store->Get<State::CurrencyState>()->Currency.At(Gem), gems) << "a refused opening took gems";
        // Looks the record up again and compares the whole chest with the one seen after the first
        // opening, so refilling or emptying it would show.
        EXPECT_EQ(Record(SoloCave)->Containers.At(StoredChest), *chest) << "a refused opening changed the chest";
    }
}

TEST_F(StubFinalContainer, ALocationWithoutPriceOrGeneratorCostsNothing) {
    // The player could pay every price, so the errors below must come from the location's config.
    Hold(5, 0, 50);
    // Location 3 has no FinalRewardConfig at all and answers NoRewards. Location 2 has a price but
    // no generator group and answers UnknownLocation; it is the case where a price taken before
    // the rewards are known would be lost.
    const struct {
        Core::LocationId Location;
        FinalContainerOpenError Error;
    } cases[] = {{Core::LocationId(3), FinalContainerOpenError::NoRewards},
                 {Core::LocationId(2), FinalContainerOpenError::UnknownLocation}};
    for (const auto& [location, error] : cases) {
        EXPECT_EQ(Open(service->OpenDefaultAsync(location, 1, 0)).Error, error);
        EXPECT_EQ(Open(service->OpenPremiumAsync(location, 1, 0)).Error, error);
        EXPECT_EQ(Open(service->OpenWithAdsAsync(location, 1, 0)).Error, error);
    }
    EXPECT_EQ(Energy().Keys, 5);
    EXPECT_EQ(store->Get<State::CurrencyState>()->Currency.At(Gem), 50u);
}

namespace Wire = meta::goodspack::public_;

// Defines no prices, items or generators: the backend's answer brings rewards and costs. The
// locations are still needed, as the match type tells whether a chest is stored.
struct ClientFinalContainer : Testing::BackendTest {
    ClientFinalContainer() {
        group->Define(connector);
        Configure<Rules::LocationRegistry>(Locations);
        DefineNew<Services::StubMetaStoreTransactionOrchestrator>();
        service = Build<ClientFinalContainerEnergyService>();
    }

    Ref<ClientFinalContainerEnergyService> service;
};

TEST_F(ClientFinalContainer, AsksTheBackendAndReadsItsAnswer) {
    backend.Answer(Wire::FinalContainerEnergyPublicService::OpenPremium,
                   Testing::MessageFrom<Wire::FinalContainerOpenResponse>(
                       "NewItems { id: 1 count: 4 modifiers { modifier0 {} modifier1 {} modifier2 {} modifier3 {} "
                       "modifier4 {} modifier5 {} } } SpendPrice { id: 7 count: 10 }"));
    // Location 1, tier 2 and rank 3 are all different, so arguments swapped on their way into the
    // request would be noticed.
    const OpenResult result = Await(service->OpenPremiumAsync(Cave, 2, 3));
    EXPECT_EQ(result.Error, FinalContainerOpenError::None);
    ASSERT_EQ(result.Rewards.size(), 1u);
    EXPECT_EQ(result.Rewards[0].Count, 4u);
    EXPECT_EQ(result.SpendPrice, (Configuration::CurrencyItem{Gem, 10}));
    const auto request = backend.LastRequest(Wire::FinalContainerEnergyPublicService::OpenPremium);
    EXPECT_EQ(request.locationid(), 1);
    EXPECT_EQ(request.tier(), 2);
    EXPECT_EQ(request.rank(), 3);

    // Wire error 1 is read as NotEnoughResources, and KeysCost is carried over although the
    // opening was refused.
    backend.Answer(Wire::FinalContainerEnergyPublicService::OpenDefault,
                   Testing::MessageFrom<Wire::FinalContainerOpenResponse>("ErrorCode: 1 KeysCost: 2"));
    const OpenResult refused = Await(service->OpenDefaultAsync(Cave, 2, 3));
    EXPECT_EQ(refused.Error, FinalContainerOpenError::NotEnoughResources);
    EXPECT_EQ(refused.EnergyKeysCost, 2);
    EXPECT_FALSE(result.ChestStored || refused.ChestStored) << "a party's chest is not in a stored record";
}

// Alone in a cave, the backend fills the chest in the record with the price: an answered opening says so, even an
// ad's, and a refused one does not.
TEST_F(ClientFinalContainer, AloneTheBackendHasFilledTheChest) {
    // The answer says nothing of a stored chest, so ChestStored has to follow from the solo
    // location and the success of the opening.
    backend.Answer(Wire::FinalContainerEnergyPublicService::OpenWithAds,
                   Testing::MessageFrom<Wire::FinalContainerOpenResponse>(
                       "NewItems { id: 1 count: 4 modifiers { modifier0 {} modifier1 {} modifier2 {} modifier3 {} "
                       "modifier4 {} modifier5 {} } }"));
    EXPECT_TRUE(Await(service->OpenWithAdsAsync(SoloCave, 1, 0)).ChestStored);
    // Wire error 2 is read as AlreadyOpened. The location is the same as above, so the error alone
    // turns ChestStored off.
    backend.Answer(Wire::FinalContainerEnergyPublicService::OpenDefault,
                   Testing::MessageFrom<Wire::FinalContainerOpenResponse>("ErrorCode: 2"));
    const OpenResult refused = Await(service->OpenDefaultAsync(SoloCave, 1, 0));
    EXPECT_EQ(refused.Error, FinalContainerOpenError::AlreadyOpened);
    EXPECT_FALSE(refused.ChestStored);
}

TEST_F(ClientFinalContainer, AnUnreachableBackendIsAFailureToSave) {
    HurryRetries();
    backend.Fail(Wire::FinalContainerEnergyPublicService::OpenWithAds, Services::StatusCode::Unavailable);
    // Has to stand before the call, so that it is listening when the warning is logged.
    Testing::ExpectedLog warning(LogLevel::Warning, "");
    // The failed call reaches the caller as an error value in the result and not as an exception.
    EXPECT_EQ(Await(service->OpenWithAdsAsync(Cave, 1, 0)).Error, FinalContainerOpenError::CouldNotLoadOrSaveState);
    // Asks for at least one warning and leaves the exact number open.
    EXPECT_GE(warning.Count(), 1);
}

} // namespace
} // namespace Orvane::Client::EnergyKeys
