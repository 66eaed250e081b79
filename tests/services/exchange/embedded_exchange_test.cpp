/*
 * Runs the exchange trades through their service interfaces with no backend behind them, and
 * checks the status, the exact change in holdings and whether the player's items were touched. A
 * fixture defines the shops, installs the services and equips one player; its short wrappers each
 * turn one service call into a status or result. A table pairs trades with the change each makes
 * on success, and one helper measures holdings before and after a run, so most tests compare that
 * measurement with the table. The expected amounts follow from the shop configuration and the
 * starting equipment, so a change to either has to be carried through here.
 */
#include "platform/base/collections/list.h"
#include "platform/base/random/random.h"
#include "rules/exchange/craft.h"
#include "rules/exchange/exchanger.h"
#include "rules/exchange/repair_utils.h"
#include "services/exchange/client_player_storage_service.h"
#include "services/exchange/exchange_shops.h"
#include "services/exchange/installer/exchange_apis_activator.h"
#include "state/rewards/altars_state.h"

namespace Orvane {
namespace {

using namespace Rules;
using namespace Services;
using namespace State;
using namespace Testing;
using enum ExchangeStatus;

using Holdings = std::map<std::string, int>;

// Container, shops, services and player are set up anew for each test, but within a test the state
// carries over from one call to the next. A test that needs the starting amounts again calls
// Restock.
struct LocalExchange : PlayerItemsTest {
    // An operation on what Equip gives, and what it changes when it succeeds.
    struct Trade {
        std::string Name;
        std::function<ExchangeStatus()> Run;
        // Signed amounts by item name, holding only what changes. An entry for gold is required,
        // because the refusal test reads it with at(), which throws if the key is absent.
        Holdings Change;
    };

    // The shops must be defined before the activator is installed, since it waits for what they
    // bring. The connector is built here without an argument, whereas the online fixture hands it
    // a backend connector.
    LocalExchange() {
        DefineExchangeShops(*this);
        DefineNew<AnonymousConnector>();
        Install([](DependencyTree& tree) { tree.Register<ExchangeApisActivator>(); });
        Equip(player);
    }

    // Gives any object the container holds, so tests also use it for a registry or a concrete
    // service. The result of the cast is dereferenced unchecked, so the type has to be defined or
    // installed first.
    template <class T>
    T& Api() {
        return *group->Cast<T>();
    }

    ExchangeStatus Tier(SlotReference slot, Core::NpcShopId shop = Shop) {
        return Api<IItemTierUpgradeServiceApi>().UpgradeItemTierAsync(slot, shop).Result().Status;
    }
    RerollResult Rarity(int slot) {
        return Api<IItemRarityUpgradeServiceApi>().UpgradeItemRarityAsync(InPocket(slot), Shop).Result();
    }
    // An essence entry is sent even for a count of 0, so a call that is only about donors still
    // carries one resource row with nothing in it.
    ExchangeStatus Level(int slot, std::vector<SlotReference> donors, std::uint32_t essence) {
        auto& api = Api<IItemLevelUpgradeServiceApi>();
        return api.LevelUpItemAsync(InPocket(slot), donors, {{ItemIdOf("essence"), essence}}).Result().Status;
    }
    ExchangeStatus Reroll(int slot, std::uint8_t index) {
        return Api<IRerollModifierServiceApi>().RerollItemModifierAsync(InPocket(slot), index).Result().Status;
    }
    ExchangeStatus Extract(int slot) {
        return Api<IRarityExtractionServiceApi>().ExtractRarityAsync(InPocket(slot)).Result().Status;
    }
    // The tier selects the shop's pool of repair energy and is passed separately from the item.
    // Only tier 1 is configured.
    ExchangeStatus Repair(int slot, int tier = 1) {
        return Api<IRepairServiceApi>().RepairItemAsync(Shop, tier, InPocket(slot)).Result();
    }
    ExchangeStatus Forge(int slot) {
        return Api<IBlacksmithServiceApi>().ForgeItemAsync(InPocket(slot), Shop).Result();
    }
    // The count is the number of units to receive, not to pay: 7 ore at a rate of 2.5 cost 2 wood.
    // The section is fixed at 0.
    ExchangeResult Exchange(std::uint16_t row, std::uint32_t count) {
        return Api<IExchangerServiceApi>().ExchangeItemsAsync(Shop, 0, row, count).Result();
    }
    ExchangeStatus ExchangeAll(std::uint8_t tab, int reputation) {
        return Api<IExchangerServiceApi>().ExchangeAllAsync(Shop, tab, reputation).Result().Status;
    }
    ExchangeStatus Fuse(std::vector<SlotReference> slots) {
        return Api<IFuseServiceApi>().FuseItemsAsync(Recipe, slots).Result().Status;
    }
    ExchangeStatus Craft(Core::RecipeId recipe, bool equip = false) {
        return Api<ICraftServiceApi>().CraftPremiumAsync(recipe, equip).Result().Status;
    }
    ExchangeStatus Disassemble(int slot) {
        return Api<IAccessoryDisassembleServiceApi>().DisassembleAccessoryAsync(InPocket(slot)).Result().Status;
    }
    ExchangeStatus Wish(Core::AltarId altar) {
        return Api<IAltarDesiresServiceApi>().IncreaseChancePremiumAsync(altar).Result();
    }

