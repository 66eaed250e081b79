#include <chrono>
#include <functional>
#include <iostream>
#include <random>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "client/accessory_disassembly/client_accessory_disassemble_service.h"
#include "client/crafting/equipment_service.h"
#include "client/crafting/equipment_upgrade_service.h"
#include "client/crafting/player_craft_controller.h"
#include "client/item_leveling/client_item_level_upgrade_service.h"
#include "client/item_rarity_extraction/client_rarity_extraction_service.h"
#include "client/item_rarity_upgrade/client_item_rarity_upgrade_service.h"
#include "client/item_reroll/client_reroll_modifier_service.h"
#include "client/item_tier_upgrade/client_item_tier_upgrade_service.h"
#include "client/npc_shops/npc_shop_services.h"
#include "client/recipe_fuse/client_fuse_service.h"
#include "client/start/first_scene_activator.h"
#include "configuration/core/item_registry.h"
#include "core/ids/id_of_name.h"
#include "core/time/time_provider_interface.h"
#include "core/version/build_settings.h"
#include "model/crafting/craft_settings_states.h"
#include "platform/base/file.h"
#include "platform/device/data_folders.h"
#include "rules/client_core/equipment_registries.h"
#include "rules/containers/player_items_interface.h"
#include "rules/exchange/config/recipe_registries.h"
#include "rules/items/equipment_item_registry.h"
#include "rules/items/item_modifier_service.h"
#include "rules/items/player_containers.h"
#include "rules/items/player_items_index.h"
#include "rules/items/player_items_transfers.h"
#include "services/contracts/meta.exchange.public.pb.h"
#include "services/contracts/meta.goodspack.public.pb.h"
#include "services/meta_store/event_queue.h"
#include "state/diaries/diary_events.h"
#include "state/equipment/equipments_customization_state.h"
#include "state/equipment/equipments_state.h"
#include "state/inventory/currency_state.h"
#include "state/player/player_state.h"
#include "state/rewards/enter_rewards_state.h"
#include "state/time/player_time_state.h"
#include "support/backend/backend_crafting.h"
#include "support/backend/backend_holdings.h"
#include "support/backend/backend_meta_store.h"
#include "support/backend/backend_notifications.h"
#include "support/backend/backend_rules.h"
#include "support/backend/backend_trade.h"
#include "support/backend/backend_upgrades.h"
#include "support/backend/backend_users.h"
#include "support/backend/hand_play.h"
#include "support/backend/seeded_players.h"
#include "support/backend/test_backend.h"
#include "support/canvas/player.h"
#include "support/client_start/client_start.h"
#include "support/robustness/client_processes.h"
#include "support/robustness/signed_in_child.h"
#include "support/robustness/signed_in_kills.h"
#include "ui/notifications/loading_notification.h"

