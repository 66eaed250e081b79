#include <random>

#include <gtest/gtest.h>

#include "client/lootboxes/client_lootbox_service.h"
#include "model/crafting/free_craft_state.h"
#include "rules/exchange/config/altar_desires_registry.h"
#include "rules/items/item_creation_service.h"
#include "rules/rewards/loot_box_service.h"
#include "rules/screens/screen_type.h"
#include "services/lootbox/lootbox_apis.h"
#include "services/meta_store/transaction_orchestrator_interface.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/inventory/player_storage_state.h"
#include "state/rewards/altars_state.h"
#include "state/rewards/loot_box_state.h"
#include "support/player_items/test_player.h"

namespace Orvane::Client::Lootboxes {
namespace {

using Rules::LootBoxOpenError;
using Rules::LootBoxOpenResult;

class RawItems final : public Rules::IItemCreationService {
    // Items pass through unchanged, so rewards keep the rarity 200 or 300 written in the
    // configuration, by which the tests count them.
    State::ItemList CreateItems(const State::ItemList& items) override { return items; }
};

// Runs each command at once, as in local play, and keeps what it was asked to reload.
class RecordingOrchestrator final : public Services::IMetaStoreTransactionOrchestrator {
public:
    std::vector<std::vector<Type>> Reloads;

private:
    // The list is stored before the command runs; the second callback is not called at all.
    Task<> Process(Callback<Task<>()> command, Callback<bool()>, std::vector<Type> states) override {
        Reloads.push_back(std::move(states));
        return command();
    }
};

// A box of one group that costs 10 gems: potions mostly, a ring now and then, and a sword that nine misses in a row
// make sure of.
struct ClientLootBoxes : Testing::PlayerItemsTest {
    ClientLootBoxes() {
        // The states, the registries and the underlying services are put in place first, and the
        // client service is built last on top of them.
        store->Dispatch(InitializeState::Of<State::LootBoxState>(), InitializeState::Of<State::AltarsState>());
        DefineNew<RawItems>();
        orchestrator = DefineNew<RecordingOrchestrator>();
        Configure<Rules::AltarDesiresRegistry>();
        // A weight of 0.01 beside 90 and 10 makes a sword by chance very rare, so a legendary
        // among ten openings comes nearly always from the guarantee.
        Configure<Rules::LootBoxRegistry>(R"({"box": {"LootBoxGroupId": "group", "LootCategory": [
            {"Chance": 90, "RarityType": "Common", "Items": [{"Id": "potion", "Count": 1}]},
            {"Chance": 10, "RarityType": "Epic", "Items": [{"Id": "ring", "Count": 1, "Rarity": 200}]},
            {"Chance": 0.01, "RarityType": "Legendary", "Items": [{"Id": "sword", "Count": 1, "Rarity": 300}]}]}})");
        Configure<Rules::LootBoxGroupRegistry>(R"({"group": {"Cost": {"Id": "gems", "Count": 10},
            "CategoryGuarantees": [{"RarityType": "Epic", "MissesToGuaranteeLoot": 4},
                                   {"RarityType": "Legendary", "MissesToGuaranteeLoot": 9}]}})");
        Build<Rules::LootBoxService>();
        Build<Services::EmbeddedLootBoxServiceApi>();
        service = Build<ClientLootBoxService>();
    }

    LootBoxOpenResult Open(std::string_view box, std::uint32_t count) {
        return Await(service->OpenLootBoxAsync(Core::IdOf<Core::LootBoxId>(box), count, 7, "guid"));
    }

    // Gives 0 both when the group has no entry yet and when the rarity has none, so it can be
    // asked before anything was opened.
    int Misses(Core::RarityType rarity) const {
        const auto* group =
            store->Get<State::LootBoxState>()->GroupToCategoryMissCount.Find(Core::IdOf<Core::LootBoxGroupId>("group"));
        return group ? group->GetOrDefault(rarity, 0) : 0;
    }

    Ref<RecordingOrchestrator> orchestrator;
    Ref<ClientLootBoxService> service;
};

TEST_F(ClientLootBoxes, ARefusedOpeningChangesNothing) {
    player.Give("gems", 15);
    EXPECT_EQ(Open("box", 0).Error, LootBoxOpenError::IncorrectCount);
    EXPECT_EQ(Open("none", 1).Error, LootBoxOpenError::UnknownLootBox);
    // Two boxes cost 20 and the player holds 15. One box would be affordable, so this shows that
    // the whole count is refused and not cut down to what the gems allow.
    const LootBoxOpenResult poor = Open("box", 2);
    EXPECT_EQ(poor.Error, LootBoxOpenError::NotEnoughCurrency);
    EXPECT_TRUE(poor.Rewards.empty());
    EXPECT_EQ(player.Count("gems"), 15u);
    EXPECT_EQ(Misses(Core::RarityType::Legendary), 0);
}

