/*
 * Follows one loot box through its life: the first roll, a restart, a respawn, loot taken by
 * someone else, and the closing of its screen. The fixture builds the location, and Place then
 * puts a box object with its controllers into it. Tests send events to the box's group and read
 * the results from the location's containers, the store and the listeners. The contents belong to
 * the location and not to the object, which is why a box can be destroyed and placed again with
 * its items kept.
 */
#include <gtest/gtest.h>

#include "battle/client/loot_containers/container_items.h"
#include "client/location_state/location_state_provider_activator.h"
#include "configuration/localization/localization_state.h"
#include "core/container/destroy_token_source.h"
#include "core/container/group_builder.h"
#include "core/ids/id_of_name.h"
#include "model/items/interactable_object_id_provider.h"
#include "model/items/interactable_object_selection_state.h"
#include "model/items/loot_events.h"
#include "model/locations/current_location_data.h"
#include "model/locations/current_location_id.h"
#include "model/locations/location_state_provider.h"
#include "model/popups/popup_state.h"
#include "model/screens/screen_state.h"
#include "rules/containers/store_container_update_context.h"
#include "rules/inventory/item_comparer.h"
#include "rules/locations/modifiers/location_modifier_activator.h"
#include "state/containers/container_operations.h"
#include "state/locations/locations_state.h"
#include "state/player/player_location_state.h"
#include "support/built_content/built_content.h"
#include "support/container/container_test_fixture.h"
#include "support/container/heard.h"
#include "support/location_rules/location_rules.h"
#include "support/time/test_time.h"

namespace Orvane::Battle {
namespace {

const Core::LocationId Keep(1161706185); // fixed in the content
// Both the id that the object answers with and the key of its container in the location, so a
// second object placed with it finds the contents of the first.
constexpr int BoxId = 518;

class FixedObjectId final : public Data, public Model::IInteractableObjectIdProvider {
public:
    int Value() const override { return BoxId; }
};

// A box of the sample game's keep, whose generator a test may take away.
class BoxConfig final : public Data, public Model::IContainerConfigProvider {
public:
    Rules::LootContainers::ContainerType ContainerType() const override {
        return Rules::LootContainers::ContainerType::Box;
    }
    // Read from the field at each call, so a test changes the generator by writing to the config
    // before it calls Place.
    Core::GeneratorId GeneratorId() const override { return Generator; }
    Core::ContainerSlotsConfigId SlotsConfigId() const override {
        return Core::IdOf<Core::ContainerSlotsConfigId>("chest_small");
    }

    Core::GeneratorId Generator = Core::IdOf<Core::GeneratorId>("supply_drops");
};

// What a generator draws is what the player gets.
class PlainItems final : public Rules::IItemCreationService {
public:
    using IItemCreationService::CreateItems;
    // Overriding this one overload would hide the base's others of the same name, so the using
    // declaration above brings them back.
    State::ItemList CreateItems(const State::ItemList& items) override { return items; }
};

// The keep's supply chest in its game group, on the sample game's registries, with the controllers of a box.
struct ContainerItems : Testing::ContainerTest {
    ContainerItems() {
        Testing::DefineBuiltContent(*group);
        store->Dispatch(
            InitializeState(MakeRef<State::LocationsState>()), InitializeState::Of<State::PlayerLocationState>(),
            InitializeState::Of<Model::ScreenState>(), InitializeState::Of<Model::InteractableObjectSelectionState>(),
            InitializeState::Of<Model::PopupState>(), InitializeState::Of<Configuration::LocalizationState>());
        DefineNew<Testing::TestTime>();
        DefineNew<PlainItems>();
        Testing::DefineLocationRuleInputs(*group);
        Install(&Rules::LocationModifierActivator::Install);
        Build<Rules::ItemComparer>();

        game = Add<GameGroup>();
        game->Define(MakeRef<Model::CurrentLocationId>(Keep));
        game->Define(MakeRef<Model::CurrentLocationData>(Keep, 0, 1, DateTime()));
        const auto tree = MakeRef<DependencyTree>(*game);
        tree->Register<Client::LocationState::LocationStateProviderActivator>();
        // The build has to be finished here, because Location and Contexts dereference casts on
        // the game group without a check, and tests use them right after Place.
        Await(GroupBuilder::BuildAsync(*tree, group->Cast<IDIDestroyTokenSource>()->Source()));
    }