// The trades, upgrades and crafts that the backend carries out change the player's stored items, so their kills need a
// client signed in to a backend: a client of a process of its own, on a backend of this one that runs the shared rules.
namespace Orvane::Robustness {
namespace {

using Testing::Holdings;
namespace ClientProcessChild = Testing::ClientProcessChild;

Core::ItemId Item(std::string_view name) {
    return Core::IdOf<Core::ItemId>(name);
}

// What the player is given before the first trade, and again whenever it runs low: bones for the trophy trader; ore,
// herbs and wood for the crafts; ingots and crystals for the forge, the upgrades, the rerolls, the disassemblies and
// the fuses; swords to raise, to forge, to raise a tier or a rarity and to give up, some of them worn, for the repairs;
// rare swords to reroll and to extract; rings and amulets to take apart and to fuse; gold and gems for the prices.
struct Supply {
    std::string_view Name;
    std::int64_t Count = 0;
    // Below this the player is given the count again.
    std::int64_t Least = 0;
};
const std::vector<Supply>& Supplies() {
    static const std::vector<Supply> supplies{{"bone", 40, 10},   {"iron_ore", 30, 5},   {"herb", 20, 5},
                                              {"wood", 20, 5},    {"iron_ingot", 12, 4}, {"crystal", 16, 6},
                                              {"gold", 900, 400}, {"gems", 120, 40}};
    return supplies;
}
// Of the swords, so many are worn down to this much of their durability; every other one has the rank that the
// smith's whetstone asks for a rarer sword.
constexpr int Swords = 8;
constexpr int LeastSwords = 3;
constexpr int WornSwords = 4;
constexpr float Worn = 0.6f;
constexpr std::uint16_t WhetstoneRank = 2;
// Rare swords, with two modifiers, for the rerolls and the extractions.
constexpr int RareSwords = 3;
constexpr std::uint16_t Rare = 100;
// Rings and amulets of the first rank, which the trader's loupe takes apart, and rings of any rank, three of which her
// bench fuses.
struct Jewel {
    std::string_view Name;
    std::uint16_t Rank = 0;
    int Count = 0;
};
const std::vector<Jewel>& Jewels() {
    static const std::vector<Jewel> jewels{{"ruby_ring", 1, 3}, {"sapphire_ring", 0, 3}, {"amulet", 1, 2}};
    return jewels;
}
constexpr int LeastJewels = 2;

// A normal craft is the client's own change, which the meta store carries to the backend like any other.
const Holdings& BreadBakedByHand() {
    static const Holdings change{{Item("herb"), -1}, {Item("wood"), -1}, {Item("bread"), 2}};
    return change;
}

// What the child asks the backend for.
std::vector<Services::RpcMethod> CalledMethods() {
    namespace Exchange = meta::exchange::public_;
    namespace GoodsPacks = meta::goodspack::public_;
    return {Exchange::ExchangerService::ExchangeItems,
            Exchange::ExchangerService::ExchangeAll,
            Exchange::CraftService::CraftPremium,
            Exchange::ItemLevelUpgradeService::LevelUpItem,
            Exchange::BlacksmithService::ForgeItem,
            Exchange::RepairService::RepairItem,
            Exchange::ItemTierUpgradeService::UpgradeItemTier,
            Exchange::ItemUpgradeService::UpgradeItemRarity,
            Exchange::RerollModifierService::RerollModifier,
            Exchange::RarityExtractionService::ExtractRarity,
            Exchange::AccessoryDisassembleService::DisassembleAccessory,
            Exchange::FuseService::FuseItems,
            GoodsPacks::GoodsPackEquipmentService::SpeedUpCraft,
            GoodsPacks::GoodsPackEquipmentService::UpgradeEquipment};
}

struct KilledDuringExchanges : Testing::SignedInKillTest {
    KilledDuringExchanges() : SignedInKillTest(WithoutThePass{}) {
        backend.Get<Testing::BackendTrade>();
        backend.Get<Testing::BackendUpgrades>();
        backend.Get<Testing::BackendCrafting>();
    }

    // Gives what the player has run low of, as a goods pack would, and counts it as given.
    void Supply(Core::UserId player) {
        const Holdings held = Testing::HoldingsOf(meta(), player);
        const auto has = [&](std::string_view name) { return held.contains(Item(name)) ? held.at(Item(name)) : 0; };
        Testing::BackendOperation working(backend.Get<Testing::BackendRules>(), player);
        const Holdings before = Testing::HoldingsOf(working);
        State::ItemList items;
        for (const ::Orvane::Robustness::Supply& supply : Supplies()) {
            if (has(supply.Name) >= supply.Least) {
                continue;
            }
            const Core::ItemId id = Item(supply.Name);
            if (backend.Get<Testing::BackendRules>().Get<Configuration::ItemRegistry>()->Get(id).Type ==
                Configuration::ItemType::Currency) {
                working.Store().Dispatch(
                    State::PlayerCurrencyChangedEvent{.Id = id, .Delta = static_cast<int>(supply.Count)});
            } else {
                items.push_back({.Id = id, .Count = static_cast<std::uint32_t>(supply.Count)});
            }
        }
        if (has("iron_sword") < LeastSwords) {
            for (int sword = 0; sword < Swords; ++sword) {
                items.push_back({.Id = Item("iron_sword"),
                                 .Count = 1,
                                 .Rank = static_cast<std::uint16_t>(sword % 2 == 0 ? 0 : WhetstoneRank),
                                 .Durability = sword < WornSwords ? Worn : 1});
            }
        }
        if (CountRareSwords(working.Items()) == 0) {
            for (int sword = 0; sword < RareSwords; ++sword) {
                State::Item rare{
                    .Id = Item("iron_sword"), .Count = 1, .Rank = WhetstoneRank, .Rarity = Rare, .Durability = 1};
                rare.Modifiers[0] = {Core::IdOf<Core::ItemModifierId>("plus_attack_speed"), 0.5f};
                rare.Modifiers[1] = {Core::IdOf<Core::ItemModifierId>("plus_health"), 0.5f};
                items.push_back(rare);
            }
        }
        for (const Jewel& jewel : Jewels()) {
            if (has(jewel.Name) >= LeastJewels) {
                continue;
            }
            for (int count = 0; count < jewel.Count; ++count) {
                items.push_back({.Id = Item(jewel.Name), .Count = 1, .Rank = jewel.Rank, .Durability = 1});
            }
        }
        Rules::RouteToInventoryOrStorage(working.Items(), items, 0, "", "");
        Testing::Add(given, Testing::Difference(Testing::HoldingsOf(working), before));
        working.Commit();
    }

