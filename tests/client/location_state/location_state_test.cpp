/*
 * Checks which record takes the kills and container changes of a location: the stored one, which
 * outlasts a visit, or the runtime one, which the client starts afresh. Enter builds a game group
 * and lets its activator choose, Kill and PutOre make changes, and Stored and Runtime read both
 * sides. Destroying the game group and entering again stands for a second visit, with the store
 * carried over between them. Reward levels and the quest offered for tracking are tested on their
 * own, without entering a location.
 */
#include <gtest/gtest.h>

#include "client/location_state/location_progress.h"
#include "client/location_state/location_state_provider_activator.h"
#include "core/container/destroy_token_source.h"
#include "core/container/group_builder.h"
#include "core/container/static_group.h"
#include "model/locations/runtime_location_state.h"
#include "rules/containers/store_container_update_context.h"
#include "state/containers/container_operations.h"
#include "state/locations/location_rewards_state.h"
#include "support/configuration/registries.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Client::LocationState {
namespace {

// The two locations differ in match type, solo against farm, and that decides whether stored state
// is used.
constexpr Core::LocationId Keep{1};
constexpr Core::LocationId Farm{2};
// Chest and Shelf are slot layouts, while ChestId is one container. The provider's
// ContainerSlotsConfigIds ties the two together.
constexpr Core::ContainerSlotsConfigId Chest{10};
constexpr Core::ContainerSlotsConfigId Shelf{11};
constexpr int ChestId = 7;

State::Item Ore(std::uint32_t count) {
    return {.Id = Core::ItemId(5), .Count = count};
}

struct LocationStateTest : Testing::ContainerTest {
    LocationStateTest() {
        DefineNew<Rules::LocationRegistry>()->Add(Keep, {.Name = "keep", .MatchType = Rules::MatchType::Solo});
        group->Cast<Rules::LocationRegistry>()->Add(Farm, {.Name = "farm", .MatchType = Rules::MatchType::Farm});
        // The stack size of 20 is what an open slot later reports as its capacity for this item.
        group->Define(Testing::MakeRegistry<Configuration::ItemRegistry>(R"({"5": {"StackSize": 20}})"));
        const auto slots = DefineNew<Rules::ContainerSlotsConfigRegistry>();
        slots->Add(Chest, {.SlotsCount = 4, .CanSetItem = true});
        slots->Add(Shelf, {.SlotsCount = 2, .CanSetItem = false});
        store->Dispatch(InitializeState(MakeRef<State::LocationsState>()));
    }

    // Builds the game group of a location as the scene does, and lets the provider choose the record.
    Handle<GameGroup> Enter(Core::LocationId location) {
        const auto game = Add<GameGroup>();
        game->Define(MakeRef<Model::CurrentLocationId>(location));
        const auto tree = MakeRef<DependencyTree>(*game);
        tree->Register<LocationStateProviderActivator>();
        // The provider and the contexts end up in the outer group, where Provider and Contexts
        // look for them, but they last only as long as this game group.
        Await(GroupBuilder::BuildAsync(*tree, group->Cast<IDIDestroyTokenSource>()->Source()));
        return game;
    }

    // A unit of a spawner carries the spawner's instance id in its group; a player's group is numbered after its relay
    // id alone.
    enum class Origin { Spawner, Player };

    // Makes a unit die in front of its controller: the controller is spawned first and Dead is
    // defined last. Both origins get the same group id, so the instance id is the only difference
    // between a spawner's unit and a player.
    Handle<UnitDiedLocationController> Kill(const Handle<GameGroup>& game, int groupId,
                                            Origin origin = Origin::Spawner) {
        const auto unit = Spawn<GroupComponent>(game);
        unit->SetId(groupId);
        if (origin == Origin::Spawner) {
            // The cast keeps 16 bits, so the ids used here must lie between 0 and 65535.
            unit->Define(Core::InstanceId(static_cast<std::uint16_t>(groupId)));
        }
        const auto controller = Spawn<UnitDiedLocationController>(unit);
        unit->Define(MakeRef<Battle::Dead>());
        return controller;
    }

