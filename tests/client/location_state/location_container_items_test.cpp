/*
 * Places a crate in a farm location and checks when the container controller rolls loot, keeps
 * what is there or empties it. The fixture fills the outer group with registries and state, then
 * builds a game group whose activator supplies the location state provider and the container
 * contexts. PlaceCrate puts a crate group with its controller under that game group. The rolled
 * items are read back through the contexts, which outlive a single crate, while a listener in the
 * crate's group records the events sent there.
 */
#include <gtest/gtest.h>

#include "battle/render/objects/mine_objects.h"
#include "client/location_state/location_container_items.h"
#include "client/location_state/location_state_provider_activator.h"
#include "configuration/core/core_registries.h"
#include "configuration/core/generator_registries.h"
#include "core/container/destroy_token_source.h"
#include "core/container/group_builder.h"
#include "core/container/static_group.h"
#include "model/items/interactable_object_id_provider.h"
#include "model/items/loot_events.h"
#include "model/locations/current_location_data.h"
#include "model/locations/current_location_id.h"
#include "model/locations/location_state_provider.h"
#include "rules/battle/weapon_registry.h"
#include "rules/client_core/container_slots_config_registry.h"
#include "rules/containers/store_container_update_context.h"
#include "rules/inventory/item_comparer.h"
#include "rules/inventory/item_sorting_registry.h"
#include "rules/items/item_creation_service.h"
#include "rules/locations/location_registry.h"
#include "rules/locations/modifiers/location_modifier_activator.h"
#include "rules/locations/modifiers/location_modifier_generation_service.h"
#include "rules/maze/maze_registry.h"
#include "state/containers/container_operations.h"
#include "state/locations/locations_state.h"
#include "state/player/player_location_state.h"
#include "support/container/container_test_fixture.h"
#include "support/location_rules/location_rules.h"
#include "support/player_items/test_player.h"
#include "support/time/test_time.h"

namespace Orvane::Client::LocationState {
namespace {

constexpr Core::LocationId Farm{2};
constexpr Core::ContainerSlotsConfigId Crate{10};
// The number under which the contexts keep the crate's items. It is the same for each crate
// placed, which is how a second crate finds what the first one left.
constexpr int CrateId = 7;

// Plays the id provider, the slot configuration and the loot source at once, so one object defined
// in the crate's group covers all that these interfaces ask.
class CrateObject final : public Data,
                          public Model::IInteractableObjectIdProvider,
                          public Model::IContainerConfigProvider,
                          public Model::ILootContainerGenerationSourceProvider {
public:
    int Value() const override { return CrateId; }
    Rules::LootContainers::ContainerType ContainerType() const override { return {}; }
    Core::GeneratorId GeneratorId() const override { return Generator; }
    Core::ContainerSlotsConfigId SlotsConfigId() const override { return Crate; }
    Rules::LocationGenerationSourceType Type() const override { return Rules::LocationGenerationSourceType::Chest; }

    // Open to change, so that a test can clear it before the crate is placed. The default 1 is the
    // key of the generator configured in the fixture.
    Core::GeneratorId Generator{1};
};

// Writes one word per event into a log, so comparing the whole text checks the number of events as
// well as their outcome: a second roll would read "loot loot ".
struct Generated final : ObjectComponent {
    void OnGenerated(const Model::LootItemsGeneratedEvent& generated) { Log += generated.HasLoot ? "loot " : "none "; }

    std::string Log;

    ORVANE_HANDLERS(OnGenerated)
};

// A crate of a farm that rolls 14 ore, in stacks of ten.
struct LocationContainerItems : Testing::ContainerTest {
    LocationContainerItems() {
        player.DefineIn(*group);
        group->Define(Testing::MakeSingletonRegistry<Rules::MazeRegistry>(R"({"FloorToBioms": []})"));
        group->Define(MakeRef<Rules::MazeBiomLocationsRegistry>());
        Testing::DefineLocationRuleInputs(*group);
        Install(&Rules::LocationModifierActivator::Install);
        DefineNew<Rules::ItemCreationService>(std::vector<Ref<Rules::IItemEnchanter>>());
        group->Define(MakeRef<Testing::TestTime>());
        DefineNew<Configuration::FractionRegistry>();
        DefineNew<Rules::ItemSortingRegistry>();
        DefineNew<Rules::WeaponRegistry>();
        Build<Rules::ItemComparer>();
        // The registry is fetched rather than defined, so one of the steps above must already have
        // put it into the group.
        group->Cast<Rules::LocationRegistry>()->Add(Farm, {.Name = "farm", .MatchType = Rules::MatchType::Farm});
        // Four slots leave room to spare: 14 ore in stacks of ten takes two of them.
        DefineNew<Rules::ContainerSlotsConfigRegistry>()->Add(Crate, {.SlotsCount = 4});
        const std::string ore = std::to_string(Testing::ItemIdOf("ore").Value);
        Configure<Configuration::GeneratorConfigRegistry>(R"({"1": {"Iterations": 1, "Items": [{"Id": )" + ore +
                                                          R"(, "Count": 14}]}})");
        // Both states are in the store before the activator runs below.
        store->Dispatch(InitializeState(MakeRef<State::LocationsState>()),
                        InitializeState(MakeRef<State::PlayerLocationState>()));
        DefineNew<Model::CurrentLocationData>(Farm, 1, 1, DateTime());

        game = Add<GameGroup>();
        // The location id is defined before the tree is built, so that it is there when the
        // activator chooses the state to use.
        game->Define(MakeRef<Model::CurrentLocationId>(Farm));
        const auto tree = MakeRef<DependencyTree>(*game);
        tree->Register<LocationStateProviderActivator>();
        Await(GroupBuilder::BuildAsync(*tree, group->Cast<IDIDestroyTokenSource>()->Source()));
    }

