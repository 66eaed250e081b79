/*
 * Checks the exchange clients against a scripted backend, down to the bytes of each request. A
 * helper scripts an answer as protobuf text, runs one client operation, and compares the recorded
 * path and request bytes, leaving the converted result to the test. A second test pins the field
 * numbers of the response messages. The last lets the backend run the real exchange rule on its
 * own player and compares its answers, after the trip over the wire, with the same rule run
 * directly on another player in the same starting state.
 */
#include "platform/base/collections/list.h"
#include "rules/exchange/exchanger.h"
#include "services/contracts/meta.exchange.public.pb.h"
#include "services/exchange/exchange_shops.h"
#include "services/exchange/installer/exchange_apis_activator.h"
#include "services/goods_packs/wire/converter.h"
#include "support/backend/backend_test_fixture.h"
#include "support/backend/wire_bytes.h"

namespace Orvane {
namespace {

namespace Wire = meta::exchange::public_;
using namespace Rules;
using namespace Services;
using namespace Testing;
using Converter::Convert;

// The text form of the item below. All six modifiers are present but empty, and the converted item
// must equal a plain stack.
const std::string ItemText =
    "{id: 5 count: 1 modifiers {modifier0 {} modifier1 {} modifier2 {} modifier3 {} modifier4 {} "
    "modifier5 {}}}";
constexpr State::Item Five = Stack(5, 1);
constexpr Core::ItemId Gold{7};

// Uses the same shops and activator as the embedded tests, but with a connector that leads to the
// scripted backend, so the interfaces fetched from the container send their calls there.
struct OnlineExchange : BackendTest {
    // The player is a member and therefore already constructed when this body runs. It and the
    // shops are defined before the activator is installed.
    OnlineExchange() {
        player.DefineIn(*group);
        DefineExchangeShops(*this);
        group->Define(connector);
        DefineNew<AnonymousConnector>(connector);
        Install([](DependencyTree& tree) { tree.Register<ExchangeApisActivator>(); });
    }

    // Answers a call with the text, `@` standing for an item, and holds its path and bytes against the given ones.
    template <class Api, class Result, class... Parameters, class Request, class Response>
    Result Call(UnaryMethod<Request, Response> method, std::string_view path, std::string_view requestBytes,
                std::string answer, Task<Result> (Api::*operation)(Parameters...),
                std::type_identity_t<Parameters>... arguments) {
        // Each search starts again from the beginning, which ends because the inserted text
        // contains no `@` itself.
        for (std::size_t place = 0; (place = answer.find('@')) != std::string::npos;) {
            answer.replace(place, 1, ItemText);
        }
        // The answer has to be in place before the operation runs.
        backend.Answer(method, MessageFrom<Response>(answer));
        // The parameter types are deduced from the operation alone, so callers can pass plain
        // numbers or braced lists and have them converted. If the conversion of the answer throws,
        // the checks below are not reached.
        const Result result = Await(((*group->Cast<Api>()).*operation)(arguments...));
        const BackendCall call = backend.Calls(method).back();
        EXPECT_EQ(call.Path, fmt::format("/meta.exchange.public.{0}", path));
        // Comparing raw bytes pins field numbers and integer encodings, which a comparison of
        // parsed messages would not show.
        EXPECT_EQ(Hex(call.Request), requestBytes) << path;
        return result;
    }

