/*
 * Runs the loot and open-container steps of an interactable object against a store, and checks
 * what each party sees afterwards. In the main fixture a container is filled and opened under the
 * vein's id, one step is processed, and the outcome is read from four places: the container's
 * slots, the player's pockets, the queue of loot popups and the events heard by the static group.
 * The stage provider on the same object is not refreshed by looting, so the tests ask it to
 * recompute before they read it. Later tests cover the refusal message with its cooldown and the
 * steps that open a container. A second, smaller fixture looks up an object's mine in a location's
 * rooms.
 */
#include <gtest/gtest.h>

#include "battle/client/interaction/interaction_stage_providers.h"
#include "battle/client/interaction/loot_container_steps.h"
#include "battle/client/interaction/mine_providers.h"
#include "battle/render/units/unit_type_id_providers.h"
#include "client/location_state/location_state_provider_activator.h"
#include "configuration/localization/localization_provider.h"
#include "core/container/destroy_token_source.h"
#include "core/container/group_builder.h"
#include "core/container/static_group.h"
#include "core/ids/id_of_name.h"
#include "model/items/active_ui_container_state.h"
#include "model/items/interactable_object_id_provider.h"
#include "model/items/interactable_object_selection_state.h"
#include "model/items/loot_container_providers.h"
#include "model/items/loot_popup_state.h"
#include "model/locations/current_location_id.h"
#include "model/locations/location_state_provider.h"
#include "model/locations/runtime_location_state.h"
#include "model/popups/popup_state.h"
#include "model/quests/items_collected_event.h"
#include "model/screens/screen_state.h"
#include "rules/client_core/container_slots_config_registry.h"
#include "rules/client_core/looting_behavior_registry.h"
#include "rules/containers/store_container_update_context.h"
#include "rules/locations/location_registry.h"
#include "state/containers/container_operations.h"
#include "state/locations/locations_state.h"
#include "support/configuration/registries.h"
#include "support/container/container_test_fixture.h"
#include "support/container/heard.h"
#include "support/expected_log.h"
#include "support/player_items/test_player.h"

namespace Orvane::Battle {
namespace {

using Testing::InPocket;
using Testing::ItemOf;

// The same 2 is the key of the location in the JSON of MineIds and the number in the error
// expected there.
constexpr Core::LocationId Farm{2};
constexpr Core::ContainerSlotsConfigId Vein{10};
// This one id ties the object to its data: FixedObjectId returns it, the slots config is set under
// it, and Fill creates and opens the container under it.
constexpr int VeinId = 7;

class FixedObjectId final : public Data, public Model::IInteractableObjectIdProvider {
public:
    int Value() const override { return VeinId; }
};

// What the static group hears of collected items.
struct Collector final : ObjectComponent {
    // Keeps one list per event, so the size of Items is the number of events and not of items.
    void OnCollected(const Model::ItemsCollectedEvent& collected) { Items.push_back(collected.Items); }

    std::vector<State::ItemList> Items;

    ORVANE_HANDLERS(OnCollected)
};

// A vein of a farm, whose items stay in the client, beside a player who owns nothing.
struct LootContainerSteps : Testing::ContainerTest {
    // The registries and the locations state come first, then the game group that is built on
    // them, and last the vein's own components, which are spawned into the vein's group so that
    // they share its object id.
    LootContainerSteps() {
        player.DefineIn(*group);
        DefineNew<Rules::LocationRegistry>()->Add(Farm, {.Name = "farm", .MatchType = Rules::MatchType::Farm});
        DefineNew<Rules::ContainerSlotsConfigRegistry>()->Add(Vein, {.SlotsCount = 4});
        behaviour = DefineNew<Rules::LootingBehaviorConfigRegistry>();
        store->Dispatch(InitializeState(MakeRef<State::LocationsState>()));
        collector = Add<Collector>();

        game = Add<GameGroup>();
        game->Define(MakeRef<Model::CurrentLocationId>(Farm));
        const auto tree = MakeRef<DependencyTree>(*game);
        tree->Register<Client::LocationState::LocationStateProviderActivator>();
        // The build is awaited, so it has finished before the next line reaches for the location
        // state provider.
        Await(GroupBuilder::BuildAsync(*tree, group->Cast<IDIDestroyTokenSource>()->Source()));
        // Gives the vein a config of four slots; the tests put at most three stacks into it.
        group->Cast<Model::LocationStateProvider>()->ContainerSlotsConfigIds.Set(VeinId, Vein);

        vein = Spawn<GroupComponent>(game);
        vein->Define(MakeRef<FixedObjectId>());
        stage = Spawn<MineInteractionStageProvider>(vein);
        step = Spawn<LootContainerInteractionStep>(vein);
        StepFrame();
    }