    // The lambdas capture only the fixture, so the returned table stays usable as long as the
    // fixture lives. The amounts hold for the sword, slots and stacks that Equip lays out.
    std::vector<Trade> Trades() {
        return {
            {"tier",
             [&] { return Tier(InPocket(0)); },
             {{"gold", -100}, {"essence", -10}, {"sword", -1}, {"great_sword", 1}}},
            {"rarity", [&] { return Rarity(0).Status; }, {{"gold", -200}, {"essence", -20}}},
            // 50 for the axe and 25 for each essence make a level and a half.
            {"level", [&] { return Level(0, {InPocket(1)}, 4); }, {{"gold", -24}, {"essence", -4}, {"axe", -1}}},
            {"reroll", [&] { return Reroll(0, 0); }, {{"gold", -30}, {"essence", -3}}},
            {"extraction", [&] { return Extract(0); }, {{"gold", -40}, {"sword", -1}, {"ore", 3}}},
            {"repair", [&] { return Repair(0); }, {{"gold", -80}}},
            {"forge", [&] { return Forge(0); }, {{"gold", -60}, {"essence", -6}}},
            {"exchange", [&] { return Exchange(0, 7).Status; }, {{"gold", -20}, {"wood", -2}, {"ore", 7}}},
            {"to currency", [&] { return Exchange(1, 5).Status; }, {{"gold", -2}, {"wood", -2}, {"gems", 5}}},
            {"fuse",
             [&] { return Fuse({InPocket(1), InPocket(2)}); },
             {{"gold", -50}, {"essence", -5}, {"axe", -2}, {"helmet", 1}}},
            {"craft", [&] { return Craft(Recipe); }, {{"gold", -90}, {"essence", -8}, {"great_sword", 1}}},
            {"disassembly", [&] { return Disassemble(3); }, {{"gold", -20}, {"essence", -2}, {"ring", -1}, {"ore", 4}}},
            {"altar", [&] { return Wish(Altar); }, {{"gold", -70}}},
        };
    }

