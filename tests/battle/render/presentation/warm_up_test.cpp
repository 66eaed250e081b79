/*
 * Checks what gets preloaded before a battle and how the preload step ends. The first two tests
 * need no container: they hand configured locations, worn gear and chosen looks to WarmUpSets and
 * compare the ids that come back. The WarmUp fixture then fills a store and a group with almost
 * empty registries, and its tests install PreloadAssetsActivator last, since the outcome is read
 * straight after Install. Both of those tests also watch the global async upload time slice, which
 * they set to 10 beforehand so that a change shows.
 */
#include "battle/render/objects/object_visual_registries.h"
#include "battle/render/presentation/preload_assets_activator.h"
#include "battle/render/presentation/presentation_registries.h"
#include "battle/render/presentation/warm_up_sets.h"
#include "battle/render/units/config/customization_registries.h"
#include "battle/render/units/config/equipment_visual_registries.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/units/preload/assets_preloader.h"
#include "battle/render/vfx/config/loot_vfx_registries.h"
#include "battle/render/vfx/effects/effect_visual_config_registry.h"
#include "platform/online/online_services.h"
#include "rules/battle/effect_chain_registry.h"
#include "rules/battle/skill_registry.h"
#include "rules/battle/trap_registry.h"
#include "rules/battle/unit_spawner_group_registry.h"
#include "rules/battle/weapon_registry.h"
#include "rules/classes/class_config_registry.h"
#include "rules/locations/location_registry.h"
#include "rules/units/unit_config_registry.h"
#include "state/classes/player_class_state.h"
#include "state/containers/container_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/player/customization_state.h"
#include "state/player/player_location_state.h"
#include "state/player/player_state.h"
#include "support/configuration/registries.h"
#include "support/container/container_test_fixture.h"
#include "support/expected_log.h"

namespace Orvane::Battle {
namespace {

using Testing::MakeRegistry;
using Testing::ReadEntry;

// Unwraps typed ids so that lists of different id types compare with plain ints. Order and repeats
// are kept, so the expectations below check both.
std::vector<int> ValuesOf(const auto& ids) {
    std::vector<int> values;
    for (const auto& id : ids) {
        values.push_back(id.Value);
    }
    return values;
}

TEST(WarmUpSets, TakeEveryUnitAndTrapOfTheLocationOnce) {
    // Variant 12 has weight 0 and is still expected among the units, while 10 is also placed
    // directly in the first room, which makes it a duplicate.
    const auto groups = MakeRegistry<Rules::UnitSpawnerGroupRegistry>(
        R"({"3": {"UnitVariants": [{"Value": 11, "Weight": 5}, {"Value": 12, "Weight": 0}, {"Value": 10}]}})");
    // The rooms cover each place a unit can come from here: direct spawners, a spawner group,
    // local spawners and an arena's waves. The empty second room must add nothing and not fail.
    const auto location = ReadEntry<Rules::LocationEntry>(R"({"Rooms": [
        {"Spawners": [{"UnitId": 10}, {"UnitSpawnerGroupId": 3}], "Traps": [{"TrapId": 7}, {"TrapId": 7}]},
        {},
        {"LocalSpawners": [{"UnitId": 13}]},
        {"IsArena": true, "Arena": {"Spawners": [{"WaveIndex": 2, "Spawner": {"UnitId": 14}}]}, "Traps": [{"TrapId": 8}]}
    ]})");

    const WarmUpSets sets = WarmUpSets::OfLocation(location, *groups);

    // The first room gives 10 directly and 11, 12 and 10 again through group 3, the third gives 13
    // and the arena 14, so the repeated 10 appears once.
    EXPECT_EQ(ValuesOf(sets.Units), (std::vector{10, 11, 12, 13, 14}));
    EXPECT_EQ(ValuesOf(sets.Traps), (std::vector{7, 8}));
    // Group 4 is not in the registry, and that must throw instead of leaving its units out
    // unnoticed.
    const auto unknownGroup =
        ReadEntry<Rules::LocationEntry>(R"({"Rooms": [{"Spawners": [{"UnitSpawnerGroupId": 4}]}]})");
    EXPECT_ANY_THROW(WarmUpSets::OfLocation(unknownGroup, *groups));
}

// Builds an inventory with one item in each listed slot and default items in the others. The
// preset is indexed by slot id and sized up to Backpack, so a listed slot must not have a higher
// id than that.
State::PlayerInventoryState Wearing(std::initializer_list<std::pair<State::PresetSlot, int>> items) {
    State::PlayerInventoryState inventory;
    inventory.Preset.Items.resize(State::SlotIdOf(State::PresetSlot::Backpack) + 1);
    for (const auto& [slot, id] : items) {
        inventory.Preset.Items[State::SlotIdOf(slot)] = State::Item{.Id = Core::ItemId(id), .Count = 1};
    }
    return inventory;
}