    static int CountRareSwords(Rules::IPlayerItems& items) {
        const Rules::PlayerItemIndex* swords = Rules::TryFindItem(items, Item("iron_sword"));
        int count = 0;
        for (const State::SlotReference slot : swords ? swords->References : std::vector<State::SlotReference>()) {
            if (const State::Slot sword = Rules::TryGetItem(items, slot); sword && sword->Rarity >= Rare) {
                ++count;
            }
        }
        return count;
    }

    // The workbench repaired, at its first tier, with a tier to raise it to and, when asked, a long batch of bread half
    // made: crafts to collect and something to speed up; without one it takes an order. The spring broken, to be
    // repaired. What the client then stores of the stations is read from here on.
    void ReadyTheStations(Core::UserId player, bool withABatch) {
        const State::EquipmentsState& stations = *meta().Get<State::EquipmentsState>(player);
        StoreEvents ready;
        for (const auto& [id, station] : stations.Equipments) {
            if (station.EquipmentId == Item("camp_spring")) {
                ready.push_back(State::EquipmentCreatedEvent{
                    .ContainerId = id, .EquipmentId = station.EquipmentId, .IsRepaired = false, .Tier = station.Tier});
            }
            if (station.EquipmentId != Item("workbench")) {
                continue;
            }
            const DateTime now =
                DateTime::UtcNow().AddSeconds(meta().Get<State::PlayerTimeState>(player)->SecondsOffset);
            const State::EquipmentCraftState batch{.RecipeId = Core::IdOf<Core::RecipeId>("bake_bread").Value,
                                                   .StartTime = now.AddSeconds(-BatchSeconds / 2),
                                                   .EndTime = now.AddSeconds(BatchSeconds / 2),
                                                   .TotalCrafts = BatchCrafts};
            ready.push_back(State::EquipmentRepairedEvent{.ContainerId = id});
            ready.push_back(State::EquipmentTierChangedEvent{.ContainerId = id, .Tier = 1});
            ready.push_back(State::EquipmentCraftChangedEvent{
                .ContainerId = id, .CraftState = withABatch ? std::optional(batch) : std::nullopt});
        }
        meta().Change(player, ready);
        batches.clear();
        for (const auto& [id, station] : stations.Equipments) {
            if (station.EquipmentCraft) {
                batches[id] = Core::RecipeId(station.EquipmentCraft->RecipeId);
            }
        }
        storedSeen = meta().Stored.size();
    }
    static constexpr int BatchCrafts = 10;
    static constexpr double BatchSeconds = 200;

    std::vector<const std::vector<Holdings>*> Logs() {
        return {&backend.Get<Testing::BackendTrade>().Exchanges, &backend.Get<Testing::BackendUpgrades>().Upgrades,
                &backend.Get<Testing::BackendCrafting>().Crafts};
    }

    // What the backend carried out, as its rules reported it.
    Holdings Served() {
        Holdings served;
        for (const std::vector<Holdings>* log : Logs()) {
            for (const Holdings& change : *log) {
                Testing::Add(served, change);
            }
        }
        return served;
    }

    std::size_t ServedCount() {
        std::size_t count = 0;
        for (const std::vector<Holdings>* log : Logs()) {
            count += log->size();
        }
        return count;
    }

