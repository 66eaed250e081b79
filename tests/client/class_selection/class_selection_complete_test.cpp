/*
 * Follows a new player through class selection: once both a name and a class are present, the
 * class is opened, its start items and reward are handed out, and the first location is loaded,
 * all of it once. The controllers react to events dispatched to the store, and the tests read the
 * outcome from its states. Small doubles take the place of the loader, the goods packs, the
 * session and the analytics, and two of them record what they were asked to do.
 */
#include <gtest/gtest.h>

#include "client/class_selection/class_selection_controllers.h"
#include "model/flow/load_operations_state.h"
#include "model/global_map/selection_state.h"
#include "model/user/session_service.h"
#include "rules/battle/weapon_preset.h"
#include "rules/classes/class_utils.h"
#include "rules/global_map/node_registry.h"
#include "rules/locations/astral_tide/astral_tide_provider.h"
#include "rules/maze/maze_registry.h"
#include "state/global_map/global_map_state.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/player/player_location_state.h"
#include "support/configuration/registries.h"
#include "support/container/container_test_fixture.h"
#include "support/reputation/open_reputation.h"
#include "support/time/test_time.h"

namespace Orvane::Client::ClassSelection {
namespace {

using Core::IdOf;

constexpr Core::ClassId Warden{1};
constexpr Core::ClassId Ranger{2};

// Finishes without suspending, so the load is over by the time the call returns; the counter shows
// whether it was asked for more than once.
struct FirstLocation final : Model::IFirstLocationLoader {
    Task<> LoadAsync(CancellationToken) override {
        ++loads;
        co_return;
    }
    int loads = 0;
};

// Unpacks to nothing, so whatever the player owns afterwards comes from the class configuration
// and the first class reward.
struct NoGoodsPacks final : Model::IClientGoodsPackService {
    Rules::GoodsPackUnpackingResult Unpack(const std::vector<Core::GoodsPackConfigId>&, Rules::UnpackingSource,
                                           const Rules::GoodsPackDecorations&) override {
        return {};
    }
    void RegisterUnpackResult(const Rules::GoodsPackUnpackingResult&, Rules::UnpackingSource) override {}
};

struct Sent final : Model::IAnalytics {
    struct Event {
        std::string Group;
        std::string Id;
        std::int32_t ClassId = 0;
        std::int32_t Level = 0;
        bool operator==(const Event&) const = default;
    };
    void SendEvent(const std::string& name, const Model::AnalyticsParameterMap& parameters) override {
        // Every event must carry these three parameters with exactly these types: std::get throws
        // when the variant holds another one, so a change of integer width fails the test too.
        events.push_back({name, std::get<std::string>(parameters.At("event_id")),
                          std::get<std::int32_t>(parameters.At("user_class")),
                          std::get<std::int32_t>(parameters.At("af_level"))});
    }
    void SendLevelUp(Core::ClassId, int, const OrderedMap<std::string, std::int64_t>&) override {}
    void SendAdRevenueEvent(const Model::AdRevenueInfo&) override {}

    std::vector<Event> events;
};

struct OneSession final : Model::ISessionService {
    Core::Session GetCurrentSession() const override { return {}; }
};

// A warden of five start skills and three start items, whose preset holds each kind of empty marker.
constexpr std::string_view Classes = R"({
    "1": {"StartSkills": ["whirlwind", "charge", "bulwark", "volley", "blink"],
          "StartInventory": [{"Id": "health_potion", "Count": 3, "Durability": 1}, {"Id": "bread", "Count": 2},
                             {"Id": "torch", "Count": 1}],
          "StartPreset": {"ArmorPreset": {"Helmet": "naked_head", "Boots": "iron_boots", "BootsRank": 2,
                                          "Pants": "naked_legs", "Body": "iron_cuirass"},
                          "WeaponPreset": {"Weapon1": {"Id": "iron_sword", "Rarity": 1},
                                           "Weapon2": {"Id": -841183406}},
                          "Backpack": "backpack", "QuickSlot1": "health_potion", "Amulet": "amber_amulet"}},
    "2": {"StartSkills": []}})";

