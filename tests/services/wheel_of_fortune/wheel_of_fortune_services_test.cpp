/*
 * Checks the wheel of fortune service in two set-ups: LocalWheel, where prizes come from
 * configured loot boxes and land in the test player's state, and OnlineWheel, where a test backend
 * supplies the answer. Both fixtures define their services in the constructor, register the same
 * activator through Install and then take the client service from the group. The local tests
 * compare the returned result with the player's balance, pockets and storage. The online ones look
 * at the bytes of the request and at how the response becomes a LootBoxOpenResult.
 */
#include <random>

#include <gtest/gtest.h>

#include "rules/items/item_creation_service.h"
#include "rules/rewards/loot_box_service.h"
#include "services/contracts/meta.lootbox.public.pb.h"
#include "services/goods_packs/wire/converter.h"
#include "services/grpc/cluster_connector.h"
#include "services/meta_store/transaction_orchestrator_interface.h"
#include "services/wheel_of_fortune/wheel_of_fortune_services.h"
#include "support/backend/backend_test_fixture.h"
#include "support/backend/wire_bytes.h"
#include "support/player_items/test_player.h"

namespace Orvane::Services {
namespace {

namespace Wire = meta::lootbox::public_;
using Rules::LootBoxOpenError;
using Rules::LootBoxOpenResult;

// The sole enchanter given to ItemCreationService. It splits nothing and alters nothing, so a
// prize can be compared with a plain ItemOf of the configured id and count.
struct Unchanged final : Rules::IItemEnchanter {
    bool IsSplitRequired(const State::Item&) const override { return false; }
    void Enchant(State::Item&) override {}
    int Order() const override { return 0; }
};

// A wheel of one prize, in local play.
struct LocalWheel : Testing::PlayerItemsTest {
    LocalWheel() {
        Configure<Rules::LootBoxRegistry>(
            R"({"1": {"LootCategory": [{"Chance": 1, "Items": [{"Id": "wood", "Count": 3}]}]},
            "2": {"LootCategory": [{"Chance": 1, "Items": [{"Id": "gems", "Count": 4}]}]}})");
        Configure<Rules::AltarDesiresRegistry>();
        DefineNew<Rules::ItemCreationService>(std::vector<Ref<Rules::IItemEnchanter>>{MakeRef<Unchanged>()});
        DefineNew<StubMetaStoreTransactionOrchestrator>();
        DefineNew<AnonymousConnector>();
        Install([](DependencyTree& tree) { tree.Register<WheelOfFortuneServiceActivator>(); });
        // The cast comes last because the service can be found in the group only after its
        // activator has been registered.
        wheel = group->Cast<ClientWheelOfFortuneService>();
    }

    LootBoxOpenResult Spin(int lootBox) {
        // The second and third arguments are the same for each spin, so results differ only by the
        // loot box and by what the player already holds.
        return Await(wheel->GetRewardsAsync(Core::LootBoxId(lootBox), 31, "kit-icon"));
    }