    // What the stations' changes that the client stored since they were readied took and gave by their rules: a repair
    // its recipe, an order its recipe as many times as it crafts, a collection the results of the crafts it counts.
    // Each is stored with what it takes and gives or not at all, so the holdings show it whole.
    void CountTheStationsChanges(Core::UserId player) {
        auto& rules = backend.Get<Testing::BackendRules>();
        const auto recipes = rules.Get<Rules::RecipeRegistry>();
        const auto stationItems = rules.Get<Rules::EquipmentItemRegistry>();
        const State::EquipmentsState& stations = *meta().Get<State::EquipmentsState>(player);
        const auto charge = [&](Core::RecipeId recipe, std::int64_t times) {
            for (const Configuration::ItemPrice& price : recipes->Get(recipe).RequirementItems) {
                byHand[price.Id] -= std::int64_t{price.Count} * times;
            }
        };
        for (std::size_t index = storedSeen; index < meta().Stored.size(); ++index) {
            const StoreEvent& event = meta().Stored[index];
            if (const auto* repaired = event.As<State::EquipmentRepairedEvent>()) {
                const State::EquipmentState* station = stations.Equipments.Find(repaired->ContainerId);
                ASSERT_NE(station, nullptr) << "a repair of a station the player has not";
                charge(stationItems->Get(Rules::EquipmentItemRegistryUtils::GetEquipmentId(*station)).RepairRecipe, 1);
                ++operations.Repairs;
            } else if (const auto* ordered = event.As<State::EquipmentCraftChangedEvent>()) {
                ASSERT_TRUE(ordered->CraftState.has_value()) << "a batch dropped uncollected";
                const Core::RecipeId recipe(ordered->CraftState->RecipeId);
                charge(recipe, ordered->CraftState->TotalCrafts);
                batches[ordered->ContainerId] = recipe;
                ++operations.Orders;
            } else if (const auto* collected = event.As<State::EquipmentCraftCollectedCountChangedEvent>()) {
                ASSERT_TRUE(batches.contains(collected->ContainerId)) << "crafts collected of no batch";
                for (const State::Item& result : recipes->Get(batches.at(collected->ContainerId)).ResultItems) {
                    byHand[result.Id] += std::int64_t{result.Count} * collected->Delta;
                }
                ++operations.Collections;
            } else if (event.As<State::EquipmentCustomizationNameChangedEvent>() ||
                       event.As<State::EquipmentCustomizationIconChangedEvent>()) {
                ++operations.Customizations;
            }
        }
        storedSeen = meta().Stored.size();
    }

    // The chest's name and icon, when the player gave it any, are those of one save: the name says the icon.
    void ExpectTheChestsNameAndIconOfOneSave(Core::UserId player) {
        const auto& customized = meta().Get<State::EquipmentsCustomizationState>(player)->EquipmentsCustomization;
        for (const auto& [id, chest] : customized) {
            const std::string::size_type space = chest.Name.rfind(' ');
            ASSERT_NE(space, std::string::npos) << "a name of no save: " << chest.Name;
            EXPECT_EQ(chest.Name.substr(space + 1), std::to_string(chest.IconId.Value))
                << "the chest's name and icon are of different saves";
        }
    }

    // The part of the player's holdings that the backend and the stations did not make is a whole number of breads
    // baked by hand.
    int BreadsBakedByHand(const Holdings& stored) {
        Holdings made = given;
        Testing::Add(made, Served());
        Testing::Add(made, byHand);
        const Holdings rest = Testing::Difference(stored, made);
        const std::int64_t breads = rest.contains(Item("bread")) ? rest.at(Item("bread")) / 2 : 0;
        Holdings baked;
        for (const auto& [id, count] : BreadBakedByHand()) {
            baked[id] = count * breads;
        }
        EXPECT_EQ(Testing::ToString(rest), Testing::ToString(Testing::Difference(baked, {})))
            << "the stored items differ from what the rules gave and took";
        return static_cast<int>(breads);
    }