    // Empty while no location is entered, which a test relies on after destroying the game group.
    Ref<Model::LocationStateProvider> Provider() const { return group->Cast<Model::LocationStateProvider>(); }
    Ref<Rules::ILocationContainerUpdateContexts> Contexts() const {
        return group->Cast<Rules::ILocationContainerUpdateContexts>();
    }
    // Meant for a location that has a record. Where none is expected, the tests ask Contains
    // instead.
    const State::LocationState& Stored(Core::LocationId location) const {
        return store->Get<State::LocationsState>()->Locations.At(location);
    }
    const State::LocationState& Runtime() const { return store->Get<Model::RuntimeLocationState>()->Location; }

    // Puts ore into the chest through a working context of the current location.
    void PutOre(std::uint32_t count) {
        // The layout has to be registered first, since asking for the context of a container
        // without one throws.
        Provider()->ContainerSlotsConfigIds.Set(ChestId, Chest);
        const auto context = Contexts()->GetContainerUpdateContext(ChestId);
        // Slot 1 is filled and slot 0 stays empty, so the callers read Items[1].
        State::ReplaceSlotItem(*context, 1, Ore(count));
        context->Dispatch();
    }
};

TEST_F(LocationStateTest, ASoloLocationStoresWhatIsTakenAndOnlyAKnownRecordKeepsTheDeadFromComingBack) {
    auto game = Enter(Keep);
    EXPECT_TRUE(Stored(Keep).Containers.Count() == 0);
    // On the first visit there is no earlier record, and so no restriction on what may spawn.
    EXPECT_FALSE(game->Cast<Model::IUnitSpawnRestriction>());
    Kill(game, 3);
    PutOre(6);
    Contexts()->OpenContainer(ChestId);
    // The first visit keeps its kills in the client, but its chests in stored state.
    EXPECT_TRUE(Runtime().KilledUnits.Contains(3));
    EXPECT_FALSE(Stored(Keep).KilledUnits.Contains(3));
    EXPECT_EQ(Stored(Keep).Containers.At(ChestId).Items[1], Ore(6));
    // The same address on both sides shows that the provider works on the stored containers
    // themselves and not on a copy of them.
    EXPECT_EQ(&Provider()->State->Containers.At(ChestId), &Stored(Keep).Containers.At(ChestId));
    // Ends the visit. The provider and the contexts go with the game group, while the store keeps
    // the record for the next one.
    game->Owner().DestroyNow();
    EXPECT_FALSE(Provider());
    EXPECT_FALSE(Contexts());

    game = Enter(Keep);
    const auto units = game->Cast<Model::IUnitSpawnRestriction>();
    const auto mines = game->Cast<Model::IMineSpawnRestriction>();
    ASSERT_TRUE(units && mines);
    // The death of unit 3 stayed in the client on the first visit, and it holds back nothing now.
    // The chest, id 7, was filled and opened in stored state, so its mine may not spawn again.
    EXPECT_TRUE(mines->IsMineSpawnAllowed(Core::InstanceId(3)));
    EXPECT_FALSE(mines->IsMineSpawnAllowed(Core::InstanceId(ChestId)));
    Kill(game, 4);
    EXPECT_TRUE(Stored(Keep).KilledUnits.Contains(4));
    // The restriction was fetched before this kill and still knows of it, so it reads the current
    // state rather than a list made on entering.
    EXPECT_FALSE(units->IsUnitSpawnAllowed(Core::InstanceId(4)));
    EXPECT_TRUE(units->IsUnitSpawnAllowed(Core::InstanceId(5)));
    EXPECT_EQ(Contexts()->GetItems(ChestId)[1], Ore(6));
}

TEST_F(LocationStateTest, APlayerWhoseNumberMatchesASpawnerDiesWithoutKeepingThatSpawnersUnitAway) {
    // Serves as the player's group id and as a spawner's instance id, so that the two can be
    // confused if only the number is looked at.
    constexpr int Shared = 103;
    auto game = Enter(Keep);
    Kill(game, Shared, Origin::Player);
    EXPECT_FALSE(Runtime().KilledUnits.Contains(Shared));
    game->Owner().DestroyNow();

    // After a restart the record exists, so this death would be stored.
    game = Enter(Keep);
    Kill(game, Shared, Origin::Player);
    EXPECT_FALSE(Stored(Keep).KilledUnits.Contains(Shared));
    game->Owner().DestroyNow();

    game = Enter(Keep);
    EXPECT_TRUE(game->Cast<Model::IUnitSpawnRestriction>()->IsUnitSpawnAllowed(Core::InstanceId(Shared)));
    // The same number is stored once the unit does come from a spawner. That shows the player's
    // deaths were left out for their origin and not for the number.
    Kill(game, Shared);
    EXPECT_TRUE(Stored(Keep).KilledUnits.Contains(Shared));
}

TEST_F(LocationStateTest, EveryOtherLocationStartsEmptyAndTouchesOnlyTheClient) {
    auto game = Enter(Farm);
    // Set before the second visit, to show further down that entering resets the location's own
    // records but not the player count.
    store->Dispatch(Model::RuntimeLocationPlayerCountChangedEvent{.Value = 3});
    PutOre(2);
    Contexts()->OpenContainer(ChestId);
    Kill(game, 9);
    Kill(game, 8, Origin::Player);
    EXPECT_TRUE(Runtime().KilledUnits.Contains(9));
    EXPECT_FALSE(Runtime().KilledUnits.Contains(8));
    EXPECT_EQ(Runtime().Containers.At(ChestId).Items[1], Ore(2));
    // Neither the ore nor the kills made a stored record for this location.
    EXPECT_FALSE(store->Get<State::LocationsState>()->Locations.Contains(Farm));
    game->Owner().DestroyNow();

    game = Enter(Farm);
    EXPECT_EQ(Runtime().Containers.Count(), 0);
    EXPECT_EQ(Runtime().OpenedContainers.Count(), 0);
    EXPECT_EQ(Runtime().KilledUnits.Count(), 0);
    EXPECT_EQ(store->Get<Model::RuntimeLocationState>()->PlayerCount, 3);
    // The list comes back as it was given, with a single slot. Filling up to the layout's slot
    // count belongs to the working context. Closing a chest that was not opened in this visit is
    // accepted.
    Contexts()->InitializeContainer(ChestId, {Ore(1)});
    Contexts()->CloseContainer(ChestId);
    EXPECT_EQ(Contexts()->GetItems(ChestId), State::SlotList{Ore(1)});
}

TEST_F(LocationStateTest, AWorkingContextIsPaddedToItsSlotsAndAClosedShelfTakesNothing) {
    Enter(Keep);
    Provider()->ContainerSlotsConfigIds.Set(ChestId, Chest);
    Provider()->ContainerSlotsConfigIds.Set(8, Shelf);
    const auto chest = Contexts()->GetContainerUpdateContext(ChestId);
    // Four empty slots, as the layout says, although the container has no items stored yet.
    EXPECT_EQ(chest->TemporaryContainer(), State::SlotList(4));
    EXPECT_EQ(chest->GetSlotCapacity(0, Core::ItemId(5)), 20u);
    const auto shelf = Contexts()->GetContainerUpdateContext(8);
    EXPECT_FALSE(shelf->CanSetItem());
    // A layout that takes no items reports no capacity at all, whatever the stack size of 20 would
    // allow.
    EXPECT_EQ(shelf->GetSlotCapacity(0, Core::ItemId(5)), 0u);
    // A context for a container whose layout nobody registered, and the items of one never created, fail.
    EXPECT_THROW(Contexts()->GetContainerUpdateContext(99), std::exception);
    // The chest has a working context by now, but nothing was dispatched from it, so the container
    // itself still does not exist.
    EXPECT_THROW(Contexts()->GetItems(ChestId), std::exception);

    State::ReplaceSlotItem(*chest, 0, Ore(3));
    // Hands over the pending change as events instead of dispatching it. The stored state stays as
    // it was until the caller dispatches them.
    const StoreEvents events = chest->GetUpdateEventsAndClearContext();
    EXPECT_EQ(events.size(), 1u);
    EXPECT_FALSE(Stored(Keep).Containers.Contains(ChestId));
    store->Dispatch(events);
    EXPECT_EQ(Stored(Keep).Containers.At(ChestId).Items[0], Ore(3));
}

TEST_F(LocationStateTest, TheHighestRewardLevelIsKeptAndTheFirstCollectionMakesTheEntry) {
    store->Dispatch(InitializeState(MakeRef<State::LocationsMaxRewardLevelState>()));
    // Reads the store at each call, so each check sees the levels after the latest event.
    const auto levels = [this] { return store->Get<State::LocationsMaxRewardLevelState>()->MaxLocationRewards; };
    // Level 0 still makes an entry, so a location whose reward was collected can be told from one
    // without any collection.
    store->Dispatch(State::LocationRewardCollectedEvent{.LocationId = Keep, .RewardLevel = 0});
    EXPECT_EQ(levels().At(Keep), 0);
    store->Dispatch(State::LocationRewardCollectedEvent{.LocationId = Keep, .RewardLevel = 3});
    // A lower level after a higher one changes nothing: of 0, 3 and 2 the entry keeps 3.
    store->Dispatch(State::LocationRewardCollectedEvent{.LocationId = Keep, .RewardLevel = 2});
    EXPECT_EQ(levels().At(Keep), 3);
}

} // namespace
} // namespace Orvane::Client::LocationState