    // The box's object comes, and starts on its first frame.
    void Place() {
        // Calling this again makes a new group under the same game group and with the same config
        // object. The old box has to be destroyed first, or two objects would share one id.
        box = Spawn<GroupComponent>(game);
        box->Define(MakeRef<FixedObjectId>());
        box->Define(config);
        // Spawned before the controllers so that it hears the roll made when they start. Each
        // Place makes a new listener, so its count covers only the current object.
        generated = Spawn<Testing::Heard<Model::LootItemsGeneratedEvent>>(box);
        Spawn<LocationLootContainerGenerationSourceProvider>(box);
        Spawn<LocationContainerItemsController>(box);
        Spawn<LootContainerCloseController>(box);
        Spawn<ContainerMessageController>(box);
        // By the time this returns the roll has been made, and tests read the contents without
        // stepping further.
        StepFrames(2);
    }

    Model::LocationStateProvider& Location() const { return *game->Cast<Model::LocationStateProvider>(); }
    Rules::ILocationContainerUpdateContexts& Contexts() const {
        return *game->Cast<Rules::ILocationContainerUpdateContexts>();
    }
    // Copies the filled slots in slot order and skips the empty ones. Clearing one filled slot
    // therefore shortens the result by one, and two results are equal only if the same items come
    // in the same order.
    std::vector<State::Item> Held() const {
        std::vector<State::Item> items;
        for (const State::Slot& slot : Contexts().GetItems(BoxId)) {
            if (slot) {
                items.push_back(*slot);
            }
        }
        return items;
    }
    // Kept in the location apart from the contents, so a box can be filled and closed, or opened
    // and empty.
    bool IsOpened() const { return Location().State->OpenedContainers.Contains(BoxId); }