    // What the player was given: what the second start found, and the supplies since.
    Holdings given;
    // What the client's own changes of the stations took and gave, and how many of each it stored.
    Holdings byHand;
    struct {
        int Repairs = 0;
        int Orders = 0;
        int Collections = 0;
        int Customizations = 0;
    } operations;
    // The batch of each station, by what the client stored after the stations were readied.
    std::map<int, Core::RecipeId> batches;
    std::size_t storedSeen = 0;
};

// Killed at random moments while it trades, upgrades and crafts in a seeded order: after every kill the backend holds
// exactly what its start and the operations it carried out give, with any craft made by hand and any repair, order and
// collection at a station either stored whole or not at all, the chest's name and icon of one save, and the next start
// finds what the backend holds.
TEST_F(KilledDuringExchanges, NothingIsLostOrDoubled) {
    std::string counts;
    const auto started = [&](const Testing::KillRound& round) {
        // The second's arrival in the camp places the camp's stations with what they hold.
        if (round.Index == 1) {
            given = Testing::HoldingsOf(meta(), round.User);
        }
        EXPECT_EQ(round.Said("holds"), Testing::ToString(Testing::HoldingsOf(meta(), round.User)))
            << "the start did not find what the backend kept";
        return true;
    };
    const auto killed = [&](const Testing::KillRound& round) {
        CountTheStationsChanges(round.User);
        ExpectTheChestsNameAndIconOfOneSave(round.User);
        const int breads = BreadsBakedByHand(Testing::HoldingsOf(meta(), round.User));
        counts += fmt::format(" {0}/{1}", ServedCount(), breads);
    };
    // Between the starts, so that no client is told of it while it works.
    const auto ready = [&](const Testing::KillRound& round) {
        Supply(round.User);
        ReadyTheStations(round.User, round.Index % 2 == 0);
    };
    KillAgainAndAgain("exchange kill moments",
                      {.Child = "exchanges",
                       .Test = "KilledExchangesChild.DISABLED_ExchangesAgainAndAgain",
                       .Folder = device / "exchanges",
                       .Working = "exchanging",
                       .Shortest = 0.2},
                      started, killed, ready, {.Long = 40, .Short = 4});
    std::cout << "operations of the backend / breads baked by hand, after each kill:" << counts << '\n';
    std::cout << fmt::format(
        "stored by the client: {0} repairs, {1} orders, {2} collections, {3} changes of the chest\n",
        operations.Repairs, operations.Orders, operations.Collections, operations.Customizations);
    std::cout << "calls:";
    for (const Services::RpcMethod method : CalledMethods()) {
        const std::string_view path = method.Path;
        std::cout << ' ' << path.substr(path.rfind('/') + 1) << ' ' << backend.Calls(method).size();
    }
    std::cout << '\n';
}

// Serves a window of the game for hand play against the backend of the shared rules: choose a class and a name and
// close the window; the next start comes to the camp with the supplies, past the tutorial, where the trader, the smith,
// the stations and the crafting screen are the backend's.
TEST_F(KilledDuringExchanges, DISABLED_ServesAWindowForHandPlay) {
    Testing::ServeForHandPlay(
        backend, device / "online_settings.json", [&](Core::UserId player, const std::vector<Core::UserId>&) {
            meta().Change(player, Testing::ThroughTheTutorialInTheCamp(), Testing::BackendMetaStore::Notice::Withheld);
            Testing::MakeOfTheFirstClassAtHome(meta(), backend.Get<Testing::BackendRules>(), player);
            Supply(player);
        });
}

// Serves a window of the game for hand play of the trader's resources and the watch's stores: as above, but carrying
// only ore, hides, a lump of gold ore and bones, with a little gold. Every other player has the wardens' whole diary
// behind him, whose favour opens the watch's ward potion; the others have its first stage, which opens the stores.
TEST_F(KilledDuringExchanges, DISABLED_ServesTheTradersAndTheWatchsRowsForHandPlay) {
    Testing::ServeForHandPlay(
        backend, device / "online_settings.json", [&](Core::UserId player, const std::vector<Core::UserId>& made) {
            meta().Change(player, Testing::ThroughTheTutorialInTheCamp(), Testing::BackendMetaStore::Notice::Withheld);
            Testing::MakeOfTheFirstClassAtHome(meta(), backend.Get<Testing::BackendRules>(), player);
            const Core::DiaryId wardens = Core::IdOf<Core::DiaryId>("wardens_diary");
            meta().Change(player,
                          {State::DiaryProgressCreatedEvent{.DiaryId = wardens},
                           State::DiaryStageIndexChangedEvent{.DiaryId = wardens,
                                                              .StageIndexDelta = made.size() % 2 == 0 ? 2 : 1},
                           State::PlayerCurrencyChangedEvent{.Id = Item("gold"), .Delta = 50}},
                          Testing::BackendMetaStore::Notice::Withheld);
            Testing::BackendOperation supplies(backend.Get<Testing::BackendRules>(), player);
            Rules::RouteToInventoryOrStorage(supplies.Items(),
                                             {{.Id = Item("iron_ore"), .Count = 7},
                                              {.Id = Item("hide"), .Count = 9},
                                              {.Id = Item("gold_ore"), .Count = 1},
                                              {.Id = Item("bone"), .Count = 12}},
                                             0, "", "");
            supplies.Commit();
        });
}

// The child's one player action at a time, each awaited.
class Exchanger {
public:
    explicit Exchanger(std::uint64_t seed) : random(seed) {}

