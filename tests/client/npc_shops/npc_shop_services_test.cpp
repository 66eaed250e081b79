/*
 * Runs the client's forge, repair and exchange services against a test player and checks when they
 * go through a transaction and when they act locally for free. A recording orchestrator takes the
 * place of the fixture's own: it runs each command and notes which states were to be updated, so
 * the length of its list tells how many requests were made. Free crafting is switched on by store
 * events, per screen or for all recipes. The items, the currency counts and the returned status
 * then show the outcome.
 */
#include "client/npc_shops/npc_shop_services.h"
#include "model/crafting/free_craft_state.h"
#include "platform/base/collections/list.h"
#include "services/exchange/exchange_shops.h"
#include "services/exchange/installer/exchange_apis_activator.h"
#include "services/grpc/cluster_connector.h"
#include "state/inventory/currency_state.h"
#include "state/npcs/npc_repairs_state.h"

namespace Orvane::Client::NpcShops {
namespace {

using namespace Testing;
using Rules::ExchangeStatus;

// Runs each command at once, and keeps what it was told to bring up to date.
struct RecordingOrchestrator final : Services::IMetaStoreTransactionOrchestrator {
    // The list is noted before the command runs, so a command that ends in a refusal still counts
    // as a request. The second callback is never called here.
    Task<> Process(Callback<Task<>()> command, Callback<bool()>, std::vector<Type> statesToUpdate) override {
        updated.push_back(std::move(statesToUpdate));
        return command();
    }

    std::vector<std::vector<Type>> updated;
};

struct NpcShopServices : PlayerItemsTest {
    NpcShopServices() {
        DefineExchangeShops(*this);
        // The existing orchestrator has to go before the recording one is defined, and both steps
        // come before the services are built, so that they are built against the recorder.
        group->Undefine(group->Cast<Services::IMetaStoreTransactionOrchestrator>());
        group->Define(orchestrator);
        DefineNew<Services::AnonymousConnector>();
        Install([](DependencyTree& tree) { tree.Register<Services::ExchangeApisActivator>(); });
        Equip(player);
        blacksmith = Build<ClientBlacksmithService>();
        repair = Build<ClientRepairService>();
        exchange = Build<ClientExchangeService>();
    }

    // Nothing here takes the freedom back, so a test that needs a paid call makes it before this
    // one. The next test starts with a new fixture.
    void MakeFree(Rules::ScreenType screen) { store->Dispatch(Model::FreeCraftScreenAddedEvent{.ScreenType = screen}); }

    ExchangeStatus Forge(State::SlotReference slot) { return blacksmith->ForgeItemAsync(slot, Shop).Result(); }
    ExchangeStatus Repair(State::SlotReference slot) { return repair->RepairItemAsync(Shop, 1, slot).Result(); }

    // Looks at the last transaction alone and is false when there has been none, so a check
    // belongs right after the call it is about.
    bool Updated(Type state) const {
        return !orchestrator->updated.empty() && Contains(orchestrator->updated.back(), state);
    }

