/*
 * Loads, leaves and reloads a location, and checks how its groups are nested and that nothing
 * piles up. Scene objects, values defined in the group and units are counted after a first entry
 * and compared after later ones, so a leak shows as a higher number. Loads are also made to fail
 * on purpose, to see that the next one still works.
 */
#include "battle/core/movement/navigation_components.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_group.h"
#include "battle/core/world/battle_systems.h"
#include "battle/locations/scene/location_loading.h"
#include "model/battle/additional_level_data.h"
#include "model/battle/players_count_data.h"
#include "model/battle/spawn_requests.h"
#include "model/flow/scene_loading.h"
#include "model/locations/current_location_id.h"
#include "platform/device/crash_report.h"
#include "platform/online/online_services.h"
#include "platform/scene/scene.h"
#include "rules/locations/location_registry.h"
#include "support/location/location_test_fixture.h"

namespace Orvane::Battle {

namespace {

struct LocationLoading : Testing::LocationTest {};

// Counts the object itself and everything below it, so an object without children gives 1.
int CountObjects(const SceneObject& object) {
    int count = 1;
    for (const Ref<SceneObject>& child : object.Children()) {
        count += CountObjects(*child);
    }
    return count;
}

int CountAllObjects() {
    int count = 0;
    for (const Handle<SceneObject>& root : Scenes::Roots()) {
        count += CountObjects(*root);
    }
    return count;
}

TEST_F(LocationLoading, NestsTheGroupsInTheNewScene) {
    Enter();
    const auto current = group->Cast<Model::CurrentSceneInstance>();
    EXPECT_EQ(current->Value->Name(), "Yard");
    // The logic hangs under the game group's owner, which is itself a root of the new scene.
    EXPECT_EQ(Logic().Parent().Get(), &current->GameGroup->Owner());
    EXPECT_FALSE(current->GameGroup->Owner().Parent());
    EXPECT_EQ(current->GameGroup->Owner().GetScene(), current->Value);
    EXPECT_EQ(CurrentBattle->Cast<Model::CurrentLocationId>()->Value, Yard);
    EXPECT_EQ(CurrentBattle->Cast<Model::PlayersCountData>()->AliveCount, 1);
    EXPECT_TRUE(World().HasSingleton<AllowNavColliders>());
    EXPECT_EQ(World().DanglingRelations(), std::vector<std::string>());
    EXPECT_EQ(CrashReport::DescribeUserMetadata(), "LocationId: 1\n");
}

// The battle uploads in small slices; the next location loads in large ones again from its first step.
TEST_F(LocationLoading, UploadsInLargeSlicesWhileALocationLoads) {
    Enter();
    // Any value other than the expected 10 would do; it shows that the load sets the slice itself.
    OnlineServices::SetAsyncUploadTimeSlice(2);
    Leave();
    Step();
    Task<Handle<BattleGroup>> loading = group->Cast<ILocationLoader>()->LoadLocationAsync(Yard, YardEntry);
    // Read before the load is awaited, so the slice must already be set by the call that starts
    // it.
    EXPECT_EQ(OnlineServices::AsyncUploadTimeSlice(), 10);
    CurrentBattle = Await(std::move(loading));
    EXPECT_TRUE(CurrentBattle);
}

TEST_F(LocationLoading, LeavesNothingOfTheFirstLoad) {
    Enter();
    const int objects = CountAllObjects();
    const std::size_t values = group->GetDefinedValues().size();

    // Covers both ways on: leaving first, and entering again straight from the running battle.
    for (const bool leavesFirst : {true, false}) {
        // These handles don't keep their objects alive; they turn false once the objects are
        // destroyed.
        const Handle<BattleGroup> first = CurrentBattle;
        const Handle<Ecs::World> firstWorld = &World();
        SpawnEnemy({0, 0, 3});
        // This one's logic is still being made when the battle ends.
        group->Send(Model::SpawnUnitRequest{.UnitId = Dummy});
        Step();
        if (leavesFirst) {
            Leave();
            EXPECT_FALSE(group->Cast<Model::AdditionalLevelData>());
        }
        Enter();

        EXPECT_FALSE(first);
        // The handle is tested first, as the world may be gone altogether or only disposed of.
        EXPECT_FALSE(firstWorld && firstWorld->IsCreated());
        // The one unit is the new player: neither the enemy nor the half-made dummy has come
        // along.
        EXPECT_EQ(Query<With<UnitTag>>(World()).Count(), 1);
        EXPECT_EQ(CountAllObjects(), objects);
        EXPECT_EQ(group->GetDefinedValues().size(), values);
    }
}

TEST_F(LocationLoading, RecoversFromALoadThatFailed) {
    Enter();
    const int objects = CountAllObjects();
    // Breaks one reference at a time through a pointer to the member, so that the scene and the
    // logic each fail once.
    for (const auto reference : {&Rules::LocationEntry::SceneReference, &Rules::LocationEntry::LogicReference}) {
        Rules::LocationEntry broken = YardEntry;
        broken.*reference = "locations/nowhere";
        Leave();
        EXPECT_ANY_THROW(Await(group->Cast<ILocationLoader>()->LoadLocationAsync(Yard, broken)));
        // Gives what the failed load had begun time to be cleared away before the next entry.
        Step(20);
        Enter();
        EXPECT_EQ(CountAllObjects(), objects);
    }
}

} // namespace

} // namespace Orvane::Battle