    void ExchangeOnce() {
        switch (std::uniform_int_distribution<int>(0, 18)(random)) {
        case 0:
            Await(Find<Client::NpcShops::ClientExchangeService>()->ExchangeItemsAsync(
                Core::IdOf<Core::NpcShopId>("trader_trophies"), 0, 0, Count(3)));
            break;
        case 1:
            Await(Find<Client::NpcShops::ClientExchangeService>()->ExchangeAllAsync(
                Core::IdOf<Core::NpcShopId>("trader_trophies"), 0, 0));
            break;
        case 2:
            Craft(Count(2) == 1 ? "smelt_iron" : "bake_bread", Rules::PlayerCraftType::Currency);
            break;
        case 3:
            Craft("bake_bread", Rules::PlayerCraftType::Normal);
            break;
        case 4:
            RaiseASword();
            break;
        case 5:
            ForgeASword();
            break;
        case 6:
            RepairASword();
            break;
        case 7:
            RaiseASwordsTier();
            break;
        case 8:
            SpeedUpTheWorkbench();
            break;
        case 9:
            UpgradeTheWorkbench();
            break;
        case 10:
            RaiseASwordsRarity();
            break;
        case 11:
            RerollARareSword();
            break;
        case 12:
            ExtractFromARareSword();
            break;
        case 13:
            TakeAJewelApart();
            break;
        case 15:
            RepairAStation();
            break;
        case 16:
            OrderAtTheWorkbench();
            break;
        case 17:
            CollectAtTheWorkbench();
            break;
        case 18:
            RenameTheChest();
            break;
        default:
            FuseRings();
            break;
        }
    }

private:
    template <class T>
    static Ref<T> Find() {
        return Testing::ClientStartTest::Find<T>();
    }

    std::uint32_t Count(int most) { return std::uniform_int_distribution<std::uint32_t>(1, most)(random); }

    template <class T>
    static T Await(const Task<T>& task) {
        while (!task.IsCompleted()) {
            Testing::TestBackend::StepFrame();
        }
        return task.Result();
    }

    void Craft(std::string_view recipe, Rules::PlayerCraftType type) {
        const auto controller = Find<Client::Crafting::PlayerCraftController>();
        const auto id = Core::IdOf<Core::RecipeId>(recipe);
        if (controller->Validate(id, type, false) == Client::Crafting::CraftValidation::Valid) {
            Await(controller->CraftAsync(id, type, false));
        }
    }

    // One sword absorbs another.
    void RaiseASword() {
        const Rules::PlayerItemIndex* swords = Rules::TryFindItem(*Find<Rules::IPlayerItems>(), Item("iron_sword"));
        if (!swords || swords->References.size() < 2) {
            return;
        }
        const std::vector<State::SlotReference> slots = swords->References;
        Await(Find<Client::ItemLeveling::ClientItemLevelUpgradeService>()->LevelUpItemAsync(slots[0], {slots[1]}, {}));
    }

    // The slots of the player's items of this id that pass the test.
    static std::vector<State::SlotReference> SlotsOf(std::string_view name,
                                                     const std::function<bool(const State::Item&)>& test) {
        const Ref<Rules::IPlayerItems> items = Find<Rules::IPlayerItems>();
        const Rules::PlayerItemIndex* index = Rules::TryFindItem(*items, Item(name));
        std::vector<State::SlotReference> found;
        for (const State::SlotReference slot : index ? index->References : std::vector<State::SlotReference>()) {
            if (const State::Slot item = Rules::TryGetItem(*items, slot); item && test(*item)) {
                found.push_back(slot);
            }
        }
        return found;
    }

    // The swords in the player's containers, the worn ones alone if asked.
    static std::vector<State::SlotReference> Swords(bool wornOnly = false) {
        return SlotsOf("iron_sword", [=](const State::Item& sword) { return !wornOnly || sword.Durability < 1; });
    }

    static std::vector<State::SlotReference> RareSwords() {
        return SlotsOf("iron_sword", [](const State::Item& sword) { return sword.Rarity >= Rare; });
    }

    // As the modifier window does when the player takes the first of the offered modifiers: the item is written back
    // with it, which is the client's own change.
    static void ChooseTheFirstOffered(State::SlotReference slot, const Rules::RerollResult& result) {
        if (result.Status != Rules::ExchangeStatus::Success || result.RerollModifierVariants.empty()) {
            return;
        }
        State::Item item = result.ResultItem;
        const State::Modifier chosen = result.RerollModifierVariants.front();
        Find<Rules::IItemModifierService>()->ReplaceModifier(item, chosen.Id, chosen.NormalizedValue,
                                                             result.RerollModifierIndex);
        Rules::ReplaceItem(*Find<Rules::IPlayerItems>(), slot, item);
    }

    void RaiseASwordsRarity() {
        const std::vector<State::SlotReference> swords =
            SlotsOf("iron_sword", [](const State::Item& sword) { return sword.Rank >= WhetstoneRank; });
        if (swords.empty()) {
            return;
        }
        const State::SlotReference slot = swords[Count(static_cast<int>(swords.size())) - 1];
        const Rules::RerollResult result =
            Await(Find<Client::ItemRarityUpgrade::ClientItemRarityUpgradeService>()->UpgradeItemRarityAsync(
                slot, Core::IdOf<Core::NpcShopId>("camp_smith_rarity")));
        ChooseTheFirstOffered(slot, result);
    }