TEST_F(ClientLootBoxes, TenOpeningsCostTenPricesGiveTenItemsAndKeepTheGuarantee) {
    // Exactly the price, 10 boxes at 10 gems, so the balance must end at 0.
    player.Give("gems", 100);
    const LootBoxOpenResult result = Open("box", 10);
    ASSERT_EQ(result.Error, LootBoxOpenError::None);
    EXPECT_EQ(result.Rewards.size(), 10u);
    EXPECT_EQ(player.Count("gems"), 0u);
    const auto legendary = std::ranges::count(result.Rewards, std::uint16_t{300}, &State::Item::Rarity);
    EXPECT_GE(legendary, 1) << "nine misses make the tenth legendary";
    EXPECT_GE(std::ranges::count(result.Rewards, std::uint16_t{200}, &State::Item::Rarity), 2)
        << "four misses make the fifth epic";
    std::uint32_t received = 0;
    // Counts what the player holds instead of trusting the returned list: a reward granted twice
    // or dropped would make this differ from 10.
    for (const char* name : {"potion", "ring", "sword"}) {
        received += player.Count(name);
    }
    EXPECT_EQ(received, 10u) << "every reward reached the player once";
    // Ten boxes go through the orchestrator as one command, and the states it reloads are compared
    // in order.
    ASSERT_EQ(orchestrator->Reloads.size(), 1u);
    EXPECT_EQ(orchestrator->Reloads[0],
              (Services::StateTypes<State::CurrencyState, State::PlayerInventoryState, State::PlayerStorageState,
                                    State::LootBoxState, State::AltarsState>()));
}

TEST_F(ClientLootBoxes, AFreeScreenGivesThePriceFirstSoThatTheBalanceEndsWhereItStarted) {
    // No gems are given here, so an opening for 100 can succeed only because the screen grants the
    // price first; the balance goes from 0 back to 0.
    store->Dispatch(Model::FreeCraftScreenAddedEvent{.ScreenType = Rules::ScreenType::LootBox});
    EXPECT_EQ(Open("box", 10).Error, LootBoxOpenError::None);
    EXPECT_EQ(player.Count("gems"), 0u);
}

} // namespace
} // namespace Orvane::Client::Lootboxes

namespace Orvane::Client::Lootboxes {
namespace {

// A seeded run of openings of one and of ten, with gems given between them: every opening that goes through costs
// its price and gives one item for each of its count, and every refused one changes nothing.
TEST_F(ClientLootBoxes, ASeededRunOfOpeningsChangesOnlyWhatTheyGrantAndCharge) {
    // The fixed seed repeats the gifts and the counts. The loot is not drawn from this generator,
    // so the checks below must hold for whatever loot comes.
    std::mt19937 seeded(20261230);
    // The expected balance and number of items, updated by the test alone and compared with the
    // player after every step.
    std::uint32_t gems = 0;
    std::uint32_t items = 0;
    const auto held = [&] { return player.Count("potion") + player.Count("ring") + player.Count("sword"); };
    for (int step = 0; step < 40; ++step) {
        const std::uint32_t given = std::uniform_int_distribution<std::uint32_t>(0, 60)(seeded);
        player.Give("gems", static_cast<int>(given));
        gems += given;
        // An opening costs 0.7 * 10 + 0.3 * 100 = 37 gems on average against a gift of about 30,
        // so the run meets both paid and refused openings.
        const std::uint32_t count = std::bernoulli_distribution(0.3)(seeded) ? 10 : 1;
        const LootBoxOpenResult result = Open("box", count);
        if (gems >= 10 * count) {
            // Stops at the first difference, since later steps build on this tally and would only
            // repeat the error.
            ASSERT_EQ(result.Error, LootBoxOpenError::None) << "step " << step;
            gems -= 10 * count;
            items += count;
            EXPECT_EQ(result.Rewards.size(), count);
        } else {
            ASSERT_EQ(result.Error, LootBoxOpenError::NotEnoughCurrency) << "step " << step;
            EXPECT_TRUE(result.Rewards.empty());
        }
        ASSERT_EQ(player.Count("gems"), gems) << "step " << step;
        ASSERT_EQ(held(), items) << "step " << step;
        // The counter may rest at 9, after which the next opening has to be legendary; a 10 would
        // mean that the guarantee was passed over.
        EXPECT_LE(Misses(Core::RarityType::Legendary), 9) << "the guarantee holds";
    }
}

} // namespace
} // namespace Orvane::Client::Lootboxes
