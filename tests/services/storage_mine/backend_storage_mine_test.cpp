#include <set>

#include <google/protobuf/unknown_field_set.h>
#include <gtest/gtest.h>

#include "core/ids/id_of_name.h"
#include "rules/classes/class_config_registry.h"
#include "rules/items/player_items_transfers.h"
#include "services/contracts/meta.mine.public.pb.h"
#include "state/classes/module.h"
#include "state/classes/player_class_state.h"
#include "state/containers/module.h"
#include "state/equipment/module.h"
#include "state/inventory/load_handler.h"
#include "state/inventory/module.h"
#include "state/player/module.h"
#include "state/rewards/module.h"
#include "support/backend/backend_holdings.h"
#include "support/backend/backend_rules.h"
#include "support/backend/backend_storage_mine.h"
#include "support/backend/online_store_test_fixture.h"
#include "support/backend/wire_bytes.h"
#include "support/built_content/built_content.h"

// The test backend's storage mines as a client reaches them: the path and the bytes of the request and the answer are
// written here by hand from the mine's table. The sample game's ore vault costs 3 iron ore.
namespace Orvane {
namespace {

using Testing::FromHex;
using Testing::Holdings;
namespace Wire = meta::goodspack::public_;

constexpr const char* OpenPath = "/meta.goodspack.public.StorageMinePublicService/OpenMine";

Core::ItemId Item(std::string_view name) {
    return Core::IdOf<Core::ItemId>(name);
}

// A varint, as the bytes Hex writes.
std::string Varint(std::uint64_t value) {
    std::string bytes;
    do {
        const auto low = static_cast<std::uint8_t>(value & 0x7f);
        value >>= 7;
        bytes.push_back(static_cast<char>(value ? low | 0x80 : low));
    } while (value);
    return Testing::Hex(bytes);
}

// OpenRequest: 1 the mine, 2 the tier, 3 the rank, each a sint32 and so written as its zigzag.
std::string OpenRequest(std::int32_t mine, std::int32_t tier, std::int32_t rank) {
    const auto zigzag = [](std::int32_t value) {
        return (static_cast<std::uint32_t>(value) << 1) ^ static_cast<std::uint32_t>(value >> 31);
    };
    return "08 " + Varint(zigzag(mine)) + " 10 " + Varint(zigzag(tier)) + " 18 " + Varint(zigzag(rank));
}

struct ItemOfAnswer {
    std::int64_t Id = 0;
    std::uint64_t Count = 0;
};

// OpenResponse, read without its contract: 1 the error, 2 the rewards, 3 the cost, 4 the altars used; an item is
// 1 its id and 2 its count.
struct Answer {
    std::uint64_t Error = 0;
    std::set<int> Fields;
    std::vector<ItemOfAnswer> Rewards;
    std::vector<ItemOfAnswer> Cost;
};

Answer Read(const std::string& bytes) {
    Answer answer;
    Testing::ForEachField(bytes, [&](const google::protobuf::UnknownField& field) {
        answer.Fields.insert(field.number());
        if (field.number() == 1) {
            answer.Error = field.varint();
        } else if (field.number() == 2 || field.number() == 3) {
            ItemOfAnswer item;
            Testing::ForEachField(field.length_delimited(), [&](const google::protobuf::UnknownField& itemField) {
                if (itemField.number() == 1) {
                    item.Id = static_cast<std::int32_t>(itemField.varint());
                } else if (itemField.number() == 2) {
                    item.Count = itemField.varint();
                }
            });
            (field.number() == 2 ? answer.Rewards : answer.Cost).push_back(item);
        }
    });
    return answer;
}

struct BackendStorageMines : Testing::OnlineStoreTest {
    BackendStorageMines() {
        TypeRegistry::AddModule("orvane.state.containers", &State::RegisterContainerStateTypes);
        TypeRegistry::AddModule("orvane.state.inventory", &State::RegisterInventoryStateTypes);
        TypeRegistry::AddModule("orvane.state.equipment", &State::RegisterEquipmentStateTypes);
        TypeRegistry::AddModule("orvane.state.classes", &State::RegisterClassStateTypes);
        TypeRegistry::AddModule("orvane.state.player", &State::RegisterPlayerStateTypes);
        TypeRegistry::AddModule("orvane.state.rewards", &State::RegisterRewardStateTypes);
        StartOnline();
        Testing::MountBuiltContent();
        backend.Get<Testing::BackendStorageMine>();
        Server().Change(user, State::PlayerInventoryLoadHandler().GetCreateEvents());
        const auto [firstClass, entry] =
            *backend.Get<Testing::BackendRules>().Get<Rules::ClassConfigRegistry>()->begin();
        Server().Change(user, {State::PlayerClassOpenedEvent{.ClassId = firstClass},
                               State::PlayerClassChangedEvent{.ClassId = firstClass}});
    }