    // A reroll of the slot that an earlier one locked, or of the first.
    void RerollARareSword() {
        const std::vector<State::SlotReference> swords = RareSwords();
        if (swords.empty()) {
            return;
        }
        const State::SlotReference slot = swords.front();
        const State::Item sword = *Rules::TryGetItem(*Find<Rules::IPlayerItems>(), slot);
        const std::uint8_t index = State::TryGetLockedModifierIndex(sword).value_or(0);
        const Rules::RerollResult result =
            Await(Find<Client::ItemReroll::ClientRerollModifierService>()->RerollItemModifierAsync(slot, index));
        ChooseTheFirstOffered(slot, result);
    }

    void ExtractFromARareSword() {
        if (const std::vector<State::SlotReference> swords = RareSwords(); !swords.empty()) {
            Await(Find<Client::RarityExtraction::ClientRarityExtractionService>()->ExtractRarityAsync(swords.back()));
        }
    }

    void TakeAJewelApart() {
        const auto service = Find<Client::AccessoryDisassembly::ClientAccessoryDisassembleService>();
        const std::string_view name = Count(2) == 1 ? "ruby_ring" : "amulet";
        const std::vector<State::SlotReference> jewels =
            SlotsOf(name, [](const State::Item& jewel) { return jewel.Rank == 1; });
        if (jewels.empty()) {
            return;
        }
        const State::Item jewel = *Rules::TryGetItem(*Find<Rules::IPlayerItems>(), jewels.front());
        const Client::AccessoryDisassembly::DisassembleSelectionResult choice =
            service->SelectDisassembleTarget(Rules::TargetItem::Slot(jewel, jewels.front()), {});
        if (choice.Error == Client::AccessoryDisassembly::DisassembleError::None) {
            Await(service->DisassembleAccessoryAsync(choice.SelectionInfo));
        }
    }

    // Three rings, rubies first, into the bench's amulet.
    void FuseRings() {
        const auto any = [](const State::Item&) { return true; };
        std::vector<State::SlotReference> rings = SlotsOf("ruby_ring", any);
        const std::vector<State::SlotReference> sapphires = SlotsOf("sapphire_ring", any);
        rings.insert(rings.end(), sapphires.begin(), sapphires.end());
        if (rings.size() < 3) {
            return;
        }
        rings.resize(3);
        Await(Find<Client::RecipeFuse::ClientFuseService>()->FuseItemsAsync(Core::IdOf<Core::RecipeId>("fuse_rings"),
                                                                            rings));
    }

    void ForgeASword() {
        if (const std::vector<State::SlotReference> swords = Swords(); !swords.empty()) {
            Await(Find<Client::NpcShops::ClientBlacksmithService>()->ForgeItemAsync(
                swords.front(), Core::IdOf<Core::NpcShopId>("camp_smith")));
        }
    }

    void RepairASword() {
        if (const std::vector<State::SlotReference> swords = Swords(true); !swords.empty()) {
            Await(Find<Client::NpcShops::ClientRepairService>()->RepairItemAsync(
                Core::IdOf<Core::NpcShopId>("smith_repairs"), 1, swords.front()));
        }
    }

    void RaiseASwordsTier() {
        if (const std::vector<State::SlotReference> swords = Swords(); !swords.empty()) {
            Await(Find<Client::ItemTierUpgrade::ClientItemTierUpgradeService>()->UpgradeItemTierAsync(
                swords.back(), Core::IdOf<Core::NpcShopId>("camp_smith_tiers")));
        }
    }

    // The workbench that the test readies, when the camp has placed it.
    static std::optional<int> Workbench() {
        for (const auto& [id, station] : Find<State::EquipmentsState>()->Equipments) {
            if (station.EquipmentId == Item("workbench")) {
                return id;
            }
        }
        return std::nullopt;
    }

    // As the player does it from the station's screen, once the confirmation is turned off; a price the player cannot
    // pay opens the shop, which is left out.
    void SpeedUpTheWorkbench() {
        const std::optional<int> workbench = Workbench();
        const auto stations = Find<Client::Crafting::EquipmentService>();
        const auto bread = Core::IdOf<Core::RecipeId>("bake_bread");
        if (!workbench) {
            return;
        }
        const Configuration::CurrencyItem cost = stations->GetSpeedUpCost(*workbench, bread);
        if (cost.Count == 0 || !Rules::IsEnoughCurrency(*Find<State::CurrencyState>(), cost)) {
            return;
        }
        const Ref<IStore> store = Find<IStore>();
        store->Dispatch(Model::EquipmentCraftCurrencySpendConfirmationDisabledChanged{
            .SkipTime = Find<Core::ITimeProvider>()->Current()});
        stations->SpeedUpByCurrency(*workbench, bread);
        while (UI::LoadingNotificationScope::IsActive(store)) {
            Testing::TestBackend::StepFrame();
        }
    }