    // Sets the rule for mines alone and leaves the entry's other fields at their defaults. The
    // tests that loot call it before Loot, each with the behaviour it is about.
    void Behave(Rules::MoveItemsBehaviour loot) const {
        behaviour->Add(Core::ConfigId{1}, Rules::LootingBehaviorEntry{.LootMine = loot});
    }

    // Opening changes what the stage would be computed as, but not the stage already held: that
    // waits for UpdateStage.
    void Fill(const State::SlotList& items) const {
        Contexts().InitializeContainer(VeinId, items);
        Contexts().OpenContainer(VeinId);
    }

    Rules::ILocationContainerUpdateContexts& Contexts() const {
        return *group->Cast<Rules::ILocationContainerUpdateContexts>();
    }

    // The tests look at the outcome straight after this call, with no frame stepped between, so
    // the step has to finish its work inside it.
    void Loot() {
        const auto args = MakeRef<InteractionArguments>();
        Ref<IInteractionStep>(step.Get())->ProcessInteraction(*args);
    }

    // The reference reaches into the state the store holds at the moment, so the tests take it
    // after Loot and do not keep it across a dispatch.
    const std::deque<Model::LootPopupState::LootItemMessage>& Popups() const {
        return store->Get<Model::LootPopupState>()->LootMessageQueue;
    }

