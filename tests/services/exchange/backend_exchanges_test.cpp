#include <set>

#include <google/protobuf/unknown_field_set.h>
#include <gtest/gtest.h>

#include "core/ids/id_of_name.h"
#include "rules/classes/class_config_registry.h"
#include "rules/items/player_items_transfers.h"
#include "services/contracts/meta.exchange.public.pb.h"
#include "services/contracts/meta.goodspack.public.pb.h"
#include "state/classes/module.h"
#include "state/classes/player_class_state.h"
#include "state/containers/module.h"
#include "state/equipment/module.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/load_handler.h"
#include "state/inventory/module.h"
#include "support/backend/backend_crafting.h"
#include "support/backend/backend_holdings.h"
#include "support/backend/backend_rules.h"
#include "support/backend/backend_trade.h"
#include "support/backend/backend_upgrades.h"
#include "support/backend/online_store_test_fixture.h"
#include "support/backend/wire_bytes.h"
#include "support/built_content/built_content.h"

// The test backend's trades, upgrades and crafts as a client reaches them: each path, the bytes of its request and the
// numbers of the fields of its answer are written here by hand from the contracts, and each call changes the player's
// stored items as its shared rule says.
namespace Orvane {
namespace {

namespace Exchange = meta::exchange::public_;
namespace GoodsPacks = meta::goodspack::public_;
using Testing::FromHex;
using Testing::Holdings;

Core::ItemId Item(std::string_view name) {
    return Core::IdOf<Core::ItemId>(name);
}

// The numbers of the fields that a message carries, read without its contract.
std::set<int> FieldsOf(const std::string& bytes) {
    std::set<int> numbers;
    Testing::ForEachField(bytes, [&](const google::protobuf::UnknownField& field) { numbers.insert(field.number()); });
    return numbers;
}

struct BackendExchanges : Testing::OnlineStoreTest {
    BackendExchanges() {
        TypeRegistry::AddModule("orvane.state.containers", &State::RegisterContainerStateTypes);
        TypeRegistry::AddModule("orvane.state.inventory", &State::RegisterInventoryStateTypes);
        TypeRegistry::AddModule("orvane.state.equipment", &State::RegisterEquipmentStateTypes);
        TypeRegistry::AddModule("orvane.state.classes", &State::RegisterClassStateTypes);
        StartOnline();
        // The backend's rules read the whole sample game, as the client's modules know it.
        Testing::MountBuiltContent();
        backend.Get<Testing::BackendTrade>();
        backend.Get<Testing::BackendUpgrades>();
        backend.Get<Testing::BackendCrafting>();
        const auto [firstClass, entry] =
            *backend.Get<Testing::BackendRules>().Get<Rules::ClassConfigRegistry>()->begin();
        Server().Change(user, State::PlayerInventoryLoadHandler().GetCreateEvents());
        Server().Change(user, {State::PlayerClassOpenedEvent{.ClassId = firstClass},
                               State::PlayerClassChangedEvent{.ClassId = firstClass}});
        Testing::BackendOperation player(backend.Get<Testing::BackendRules>(), user);
        Rules::RouteToInventoryOrStorage(
            player.Items(), {{.Id = Item("bone"), .Count = 10}, {.Id = Item("iron_ore"), .Count = 6}}, 0, "", "");
        player.Store().Dispatch(State::PlayerCurrencyChangedEvent{.Id = Item("gold"), .Delta = 50});
        player.Commit();
    }

    // Sends the bytes to the path as they are, and gives the bytes of the answer.
    template <class Request, class Response>
    std::string Call(const char* path, std::string_view requestHex) {
        Request request;
        EXPECT_TRUE(request.ParseFromString(FromHex(requestHex))) << path;
        const Services::UnaryMethod<Request, Response> method{{path}};
        return Await(connector->Call(method, request)).SerializeAsString();
    }