    // The first broken station, by its own repair recipe; one the player cannot afford is refused.
    static void RepairAStation() {
        const auto registry = Find<Rules::EquipmentItemRegistry>();
        for (const auto& [id, station] : Find<State::EquipmentsState>()->Equipments) {
            if (!station.IsRepaired) {
                const int container = id;
                const Core::RecipeId recipe =
                    registry->Get(Rules::EquipmentItemRegistryUtils::GetEquipmentId(station)).RepairRecipe;
                Find<Client::Crafting::EquipmentService>()->RepairEquipments({&container, 1}, recipe);
                return;
            }
        }
    }

    // 1 to 20 crafts of bread or ingots; refused while a batch runs or when the player lacks the recipe's items.
    void OrderAtTheWorkbench() {
        if (const std::optional<int> workbench = Workbench()) {
            Find<Client::Crafting::EquipmentService>()->StartCraft(
                *workbench, Core::IdOf<Core::RecipeId>(Count(2) == 1 ? "smelt_iron" : "bake_bread"), Count(20));
        }
    }

    static void CollectAtTheWorkbench() {
        if (const std::optional<int> workbench = Workbench()) {
            State::ItemList collected;
            std::optional<State::Item> left;
            Find<Client::Crafting::EquipmentService>()->CollectCraftResult(*workbench, collected, left);
        }
    }

    // As the chest's window saves a new name and a new icon, in one batch; the name ends in the icon's number, so that
    // the test can tell a name and an icon of different saves.
    void RenameTheChest() {
        std::vector<Core::EquipmentCustomizationId> icons;
        for (const auto& [id, entry] : *Find<Rules::EquipmentCustomizationVisualRegistry>()) {
            icons.push_back(id);
        }
        std::optional<int> chest;
        for (const auto& [id, station] : Find<State::EquipmentsState>()->Equipments) {
            if (station.EquipmentId == Item("camp_chest")) {
                chest = id;
            }
        }
        if (!chest || icons.empty()) {
            return;
        }
        const Core::EquipmentCustomizationId icon = icons[Count(static_cast<int>(icons.size())) - 1];
        StoreEvents saved;
        saved.push_back(State::EquipmentCustomizationNameChangedEvent{
            .EquipmentId = *chest, .Name = fmt::format("Chest {0} {1}", Count(999), icon.Value)});
        saved.push_back(State::EquipmentCustomizationIconChangedEvent{.EquipmentId = *chest, .IconId = icon});
        Find<IStore>()->Dispatch(std::move(saved));
    }

    void UpgradeTheWorkbench() {
        if (const std::optional<int> workbench = Workbench()) {
            Await(Find<Client::Crafting::EquipmentUpgradeService>()->UpgradeEquipmentPremiumAsync(*workbench));
        }
    }

    std::mt19937_64 random;
};

// Run by the test above in a process of its own: signs in on the shared device, says what the player holds once the
// arrival is stored, and trades, upgrades and crafts until it is killed.
TEST(KilledExchangesChild, DISABLED_ExchangesAgainAndAgain) {
    using Child = Testing::SignedInChild::Child;
    Child client;
    ASSERT_NO_FATAL_FAILURE(Testing::SignedInChild::Begin(client));
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    // What the arrival stores, such as the stations that the camp places with what they hold, is stored first.
    const auto queue = Child::Find<Services::MetaStoreEventSourcingMiddleware>();
    for (int frame = 0; frame < 120 || queue->EventsSent() != queue->EventsQueued(); ++frame) {
        ASSERT_LT(std::chrono::steady_clock::now(), limit) << "the arrival was not stored";
        Testing::TestBackend::StepFrame();
    }
    const Ref<IStore> store = Child::Store();
    Testing::SignedInChild::SayWhoSignedIn();
    ClientProcessChild::Reached("holds " + Testing::ToString(Testing::HoldingsOf(*store)));
    Testing::KillRoundChild::WaitForTheGoAhead();
    const std::uint64_t seed = Testing::KillRoundChild::Seed();
    Exchanger exchanger(seed);
    ClientProcessChild::Reached("exchanging");
    for (;;) {
        exchanger.ExchangeOnce();
        Testing::TestBackend::StepFrame();
    }
}

} // namespace
} // namespace Orvane::Robustness