    // Runs the operation, expects that status, and gives what the player has gained. A refusal must dispatch nothing.
    Holdings Outcome(const std::function<ExchangeStatus()>& run, std::optional<ExchangeStatus> expected) {
        // Holds each count negated, then adds the count after the run, so what remains is the
        // gain: 1000 gold before and 900 after give -100. Only the names listed here are measured;
        // a change to any other item, such as a potion, would not show up.
        Holdings change;
        for (const char* name :
             {"gold", "gems", "essence", "wood", "ore", "sword", "great_sword", "axe", "helmet", "ring"}) {
            change[name] = -static_cast<int>(player.Count(name));
        }
        const std::uint64_t revision = playerItems.Revision();
        const ExchangeStatus status = run();
        // Without an expected status the comparison is of the status with itself, so any status is
        // accepted and only the revision and the holdings count.
        EXPECT_EQ(status, expected.value_or(status));
        // The revision catches a refusal that changes something and then puts it back, which the
        // counts alone would miss.
        EXPECT_TRUE(status == Success || playerItems.Revision() == revision);
        for (auto& [name, count] : change) {
            count += static_cast<int>(player.Count(name));
        }
        // Drops unchanged names so that the result compares directly with a table entry, and with
        // an empty map when nothing happened.
        std::erase_if(change, [](const auto& entry) { return entry.second == 0; });
        return change;
    }