    Holdings Held() { return Testing::HoldingsOf(Server(), user); }
};

TEST_F(BackendExchanges, EachCallIsServedAtItsPathAndPaysAsItsRuleSays) {
    using Send = std::string (BackendExchanges::*)(const char*, std::string_view);
    struct Row {
        const char* Path;
        // The shop "trader_trophies" and the recipe "smelt_iron" go as the zigzag of their ids.
        const char* Request;
        Send Sent;
        std::set<int> Answer;
        Holdings Change;
    };
    const Row rows[]{
        // Field 1 the shop, 4 the count: two gold for four bones. The answer: 2 what was given, 3 what was taken,
        // 4 the price in currency and 5 whether it fitted; a status of Success (0) is not written.
        {"/meta.exchange.public.ExchangerService/ExchangeItems",
         "08 9f 85 99 cf 04 20 02",
         &BackendExchanges::Call<Exchange::ExchangeItemsRequest, Exchange::ExchangeItemsResponse>,
         {2, 3, 4, 5},
         {{Item("bone"), -4}, {Item("gold"), 2}}},
        // Field 1 the shop; section 0 and reputation 0 are not written. Everything else that the section takes.
        {"/meta.exchange.public.ExchangerService/ExchangeAll",
         "08 9f 85 99 cf 04",
         &BackendExchanges::Call<Exchange::ExchangeAllRequest, Exchange::ExchangeItemsResponse>,
         {2, 3, 4, 5},
         {{Item("bone"), -6}, {Item("gold"), 3}}},
        // Field 1 the recipe; not to put on (field 2) is not written. The answer: 2 what was made.
        {"/meta.exchange.public.CraftService/CraftPremium",
         "08 e9 c6 80 8e 08",
         &BackendExchanges::Call<Exchange::CraftPremiumRequest, Exchange::CraftPremiumResponse>,
         {2},
         {{Item("iron_ore"), -3}, {Item("gold"), -5}, {Item("iron_ingot"), 1}}},
        // Field 1 the slot: the pockets (field 1 of its container, 1) and slot 20, which is empty. The answer: 1 the
        // status, NoItem (4), and the item of field 4, which is always written.
        {"/meta.exchange.public.RarityExtractionService/ExtractRarity",
         "0a 06 0a 02 08 01 10 14",
         &BackendExchanges::Call<Exchange::ExtractRarityRequest, Exchange::ExtractRarityResponse>,
         {1, 4},
         {}},
        // The forge, a repair and a tier upgrade of the same empty slot: field 1 the slot (field 3 for a repair; no
        // shop is written, as the slot is looked at first). The answer: 1 the status, NoItem (4); a tier upgrade also
        // writes 2 the item before, 3 after, 4 the price in currency and 5 in items.
        {"/meta.exchange.public.BlacksmithService/ForgeItem",
         "0a 06 0a 02 08 01 10 14",
         &BackendExchanges::Call<Exchange::ForgeItemRequest, Exchange::ForgeItemResponse>,
         {1},
         {}},
        {"/meta.exchange.public.RepairService/RepairItem",
         "1a 06 0a 02 08 01 10 14",
         &BackendExchanges::Call<Exchange::RepairItemRequest, Exchange::RepairItemResponse>,
         {1},
         {}},
        {"/meta.exchange.public.ItemTierUpgradeService/UpgradeItemTier",
         "0a 06 0a 02 08 01 10 14",
         &BackendExchanges::Call<Exchange::ItemTierUpgradeRequest, Exchange::ItemTierUpgradeResponse>,
         {1, 2, 3, 4, 5},
         {}},
        // Field 1 the station (container 3, which the player has not met), 2 the recipe. The answer: 1 the status of
        // the goods packs' numbering, a refusal.
        {"/meta.goodspack.public.GoodsPackEquipmentService/SpeedUpCraft",
         "08 06 10 e9 c6 80 8e 08",
         &BackendExchanges::Call<GoodsPacks::SpeedUpCraftRequest, GoodsPacks::SpeedUpCraftResponse>,
         {1},
         {}},
        {"/meta.goodspack.public.GoodsPackEquipmentService/UpgradeEquipment",
         "08 06",
         &BackendExchanges::Call<GoodsPacks::UpgradeEquipmentRequest, GoodsPacks::UpgradeEquipmentResponse>,
         {1},
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Path);
        const Holdings before = Held();
        EXPECT_EQ(FieldsOf((this->*row.Sent)(row.Path, row.Request)), row.Answer);
        Settle();
        EXPECT_EQ(Testing::ToString(Testing::Difference(Held(), before)), Testing::ToString(row.Change));
        EXPECT_EQ(Testing::ToString(Testing::HoldingsOf(*store)), Testing::ToString(Held()))
            << "the client was not told of the change";
    }
}

} // namespace
} // namespace Orvane
