/*
 * Pins the protobuf encoding of goods-pack values by comparing converted state objects with
 * hand-written hex, and converts some of the messages back to check that nothing is lost. Two
 * further tests feed the converter messages with numbers too wide for the state's fields, or with
 * sub-messages left out. The last test leaves the converter aside and checks the contracts
 * themselves: the RPC paths, and the field numbers and integer encodings of requests and answers.
 */
#include <gtest/gtest.h>

#include "services/contracts/meta.goodspack.public.pb.h"
#include "services/contracts/meta.keys.public.pb.h"
#include "services/contracts/meta.lootbox.public.pb.h"
#include "services/contracts/meta.maze.public.pb.h"
#include "services/contracts/meta.mine.public.pb.h"
#include "services/goods_packs/wire/converter.h"
#include "support/backend/wire_bytes.h"

namespace Orvane::Services::Converter {

namespace {

using Testing::Encoded;
using Testing::MessageFrom;
namespace rewards = meta::goodspack::public_;
namespace lootbox = meta::lootbox::public_;

// Convert is overloaded by argument type, so T alone picks the message whose bytes are compared.
template <class T>
std::string BytesOf(const T& value) {
    return Testing::Hex(Convert(value).SerializeAsString());
}

// Whether an integer field is plain or zigzag shows only in the bytes, and a round trip through
// the same converter would not reveal a wrong choice. Hence the literal hex here.
TEST(GoodsPackWire, ValuesHaveTheBytesOfTheBackend) {
    const State::Item full{Core::ItemId(5),       1, 2, 3, 0.5f, 1, {.Modifier5 = {Core::ItemModifierId(9), 2}},
                           State::ItemFlags::Lock};
    // The modifiers are written even when none is set: 3a 0c is field 7 with 12 bytes, six empty
    // sub-messages of two bytes each. The reading side needs them to be present.
    EXPECT_EQ(BytesOf(State::Item{Core::ItemId(5), 1}), "08 05 10 01 3a 0c 0a 00 12 00 1a 00 22 00 2a 00 32 00");
    // Modifier5 sits in the sixth sub-message, tag 32, with 7 bytes: id 9 and the float 2. The
    // modifiers then take five empty pairs plus 2 + 7, which is 19, or hex 13.
    EXPECT_EQ(BytesOf(full), "08 05 10 01 18 02 20 03 2d 00 00 00 3f 35 00 00 80 3f "
                             "3a 13 0a 00 12 00 1a 00 22 00 2a 00 32 07 08 09 15 00 00 00 40 40 01");
    EXPECT_EQ(Convert(Convert(full)), full);
    EXPECT_EQ(BytesOf(Configuration::ItemPrice{Core::ItemId(5), 1}), "08 05 10 01");
    // The same id and count as the line above, but this price message holds the id as a zigzag
    // number, so 5 goes as 10 (0a) instead of 05.
    EXPECT_EQ(Testing::Hex(ConvertToItemPrice({Core::ItemId(5), 1}).SerializeAsString()), "08 0a 10 01");
    // Zigzag turns -3 into 5. The count 0 is the field's default and is not written at all.
    EXPECT_EQ(BytesOf(Configuration::CurrencyItem{Core::ItemId(-3), 0}), "08 05");
    // The -1 goes as the zigzag 1 in the inner message, while the slot 7 is a plain number.
    EXPECT_EQ(BytesOf(State::SlotReference{State::ContainerReference::StorageElement(-1), 7}),
              "0a 04 08 02 10 01 10 07");
    EXPECT_EQ(BytesOf(Rules::GoodsPackUnpackingResult{}), "");
}

// From field 4 on, most values equal their field number (recipe 6 in field 6, experience 15 in
// field 15), so two fields swapped in the converter show up in the hex. Tags from field 16 on take
// two bytes: 16 * 8 = 128 is written 80 01. The pack id 300 needs a two-byte varint, ac 02.
TEST(GoodsPackWire, AResultTravelsFieldForField) {
    const Rules::GoodsPackUnpackingResult result{
        .Status = Rules::GoodsPackUnpackStatus::Success,
        .UnpackedIds = {Core::GoodsPackConfigId(300)},
        .NewItems = {{}},
        .NewCurrency = {{Core::ItemId(4), 1}},
        .UnlockClasses = {{Core::ClassId(5), 1}},
        .UnlockedRecipeIds = std::vector{Core::RecipeId(6)},
        .UpgradedNpcShops = std::vector<Rules::NpcShopUpgrade>{{Core::NpcShopId(7), 1}},
        .UpgradeNodeTiers = {{Core::GlobalMapNodeId(8), 1}},
        .UnlockedCustomizationIds = {Core::UnitCustomizationId(9)},
        .UnlockedDiaryIds = {Core::DiaryId(10)},
        .DiaryPremiums = {Core::DiaryId(11)},
        .EquipmentUpgrades = {{Core::EquipmentId(12), 1}},
        .UnlockedLocations = {Core::LocationId(13)},
        .IsInventoryRewardSentToStorage = true,
        .ClassLevelExperience = 15,
        .ClassExperiencePremiumMinutes = 16,
        .BattlePassLevels = 17,
        .BattlePassExperience = 18,
        .BattlePassPremium = true,
        .RespawnTokens = 20,
    };
    EXPECT_EQ(BytesOf(result), "08 01 12 02 ac 02 1a 0e 3a 0c 0a 00 12 00 1a 00 22 00 2a 00 32 00 22 04 08 08 10 01 "
                               "2a 04 08 05 10 01 32 01 06 3a 04 08 07 10 01 42 04 08 08 10 01 4a 01 09 52 01 0a "
                               "5a 01 0b 62 04 08 0c 10 01 6a 01 0d 70 01 78 0f 80 01 10 88 01 11 90 01 12 98 01 01 "
                               "a0 01 14");
    EXPECT_EQ(Convert(Convert(result)), result);
    // A repeated field cannot tell a missing list from an empty one, so reading gives a list in
    // either case. A result whose recipe list has no value would therefore not come back equal,
    // which is why the one above sets it.
    EXPECT_TRUE(Convert(Wire::UnpackResponse()).UnlockedRecipeIds.has_value());
}

// The wire's integers are wider than some of the state's fields, and the excess bits are dropped
// without an error. Rank keeps 16 bits: 70000 - 65536 = 4464. The flags 65537 leave 1, which is
// Lock.
TEST(GoodsPackWire, WideNumbersKeepTheirLowBits) {
    // Starting from a converted item gives the message all six modifier sub-messages; without them
    // the conversion back would throw before any number is compared.
    Wire::ItemGrpc item = Convert(State::Item{});
    item.set_rank(70000);
    item.set_itemflags(65537);
    EXPECT_EQ(Convert(item), (State::Item{.Rank = 4464, .Flags = State::ItemFlags::Lock}));
    // A node's tier keeps 8 bits, 300 - 256 = 44, while a shop's tier on the next line holds 300
    // whole. The status 260 likewise leaves 4.
    EXPECT_EQ(Convert(MessageFrom<Wire::NodeUpgrade>("tier: 300")).Tier, 44);
    EXPECT_EQ(Convert(MessageFrom<Wire::ShopUpgrade>("tier: 300")).Tier, 300);
    EXPECT_EQ(Convert(MessageFrom<Wire::UnpackResponse>("status: 260")).Status,
              Rules::GoodsPackUnpackStatus::InvalidArguments);
}

// A missing sub-message is an error, not a default value: one absent modifier out of six is
// enough, and so is an item without modifiers inside a list or a slot without its container.
// Missing lists and numbers are accepted, as the empty UnpackResponse shows.
TEST(GoodsPackWire, AbsentSubMessagesFail) {
    Wire::ItemGrpc item = Convert(State::Item{});
    item.mutable_modifiers()->clear_modifier4();
    EXPECT_THROW(Convert(item), NullReferenceException);
    EXPECT_THROW(Convert(MessageFrom<Wire::UnpackResponse>("newItems {id: 5}")), NullReferenceException);
    EXPECT_THROW(Convert(MessageFrom<Wire::SlotReference>("slotId: 1")), NullReferenceException);
}

TEST(GoodsPackWire, RewardContracts) {
    using Keys = rewards::FinalContainerEnergyPublicService;
    // The path is what the backend routes by, so a renamed package, service or method breaks the
    // call even when the messages still match.
    const std::pair<RpcMethod, std::string_view> paths[]{
        {rewards::GoodsPackPublicService::Unpack, "/meta.goodspack.public.GoodsPackPublicService/Unpack"},
        {Keys::OpenDefault, "/meta.goodspack.public.FinalContainerEnergyPublicService/OpenDefault"},
        {Keys::OpenPremium, "/meta.goodspack.public.FinalContainerEnergyPublicService/OpenPremium"},
        {Keys::OpenPremiumWithKeys, "/meta.goodspack.public.FinalContainerEnergyPublicService/OpenPremiumWithKeys"},
        {Keys::OpenWithAds, "/meta.goodspack.public.FinalContainerEnergyPublicService/OpenWithAds"},
        {rewards::StorageMinePublicService::OpenMine, "/meta.goodspack.public.StorageMinePublicService/OpenMine"},
        {rewards::MazeRewardPublicService::GiveReward, "/meta.goodspack.public.MazeRewardPublicService/GiveReward"},
        {rewards::GoodsPackMazeSeasonRewardsService::CollectSeasonReward,
         "/meta.goodspack.public.GoodsPackMazeSeasonRewardsService/CollectSeasonReward"},
        {lootbox::LootboxPublicService::OpenLootBox, "/meta.lootbox.public.LootboxPublicService/OpenLootBox"},
        {lootbox::WheelOfFortunePublicService::GetRewards,
         "/meta.lootbox.public.WheelOfFortunePublicService/GetRewards"}};
    for (const auto& [method, path] : paths) {
        EXPECT_EQ(method.Path, path);
    }

    // Look-alike fields differ between messages: the id 1 goes as 02 in the loot box request and
    // in SpendPrice, but as 01 in the mine's cost. A sub-message that is present but empty still
    // takes two bytes, such as 12 00, while an unset field takes none, as field 3 of
    // GiveRewardRequest shows.
    const std::pair<std::string, std::string_view> messages[]{
        {Encoded<rewards::FinalContainerOpenRequest>("LocationId: 1 Tier: 2 Rank: 3"), "08 01 10 02 18 03"},
        {Encoded<rewards::FinalContainerOpenResponse>("ErrorCode: 1 NewItems {} KeysCost: 3 SpendPrice {id: 1}"),
         "08 01 12 00 18 03 22 02 08 02"},
        {Encoded<rewards::MineOpenRequest>("id: -3 tier: 2 rank: 3"), "08 05 10 04 18 06"},
        {Encoded<rewards::MineOpenResponse>("error: 1 rewards {} cost {id: 1} usedAltars: [4, 5]"),
         "08 01 12 00 1a 02 08 01 22 02 04 05"},
        {Encoded<rewards::GiveRewardRequest>("floorIndex: 3 isSuccess: true isNewRecord: true deathStage: 2"),
         "08 03 10 01 20 01 28 02"},
        {Encoded<rewards::GiveRewardResponse>("commonItem {id: 1} rareItem {} milestoneItem {id: 3} experience: 4"),
         "0a 02 08 01 12 00 1a 02 08 03 20 04"},
        {Encoded<rewards::GiveRewardResponse>("classExperienceDeltas {classId: 1 classStartLevel: 2 "
                                              "classStartExperience: 3 levelDelta: 4 experienceDelta: 5 "
                                              "totalExperienceDelta: 6}"),
         "2a 0c 08 01 10 02 18 03 20 04 28 05 30 06"},
        {Encoded<rewards::CollectMazeSeasonRewardsResponse>(
             "response {} rewardInfo {classId: 1 place: 2 floor: 3 rewardId: 4} limited: true"),
         "0a 00 12 08 08 01 10 02 18 03 20 04 18 01"},
        {Encoded<lootbox::OpenRequest>("id: 1 count: 2 label: 3 iconGuid: 'a'"), "08 02 10 02 18 06 22 01 61"},
        {Encoded<lootbox::OpenResponse>("error: 1 rewards {} usedAltars: 4 hasFitInInventory: true"),
         "08 01 12 00 1a 01 04 20 01"}};
    for (const auto& [actual, expected] : messages) {
        EXPECT_EQ(actual, expected);
    }
}

} // namespace

} // namespace Orvane::Services::Converter