    // Gold is taken to zero first because Equip adds its 1000 to what is there. Pockets 0 to 5 are
    // overwritten, while later pockets and kits keep what earlier trades put there.
    void Restock() {
        player.Give("gold", -static_cast<int>(player.Count("gold")));
        Equip(player);
    }
};

TEST_F(LocalExchange, EachTradeChargesAndGrantsItsOwnAmountsOrIsRefusedForWhatIsLacking) {
    for (const Trade& trade : Trades()) {
        SCOPED_TRACE(trade.Name);
        Restock();
        // For the tier trade 100 - 1001 = -901 leaves 99 of the 1000 gold, one short. The single
        // gold given next makes exactly 100, so the success below also proves that the full price
        // is enough.
        player.Give("gold", -trade.Change.at("gold") - 1001);
        Outcome(trade.Run, NoCurrency);
        player.Give("gold", 1);
        if (trade.Change.contains("essence")) {
            // For the tier trade this leaves 9 essence where 10 are needed. Gold is already
            // sufficient, so the refusal can only come from the essence.
            player.Put(InPocket(5), ItemOf("essence", -trade.Change.at("essence") - 1));
            Outcome(trade.Run, NoResources);
            player.Put(InPocket(5), ItemOf("essence", 50));
        }
        EXPECT_EQ(Outcome(trade.Run, Success), trade.Change);
    }
}

TEST_F(LocalExchange, RefusesWhatDoesNotApply) {
    // At rank 7 this sword is at the top of its leveling preset, and with every modifier slot
    // filled the forge finds no free one. One item thus serves the level, reroll and forge
    // refusals.
    Item enchanted = ItemOf("sword", 1, 7);
    for (int index = 0; index < MaxModifiers; ++index) {
        enchanted.Modifiers[index].Id = Core::ItemModifierId(5);
    }
    // Marks slot 2 as the rerolled one, which is why asking for index 0 on this sword is refused
    // further down.
    enchanted.Flags = ItemFlags::Modifier2Reroll;
    Item locked = ItemOf("axe");
    locked.Flags = ItemFlags::Lock;
    player.Put(InPocket(6), enchanted);
    player.Put(InPocket(7), locked);
    player.Put(InPreset(PresetSlot::Weapon), ItemOf("axe"));

// A macro, so that the text of the call can name the failing case. The lambda checks the real
// status itself and returns the expected one; as that is never Success, Outcome goes on to require
// an unchanged revision.
#define REFUSED(call, status)                                                                                          \
    Outcome(                                                                                                           \
        [&] {                                                                                                          \
            SCOPED_TRACE(#call);                                                                                       \
            EXPECT_EQ(call, status);                                                                                   \
            return status;                                                                                             \
        },                                                                                                             \
        status)
    // Pocket 9 is empty and pocket 4 holds wood, which none of these operations has a recipe for.
    // The fourth case uses the bad slot as donor for a valid sword, so donors get the same check
    // as the target.
    for (const auto& [slot, refusal] : {std::pair{9, NoItem}, std::pair{4, NoRecipe}}) {
        REFUSED(Tier(InPocket(slot)), refusal);
        REFUSED(Rarity(slot).Status, refusal);
        REFUSED(Level(slot, {}, 1), refusal);
        REFUSED(Level(0, {InPocket(slot)}, 1), refusal);
        REFUSED(Reroll(slot, 0), refusal);
        REFUSED(Extract(slot), refusal);
        REFUSED(Forge(slot), refusal);
        REFUSED(Disassemble(slot), refusal);
    }
    REFUSED(Tier(InPocket(0), Core::NpcShopId(2)), NoRecipe);
    // The same axe may not be donated twice in one call, or its experience would count double.
    REFUSED(Level(0, {InPocket(1), InPocket(1)}, 0), InvalidArguments);
    REFUSED(Level(6, {InPocket(1)}, 0), InvalidArguments);
    REFUSED(Reroll(0, 6), InvalidArguments);
    REFUSED(Reroll(6, 0), InvalidArguments);
    REFUSED(Forge(6), InvalidArguments);
    REFUSED(Repair(9), NoItem);
    // The axe is not worn, so there is nothing to repair. The next case asks for pool tier 2,
    // which the shop does not have, and that counts as lacking energy rather than as a missing
    // recipe.
    REFUSED(Repair(1), InvalidArguments);
    REFUSED(Repair(0, 2), NoResources);
    REFUSED(Exchange(3, 1).Status, NoRecipe);
    // 25 ore at 2.5 would take 10 wood, and only 9 are held. In the next case 2 / 2.5 = 0.8 is cut
    // to 0 wood, and a purchase that would cost no units is refused.
    REFUSED(Exchange(0, 25).Status, NoResources);
    REFUSED(Exchange(0, 2).Status, InvalidArguments);
    REFUSED(ExchangeAll(2, 0), NoRecipe);
    // Fusing needs two separate, unlocked axes from the pockets. The cases fail in turn on a
    // repeated slot, a locked axe, a sword, and an axe that is equipped.
    REFUSED(Fuse({InPocket(1), InPocket(1)}), NoItem);
    REFUSED(Fuse({InPocket(1), InPocket(7)}), NoItem);
    REFUSED(Fuse({InPocket(1), InPocket(0)}), NoItem);
    REFUSED(Fuse({InPocket(1), InPreset(PresetSlot::Weapon)}), NoItem);
    REFUSED(Craft(Core::RecipeId(2)), NoRecipe);
    REFUSED(Wish(Core::AltarId(2)), NoRecipe);
#undef REFUSED

    // Index 6 lies outside the modifier array and gives a status, while index 3 lies inside it but
    // beyond the slots of a common sword and throws. The gold count afterwards shows that the
    // throw comes before any payment.
    EXPECT_THROW(Reroll(0, 3), ArgumentOutOfRangeException) << "a common sword has one modifier slot";
    EXPECT_EQ(player.Count("gold"), 1000u);
}

TEST_F(LocalExchange, UpgradesChangeTheItemWhereItLies) {
    // The axe gives 50 and four essence give 100, so 150 experience at 100 per level lift rank 4
    // to 5 with half a level over.
    Level(0, {InPocket(1)}, 4);
    EXPECT_EQ(player.At(InPocket(0))->Rank, 5);
    EXPECT_EQ(player.At(InPocket(0))->NormalizedExperience, 0.5f);
    // Twenty essence are worth 500 experience, which would reach 10.5 from 5.5. The rank stops at
    // 7, as MaxLevel is 8 and ranks count from 0, and the surplus experience is dropped.
    Level(0, {}, 20);
    EXPECT_EQ(player.At(InPocket(0))->Rank, 7);
    EXPECT_EQ(player.At(InPocket(0))->NormalizedExperience, 0);

    Restock();
    const RerollResult rare = Rarity(0);
    EXPECT_EQ(player.At(InPocket(0)), rare.ResultItem);
    // The upgrade lowers the rank by 5, and from rank 4 that stops at 0 instead of wrapping.
    EXPECT_EQ(std::tuple(rare.ResultItem.Rarity, rare.ResultItem.Rank, rare.ResultItem.Flags),
              std::tuple(100, 0, ItemFlags::Modifier0Reroll));
    EXPECT_EQ(CountModifiers(rare.ResultItem.Modifiers), 2);
    Forge(0);
    // The rare sword fills modifiers 0 and 1, so the forge puts its elemental modifier, id 9, into
    // the next free place.
    EXPECT_EQ(player.At(InPocket(0))->Modifiers[2].Id.Value, 9);

    // A slot of a backpack that is broken, or gone.
    player.Put(InPocket(12), ItemOf("sword", 1, 3));
    Tier(InPocket(12));
    EXPECT_EQ(player.At(InPocket(12)), ItemOf("great_sword", 1, 3));
}

TEST_F(LocalExchange, ALevelUpPaysEachUnitOfEssenceOnce) {
    const Core::ItemId essence = ItemIdOf("essence");
    const auto levelUp = [&](std::vector<SlotReference> donors, std::vector<Configuration::ItemPrice> resources) {
        return [this, donors, resources] {
            return Api<IItemLevelUpgradeServiceApi>().LevelUpItemAsync(InPocket(0), donors, resources).Result().Status;
        };
    };
    // The 50 essence lie in pocket 5.
    Outcome(levelUp({InPocket(5)}, {{essence, 1}}), NoResources);
    Outcome(levelUp({}, {{essence, 30}, {essence, 21}}), NoResources);
    // Two rows of 2 make four essence, worth 25 each: 100 experience, one level, 16 gold.
    EXPECT_EQ(Outcome(levelUp({}, {{essence, 2}, {essence, 2}}), Success), (Holdings{{"essence", -4}, {"gold", -16}}));
}

TEST_F(LocalExchange, RepairsDrawOnAPoolThatRecharges) {
    // Taken before the repair, since the recharge times below are counted from it.
    const DateTime start = DateTime::UtcNow();
    const auto energyAt = [&](int minutes) {
        return RepairUtils::GetRepairEnergyData(*store->Get<NpcRepairsState>(), Api<NpcShopRepairRegistry>(), Shop, 1,
                                                start.AddMinutes(minutes));
    };
    // Only the worn sword is offered for repair; the two axes are intact.
    EXPECT_EQ(RepairUtils::FetchSuitableItemsFromSources(playerItems, {}, *player.Items).size(), 1u);
    Repair(0);
    EXPECT_EQ(player.At(InPocket(0))->Durability, 1);
    // The repair draws 12 of the 20 energy and leaves 8. One unit returns every 30 minutes, so
    // after 180 minutes there are 8 + 6 = 14, and the next comes at 210.
    EXPECT_EQ(energyAt(180), (RepairEnergyData{14, 20, start.AddMinutes(210)}));
    // A full pool stays at its maximum and has no next recharge time.
    EXPECT_EQ(energyAt(999), (RepairEnergyData{20, 20}));
    Restock();
    // Restock brings back the worn sword and the gold but not the energy, and the 8 left do not
    // cover another 12.
    EXPECT_EQ(Repair(0), NoResources);
}

TEST_F(LocalExchange, ExchangingAllPaysOnceForEachUnitAndNeverForNone) {
    // The first row takes 8 wood for 22 ore, and the one left would buy 2 gems for no wood.
    EXPECT_EQ(Outcome([&] { return ExchangeAll(0, 1); }, Success),
              (Holdings{{"gold", -80}, {"wood", -8}, {"ore", 22}}));
    // The single wood left pays for nothing, yet the call still succeeds. An empty result is not a
    // refusal.
    EXPECT_EQ(Outcome([&] { return ExchangeAll(0, 1); }, Success), Holdings());
    // 50 essence round up to one gem, which takes 52.
    EXPECT_EQ(Outcome([&] { return ExchangeAll(1, 0); }, Success), Holdings());
    // Reputation 2 opens the essence row: 50 × 0.33 = 16.5 is cut to 16 gems, and 16 / 0.33 = 48.5
    // to 48 essence. That row has no price, so gold stays as it is.
    EXPECT_EQ(Outcome([&] { return ExchangeAll(0, 2); }, Success), (Holdings{{"essence", -48}, {"gems", 16}}));
}

TEST(ExchangerCounts, RoundOnTenthsThenCutAndChargeWithoutWrapping) {
    using namespace ExchangerOperations;
    const auto row = [](float rate, int price = 0) { return SectionItem{.ExchangeRate = rate, .Price = price}; };
    // Rounding to tenths comes first: 3 × 0.33 = 0.99 becomes 1.0 and gives 1, where cutting alone
    // would give 0. But 3 × 2.5 = 7.5 is still cut to 7.
    for (const auto& [rate, consuming, getting] : {std::tuple{0.33f, 3u, 1u}, {2.5f, 3u, 7u}, {1.0f, 5u, 5u}}) {
        EXPECT_EQ(CalculateGettingCount(row(rate), consuming), getting) << rate;
    }
    // The way back divides: 3 / 0.7 = 4.29 becomes 4.3 and then 4, and 2 / 2.5 = 0.8 becomes 0.
    for (const auto& [rate, getting, consuming] : {std::tuple{2.5f, 7u, 2u}, {0.7f, 3u, 4u}, {2.5f, 2u, 0u}}) {
        EXPECT_EQ(CalculateConsumingCount(row(rate), getting), consuming) << rate;
    }
    EXPECT_EQ(CalculatePrice(row(1, 3), 7), 21u);
    // A product too large for 32 bits stops at the maximum, and a negative price counts as 0, so
    // neither can turn into a wrong small or huge charge.
    EXPECT_EQ(CalculatePrice(row(1, std::numeric_limits<int>::max()), 3), std::numeric_limits<std::uint32_t>::max());
    EXPECT_EQ(CalculatePrice(row(1, -5), 3), 0u);

    // The limits bind in turn: the cap of 50000 on one exchange, the 250 gold that pay for 25
    // units at 10 each, and a getting limit of 6. In the last, 3 units would give 7, so 6 are
    // taken for 6 / 2.5 = 2 units.
    EXPECT_EQ(CalculateMaxCounts(row(1), 60000, MaxExchangeCount, MaxExchangeCount, 0),
              (MaxCounts{.Consuming = 50000, .Getting = 50000}));
    EXPECT_EQ(CalculateMaxCounts(row(1, 10), 40, MaxExchangeCount, MaxExchangeCount, 250),
              (MaxCounts{.Consuming = 25, .Getting = 25, .Price = 250}));
    EXPECT_EQ(CalculateMaxCounts(row(2.5f, 10), 3, MaxExchangeCount, 6, 1000),
              (MaxCounts{.Consuming = 2, .Getting = 6, .Price = 20}));
}

TEST_F(LocalExchange, ExchangingNothingGivesAndTakesNothing) {
    // The status is left open on purpose; what matters is that nothing moves.
    EXPECT_EQ(Outcome([&] { return Exchange(0, 0).Status; }, std::nullopt), Holdings());
    EXPECT_EQ(player.At(InPocket(6)), std::nullopt) << "no empty stack of ore";
    EXPECT_EQ(player.Count("wood"), 9u);
}

TEST_F(LocalExchange, WhatDoesNotFitLandsInAKit) {
    player.Put(InPreset(PresetSlot::Weapon), ItemOf("axe"));
    player.Put(InPreset(PresetSlot::Pocket1), ItemOf("potion", 5));
    player.Put(InPocket(6), ItemOf("potion", 3));
    // With every pocket taken, only partly filled stacks have room. The trades below free no
    // pocket either: 4 of 9 wood and 8 of 50 essence leave both stacks in place.
    player.FillPockets(ItemOf("ore", 9));

    // Each of these three steps adds one kit, and the expected list is in the same order. Of 10
    // ore 3 top up stacks and 7 overflow; the crafted sword pushes out the equipped axe; of 5
    // potions 2 join the stack of 3.
    EXPECT_FALSE(Exchange(0, 10).HasFitInInventory);
    Craft(Recipe, true);
    CraftOperations::UnequipItemsFromPreset(playerItems, std::array{8});

    EXPECT_EQ(player.At(InPreset(PresetSlot::Weapon))->Id, ItemIdOf("great_sword"));
    EXPECT_EQ(player.Kits(), (std::vector<ItemList>{{ItemOf("ore", 7)}, {ItemOf("axe")}, {ItemOf("potion", 3)}}));
}

TEST_F(LocalExchange, KitsAreCollectedAsFarAsThereIsRoom) {
    player.FillPockets(ItemOf("axe"));
    auto& storage = Api<ClientPlayerStorageService>();
    auto& api = Api<IPlayerStorageServiceApi>();
    const auto wood = player.AddKit({ItemOf("wood", 4)});
    const auto mixed = player.AddKit({ItemOf("gems", 100), ItemOf("essence", 5), ItemOf("gems", 20)});

    // One source that is not a kit makes the whole call fail, and so does naming the same kit
    // twice.
    EXPECT_EQ(api.MoveItemsToInventoryOrCurrencyAsync({mixed, ContainerReference::Pockets}).Result(),
              PlayerStorageMoveStatus::Failure);
    EXPECT_FALSE(storage.MoveItemsToInventoryOrCurrencyAsync({wood, wood}).Result());
    // Pocket 4 has room for one more wood. Moving the kit of 4 as a whole fails, while moving its
    // single item takes that one and leaves 3.
    EXPECT_EQ(api.MoveItemsToInventoryOrCurrencyAsync({wood}).Result(), PlayerStorageMoveStatus::Failure);
    EXPECT_EQ(api.MoveItemToInventoryOrCurrencyAsync({wood, 0}).Result(), PlayerStorageMoveStatus::Partial);
    EXPECT_TRUE(storage.MoveItemToInventoryOrCurrencyAsync({mixed, 2}).Result());
    // False here does not mean that nothing moved: the wood stays, but the mixed kit is emptied
    // and disappears. Its gems go to the currency, 100 now and 20 by the step before.
    EXPECT_FALSE(storage.MoveItemsToInventoryOrCurrencyAsync({wood, mixed}).Result());

    EXPECT_EQ(player.Kits(), std::vector<ItemList>{{ItemOf("wood", 3)}});
    EXPECT_EQ(playerItems.GetCurrencyCount(ItemIdOf("gems")), 120u);
}

TEST_F(LocalExchange, ARandomRunChangesOnlyWhatTheTradesSay) {
    // A fixed seed keeps the sequence the same from run to run, so a failing round can be
    // reproduced from the trace.
    Random random(21);
    const std::vector<Trade> trades = Trades();
    int successes = 0;
    for (int round = 0; round < 400; ++round) {
        const Trade& trade = trades[random.Next(CountOf(trades))];
        SCOPED_TRACE(fmt::format("{0} in round {1}", trade.Name, round));
        // The amounts of these three depend on the sword's level and wear.
        if (random.Next(4) == 0 || trade.Name == "level" || trade.Name == "extraction" || trade.Name == "repair") {
            Restock();
            // Leaves between 1 and 1000 gold, so that some trades are refused for lack of it even
            // right after restocking.
            player.Give("gold", -random.Next(1000));
        }
        ExchangeStatus status{};
        // Outcome returns only the holdings, so the lambda stores the status on the side for the
        // comparison below.
        const Holdings change = Outcome([&] { return status = trade.Run(); }, std::nullopt);
        ASSERT_EQ(change, status == Success ? trade.Change : Holdings());
        successes += status == Success;
    }
    // Guards against a run that proves little: enough trades must succeed, and some results must
    // have overflowed into kits.
    EXPECT_GT(successes, 200);
    EXPECT_FALSE(player.Kits().empty());
}

} // namespace
} // namespace Orvane