    void Give(std::uint32_t ore) {
        Testing::BackendOperation player(backend.Get<Testing::BackendRules>(), user);
        Rules::RouteToInventoryOrStorage(player.Items(), {{.Id = Item("iron_ore"), .Count = ore}}, 0, "", "");
        player.Commit();
    }

    Answer Open(const std::string& requestHex) {
        Wire::MineOpenRequest request;
        EXPECT_TRUE(request.ParseFromString(FromHex(requestHex))) << requestHex;
        const Services::UnaryMethod<Wire::MineOpenRequest, Wire::MineOpenResponse> method{{OpenPath}};
        return Read(Await(connector->Call(method, request)).SerializeAsString());
    }

    Holdings Held() { return Testing::HoldingsOf(Server(), user); }
    const std::int32_t vault = Core::IdOf<Core::MineId>("ore_vault").Value;
};

TEST_F(BackendStorageMines, RollsTheVaultForItsPriceAndLeavesThePayingToTheClient) {
    // Error 1, NotEnough, and no list: two ores are short of the price.
    Give(2);
    const Holdings before = Held();
    const Answer short_ = Open(OpenRequest(vault, 0, 0));
    EXPECT_EQ(short_.Error, 1u);
    EXPECT_EQ(short_.Fields, std::set<int>{1});
    EXPECT_TRUE(Held() == before);

    // With the price held exactly: error None (not written), the rewards of the vault's loot and the price as items.
    Give(1);
    const Holdings held = Held();
    const Answer opened = Open(OpenRequest(vault, 0, 0));
    EXPECT_EQ(opened.Error, 0u);
    EXPECT_FALSE(opened.Fields.contains(1));
    ASSERT_EQ(opened.Cost.size(), 1u);
    EXPECT_EQ(opened.Cost[0].Id, Item("iron_ore").Value);
    EXPECT_EQ(opened.Cost[0].Count, 3u);
    EXPECT_FALSE(opened.Rewards.empty()) << "the vault's loot gave nothing";
    EXPECT_TRUE(Held() == held) << "the backend paid for the client, which pays itself";

    // What the opening charged and gave, for the checks of stored items.
    const auto& opens = backend.Get<Testing::BackendStorageMine>().Opens;
    ASSERT_EQ(opens.size(), 1u);
    Holdings expected{{Item("iron_ore"), -3}};
    for (const ItemOfAnswer& reward : opened.Rewards) {
        expected[Core::ItemId(static_cast<std::int32_t>(reward.Id))] += static_cast<std::int64_t>(reward.Count);
    }
    EXPECT_EQ(Testing::ToString(opens[0]), Testing::ToString(expected));
}

TEST_F(BackendStorageMines, RefusesAMineThatNoLocationHas) {
    Give(3);
    struct Row {
        std::string Request;
        const char* Why;
    };
    const Row rows[]{
        {OpenRequest(-3, 0, 0), "no such mine"},
        {OpenRequest(vault, 256, 0), "a tier beyond a byte"},
        {OpenRequest(vault, 0, -1), "a rank below 0"},
    };
    for (const Row& row : rows) {
        // Error 2, UnknownMine.
        const Answer refused = Open(row.Request);
        EXPECT_EQ(refused.Error, 2u) << row.Why;
        EXPECT_EQ(refused.Fields, std::set<int>{1}) << row.Why;
    }
    EXPECT_TRUE(backend.Get<Testing::BackendStorageMine>().Opens.empty());
}

} // namespace
} // namespace Orvane