    Ref<ClientWheelOfFortuneService> wheel;
};

TEST_F(LocalWheel, GrantsItsPrizeForNothingAndSendsWhatDoesNotFitToTheStorage) {
    EXPECT_EQ(Spin(2), (LootBoxOpenResult{.Rewards = {Testing::ItemOf("gems", 4)}}));
    EXPECT_EQ(player.Count("gems"), 4u) << "a currency goes to the balance and is still listed";

    // With the pockets full of ore, the 3 wood of box 1 find neither an empty slot nor a stack to
    // join, so they must go to the storage.
    player.FillPockets(Testing::ItemOf("ore"));
    const LootBoxOpenResult full = Spin(1);
    EXPECT_EQ(full.Error, LootBoxOpenError::None);
    EXPECT_FALSE(full.HasFitInInventory);
    // Exactly one kit is expected, and it holds the same items that the result lists.
    EXPECT_EQ(player.Kits(), std::vector<State::ItemList>{full.Rewards});
    EXPECT_TRUE(full.UsedAltars.empty());
}

TEST_F(LocalWheel, AnUnknownLootboxIsRefusedAndChangesNothing) {
    // Comparing revisions also catches a write to the inventory state that would leave the gem
    // count as it was.
    const auto before = store->GetSnapshot<State::PlayerInventoryState>().Revision;
    EXPECT_EQ(Spin(9), (LootBoxOpenResult{.Error = LootBoxOpenError::UnknownLootBox, .HasFitInInventory = true}));
    EXPECT_EQ(store->GetSnapshot<State::PlayerInventoryState>().Revision, before);
    EXPECT_EQ(player.Count("gems"), 0u);
}

// A seeded run of spins of the two wheels and of one that is not configured, with full pockets: a spin gives exactly
// its one prize, a currency to the balance and an item to a kit of the storage, and a refused one changes nothing;
// nothing is ever charged.
TEST_F(LocalWheel, ASeededRunOfSpinsChangesOnlyWhatTheyGrant) {
    // The seed fixes the engine's numbers, but the standard leaves the algorithm of
    // uniform_int_distribution to the library, so the order of spins may differ between platforms.
    // The expected totals are therefore built up from the drawn boxes and not written down as
    // constants.
    std::mt19937 seeded(20261231);
    std::uint32_t wood = 0;
    std::uint32_t gems = 0;
    std::size_t kits = 0;
    player.FillPockets(Testing::ItemOf("ore"));
    for (int step = 0; step < 60; ++step) {
        const int box = std::uniform_int_distribution<int>(1, 3)(seeded);
        // A draw of 3 becomes box 9, which is not configured; 1 and 2 are spun as drawn.
        const LootBoxOpenResult result = Spin(box == 3 ? 9 : box);
        if (box == 3) {
            ASSERT_EQ(result.Error, LootBoxOpenError::UnknownLootBox) << "step " << step;
            EXPECT_TRUE(result.Rewards.empty());
        } else {
            ASSERT_EQ(result.Error, LootBoxOpenError::None) << "step " << step;
            ASSERT_EQ(result.Rewards.size(), 1u) << "step " << step;
            (box == 1 ? wood : gems) += box == 1 ? 3 : 4;
            // Only a wood prize can add a kit, so the flag is read for box 1 alone and a spin for
            // gems leaves the expected number unchanged.
            kits += box == 1 && !result.HasFitInInventory ? 1 : 0;
        }
        ASSERT_EQ(player.Count("gems"), gems) << "step " << step;
        // Wood is expected to add up even when it went to a kit, so this count has to cover the
        // storage too.
        ASSERT_EQ(player.Count("wood"), wood) << "step " << step;
        ASSERT_EQ(player.Kits().size(), kits) << "step " << step;
    }
    EXPECT_GT(kits, 0u) << "no prize went to the storage";
}

struct OnlineWheel : Testing::BackendTest {
    OnlineWheel() {
        group->Define(connector);
        // The connector is what makes this wheel ask the backend: LocalWheel creates
        // AnonymousConnector without one. No loot boxes are configured here, so the prizes in
        // these tests come from the response.
        DefineNew<AnonymousConnector>(connector);
        DefineNew<StubMetaStoreTransactionOrchestrator>();
        Install([](DependencyTree& tree) { tree.Register<WheelOfFortuneServiceActivator>(); });
        wheel = group->Cast<ClientWheelOfFortuneService>();
    }

    Ref<ClientWheelOfFortuneService> wheel;
};

TEST_F(OnlineWheel, AsksTheBackendWithoutACountAndReadsItsAnswerButTheAltars) {
    Wire::OpenResponse response;
    response.set_error(0);
    State::Item prize;
    prize.Id = Core::ItemId(77);
    *response.add_rewards() = Converter::Convert(prize);
    // An altar is put in the response so that the empty UsedAltars below shows it was dropped, not
    // merely absent.
    response.add_usedaltars(3);
    response.set_hasfitininventory(false);
    backend.Answer(Wire::WheelOfFortunePublicService::GetRewards, response);

    const LootBoxOpenResult result = Await(wheel->GetRewardsAsync(Core::LootBoxId(4), 7, "ab"));

    EXPECT_EQ(result.Error, LootBoxOpenError::None);
    ASSERT_EQ(result.Rewards.size(), 1u);
    EXPECT_EQ(result.Rewards[0].Id, Core::ItemId(77));
    EXPECT_TRUE(result.UsedAltars.empty());
    EXPECT_FALSE(result.HasFitInInventory);
    const auto calls = backend.Calls(Wire::WheelOfFortunePublicService::GetRewards);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Path, "/meta.lootbox.public.WheelOfFortunePublicService/GetRewards");
    // Field 1 id and field 3 label are sint32 (4 and 7 go as the zigzag 8 and 14), field 4 the icon; no field 2.
    EXPECT_EQ(Testing::Hex(calls[0].Request), "08 08 18 0e 22 02 61 62");
}

TEST_F(OnlineWheel, KeepsOnlyTheLowSixteenBitsOfTheBackendsCode) {
    Wire::OpenResponse response;
    // 65538 is 0x10002; its low sixteen bits are 2, the value of UnknownLootBox.
    response.set_error(65536 + 2);
    backend.Answer(Wire::WheelOfFortunePublicService::GetRewards, response);

    EXPECT_EQ(Await(wheel->GetRewardsAsync(Core::LootBoxId(4), 7, "ab")).Error, LootBoxOpenError::UnknownLootBox);
}

} // namespace
} // namespace Orvane::Services