    Ref<BoxConfig> config = MakeRef<BoxConfig>();
    Handle<GameGroup> game;
    Handle<GroupComponent> box;
    Handle<Testing::Heard<Model::LootItemsGeneratedEvent>> generated;
};

// Its roll is kept in the location: an object of the box that starts again finds what was left and rolls nothing.
TEST_F(ContainerItems, RollsOnceAndABoxStartedAgainKeepsWhatWasLeftInIt) {
    Place();
    const std::vector<State::Item> rolled = Held();
    // A lower bound, since the roll may hold more than the sure draws. It stops the test here
    // because the next steps take an item out.
    ASSERT_GE(rolled.size(), 3u) << "the supply chest's three sure draws";
    ASSERT_EQ(generated->Events.size(), 1u);
    EXPECT_TRUE(generated->Events[0].HasLoot);
    EXPECT_EQ(Location().ContainerSlotsConfigIds.At(BoxId), config->SlotsConfigId());
    EXPECT_FALSE(IsOpened()) << "a roll opened the box";

    {
        // One item is taken, so that what is left differs from the full roll. The change is made
        // on the context and sent by Dispatch before the contents are read again.
        const Ref<State::IStoreContainerUpdateContext> context = Contexts().GetContainerUpdateContext(BoxId);
        State::ContainerOperations::ClearSlot(*context, 0);
        context->Dispatch();
    }
    const std::vector<State::Item> left = Held();
    // If the slot had been empty already, the comparison after the restart would prove nothing
    // about an item having been taken.
    ASSERT_EQ(left.size(), rolled.size() - 1);
    // The frame after Destroy lets the old object go before another with the same id is placed.
    box->Owner().Destroy();
    StepFrame();
    Place();
    EXPECT_EQ(Held(), left) << "the box was rolled again";
    // This is the second object's listener. The first roll was heard by the one that went with the
    // old box.
    EXPECT_TRUE(generated->Events.empty()) << "a box that rolled nothing said what it rolled";
    EXPECT_EQ(Location().ContainerSlotsConfigIds.At(BoxId), config->SlotsConfigId());
}

// Without a generator the generator is not asked, which would log an error, and the box is empty and says so.
TEST_F(ContainerItems, WithoutAGeneratorTheBoxIsEmptyAndSaysItHasNoLoot) {
    // Must come before Place, as the box rolls when it starts.
    config->Generator = Core::GeneratorId();
    Place();
    EXPECT_TRUE(Held().empty());
    ASSERT_EQ(generated->Events.size(), 1u);
    EXPECT_FALSE(generated->Events[0].HasLoot);
}

// A box that comes back is closed and filled again; one that another member looted is opened and empty.
TEST_F(ContainerItems, ARespawnRollsAgainClosedAndALootTakenElsewhereLeavesItOpenedAndEmpty) {
    Place();
    // The box is opened and emptied first, so that closed and filled after the respawn are both
    // real changes.
    Contexts().OpenContainer(BoxId);
    {
        const Ref<State::IStoreContainerUpdateContext> context = Contexts().GetContainerUpdateContext(BoxId);
        State::ContainerOperations::ClearAllSlots(*context);
        context->Dispatch();
    }
    box->Send(RespawnMineEvent::Instance());
    StepFrame();
    EXPECT_FALSE(IsOpened()) << "the box came back open";
    EXPECT_GE(Held().size(), 3u) << "the box came back empty";
    // One event from Place and one from the respawn; opening and emptying the box by hand add
    // none.
    EXPECT_EQ(generated->Events.size(), 2u);

    // The respawn has left the box closed and filled, so this event has both states to turn round.
    box->Send(RemoveLootFromContainerEvent::Instance());
    StepFrame();
    EXPECT_TRUE(IsOpened());
    EXPECT_TRUE(Held().empty()) << "another member's loot is still in the box";
}

// Reset while its own screen is open, the box closes that screen and leaves the selection; other resets and others'
// screens it leaves alone. Tried while another unit is at it, it says so once in two seconds.
TEST_F(ContainerItems, ClosesItsOwnScreenWhenResetAndTellsOfAnotherAtItOnceInTwoSeconds) {
    Place();
    // Only the box's own id 518 at the first stage closes the screen. The same id at the second
    // stage does not, nor does the id 519 at the first.
    for (const auto [selected, stage, closes] : {std::tuple{BoxId, Model::InteractionStage::First, true},
                                                 std::tuple{BoxId, Model::InteractionStage::Second, false},
                                                 std::tuple{BoxId + 1, Model::InteractionStage::First, false}}) {
        // Selection and screen are set anew on each turn, because the first turn closes the screen
        // and the later ones need it open.
        store->Dispatch(Model::InteractableObjectSelectionChangedEvent{.InteractableObjectId = selected},
                        Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::BoxContainer});
        box->Send(SetInteractionStageEvent{.InteractionStage = stage});
        EXPECT_EQ(store->Get<Model::ScreenState>()->ActiveScreen == Rules::ScreenType::None, closes)
            << selected << " at stage " << static_cast<int>(stage);
        // This holds on the closing turn too: the screen goes, but the selected id stays.
        EXPECT_EQ(store->Get<Model::InteractableObjectSelectionState>()->InteractableObjectId, selected);
    }

    const auto said = Add<Testing::Heard<Model::PopupMessageAddedEvent>>();
    const auto told = [&] { return said->Events.size(); };
    // Taken as a base, so the checks below count only messages caused by the tries that follow.
    const std::size_t before = told();
    box->Send(InteractableObjectOccupied::Instance());
    StepSeconds(1.5);
    box->Send(InteractableObjectOccupied::Instance());
    EXPECT_EQ(told(), before + 1) << "two tries within two seconds";
    // The third try comes 1.5 + 0.6 = 2.1 seconds after the first and only 0.6 after the second.
    // It is told, so the wait runs from the last message shown, and a silent try does not start it
    // again.
    StepSeconds(0.6);
    box->Send(InteractableObjectOccupied::Instance());
    EXPECT_EQ(told(), before + 2) << "a try after two seconds was not told";
}

} // namespace
} // namespace Orvane::Battle