// The class selection of a new player, with what the completion and the analytics need around it.
struct ClassSelectionComplete : Testing::ContainerTest {
    ClassSelectionComplete() {
        // The states come before the services and controllers, which are built and added against
        // this store.
        store->Dispatch(InitializeState::Of<State::PlayerState>(), InitializeState::Of<State::PlayerClassState>(),
                        InitializeState::Of<State::PlayerInventoryState>(), InitializeState::Of<State::CurrencyState>(),
                        InitializeState::Of<State::PlayerLocationState>(), InitializeState::Of<State::GlobalMapState>(),
                        InitializeState::Of<Model::GlobalMapSelectionState>(),
                        InitializeState::Of<Model::LoadOperationsState>());
        DefineNew<Testing::TestTime>();
        DefineNew<Testing::OpenReputation>();
        DefineNew<Rules::AstralTideProvider>(Rules::AstralTideSeasons());
        DefineNew<Model::UserStorage>(Model::UserAuthResult());
        DefineNew<OneSession>();
        DefineNew<NoGoodsPacks>();
        group->Define(Testing::MakeRegistry<Rules::GlobalMapNodeRegistry>());
        group->Define(Testing::MakeSingletonRegistry<Rules::MazeRegistry>(R"({"GlobalMapNodeId": 9})"));
        group->Define(MakeRef<Rules::MazeBiomLocationsRegistry>());
        group->Define(Build<Rules::GlobalMapProvider>());
        group->Define(Build<Services::GlobalMapNodeDataProvider>());
        group->Define(Testing::MakeRegistry<Rules::ClassConfigRegistry>(Classes));
        // Names the pieces that stand for a bare body. The warden's helmet and pants match them
        // and so must not become items.
        group->Define(Testing::MakeRegistry<Rules::ArmorSetRegistry>(
            R"({"559359695": {"Helmet": "naked_head", "Boots": "naked_feet", "Pants": "naked_legs",
                              "Body": "naked_body"}})"));
        group->Define(Testing::MakeSingletonRegistry<Rules::EnterRewardsRegistry>(
            R"({"SelectFirstClassReward": {"Id": "gold", "Count": 50}})"));
        // Set before the controllers exist, so that the first check of the test below can show
        // that a name left from earlier is cleared when the scene starts.
        store->Dispatch(State::NameChangedEvent{.Name = "Brannoc"});
        Add<ClassSelectionFocusCameraProvider>();
        Add<ClassSelectionCompleteController>();
        Add<ClassSelectionAnalyticsController>();
        // Runs one frame, so the controllers have started before a test sends its first event.
        StepFrame();
    }

    void Select(Core::ClassId classId) {
        store->Dispatch(Model::ClassSelectionSelectedClassChangedEvent{.ClassId = classId});
    }
    void Name(std::string name) { store->Dispatch(State::NameChangedEvent{.Name = std::move(name)}); }
    const State::PlayerInventoryState& Inventory() const { return *store->Get<State::PlayerInventoryState>(); }

    // Default member initializers run before the constructor body, so the loader and the analytics
    // are already defined when the controllers are added.
    Ref<FirstLocation> loader = DefineNew<FirstLocation>();
    Ref<Sent> analytics = DefineNew<Sent>();
};