    // The store belongs to the base fixture, which is constructed before this member, so it can be
    // handed on here.
    Testing::TestPlayer player{store};
    Ref<Rules::LootingBehaviorConfigRegistry> behaviour;
    Handle<Collector> collector;
    Handle<GameGroup> game;
    Handle<GroupComponent> vein;
    Handle<MineInteractionStageProvider> stage;
    Handle<LootContainerInteractionStep> step;
};

TEST_F(LootContainerSteps, WhatDoesNotFitIsLostAndWhatFitsIsShownMerged) {
    Behave(Rules::MoveItemsBehaviour::MoveToInventory);
    player.FillPockets(ItemOf("wood", 10));
    // Slot 0 is overwritten after the pockets were filled with wood, so the only room left is on
    // this stack: it holds 7 and ends at 10.
    player.Put(InPocket(0), ItemOf("ore", 7));
    Fill({ItemOf("ore", 2), ItemOf("ore", 4), ItemOf("essence", 3)});
    // The container is open by now, yet the stage still reads First, because nothing has asked the
    // provider to recompute.
    EXPECT_EQ(stage->Value(), InteractionStage::First);

    Loot();
    // Three of the six ore fill the stack; the rest of the vein finds no room and goes.
    EXPECT_EQ(player.Count("ore"), 10u);
    EXPECT_EQ(player.Count("essence"), 0u);
    ASSERT_EQ(Popups().size(), 1u);
    // The vein held stacks of 2 and 4, but the popup has a single entry of 3: the amount that got
    // into the pockets, not the six that left the vein.
    EXPECT_EQ(Popups().front().Items, State::ItemList{ItemOf("ore", 3)});
    ASSERT_EQ(collector->Items.size(), 1u);
    // An empty slot converts to false. The loop would also pass on a list with no slots, which a
    // mine's stage treats as spent just the same.
    for (const State::Slot& slot : Contexts().GetItems(VeinId)) {
        EXPECT_FALSE(slot);
    }
    stage->UpdateStage();
    // An emptied container outweighs an opened one: were there ore left, the recomputed stage
    // would be Second.
    EXPECT_EQ(stage->Value(), InteractionStage::Disabled);
}

TEST_F(LootContainerSteps, AVeinThatFindsNoRoomChangesNothing) {
    Behave(Rules::MoveItemsBehaviour::FillPresetPocketFirst);
    // No pocket holds ore that could be topped up, so not even one of the two fits. With this
    // behaviour the ore then stays in the vein, where the test above lost what found no room.
    player.FillPockets(ItemOf("wood", 10));
    Fill({ItemOf("ore", 2)});
    // A copy and not a reference, so the comparison after Loot is with the slots as they were.
    const State::SlotList before = Contexts().GetItems(VeinId);

    Loot();
    EXPECT_EQ(Contexts().GetItems(VeinId), before);
    EXPECT_EQ(player.Count("ore"), 0u);
    EXPECT_TRUE(Popups().empty());
    EXPECT_TRUE(collector->Items.empty());
}

TEST_F(LootContainerSteps, TheLoadoutMayBeFilledFirstAndThePopupListsBothMerged) {
    Behave(Rules::MoveItemsBehaviour::FillPresetPocketFirst);
    // The ore lies between the two potion stacks, so the merge has to go by item and cannot rely
    // on neighbouring slots.
    Fill({ItemOf("potion", 3), ItemOf("ore", 5), ItemOf("potion", 4)});

    Loot();
    EXPECT_EQ(player.Count("potion"), 7u);
    EXPECT_EQ(player.Count("ore"), 5u);
    ASSERT_EQ(Popups().size(), 1u);
    const State::ItemList& shown = Popups().front().Items;
    ASSERT_EQ(shown.size(), 2u);
    // The counts are added up instead of matched by position, which leaves the order of the
    // entries open: 7 potions and 5 ore make 12 either way.
    EXPECT_EQ(shown[0].Count + shown[1].Count, 12u);
}

TEST_F(LootContainerSteps, MiningWithFullPocketsIsRefusedWithOneMessageInEachCooldown) {
    Behave(Rules::MoveItemsBehaviour::MoveToInventory);
    player.FillPockets(ItemOf("wood", 10));
    Fill({ItemOf("ore", 2)});
    group->Define(MakeRef<Configuration::LocalizationProvider>(
        Configuration::LocalizationProvider::Table{{Core::UILocalizationId{0}, "No room"}}));
    const auto available = Spawn<MineAvailableProvider>(vein);
    StepFrame();
    // Returns how many messages were waiting and then takes one off, so the next call counts what
    // has come since. The count is read before the dispatch. One removal is enough while at most
    // one message waits; with two it would return 2 and leave one behind.
    const auto shown = [&] {
        const auto count = store->Get<Model::PopupState>()->MessagesQueue.size();
        if (count > 0) {
            store->Dispatch(Model::PopupMessageDequeuedEvent{});
        }
        return count;
    };

    // The vein is opened, so the check is made in the stage of the loot.
    stage->UpdateStage();
    ASSERT_EQ(stage->Value(), InteractionStage::Second);
    EXPECT_FALSE(available->IsAvailable());
    EXPECT_EQ(shown(), 1u);
    // Asked twice more, at once and a second later, the provider still refuses but queues nothing,
    // so the next count is 0.
    EXPECT_FALSE(available->IsAvailable());
    StepSeconds(1);
    EXPECT_FALSE(available->IsAvailable());
    EXPECT_EQ(shown(), 0u);
    // Now 2.5 seconds have passed since the first message and a new one appears: the cooldown lies
    // somewhere between 1 and 2.5 seconds.
    StepSeconds(1.5);
    EXPECT_FALSE(available->IsAvailable());
    EXPECT_EQ(shown(), 1u);

    // Room in the pockets lets the player mine; a spent vein is refused without a word.
    player.Put(InPocket(0), ItemOf("ore", 1));
    // Pocket 0 now holds a single ore in place of the wood, so the vein's two can join it: 1 + 2
    // is well below a stack of ten.
    EXPECT_TRUE(available->IsAvailable());
    // The event sets the stage directly; the container still has its ore, and a recompute would
    // bring Second back.
    vein->Send(SetInteractionStageEvent{.InteractionStage = InteractionStage::Disabled});
    // Longer than the 2.5 seconds that were enough above, so the cooldown cannot be the reason why
    // no message comes.
    StepSeconds(3);
    EXPECT_FALSE(available->IsAvailable());
    EXPECT_EQ(shown(), 0u);
}

// Counts each opening of a location's container that the store is given.
struct OpeningsCounter final : IEventMiddleware {
    // Looks at the event's type alone: an event of another type adds 0.
    void Invoke(const EventView& event, const Ref<StoreTaskCompletionSource>&) override {
        Count += event.As<Model::RuntimeLocationContainerOpenedEvent>() ? 1 : 0;
    }

