/*
 * Opens loot boxes through the interface that the game's model uses, and checks both directions:
 * the arguments as bytes in the backend's record, and the answer as a LootBoxOpenResult. The
 * fixture binds the online service by way of the activator, and each test scripts the backend's
 * answer before it makes the call.
 */
#include <gtest/gtest.h>

#include "model/rewards/lootbox_api.h"
#include "services/contracts/meta.lootbox.public.pb.h"
#include "services/goods_packs/wire/converter.h"
#include "services/grpc/cluster_connector.h"
#include "services/lootbox/lootbox_apis.h"
#include "support/backend/backend_test_fixture.h"
#include "support/backend/wire_bytes.h"

namespace Orvane::Services {
namespace {

namespace Wire = meta::lootbox::public_;
using Rules::LootBoxOpenError;
using Rules::LootBoxOpenResult;

// The backend's lootbox service, which the activator picks when the client is signed in.
struct OnlineLootBoxes : Testing::BackendTest {
    // The connectors are defined before the activator is installed, and the cast comes last
    // because it looks up what the group holds by then. If no service was bound, api stays null,
    // which the first test asserts before using it.
    OnlineLootBoxes() {
        group->Define(connector);
        DefineNew<AnonymousConnector>(connector);
        Install([](DependencyTree& tree) { tree.Register<LootBoxServiceActivator>(); });
        api = group->Cast<Model::ILootBoxServiceApi>();
    }

    Ref<Model::ILootBoxServiceApi> api;
};

TEST_F(OnlineLootBoxes, AsksForTheCountAndReadsTheRewardsTheAltarsAndTheStorage) {
    ASSERT_TRUE(api);
    Wire::OpenResponse response;
    // The item goes through the converter so that its modifier sub-messages are present, which the
    // converter demands when it reads an item back. The rarity 300 does not fit in 8 bits, so a
    // narrowed field would show as 44.
    State::Item sword;
    sword.Id = Core::ItemId(42);
    sword.Rarity = 300;
    *response.add_rewards() = Converter::Convert(sword);
    response.add_usedaltars(5);
    response.set_hasfitininventory(false);
    backend.Answer(Wire::LootboxPublicService::OpenLootBox, response);

    const LootBoxOpenResult result = Await(api->OpenLootBoxAsync(Core::LootBoxId(3), 10, 7, "ab"));

    EXPECT_EQ(result.Error, LootBoxOpenError::None);
    ASSERT_EQ(result.Rewards.size(), 1u);
    EXPECT_EQ(result.Rewards[0].Id, Core::ItemId(42));
    EXPECT_EQ(result.Rewards[0].Rarity, 300);
    EXPECT_EQ(result.UsedAltars, std::vector{Core::AltarId(5)});
    EXPECT_FALSE(result.HasFitInInventory) << "the rewards are listed in full all the same";
    const auto calls = backend.Calls(Wire::LootboxPublicService::OpenLootBox);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Path, "/meta.lootbox.public.LootboxPublicService/OpenLootBox");
    // Field 1 id and field 3 label are sint32 (3 and 7 go as the zigzag 6 and 14), field 2 the count 10, field 4 the
    // icon.
    EXPECT_EQ(Testing::Hex(calls[0].Request), "08 06 10 0a 18 0e 22 02 61 62");
}

// The refusal is a field in an ordinary answer, not a failed call, so the await does not throw and
// callers must look at Error. Code 1 arrives as NotEnoughCurrency with no rewards.
TEST_F(OnlineLootBoxes, PassesARefusalOnAsItsCode) {
    Wire::OpenResponse response;
    response.set_error(1);
    backend.Answer(Wire::LootboxPublicService::OpenLootBox, response);
    const LootBoxOpenResult result = Await(api->OpenLootBoxAsync(Core::LootBoxId(3), 1, 7, "ab"));
    EXPECT_EQ(result.Error, LootBoxOpenError::NotEnoughCurrency);
    EXPECT_TRUE(result.Rewards.empty());
}

} // namespace
} // namespace Orvane::Services
