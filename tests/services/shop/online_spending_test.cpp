#include <random>

#include <gtest/gtest.h>

#include "core/ids/id_of_name.h"
#include "model/shop/purchase_analytics_parameters.h"
#include "rules/classes/class_config_registry.h"
#include "services/exchange/exchange_apis.h"
#include "services/exchange/online/online_exchange_apis.h"
#include "services/lootbox/lootbox_apis.h"
#include "services/shop/purchase_services.h"
#include "services/wheel_of_fortune/wheel_of_fortune_services.h"
#include "state/classes/module.h"
#include "state/classes/player_class_state.h"
#include "state/containers/module.h"
#include "state/equipment/module.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/load_handler.h"
#include "state/inventory/module.h"
#include "state/rewards/altars_state.h"
#include "state/rewards/module.h"
#include "state/shop/module.h"
#include "support/backend/backend_holdings.h"
#include "support/backend/backend_rules.h"
#include "support/backend/backend_shop.h"
#include "support/backend/online_store_test_fixture.h"
#include "support/built_content/built_content.h"

// Purchases, lootbox openings, turns of the wheel and the altar's gem step, signed in, as the test backend makes them
// by the sample game's rules.
namespace Orvane {
namespace {

using Testing::Holdings;

Core::ItemId Gems() {
    return Core::IdOf<Core::ItemId>("gems");
}

// What the sample game charges, in gems: a purse of gold, and a reliquary. A turn of the wheel is paid by an ad.
constexpr std::int64_t PursePrice = 5;
constexpr std::int64_t ReliquaryPrice = 10;
constexpr std::int64_t GemsGiven = 60;
// The keep's altar: its gem step, and the chance that it adds.
constexpr std::int64_t AltarStepPrice = 3;
constexpr float AltarStepChance = 0.1f;

Core::AltarId KeepAltar() {
    return Core::IdOf<Core::AltarId>("keep_altar");
}

struct OnlineSpending : Testing::OnlineStoreTest {
    OnlineSpending() {
        TypeRegistry::AddModule("orvane.state.containers", &State::RegisterContainerStateTypes);
        TypeRegistry::AddModule("orvane.state.inventory", &State::RegisterInventoryStateTypes);
        TypeRegistry::AddModule("orvane.state.equipment", &State::RegisterEquipmentStateTypes);
        TypeRegistry::AddModule("orvane.state.classes", &State::RegisterClassStateTypes);
        TypeRegistry::AddModule("orvane.state.shop", &State::RegisterShopStateTypes);
        TypeRegistry::AddModule("orvane.state.rewards", &State::RegisterRewardStateTypes);
        StartOnline();
        Testing::MountBuiltContent();
        backend.Get<Testing::BackendShop>();
        const auto [firstClass, entry] =
            *backend.Get<Testing::BackendRules>().Get<Rules::ClassConfigRegistry>()->begin();
        Server().Change(user, State::PlayerInventoryLoadHandler().GetCreateEvents());
        Server().Change(user, {State::PlayerClassOpenedEvent{.ClassId = firstClass},
                               State::PlayerClassChangedEvent{.ClassId = firstClass}});
        purchases = MakeRef<Services::PurchaseServiceApiGrpc>(connector, MakeRef<Model::PurchaseAnalyticsParameters>());
        openings = Build<Services::LootBoxServiceApiGrpc>();
        wheel = MakeRef<Services::ClientWheelOfFortuneService>(
            MakeRef<Services::WheelOfFortuneServiceApiGrpc>(connector), orchestrator);
        Install([](DependencyTree& tree) { Services::RegisterOnlineExchangeApis(tree, CancellationToken()); });
        altar = group->Cast<Services::IAltarDesiresServiceApi>();
    }

    State::AltarState ServerAltar() { return Server().Get<State::AltarsState>(user)->Altars.At(KeepAltar()); }
    State::AltarState ClientAltar() { return store->Get<State::AltarsState>()->Altars.At(KeepAltar()); }

    Holdings Held() { return Testing::HoldingsOf(Server(), user); }