    int Count = 0;
};

class FixedGenerator final : public Data, public Model::IContainerGeneratorProvider {
public:
    Core::GeneratorId GeneratorId() const override { return Core::GeneratorId(5); }
};

// The screen step marks the container opened once and opens the box's screen; the mine step opens it again each time
// and tells of the mining with its generator.
TEST_F(LootContainerSteps, OpeningMarksTheContainerOnceAndTheMineTellsOfEachMining) {
    // The screen step's results are read back from these three states, so they are put into the
    // store before it runs.
    store->Dispatch(InitializeState::Of<Model::InteractableObjectSelectionState>(),
                    InitializeState::Of<Model::ActiveUIContainerState>(), InitializeState::Of<Model::ScreenState>());
    const auto openings = MakeRef<OpeningsCounter>();
    store->AddMiddleware(Ref<IEventMiddleware>(openings));
    const auto mined = Add<Testing::Heard<Model::MineContainerInteracted>>();
    vein->Define(MakeRef<FixedGenerator>());
    const auto screen = Spawn<OpenContainerScreenInteractionStep>(vein);
    const auto mine = Spawn<OpenMineContainerInteractionStep>(vein);
    StepFrame();
    // Fill is not used here, since it would open the container itself and spoil the count of
    // openings.
    Contexts().InitializeContainer(VeinId, {ItemOf("ore", 2)});
    const auto args = MakeRef<InteractionArguments>();

    Ref<IInteractionStep>(screen.Get())->ProcessInteraction(*args);
    Ref<IInteractionStep>(screen.Get())->ProcessInteraction(*args);
    EXPECT_EQ(openings->Count, 1) << "a container already opened is not opened again";
    EXPECT_EQ(store->Get<Model::InteractableObjectSelectionState>()->InteractableObjectId, VeinId);
    EXPECT_EQ(store->Get<Model::InteractableObjectSelectionState>()->UnitTypeId, Core::UnitTypeId())
        << "a box is the remains of no unit";
    EXPECT_EQ(store->Get<Model::ActiveUIContainerState>()->RightContainer, State::ContainerReference::Location(VeinId));
    EXPECT_EQ(store->Get<Model::ScreenState>()->ActiveScreen, Rules::ScreenType::BoxContainer);

    Ref<IInteractionStep>(mine.Get())->ProcessInteraction(*args);
    EXPECT_EQ(openings->Count, 2);
    ASSERT_EQ(mined->Events.size(), 1u);
    EXPECT_EQ(mined->Events[0].InstanceId, VeinId);
    EXPECT_EQ(mined->Events[0].GeneratorId, Core::GeneratorId(5));
}

// Takes its id as an argument, so one test can set up several objects.
class ObjectId final : public Data, public Model::IInteractableObjectIdProvider {
public:
    explicit ObjectId(int id) : id(id) {}
    int Value() const override { return id; }

private:
    int id;
};

struct MineIds : Testing::ContainerTest {
    MineIds() {
        // Object 4 has one spawner that names a mine. Object 5 has three: one without a mine in
        // room 1, then iron_vein and gold_vein in room 2. No room mentions 6.
        group->Define(Testing::MakeRegistry<Rules::LocationRegistry>(R"({"2": {"Rooms": [
            {"Id": 1, "Mines": [{"InstanceId": 4, "MineId": "copper_vein"}, {"InstanceId": 5}]},
            {"Id": 2, "Mines": [{"InstanceId": 5, "MineId": "iron_vein"}, {"InstanceId": 5, "MineId": "gold_vein"}]}]}})"));
        DefineNew<Model::CurrentLocationId>(Farm);
    }

    // Each call makes a group of its own and defines the id there before the provider is spawned,
    // so the objects of one test do not see each other's ids.
    Handle<MineIdProvider> MineOf(int objectId) {
        const Handle<GroupComponent> object = Add<GroupComponent>();
        object->Define(MakeRef<ObjectId>(objectId));
        return Spawn<MineIdProvider>(object);
    }
};

// The first room whose first spawner of the object names a mine gives it; an object that no room spawns is an error.
TEST_F(MineIds, AMinesIdIsTheFirstRoomsThatNamesItAndAnUnknownObjectIsAnError) {
    EXPECT_EQ(MineOf(4)->Value(), Core::IdOf<Core::MineId>("copper_vein"));
    // Room 1 spawns object 5 but names no mine, so the search goes on to room 2 and stops at its
    // first spawner; gold_vein is never the answer.
    EXPECT_EQ(MineOf(5)->Value(), Core::IdOf<Core::MineId>("iron_vein"));
    // Declared before the lookup that logs. The failure shows as an error in the log and a default
    // id, not as an exception.
    const Testing::ExpectedLog unknown(LogLevel::Error, "Location LocationId(2) doesn't have mine 6");
    EXPECT_EQ(MineOf(6)->Value(), Core::MineId());
}

} // namespace
} // namespace Orvane::Battle