TEST(WarmUpSets, TakeTheGearThatTheLooksDoNotCover) {
    using enum State::PresetSlot;
    const auto inventory = Wearing({{Head, 1}, {Boots, 2}, {Pants, 3}, {Body, 4}, {Weapon2, 6}});
    State::CustomizationState bare;
    State::CustomizationState head;
    head.HeadId = Core::UnitCustomizationId(20);
    State::CustomizationState suit;
    suit.SuitId = Core::UnitCustomizationId(21);
    suit.BackpackId = Core::UnitCustomizationId(22);

    EXPECT_EQ(ValuesOf(WarmUpSets::WeaponsOf(inventory)), std::vector{6}) << "the second weapon alone";
    // The expected order is head, body, pants, boots, which differs from the order in which
    // Wearing was given them.
    EXPECT_EQ(ValuesOf(WarmUpSets::ArmorOf(inventory, bare)), (std::vector{1, 4, 3, 2}));
    EXPECT_EQ(ValuesOf(WarmUpSets::ArmorOf(inventory, head)), (std::vector{4, 3, 2}));
    // A suit stands in for body, pants and boots (4, 3 and 2), so only the helmet, 1, is left to
    // load.
    EXPECT_EQ(ValuesOf(WarmUpSets::ArmorOf(inventory, suit)), std::vector{1});
    EXPECT_EQ(ValuesOf(WarmUpSets::CustomizationsOf(head)), std::vector{20});
    EXPECT_EQ(ValuesOf(WarmUpSets::CustomizationsOf(suit)), std::vector{21}) << "the backpack is not preloaded";
    // This inventory has not been through Wearing's resize, and it must give an empty list, not an
    // error.
    EXPECT_TRUE(WarmUpSets::WeaponsOf(State::PlayerInventoryState()).empty());
}

struct WarmUp : Testing::ContainerTest {
    WarmUp() {
        const auto location = MakeRef<State::PlayerLocationState>();
        location->CurrentLocationId = Core::LocationId(1);
        store->Dispatch(InitializeState(location));
        // Location 1 exists but has no rooms, so it asks for no units or traps.
        DefineNew<Rules::LocationRegistry>()->Add(Core::LocationId(1), Rules::LocationEntry{});
        DefineNew<Rules::UnitSpawnerGroupRegistry>();
        DefineNew<InteractionVisualConfigRegistry>();
        DefineNew<LootVFXConfigRegistry>();
        group->Define(Testing::MakeSingletonRegistry<SpawnVisualRegistry>());
        // The preloader gets its registries through its constructor and not from the group. They
        // are all new and empty.
        preloader = MakeRef<AssetsPreloader>(
            MakeRef<WeaponVisualRegistry>(), MakeRef<Rules::WeaponRegistry>(), MakeRef<ArmorVisualRegistry>(),
            MakeRef<HeadCustomizationRegistry>(), MakeRef<SuitCustomizationRegistry>(),
            MakeRef<Rules::EffectChainRegistry>(), MakeRef<SkillVisualRegistry>(), MakeRef<Rules::SkillRegistry>(),
            MakeRef<EffectVisualConfigRegistry>(), MakeRef<Rules::ClassConfigRegistry>(),
            MakeRef<Rules::UnitConfigRegistry>(), MakeRef<UnitVisualRegistry>(), MakeRef<Rules::TrapRegistry>(),
            MakeRef<TrapsVisualRegistry>());
        group->Define(preloader);
    }

    Ref<AssetsPreloader> preloader;
};

TEST_F(WarmUp, WithNothingToLoadIsDoneAtOnceAndLeavesTheBattleSmallUploads) {
    OnlineServices::SetAsyncUploadTimeSlice(10);
    Install([](DependencyTree& tree) { tree.Register<PreloadAssetsActivator>(); });

    // No step is made after Install, so completion has to come within the installation itself.
    EXPECT_TRUE(group->Cast<PreloadAssetsActivator::Completed>());
    EXPECT_EQ(OnlineServices::AsyncUploadTimeSlice(), 2);
}

TEST_F(WarmUp, FailsForALocationThatIsNotConfigured) {
    // Changes the stored state in place. Only location 1 was added to the registry, so the lookup
    // of 2 fails.
    store->Get<State::PlayerLocationState>()->CurrentLocationId = Core::LocationId(2);
    OnlineServices::SetAsyncUploadTimeSlice(10);

    // Has to exist before Install, because the error is logged while the activator is being
    // installed.
    const Testing::ExpectedLog failure(LogLevel::Error, "Item with id=LocationId(2) not found in LocationRegistry");
    Install([](DependencyTree& tree) { tree.Register<PreloadAssetsActivator>(); });
    EXPECT_FALSE(group->Cast<PreloadAssetsActivator::Completed>());
    EXPECT_EQ(OnlineServices::AsyncUploadTimeSlice(), 10) << "a failed warm-up changes nothing";
}

} // namespace
} // namespace Orvane::Battle