namespace Orvane::Client::LocationState {
namespace {

struct LocationQuestTracking : Testing::ContainerTest {};

TEST_F(LocationQuestTracking, TheLocationsQuestIsOfferedOnlyWhileTheFinalChestWaitsInABattleLocation) {
    const auto locations = DefineNew<Rules::LocationRegistry>();
    // Both locations have kind 3, which leads to location quest 1 and from there to tracking quest
    // 77. Only the location type differs, so the last check turns on that alone.
    locations->Add(
        Keep, {.Name = "keep", .LocationType = Rules::LocationType::Battle, .LocationKind = Core::LocationKindId(3)});
    locations->Add(
        Farm, {.Name = "camp", .LocationType = Rules::LocationType::Home, .LocationKind = Core::LocationKindId(3)});
    DefineNew<Rules::LocationKindRegistry>()->Add(Core::LocationKindId(3),
                                                  {.LocationQuestId = Core::LocationQuestId(1)});
    DefineNew<Rules::LocationQuestRegistry>()->Add(Core::LocationQuestId(1), {.TrackingQuestId = Core::QuestId(77)});
    store->Dispatch(State::PlayerCurrentLocationChangedEvent{.LocationId = Keep});
    const auto provider = Add<LocationProgressQuestProvider>();
    const auto offered = [&] {
        // Starts as a quest that no registry names. The result must be true exactly when the quest
        // was replaced by 77, so a refusal that still wrote 77 would fail here.
        Core::QuestId quest(5);
        const bool found = provider->TryGetQuestForTracking(quest);
        EXPECT_EQ(found, quest == Core::QuestId(77));
        return found;
    };
    EXPECT_FALSE(offered()); // no progress yet
    const auto progress = MakeRef<Model::LocationProgressState>();
    progress->Progress = {.OpponentsTotal = 3, .OpponentsKilled = 2};
    store->Dispatch(InitializeState(progress));
    EXPECT_FALSE(offered());
    // Changed in place without a dispatch. The provider reads the shared state at each call, and 3
    // of 3 kills now count as done.
    progress->Progress.OpponentsKilled = 3;
    EXPECT_TRUE(offered());
    progress->IsRewardsInteracted = true;
    EXPECT_FALSE(offered());
    // Taken back, so that only the change of location can be the reason for the last refusal.
    progress->IsRewardsInteracted = false;
    store->Dispatch(State::PlayerCurrentLocationChangedEvent{.LocationId = Farm});
    EXPECT_FALSE(offered());
}

} // namespace
} // namespace Orvane::Client::LocationState