    // Created by its initializer, before the constructor body runs and defines it in the group;
    // the three services stay null until Build.
    Ref<RecordingOrchestrator> orchestrator = MakeRef<RecordingOrchestrator>();
    Ref<ClientBlacksmithService> blacksmith;
    Ref<ClientRepairService> repair;
    Ref<ClientExchangeService> exchange;
};

TEST_F(NpcShopServices, AFreeForgeChangesTheWeaponWhereItLiesAndSpendsNothing) {
    MakeFree(Rules::ScreenType::Blacksmith);
    player.Put(InPreset(State::PresetSlot::Weapon), ItemOf("sword"));
    EXPECT_EQ(Forge(InPreset(State::PresetSlot::Weapon)), ExchangeStatus::Success);
    EXPECT_TRUE(orchestrator->updated.empty()) << "no request";
    // The forge's modifier lands in the first place of the sword still lying in its slot, which
    // shows that the item was changed without a request.
    EXPECT_EQ(player.At(InPreset(State::PresetSlot::Weapon))->Modifiers[0].Id.Value, 9);
    EXPECT_EQ(player.Count("gold"), 1000u);
    EXPECT_EQ(player.Count("essence"), 50u);

    // An empty slot goes to the rule, which refuses it.
    EXPECT_EQ(Forge(InPocket(12)), ExchangeStatus::NoItem);
    EXPECT_EQ(orchestrator->updated.size(), 1u);
}

TEST_F(NpcShopServices, AFreeForgeOfAWeaponWithNoRoomForTheElementIsRefused) {
    MakeFree(Rules::ScreenType::Blacksmith);
    State::Item full = ItemOf("sword");
    // Fills each modifier place with an id other than the 9 the forge adds, so there is neither a
    // free place nor the same element already present.
    for (int index = 0; index < State::MaxModifiers; ++index) {
        full.Modifiers[index].Id = Core::ItemModifierId(5);
    }
    player.Put(InPocket(0), full);
    EXPECT_EQ(Forge(InPocket(0)), ExchangeStatus::InvalidArguments);
    // A refusal must leave the item exactly as it was, with no modifier overwritten.
    EXPECT_EQ(player.At(InPocket(0)), full);
}

TEST_F(NpcShopServices, APaidForgeRunsInATransactionAndIsRefusedForWhatIsLacking) {
    // Five essence are one too few, as the success with six below shows. The refusal must not take
    // the gold either, though there is enough of it.
    player.Put(InPocket(5), ItemOf("essence", 5));
    EXPECT_EQ(Forge(InPocket(0)), ExchangeStatus::NoResources);
    EXPECT_EQ(player.Count("gold"), 1000u);
    player.Put(InPocket(5), ItemOf("essence", 6));
    EXPECT_EQ(Forge(InPocket(0)), ExchangeStatus::Success);
    // The forge costs 60 gold: 1000 - 60 = 940.
    EXPECT_EQ(player.Count("gold"), 940u);
    EXPECT_TRUE(Updated(StateTypeOf<State::CurrencyState>()));
    EXPECT_FALSE(Updated(StateTypeOf<State::NpcRepairsState>()));
}

TEST_F(NpcShopServices, ARepairBringsTheShopsEnergyUpToDateAndIsFreeWhereTheTutorialSays) {
    EXPECT_EQ(Repair(InPocket(0)), ExchangeStatus::Success);
    EXPECT_EQ(player.At(InPocket(0))->Durability, 1);
    EXPECT_TRUE(Updated(StateTypeOf<State::NpcRepairsState>()));
    EXPECT_TRUE(Updated(StateTypeOf<State::CurrencyState>()));
    // Taken after the paid repair, so that the comparison at the end covers the free repairs
    // alone.
    const std::uint32_t gold = player.Count("gold");

    MakeFree(Rules::ScreenType::NpcRepair);
    player.Put(InPocket(0), WithDurability(ItemOf("sword", 1, 4), 0.2f));
    EXPECT_EQ(Repair(InPocket(0)), ExchangeStatus::Success);
    EXPECT_EQ(player.At(InPocket(0))->Durability, 1);
    // Unlike the free forge, a free repair of an empty slot reports success and makes no request.
    EXPECT_EQ(Repair(InPocket(12)), ExchangeStatus::Success) << "an empty slot";
    EXPECT_EQ(player.Count("gold"), gold);
    // The one transaction is the paid repair at the start; the two free ones added none.
    EXPECT_EQ(orchestrator->updated.size(), 1u);
}

TEST_F(NpcShopServices, AnExchangeIsNeverFree) {
    // Makes all craft recipes free, the widest setting used here, and the exchange still has to
    // take gold and go through a transaction.
    store->Dispatch(Model::AllCraftRecipesFreeChangedEvent{.IsFree = true});
    const Rules::ExchangeResult result = exchange->ExchangeItemsAsync(Shop, 0, 0, 5).Result();
    EXPECT_EQ(result.Status, ExchangeStatus::Success);
    EXPECT_EQ(player.Count("ore"), 5u);
    EXPECT_LT(player.Count("gold"), 1000u);
    EXPECT_EQ(orchestrator->updated.size(), 1u);

    EXPECT_EQ(exchange->ExchangeAllAsync(Shop, 0, 0).Result().Status, ExchangeStatus::Success);
    EXPECT_EQ(orchestrator->updated.size(), 2u);
    // Reads the list of the second transaction, the one made by ExchangeAllAsync.
    EXPECT_TRUE(Updated(StateTypeOf<State::PlayerInventoryState>()));
}

} // namespace
} // namespace Orvane::Client::NpcShops
