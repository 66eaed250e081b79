/*
 * Sends item upgrades through the client's services to a test backend with fixed answers, and
 * checks both the bytes that go out and the store as it stands when the answer arrives. The
 * fixture registers the state modules, goes online and gives the backend a handler for each
 * upgrade method. A handler that accepts first adds 5 gems to the player on the backend and then
 * returns its message. A test awaits the service and reads the client's gems at once, so an answer
 * that overtakes its change shows as a count that is 5 too low. The gems add up within a test, so
 * the order of the calls fixes the expected numbers.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "client/accessory_disassembly/client_accessory_disassemble_service.h"
#include "client/item_leveling/client_item_level_upgrade_service.h"
#include "client/item_rarity_extraction/client_rarity_extraction_service.h"
#include "client/item_rarity_upgrade/client_item_rarity_upgrade_service.h"
#include "client/item_reroll/client_reroll_modifier_service.h"
#include "client/item_tier_upgrade/client_item_tier_upgrade_service.h"
#include "client/recipe_fuse/client_fuse_service.h"
#include "configuration/core/core_registries.h"
#include "configuration/localization/localization_provider.h"
#include "rules/battle/weapon_registry.h"
#include "rules/inventory/item_comparer.h"
#include "rules/inventory/item_sorting_registry.h"
#include "services/contracts/meta.exchange.public.pb.h"
#include "services/exchange/exchange_shops.h"
#include "services/exchange/installer/exchange_apis_activator.h"
#include "state/containers/module.h"
#include "state/equipment/module.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/module.h"
#include "support/backend/online_store_test_fixture.h"
#include "support/backend/wire_bytes.h"

namespace Orvane::Client {
namespace {

namespace Wire = meta::exchange::public_;
using Rules::ExchangeStatus;

// The backend's paths, and the bytes of the requests for the third pocket at shop 1, as the backend reads them: field
// 1 the slot (its container, the pockets, and slot 3), field 2 the shop (sint32: 1 goes as the zigzag 2).
constexpr const char* TierPath = "/meta.exchange.public.ItemTierUpgradeService/UpgradeItemTier";
constexpr const char* ExtractionPath = "/meta.exchange.public.RarityExtractionService/ExtractRarity";
constexpr const char* RarityPath = "/meta.exchange.public.ItemUpgradeService/UpgradeItemRarity";
constexpr const char* RerollPath = "/meta.exchange.public.RerollModifierService/RerollModifier";
constexpr const char* LevelPath = "/meta.exchange.public.ItemLevelUpgradeService/LevelUpItem";
constexpr const char* FusePath = "/meta.exchange.public.FuseService/FuseItems";
constexpr const char* DisassemblyPath = "/meta.exchange.public.AccessoryDisassembleService/DisassembleAccessory";
// Read in order: 0a 06 opens field 1 with six bytes, 0a 02 08 01 is the container message holding
// 1, 10 03 is slot 3, and the last 10 02 is field 2 with shop 1 in zigzag form.
constexpr const char* ThirdPocketAtShop1 = "0a 06 0a 02 08 01 10 03 10 02";
// The same slot message with nothing after it, for the two methods whose request carries no shop.
constexpr const char* ThirdPocket = "0a 06 0a 02 08 01 10 03";
// The modifier's index is field 2, a uint32.
constexpr const char* SecondModifierOfThirdPocket = "0a 06 0a 02 08 01 10 03 10 01";
// Field 1 the target, field 2 the donors (the first pocket), field 3 the resources (item 7, sint32 as 14, twice).
constexpr const char* ThirdPocketFromTheFirstForTwoOf7 =
    "0a 06 0a 02 08 01 10 03 12 06 0a 02 08 01 10 01 1a 04 08 0e 10 02";
// Field 1 the recipe (sint32: 1 goes as 2), field 2 the slots.
constexpr const char* Recipe1FromThirdPocket = "08 02 12 06 0a 02 08 01 10 03";
// An item of id 5, as the backend writes one.
constexpr const char* Item =
    "{id: 5 count: 1 modifiers {modifier0 {} modifier1 {} modifier2 {} modifier3 {} modifier4 {} modifier5 {}}}";

// Signed in, each upgrade is the backend's: it changes the player's currency itself, and the client's service answers
// once that change is in the client's store.
struct OnlineUpgrades : Testing::OnlineStoreTest {
    // The handlers capture the fixture itself, so they look up IsRefused and the user when a call
    // arrives. A test can therefore still change IsRefused after this constructor has run.
    OnlineUpgrades() {
        TypeRegistry::AddModule("orvane.state.containers", &State::RegisterContainerStateTypes);
        TypeRegistry::AddModule("orvane.state.inventory", &State::RegisterInventoryStateTypes);
        TypeRegistry::AddModule("orvane.state.equipment", &State::RegisterEquipmentStateTypes);
        StartOnline();
        player.DefineIn(*group);
        Testing::DefineExchangeShops(*this);
        Configure<Rules::ItemSortingRegistry>();
        Configure<Rules::WeaponRegistry>(R"({"sword": {}, "axe": {}, "great_sword": {}})");
        Configure<Configuration::FractionRegistry>();
        Build<Rules::ItemComparer>();
        DefineNew<Configuration::LocalizationProvider>(Configuration::LocalizationProvider::Table{});
        Install([](DependencyTree& tree) { tree.Register<Services::ExchangeApisActivator>(); });
        backend.Serve(Wire::ItemTierUpgradeService::UpgradeItemTier, [this](const auto&, const auto&) {
            // The refusal returns before Pay(), so the backend's gems stay as they were, which the
            // second test relies on.
            if (IsRefused) {
                // The text goes through fmt, so a literal brace is doubled: {{}} arrives as an
                // empty message, while both {0} take the same Item.
                return Testing::MessageFrom<Wire::ItemTierUpgradeResponse>(
                    fmt::format("status: NoCurrency source {0} result {0} currency {{}} price {{}}", Item));
            }
            Pay();
            // No status is set here, and the first test expects that to read as Success. The
            // amounts in the message, 2 and 3 of item 7, are not the 5 gems of Pay(), which reach
            // the client through its store.
            return Testing::MessageFrom<Wire::ItemTierUpgradeResponse>(
                fmt::format("source {0} result {0} currency {{id: 7 count: 2}} price {{id: 7 count: 3}}", Item));
        });
        // IsRefused has no effect from here on: the tier handler alone reads it, and the other six
        // pay on any call.
        backend.Serve(Wire::RarityExtractionService::ExtractRarity, [this](const auto&, const auto&) {
            Pay();
            return Testing::MessageFrom<Wire::ExtractRarityResponse>(fmt::format("isSuccess: true item {0}", Item));
        });
        // A rarity upgrade answers with the same message type as a reroll. It leaves the
        // modifier's index out, and the test reads the status instead.
        backend.Serve(Wire::ItemUpgradeService::UpgradeItemRarity, [this](const auto&, const auto&) {
            Pay();
            return Testing::MessageFrom<Wire::RerollResponse>(fmt::format("result {0}", Item));
        });
        backend.Serve(Wire::RerollModifierService::RerollModifier, [this](const auto&, const auto&) {
            Pay();
            return Testing::MessageFrom<Wire::RerollResponse>(fmt::format("result {0} rerollModifierIndex: 1", Item));
        });
        backend.Serve(Wire::ItemLevelUpgradeService::LevelUpItem, [this](const auto&, const auto&) {
            Pay();
            // Plain text that does not pass through fmt, so its braces are single.
            return Testing::MessageFrom<Wire::LevelUpItemResponse>(
                "newLevel: 6 newExperience: 0.5 cost {id: 7 count: 2}");
        });
        backend.Serve(Wire::FuseService::FuseItems, [this](const auto&, const auto&) {
            Pay();
            return Testing::MessageFrom<Wire::FuseItemsResponse>(
                fmt::format("result {0} hasFitInInventory: true", Item));
        });
        backend.Serve(Wire::AccessoryDisassembleService::DisassembleAccessory, [this](const auto&, const auto&) {
            Pay();
            return Testing::MessageFrom<Wire::AccessoryDisassembleResponse>(
                fmt::format("result {0} hasFitInInventory: true", Item));
        });
    }

    // Changes the player's state on the backend by an event of +5 gems. Calls add up, so the seven
    // upgrades of the first test end at 35.
    void Pay() { Server().Change(user, {State::PlayerCurrencyChangedEvent{.Id = Gems, .Delta = 5}}); }
    // Reads the client's own store, without asking the backend. A player who was never paid has no
    // entry and counts as 0.
    std::uint32_t ClientGems() const { return store->Get<State::CurrencyState>()->Currency.GetOrDefault(Gems); }
    std::uint32_t BackendGems() { return Server().Get<State::CurrencyState>(user)->Currency.GetOrDefault(Gems); }

    template <class T>
    Ref<T> Client() {
        // Fits the services whose one explicit argument is the group. The extraction service takes
        // its messages before the group, so its test calls Build itself.
        return Build<T>(Handle<GroupComponent>(group));
    }

    // Expects exactly one call of the method since the fixture was made, so a second call of the
    // same method in one test would fail here. The ASSERT leaves this helper, not the test that
    // called it, but it does keep calls[0] from being read from an empty list.
    void ExpectCall(Services::RpcMethod method, std::string_view path, std::string_view request) {
        const std::vector<Testing::BackendCall> calls = backend.Calls(method);
        ASSERT_EQ(calls.size(), 1u) << path;
        EXPECT_EQ(calls[0].Path, path);
        EXPECT_EQ(Testing::Hex(calls[0].Request), request) << path;
    }

    const Core::ItemId Gems = Testing::ItemIdOf("gems");
    Testing::TestPlayer player{store};
    // Read at the time of a tier upgrade, so a test has to set it before it awaits the service.
    bool IsRefused = false;
    // The slot that the byte constants above spell out as 10 03; a change to one needs the same
    // change in the other.
    const State::SlotReference slot = Testing::InPocket(3);
};

// All seven upgrades share one session and nothing is reset between them, so each expected count
// is 5 above the one before: 5, 10, 15 and on to 35. A block that is moved, added or removed
// shifts the counts after it.
TEST_F(OnlineUpgrades, EachServiceAsksTheBackendAndAnswersOnceItsChangeIsStored) {
    const Rules::ItemTierUpgradeResult tier =
        Await(Client<ItemTierUpgrade::ClientItemTierUpgradeService>()->UpgradeItemTierAsync(slot, Testing::Shop));
    EXPECT_EQ(tier.Status, ExchangeStatus::Success);
    EXPECT_EQ(tier.ResultItem.Id, Core::ItemId(5));
    // Nothing is settled between the await and this read. A Settle() here would let a late change
    // catch up and hide the very fault that the test looks for.
    EXPECT_EQ(ClientGems(), 5u) << "the answer came before the backend's change was stored";
    ExpectCall(Wire::ItemTierUpgradeService::UpgradeItemTier, TierPath, ThirdPocketAtShop1);

    const Rules::RarityExtractionResult extraction =
        Await(Build<RarityExtraction::ClientRarityExtractionService>(RarityExtraction::RarityExtractionMessages{},
                                                                     Handle<GroupComponent>(group))
                  ->ExtractRarityAsync(slot));
    EXPECT_TRUE(extraction.IsSuccess);
    EXPECT_EQ(ClientGems(), 10u);
    ExpectCall(Wire::RarityExtractionService::ExtractRarity, ExtractionPath, ThirdPocket);

    const Rules::AccessoryDisassembleResult disassembly =
        Await(Client<AccessoryDisassembly::ClientAccessoryDisassembleService>()->DisassembleAccessoryAsync(
            {.TargetItem = {.Reference = slot}}));
    EXPECT_TRUE(disassembly.HasFitInInventory);
    EXPECT_EQ(ClientGems(), 15u);
    ExpectCall(Wire::AccessoryDisassembleService::DisassembleAccessory, DisassemblyPath, ThirdPocket);

    const Rules::RerollResult rarity =
        Await(Client<ItemRarityUpgrade::ClientItemRarityUpgradeService>()->UpgradeItemRarityAsync(slot, Testing::Shop));
    EXPECT_EQ(rarity.Status, ExchangeStatus::Success);
    EXPECT_EQ(ClientGems(), 20u);
    ExpectCall(Wire::ItemUpgradeService::UpgradeItemRarity, RarityPath, ThirdPocketAtShop1);

    // Index 1 is the second modifier, counted from 0. The 1 in the result is the handler's fixed
    // text, so it is the request, ending in 10 01, that proves the argument was passed on.
    const Rules::RerollResult reroll =
        Await(Client<ItemReroll::ClientRerollModifierService>()->RerollItemModifierAsync(slot, 1));
    EXPECT_EQ(reroll.RerollModifierIndex, 1u);
    EXPECT_EQ(ClientGems(), 25u);
    ExpectCall(Wire::RerollModifierService::RerollModifier, RerollPath, SecondModifierOfThirdPocket);

    const Rules::ItemLevelUpgradeResult level =
        Await(Client<ItemLeveling::ClientItemLevelUpgradeService>()->LevelUpItemAsync(slot, {Testing::InPocket(1)},
                                                                                      {{Core::ItemId(7), 2}}));
    EXPECT_EQ(level.Status, ExchangeStatus::Success);
    EXPECT_EQ(ClientGems(), 30u);
    ExpectCall(Wire::ItemLevelUpgradeService::LevelUpItem, LevelPath, ThirdPocketFromTheFirstForTwoOf7);

    const Rules::FuseResult fuse =
        Await(Client<RecipeFuse::ClientFuseService>()->FuseItemsAsync(Testing::Recipe, {slot}));
    ASSERT_EQ(fuse.Items.size(), 1u);
    EXPECT_EQ(fuse.Items[0].Id, Core::ItemId(5));
    EXPECT_EQ(ClientGems(), 35u);
    // Both sides hold the same sum, so the client has stored each payment once: one applied twice
    // would put it at 40.
    EXPECT_EQ(BackendGems(), 35u);
    ExpectCall(Wire::FuseService::FuseItems, FusePath, Recipe1FromThirdPocket);
}

TEST_F(OnlineUpgrades, ARefusalIsPassedOnAndChangesNothing) {
    IsRefused = true;
    const Rules::ItemTierUpgradeResult tier =
        Await(Client<ItemTierUpgrade::ClientItemTierUpgradeService>()->UpgradeItemTierAsync(slot, Testing::Shop));
    // A refusal comes back as an ordinary result with its own status, so the await ends as it does
    // on success.
    EXPECT_EQ(tier.Status, ExchangeStatus::NoCurrency);
    // A change could still be under way when the answer arrives. Settling first makes the zeros
    // below mean that none was made, and not just that none has landed yet.
    Settle();
    EXPECT_EQ(ClientGems(), 0u);
    EXPECT_EQ(BackendGems(), 0u);
}

} // namespace
} // namespace Orvane::Client