    Ref<Services::IPurchaseServiceApi> purchases;
    Ref<Model::ILootBoxServiceApi> openings;
    Ref<Services::ClientWheelOfFortuneService> wheel;
    Ref<Services::IAltarDesiresServiceApi> altar;
};

// Gems for one step and two reliquaries: the step takes its price and adds its chance, marked paid; a second step,
// with too few gems left, is refused and changes nothing; the reliquaries that follow draw with the chance, and a drop
// that gives the wish uses the altar up. The client comes to hold what the backend holds.
TEST_F(OnlineSpending, TheAltarsGemStepRaisesTheChanceOnceForItsPrice) {
    auto& shop = backend.Get<Testing::BackendShop>();
    Server().Change(user, {State::AltarTargetItemChangedEvent{.Id = KeepAltar(),
                                                              .TargetItem = Core::IdOf<Core::ItemId>("ruby_ring")}});
    Server().Change(user,
                    {State::PlayerCurrencyChangedEvent{.Id = Gems(), .Delta = AltarStepPrice + 2 * ReliquaryPrice}});
    Settle();
    const Holdings start = Held();

    ASSERT_EQ(Await(altar->IncreaseChancePremiumAsync(KeepAltar())), Rules::ExchangeStatus::Success);
    EXPECT_EQ(shop.AltarSteps, 1);
    Holdings charged = start;
    charged[Gems()] -= AltarStepPrice;
    EXPECT_EQ(Testing::ToString(Held()), Testing::ToString(charged)) << "the step did not take its price alone";
    const State::AltarState raised = ServerAltar();
    EXPECT_FLOAT_EQ(raised.AdditionalChance, AltarStepChance);
    EXPECT_TRUE(raised.IsPaidChanceUsed);

    Server().Change(user, {State::PlayerCurrencyChangedEvent{.Id = Gems(), .Delta = -2 * ReliquaryPrice}});
    ASSERT_EQ(Await(altar->IncreaseChancePremiumAsync(KeepAltar())), Rules::ExchangeStatus::NoCurrency);
    EXPECT_EQ(shop.AltarSteps, 1);
    EXPECT_EQ(ServerAltar(), raised) << "a refused step changed the altar";
    charged.erase(Gems());
    EXPECT_EQ(Testing::ToString(Held()), Testing::ToString(charged)) << "a refused step changed the holdings";
    Settle();
    EXPECT_EQ(ClientAltar(), raised) << "the client was not told of the step";

    // A rare ruby ring is the wish itself, and any rare drop of the wardens' group may become it.
    bool used = false;
    for (int opening = 0; opening < 30 && !used; ++opening) {
        Server().Change(user, {State::PlayerCurrencyChangedEvent{.Id = Gems(), .Delta = ReliquaryPrice}});
        const Rules::LootBoxOpenResult result =
            Await(openings->OpenLootBoxAsync(Core::IdOf<Core::LootBoxId>("reliquary"), 1, 0, ""));
        ASSERT_EQ(result.Error, Rules::LootBoxOpenError::None);
        used = std::ranges::find(result.UsedAltars, KeepAltar()) != result.UsedAltars.end();
        if (!used) {
            EXPECT_EQ(ServerAltar(), raised) << "a drop without the wish changed the altar";
        }
    }
    ASSERT_TRUE(used) << "thirty reliquaries never used the altar";
    const State::AltarState spent = ServerAltar();
    EXPECT_EQ(spent.AdditionalChance, 0);
    EXPECT_FALSE(spent.IsPaidChanceUsed) << "the gem step is not available again";
    EXPECT_EQ(spent.TargetItem, raised.TargetItem);
    Settle();
    EXPECT_EQ(ClientAltar(), spent);
    EXPECT_EQ(Testing::ToString(Testing::HoldingsOf(*store)), Testing::ToString(Held()))
        << "the client was not told of what the backend holds";
}

// A seeded run of purse purchases, reliquary openings, turns of the wheel and openings of a lootbox that does not
// exist, with gems given now and then and sometimes too few: after each call the player holds what was given plus what
// the backend's answers granted, less the prices of the purchases and openings that it made; a refusal changes
// nothing, and the client comes to hold what the backend holds.
TEST_F(OnlineSpending, ASeededRunChangesItemsAndCurrencyOnlyByWhatTheRulesGrantAndCharge) {
    std::mt19937 seeded(20261231);
    auto& shop = backend.Get<Testing::BackendShop>();
    auto& rules = backend.Get<Testing::BackendRules>();
    Holdings given = Held();
    int refused = 0;
    for (int step = 0; step < 40; ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        if (std::uniform_int_distribution<int>(0, 5)(seeded) == 0) {
            Server().Change(user, {State::PlayerCurrencyChangedEvent{.Id = Gems(), .Delta = GemsGiven}});
            given[Gems()] += GemsGiven;
        }
        const Holdings before = Held();
        switch (std::uniform_int_distribution<int>(0, 3)(seeded)) {
        case 0: {
            const Services::PurchaseResult result =
                Await(purchases->PurchaseForCurrencyAsync(Core::IdOf<Core::ShopOfferConfigId>("gold_purse")));
            if (!before.contains(Gems()) || before.at(Gems()) < PursePrice) {
                EXPECT_NE(result.Status, Services::PurchaseStatus::Success) << "bought with too few gems";
            }
            refused += result.Status == Services::PurchaseStatus::Success ? 0 : 1;
            break;
        }
        case 1: {
            const Rules::LootBoxOpenResult result =
                Await(openings->OpenLootBoxAsync(Core::IdOf<Core::LootBoxId>("reliquary"), 1, 0, ""));
            refused += result.Error == Rules::LootBoxOpenError::None ? 0 : 1;
            break;
        }
        case 2: {
            const Rules::LootBoxOpenResult result =
                Await(wheel->GetRewardsAsync(Core::IdOf<Core::LootBoxId>("fortune_wheel"), 0, ""));
            EXPECT_EQ(result.Error, Rules::LootBoxOpenError::None) << "a turn of the wheel is refused";
            break;
        }
        default: {
            const Rules::LootBoxOpenResult result =
                Await(openings->OpenLootBoxAsync(Core::IdOf<Core::LootBoxId>("no_such_box"), 1, 0, ""));
            EXPECT_EQ(result.Error, Rules::LootBoxOpenError::UnknownLootBox);
            EXPECT_EQ(Held(), before) << "a refused opening changed something";
            ++refused;
            break;
        }
        }
        Holdings expected = given;
        expected[Gems()] -= PursePrice * shop.Purchases + ReliquaryPrice * shop.Openings;
        Testing::Add(expected, rules.Granted);
        if (expected[Gems()] == 0) {
            expected.erase(Gems());
        }
        ASSERT_EQ(Testing::ToString(Held()), Testing::ToString(expected))
            << "purchases " << shop.Purchases << " openings " << shop.Openings << " spins " << shop.Spins;
    }
    EXPECT_GT(shop.Purchases, 0);
    EXPECT_GT(shop.Openings, 0);
    EXPECT_GT(shop.Spins, 0);
    EXPECT_GT(refused, 0);
    Settle();
    EXPECT_EQ(Testing::ToString(Testing::HoldingsOf(*store)), Testing::ToString(Held()))
        << "the client was not told of what the backend holds";
}

} // namespace
} // namespace Orvane