    TestPlayer player{store};
    // In the requests this slot is the group 0a 02 08 01 10 03: a nested container of kind 1, then
    // the plain index 3.
    const State::SlotReference slot = InPocket(3);
    // Negative on purpose. Signed ids are zigzag encoded, so -2 is sent as 03, and a client using
    // the plain encoding would produce other bytes.
    const Core::NpcShopId shop{-2};
};

TEST_F(OnlineExchange, EachClientSpeaksItsMethod) {
    using enum ExchangeStatus;
    const State::Modifier variant{Core::ItemModifierId(4), 0.5f};
    // The answer names no status, and the absent field reads as 0, which is Success. Note that the
    // service in the path is ItemUpgradeService, unlike the name of the interface.
    EXPECT_EQ(Call(Wire::ItemUpgradeService::UpgradeItemRarity, "ItemUpgradeService/UpgradeItemRarity",
                   "0a 06 0a 02 08 01 10 03 10 03", "result @ rerollModifierVariants {id: 4 normalizedValue: 0.5}",
                   &IItemRarityUpgradeServiceApi::UpgradeItemRarityAsync, slot, shop),
              (RerollResult{Success, Five, 0, {variant}}));
    // The index is narrowed to one byte, so 260 arrives as 260 - 256 = 4. The item is converted
    // even though the status is a refusal.
    EXPECT_EQ(Call(Wire::RerollModifierService::RerollModifier, "RerollModifierService/RerollModifier",
                   "0a 06 0a 02 08 01 10 03 10 05", "status: NoItem result @ rerollModifierIndex: 260",
                   &IRerollModifierServiceApi::RerollItemModifierAsync, slot, 5),
              (RerollResult{NoItem, Five, 4}));
    EXPECT_EQ(Call(Wire::ItemTierUpgradeService::UpgradeItemTier, "ItemTierUpgradeService/UpgradeItemTier",
                   "0a 06 0a 02 08 01 10 03 10 03",
                   "source @ result @ currency {id: 7 count: 2} price {id: 7 count: 3}",
                   &IItemTierUpgradeServiceApi::UpgradeItemTierAsync, slot, shop),
              (ItemTierUpgradeResult{Success, Five, Five, {Gold, 2}, {Gold, 3}}));
    // The rarity is narrowed to 16 bits: 65537 - 65536 = 1.
    EXPECT_EQ(Call(Wire::RarityExtractionService::ExtractRarity, "RarityExtractionService/ExtractRarity",
                   "0a 06 0a 02 08 01 10 03", "rarity: 65537 isSuccess: true item @",
                   &IRarityExtractionServiceApi::ExtractRarityAsync, slot),
              (RarityExtractionResult{Success, 1, true, Five}));
    // A status number without a name is passed on unchanged instead of being replaced by a known
    // one.
    EXPECT_EQ(Call(Wire::BlacksmithService::ForgeItem, "BlacksmithService/ForgeItem", "0a 06 0a 02 08 01 10 03 10 03",
                   "status: 7", &IBlacksmithServiceApi::ForgeItemAsync, slot, shop),
              ExchangeStatus{7});
    // Row 255 is sent as ff 01 and count 65535 as ff ff 03: these fields are plain varints, not
    // zigzag, and the values need more than one byte.
    EXPECT_EQ(Call(Wire::ExchangerService::ExchangeItems, "ExchangerService/ExchangeItems",
                   "08 03 10 ff 01 18 ff ff 03 20 09",
                   "result @ source {id: 7 count: 3} price {id: 7 count: 2} hasFitInInventory: true",
                   &IExchangerServiceApi::ExchangeItemsAsync, shop, 255, 65535, 9),
              (ExchangeResult{Success, true, {{Gold, 3}}, {Gold, 2}, {Five}}));
    // The section stays plain as 01, while the reputation is signed, so 3 becomes 06. The refusal
    // still carries a price, though an empty one.
    EXPECT_EQ(Call(Wire::ExchangerService::ExchangeAll, "ExchangerService/ExchangeAll", "08 03 10 01 18 06",
                   "status: NoRecipe price {}", &IExchangerServiceApi::ExchangeAllAsync, shop, 1, 3),
              ExchangeResult{NoRecipe});
    // The tier is signed as well: 2 is sent as 04. The slot comes last here, as field 3.
    EXPECT_EQ(Call(Wire::RepairService::RepairItem, "RepairService/RepairItem", "08 03 10 04 1a 06 0a 02 08 01 10 03",
                   "status: NoResources", &IRepairServiceApi::RepairItemAsync, shop, 2, slot),
              NoResources);
    EXPECT_EQ(Call(Wire::AltarDesiresService::IncreaseChancePremium, "AltarDesiresService/IncreaseChancePremium",
                   "08 02", "status: NoCurrency", &IAltarDesiresServiceApi::IncreaseChancePremiumAsync, Altar),
              NoCurrency);
    EXPECT_EQ(Encoded<Wire::IncreaseAltarChancePremiumResponse>("status: NoCurrency"), "08 01")
        << "the premium step's answer holds its status as field 1";
    // The donor in pocket 1 is field 2 and the resource field 3, with item id 7 zigzagged to 0e
    // and the count 2 left plain. The level is narrowed to 16 bits: 70000 - 65536 = 4464.
    EXPECT_EQ(Call(Wire::ItemLevelUpgradeService::LevelUpItem, "ItemLevelUpgradeService/LevelUpItem",
                   "0a 06 0a 02 08 01 10 03 12 06 0a 02 08 01 10 01 1a 04 08 0e 10 02",
                   "newLevel: 70000 newExperience: 0.5 cost {id: 7 count: 2}",
                   &IItemLevelUpgradeServiceApi::LevelUpItemAsync, slot, {InPocket(1)}, {{Gold, 2}}),
              (ItemLevelUpgradeResult{Success, {4464, 0.5f, {Gold, 2}}}));
    // The recipe id 1 is zigzagged to 02. The donors are a repeated field, here with one slot.
    EXPECT_EQ(Call(Wire::FuseService::FuseItems, "FuseService/FuseItems", "08 02 12 06 0a 02 08 01 10 03",
                   "result @ hasFitInInventory: true", &IFuseServiceApi::FuseItemsAsync, Recipe, {slot}),
              (FuseResult{Success, {Five}, true}));
    EXPECT_EQ(Call(Wire::AccessoryDisassembleService::DisassembleAccessory,
                   "AccessoryDisassembleService/DisassembleAccessory", "0a 06 0a 02 08 01 10 03",
                   "result @ hasFitInInventory: true", &IAccessoryDisassembleServiceApi::DisassembleAccessoryAsync,
                   slot),
              (AccessoryDisassembleResult{Success, {Five}, true}));
    EXPECT_EQ(Call(Wire::CraftService::CraftPremium, "CraftService/CraftPremium", "08 02 10 01", "result @",
                   &ICraftServiceApi::CraftPremiumAsync, Recipe, true),
              (CraftResult{Success, {Five}}));
    // A kit is container kind 2, and its id -1 is zigzagged to 01. The answer is entirely empty,
    // which reads as Success.
    EXPECT_EQ(Call(Wire::PlayerStorageService::MoveItemsToInventory, "PlayerStorageService/MoveItemsToInventory",
                   "0a 04 08 02 10 01", "", &IPlayerStorageServiceApi::MoveItemsToInventoryOrCurrencyAsync,
                   {State::ContainerReference::StorageElement(-1)}),
              PlayerStorageMoveStatus::Success);
    EXPECT_EQ(Call(Wire::PlayerStorageService::MoveItemToInventory, "PlayerStorageService/MoveItemToInventory",
                   "0a 06 0a 02 08 01 10 03", "status: Partial",
                   &IPlayerStorageServiceApi::MoveItemToInventoryOrCurrencyAsync, slot),
              PlayerStorageMoveStatus::Partial);

    // An answer that holds only a status throws, because this client converts the nested items and
    // prices whatever the status is. The empty path and bytes are never compared, as the exception
    // leaves the helper first.
    EXPECT_THROW(Call(Wire::ItemTierUpgradeService::UpgradeItemTier, "", "", "status: NoCurrency",
                      &IItemTierUpgradeServiceApi::UpgradeItemTierAsync, slot, shop),
                 NullReferenceException);
}

TEST(ExchangeContract, NumbersTheFieldsOfItsResponses) {
    // The position in each list is the field number, counted from 1, so the order of the names
    // must not be changed. Names and numbers are both checked because text answers use only the
    // names and the wire only the numbers.
    const std::pair<const char*, std::vector<std::string>> responses[]{
        {"ItemTierUpgradeResponse", {"status", "source", "result", "currency", "price"}},
        {"RerollResponse", {"status", "result", "rerollModifierIndex", "rerollModifierVariants"}},
        {"ExtractRarityResponse", {"status", "rarity", "isSuccess", "item"}},
        {"ExchangeItemsResponse", {"status", "result", "source", "price", "hasFitInInventory"}},
        {"LevelUpItemResponse", {"status", "newLevel", "newExperience", "cost"}},
        {"AccessoryDisassembleResponse", {"status", "result", "hasFitInInventory"}},
        {"FuseItemsResponse", {"status", "result", "hasFitInInventory"}},
        {"CraftPremiumResponse", {"status", "result"}},
        {"ForgeItemResponse", {"status"}},
        {"RepairItemResponse", {"status"}},
        {"IncreaseAltarChancePremiumResponse", {"status"}},
        {"MoveItemsToInventoryResponse", {"status"}},
    };
    for (const auto& [name, fields] : responses) {
        // Any message of the contract would do to reach its file. A response name that is not
        // found there gives a null pointer, which the loop below would dereference.
        const auto* message = Wire::RerollResponse::descriptor()->file()->FindMessageTypeByName(name);
        for (int number = 1; number <= CountOf(fields); ++number) {
            EXPECT_EQ(message->FindFieldByNumber(number)->name(), fields[number - 1]) << name;
        }
    }
}

TEST_F(OnlineExchange, ABackendThatRunsTheRuleAnswersAsLocalPlayDoes) {
    // The remote player has a store of its own, so what the backend does to it cannot touch the
    // local one. Both start with the same equipment and must then go through the same calls to
    // stay comparable.
    const TestPlayer remote(MakeRef<Store>());
    Equip(remote);
    Equip(player);
    const auto& shops = *group->Cast<NpcShopExchangerRegistry>();
    // The shop id is a parameter so that the backend can use the one decoded from the request. A
    // wrongly encoded id would then give a different answer.
    const auto exchangeAll = [&](const TestPlayer& owner, Core::NpcShopId shopId, std::uint8_t tab, int reputation) {
        return ExchangerOperations::ExchangeAll(*owner.PlayerItems, *owner.PlayerItems, *owner.ClientStore, shopId, tab,
                                                reputation, shops, *owner.Items);
    };
    const auto exchange = [&](const TestPlayer& owner, std::uint16_t row, std::uint32_t count) {
        return ExchangerOperations::ExchangeItems(*owner.PlayerItems, *owner.PlayerItems, *owner.ClientStore, Shop, 0,
                                                  row, count, shops, *owner.Items);
    };
    // Turns a rule result into the message a backend would send. The status is cast by number, so
    // the two enums have to agree in their values.
    const auto answer = [](const ExchangeResult& result) {
        Wire::ExchangeItemsResponse response;
        response.set_status(static_cast<Wire::ExchangeStatusGrpc>(result.Status));
        *response.mutable_result() = Convert(result.ResultItems);
        *response.mutable_source() = Converter::ConvertToItemPrice(result.ItemPrice);
        *response.mutable_price() = Convert(result.Price);
        response.set_hasfitininventory(result.HasFitInInventory);
        return response;
    };
    // The rule runs on the remote player with the values from the request alone, so an argument
    // lost or changed on the way shows up as a differing result.
    backend.Serve(Wire::ExchangerService::ExchangeAll,
                  [&](const Wire::ExchangeAllRequest& request, const BackendCall&) {
                      return answer(exchangeAll(remote, Core::NpcShopId(request.npcshopid()), request.sectionindex(),
                                                request.reputationlevel()));
                  });
    backend.Serve(Wire::ExchangerService::ExchangeItems,
                  [&](const Wire::ExchangeItemsRequest& request, const BackendCall&) {
                      // The helper for single rows always uses the test shop and section 0, so
                      // these two request fields are checked here instead.
                      EXPECT_EQ(std::pair(request.npcshopid(), request.sectionindex()), std::pair(Shop.Value, 0u));
                      return answer(exchange(remote, request.exchangeindex(), request.count()));
                  });

    // A row, a row paid in currency, too few units to pay, more than is held, no such row; then whole tabs.
    for (const auto& [row, count] : {std::pair{0, 7}, {1, 5}, {0, 2}, {0, 25}, {3, 1}}) {
        // The first two cases spend 2 wood each and leave 5 of 9 on both sides. The refusal for 25
        // ore therefore compares 10 wood with 5.
        SCOPED_TRACE(fmt::format("row {0} count {1}", row, count));
        // One side goes through the client to the remote player and the other runs the rule on the
        // local one. They change separate players, so the order in which the two arguments are
        // evaluated does not matter.
        EXPECT_EQ(Await(group->Cast<IExchangerServiceApi>()->ExchangeItemsAsync(Shop, 0, row, count)),
                  exchange(player, row, count));
    }
    // Reputation 2 opens the essence row in tab 0. With 5 wood left that tab sells 4 wood for 12
    // ore and 48 essence for 16 gems, the 2 essence remaining buy nothing in tab 1, and tab 2 does
    // not exist, so its refusal is compared too.
    for (const std::uint8_t tab : {0, 1, 2}) {
        EXPECT_EQ(Await(group->Cast<IExchangerServiceApi>()->ExchangeAllAsync(Shop, tab, 2)),
                  exchangeAll(player, Shop, tab, 2));
    }
}

} // namespace
} // namespace Orvane