    // The order matters: the crate's data comes first because the controller works from it, and
    // the listener comes before the controller so that it hears the first roll. Each call replaces
    // the listener, so its log starts empty.
    Handle<GroupComponent> PlaceCrate() {
        const auto crate = Spawn<GroupComponent>(game);
        crate->Define(object);
        generated = Spawn<Generated>(crate);
        Spawn<LocationContainerItemsController>(crate);
        StepFrame();
        return crate;
    }

    Rules::ILocationContainerUpdateContexts& Contexts() const {
        return *group->Cast<Rules::ILocationContainerUpdateContexts>();
    }
    // Adds up the counts of the filled slots, with an empty slot as zero: stacks of 10 and 4 give
    // 14. It does not look at the item id, which is enough while the generator yields nothing but
    // ore.
    int Ore() const {
        int count = 0;
        for (const State::Slot& slot : Contexts().GetItems(CrateId)) {
            count += slot ? static_cast<int>(slot->Count) : 0;
        }
        return count;
    }

    Testing::TestPlayer player{store};
    Ref<CrateObject> object = MakeRef<CrateObject>();
    Handle<GameGroup> game;
    Handle<Generated> generated;
};

TEST_F(LocationContainerItems, RollsOnceKeepsWhatIsThereAndRollsAgainWhenItComesBack) {
    const auto crate = PlaceCrate();
    // Stops the test before the two slots are read by index.
    ASSERT_GE(Contexts().GetItems(CrateId).size(), 2u);
    EXPECT_EQ(Contexts().GetItems(CrateId)[0]->Count, 10u);
    EXPECT_EQ(Contexts().GetItems(CrateId)[1]->Count, 4u);
    EXPECT_EQ(generated->Log, "loot ");

    // Taken from, then placed again: what is left stays, and only its slots are registered again.
    const auto context = Contexts().GetContainerUpdateContext(CrateId);
    // The change stays in the working context until Dispatch. Clearing the stack of 10 leaves the
    // 4 ore of the second slot.
    State::ContainerOperations::ClearSlot(*context, 0);
    context->Dispatch();
    crate->Owner().DestroyNow();
    // Forgets the registered slots, so that the second crate has to register them itself instead
    // of profiting from the first one's entry.
    group->Cast<Model::LocationStateProvider>()->ContainerSlotsConfigIds = {};
    PlaceCrate();
    // A new roll would have brought the count back to 14, and one added to the rest would have
    // made 18.
    EXPECT_EQ(Ore(), 4);
    EXPECT_EQ(generated->Log, "");

    // The crate is reached through the listener's parent, since the handle returned by PlaceCrate
    // was not kept. The respawn replaces the 4 ore left over, so the total is 14 again and not 18.
    generated->Owner().Parent()->GetComponent<GroupComponent>()->Send(Battle::RespawnMineEvent::Instance());
    EXPECT_EQ(Ore(), 14);
    EXPECT_EQ(generated->Log, "loot ");
    generated->Owner().Parent()->GetComponent<GroupComponent>()->Send(Battle::RemoveLootFromContainerEvent::Instance());
    EXPECT_EQ(Ore(), 0);
}

TEST_F(LocationContainerItems, AContainerWithoutAGeneratorIsEmpty) {
    // Cleared before the crate is placed, because the controller rolls as part of the placement.
    object->Generator = {};
    PlaceCrate();
    EXPECT_EQ(Ore(), 0);
    // The event is sent even when nothing was rolled, with HasLoot false.
    EXPECT_EQ(generated->Log, "none ");
}

} // namespace
} // namespace Orvane::Client::LocationState