TEST_F(ClassSelectionComplete, ANameAndAClassMakeTheNewPlayerOnceAndSendItToTheFirstLocation) {
    EXPECT_TRUE(store->Get<State::PlayerState>()->Name.empty()) << "the scene starts without a name";
    EXPECT_EQ(store->Get<Model::ClassSelectionState>()->SelectedClassId.Value, 0);

    Select(Warden);
    // An empty id takes the selection back, so the name that follows finds no class.
    Select({});
    Name("Brannoc");
    EXPECT_EQ(loader->loads, 0) << "a name without a class completes nothing";
    EXPECT_EQ(store->Get<State::PlayerClassState>()->CurrentClassId.Value, 0);

    // The name given above is still there. By the end of these three lines the player must have
    // been made once, and the later ranger must not replace the warden.
    Select(Warden);
    Name("Rook");
    Select(Ranger);
    EXPECT_EQ(loader->loads, 1);
    EXPECT_FALSE(store->Get<Model::LoadOperationsState>()->IsGameLogicLoaded);

    const State::PlayerClassState& classes = *store->Get<State::PlayerClassState>();
    EXPECT_EQ(classes.CurrentClassId, Warden);
    // Only the first three of the five start skills are selected, in the order of the
    // configuration.
    EXPECT_EQ(
        Rules::ClassUtils::GetSelectedSkills(classes, Warden),
        (std::vector{IdOf<Core::SkillId>("whirlwind"), IdOf<Core::SkillId>("charge"), IdOf<Core::SkillId>("bulwark")}));
    // Exactly 50 also shows that the reward was given a single time.
    EXPECT_EQ(store->Get<State::CurrencyState>()->Currency.GetOrDefault(IdOf<Core::ItemId>("gold"), 0), 50u);

    const State::SlotList& pockets = Inventory().Pockets.Items;
    // The size is asserted before any slot is read, since indexing a vector past its end is
    // undefined. The three start items fill slots 0 to 2 in their listed order and the rest stay
    // empty.
    ASSERT_EQ(pockets.size(), 30u);
    EXPECT_EQ(pockets[0]->Id, IdOf<Core::ItemId>("health_potion"));
    EXPECT_EQ(pockets[2]->Id, IdOf<Core::ItemId>("torch"));
    EXPECT_FALSE(pockets[3].has_value());
    EXPECT_FALSE(pockets[29].has_value());

    const State::SlotList& preset = Inventory().Preset.Items;
    ASSERT_EQ(preset.size(), 15u);
    // Nine of the 15 slots are empty. The other six match the real items of the preset: boots,
    // cuirass, first weapon, backpack, quick slot and amulet.
    const std::size_t empty[] = {0, 2, 5, 7, 9, 10, 11, 12, 13};
    for (const std::size_t slot : empty) {
        EXPECT_FALSE(preset[slot].has_value()) << "slot " << slot;
    }
    ASSERT_TRUE(preset[1].has_value());
    // The rank comes from BootsRank. The configuration gives no count or durability for preset
    // armor, and both become 1.
    EXPECT_EQ(*preset[1],
              (State::Item{.Id = IdOf<Core::ItemId>("iron_boots"), .Count = 1, .Rank = 2, .Durability = 1}));
    ASSERT_TRUE(preset[4].has_value());
    EXPECT_EQ(preset[4]->Rarity, 1);
    EXPECT_EQ(preset[14]->Id, IdOf<Core::ItemId>("amber_amulet"));

    // The warden, looked at; and the player's first class, which the handler sees before it is stored.
    EXPECT_EQ(analytics->events, (std::vector<Sent::Event>{{"orvane_start_events", "start_class_selected", 1, 1},
                                                           {"orvane_start_events", "start_class_selected", 1, 1},
                                                           {"orvane_start_events", "start_name_selected", 1, 1},
                                                           {"orvane_class", "class_selected", 2, 1}}));
}

TEST_F(ClassSelectionComplete, AClassWithoutStartSkillsOpensWithNoneSelected) {
    // The class comes first and the name second here, so the name is what completes the selection.
    // An empty skill list must not keep the class from opening at rank 1.
    Select(Ranger);
    Name("Ysolde");
    const State::PlayerClassState& classes = *store->Get<State::PlayerClassState>();
    EXPECT_EQ(classes.CurrentClassId, Ranger);
    EXPECT_TRUE(Rules::ClassUtils::GetSelectedSkills(classes, Ranger).empty());
    EXPECT_EQ(Rules::ClassUtils::GetClassRank(classes, Ranger), 1);
}

} // namespace
} // namespace Orvane::Client::ClassSelection
