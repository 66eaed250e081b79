#include <optional>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/client/player/player_entity.h"
#include "battle/client/units/life_events.h"
#include "battle/core/units/systems/module.h"
#include "battle/core/units/unit_root.h"
#include "battle/core/world/ecs_world.h"
#include "battle/locations/scene/location_groups.h"
#include "client/quests/module.h"
#include "client/quests/quest_target_compass.h"
#include "client/quests/quest_target_controller.h"
#include "client/quests/quest_target_validation_provider.h"
#include "client/quests/quest_targets.h"
#include "client/quests/quest_targets_fixture.h"
#include "core/container/static_group.h"
#include "model/battle/player_in_game_state.h"
#include "model/quests/tracking_compass.h"
#include "platform/base/types/registry.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/ecs/local_transform.h"
#include "platform/ecs/world.h"
#include "platform/navigation/mesh.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "rules/quests/quest_tracking_config_registry.h"
#include "state/quests/quests_state.h"
#include "support/battle/root_bone.h"
#include "support/expected_log.h"

namespace Orvane::Client::Quests {
namespace {

using namespace Orvane::Testing;

// The keep's floor with a wall across it, and the local player's unit at the origin with its compass; the keep's quest
// wants a compass and is tracked.
struct QuestCompass : QuestTargets {
    static constexpr Relay::NetworkObjectId Self{1, true, 1, 1};

    QuestCompass() {
        TypeRegistry::AddModule("orvane.battle.units", &Battle::RegisterUnitTypes);
        TypeRegistry::AddModule("orvane.client.quests", &RegisterQuestTypes);
        Navigation::Ground floor;
        floor.AddBox(Bounds::FromSize({0, -0.5f, 0}, {40, 1, 40}));
        Navigation::Mesh::Default().Add(floor);
        Navigation::Mesh::Default().Add(Navigation::Barrier::Box(Bounds::FromSize({0, 1, 5}, {8, 2, 1})));
        Catalog::Get().AddFile(
            "quests/compass.blueprint",
            R"(<QuestTargetCompass name="Compass" view="Arrow"><Object name="Arrow"/></QuestTargetCompass>)");
        Catalog::Get().AddFile("quests/player.blueprint", R"(<UnitGroup name="Player"
            with="UnitNavigation QuestTargetController" QuestTargetController.compassBlueprint="@quests/compass">
            <Object name="Root"/></UnitGroup>)");
        store->Dispatch(InitializeState::Of<State::QuestsState>(),
                        State::QuestAddedEvent{.QuestId = ClearTheKeep, .Source = State::QuestSource::Tutorial},
                        InitializeState::Of<Model::PlayerInGameState>(),
                        Model::PlayerNetworkObjectIdChangedEvent{.Id = Self});
        unit = Instantiate(*Content::Load<Battle::UnitGroup>("quests/player"), location->Owner());
        unit->Define(Self);
        unit->Owner().AddComponent<RootBone>();
        Track(ClearTheKeep);
        Provider();
    }

    // The unit and the battle's player entity go together.
    void MovePlayer(const Vector3& position) {
        unit->Owner().GetTransform().SetPosition(position);
        world->Write<Ecs::LocalTransform>(player).Position = position;
    }

    Handle<QuestTargetCompass> Compass() { return unit->GetComponent<QuestTargetController>()->Compass(); }
    bool IsShown() { return Compass() && Compass()->IsShown(); }
    Vector3 Facing() { return Compass()->GetTransform().Forward(); }

    // Within a degree.
    static void ExpectFacing(const Vector3& facing, const Vector3& direction) {
        EXPECT_LT(AngleBetween(facing, direction), 1.0f) << fmt::format("{0} is not {1}", facing, direction);
    }

    Handle<Battle::UnitGroup> unit;
};

TEST_F(QuestCompass, TheCompassPointsAtTheNearestTargetInSightAndHidesNearItOrOnceTheQuestIsDone) {
    Unit("skeleton", {6, 0, 0});
    Unit("skeleton", {-9, 0, 0});
    EXPECT_FALSE(IsShown()) << "hidden until it is wanted";
    StepSeconds(0.7);
    ASSERT_TRUE(IsShown());
    ExpectFacing(Facing(), Axis::Right);
    EXPECT_NEAR(Compass()->GetTransform().Position().y, 0.1f, 1e-4f) << "it floats just over the ground";

    // Within two metres it hides; two and a half away it shows again.
    MovePlayer({4.5f, 0, 0});
    StepSeconds(0.3);
    EXPECT_FALSE(IsShown());
    MovePlayer({3.5f, 0, 0});
    StepSeconds(0.3);
    EXPECT_TRUE(IsShown());

    // A quest at its goal wants no compass, although its targets stand.
    store->Dispatch(State::QuestProgressChangedEvent{.QuestId = ClearTheKeep, .Delta = 10});
    StepFrame();
    EXPECT_FALSE(IsShown());
    store->Dispatch(State::QuestProgressChangedEvent{.QuestId = ClearTheKeep, .Delta = -1});
    StepFrame();
    EXPECT_TRUE(IsShown());

    // A quest that wants none shows none.
    Track(SlaySkeletons);
    StepSeconds(0.5);
    EXPECT_FALSE(IsShown());
}

TEST_F(QuestCompass, TheCompassBendsRoundAWallToATargetBehindIt) {
    Unit("skeleton", {0, 0, 10});
    StepSeconds(1);
    ASSERT_TRUE(IsShown());
    const Vector3 facing = Facing();
    EXPECT_GT(AngleBetween(facing, Axis::Forward), 20.0f) << fmt::format("it points through the wall: {0}", facing);
    EXPECT_GT(std::abs(facing.x), 0.3f) << "it does not lead round an end of the wall";

    // A player who walks along the wall is led round the end that is now the nearer, though the way found before,
    // round the other end, still lies open before it.
    for (const float x : {-2.0f, 2.0f, -2.0f}) {
        MovePlayer({x, 0, 3});
        StepSeconds(0.5);
        EXPECT_GT(Facing().x * x, 0.3f * std::abs(x))
            << fmt::format("from {0} it leads round the far end: {1}", x, Facing());
    }

    // Past the end of the wall the way is open, and it points straight at the target.
    MovePlayer({6, 0, 5});
    StepSeconds(0.5);
    ExpectFacing(Facing(), Normalize(Vector3(-6, 0, 5)));
}

// A target in a room whose door is shut (the keep's gate before its lever) has no way to it: the way as near as it can
// leads to a dead end that the player walks past, and the arrow turned round there. It points at the target itself, and
// along the way once the door opens.
TEST_F(QuestCompass, ATargetBehindAShutDoorIsPointedAtStraightUntilTheDoorOpens) {
    Navigation::Mesh& mesh = Navigation::Mesh::Default();
    mesh.Add(Navigation::Barrier::Box(Bounds::FromSize({-14, 1, 14}, {1, 2, 9})));
    mesh.Add(Navigation::Barrier::Box(Bounds::FromSize({-6, 1, 14}, {1, 2, 9})));
    mesh.Add(Navigation::Barrier::Box(Bounds::FromSize({-10, 1, 18}, {9, 2, 1})));
    const Navigation::Mesh::PieceId door =
        mesh.Add(Navigation::Barrier::Box(Bounds::FromSize({-10, 1, 10}, {9, 2, 1})));
    Unit("skeleton", {-10, 0, 14});
    for (const Vector3& player : {Vector3(0, 0, 0), Vector3(6, 0, 12), Vector3(-2, 0, 16), Vector3(-18, 0, 8)}) {
        MovePlayer(player);
        StepSeconds(0.5);
        ASSERT_TRUE(IsShown());
        ExpectFacing(Facing(), Normalize(AlongPlane(Vector3(-10, 0, 14) - player, Axis::Up)));
    }

    // From beside the room the way in now goes round to the open door, to the south.
    mesh.Remove(door);
    MovePlayer({-2, 0, 16});
    StepSeconds(1);
    const Vector3 facing = Facing();
    EXPECT_GT(AngleBetween(facing, Normalize(Vector3(-8, 0, -2))), 20.0f) << "it still points through the wall";
    EXPECT_LT(facing.z, -0.3f) << fmt::format("it does not lead to the door: {0}", facing);
}

// A target with no ground near it cannot be led to: the arrow points straight at it and says so once.
TEST_F(QuestCompass, ATargetOffTheGroundIsPointedAtStraightAndWarnedOfOnce) {
    const ExpectedLog warnings(LogLevel::Warning, "Path invalid");
    Unit("skeleton", {0, 0, 30});
    StepSeconds(2);
    ASSERT_TRUE(IsShown());
    ExpectFacing(Facing(), Axis::Forward);
    EXPECT_EQ(warnings.Count(), 1);
}

// The keep's courtyard: a foe in the crypt behind its shut gate, a wolf in the den beyond, and the player walking
// from the one to the other. Where the two stood about as near the arrow swung round, now at the crypt's wall, now
// along the way to the den: it leads to the one it can reach, steadily, and to the crypt once the gate is open.
TEST_F(QuestCompass, ATargetThatCanBeReachedIsLedToBeforeANearerOneBehindAShutDoor) {
    Navigation::Mesh& mesh = Navigation::Mesh::Default();
    mesh.Add(Navigation::Barrier::Box(Bounds::FromSize({-14, 1, 14}, {1, 2, 9})));
    mesh.Add(Navigation::Barrier::Box(Bounds::FromSize({-6, 1, 14}, {1, 2, 9})));
    mesh.Add(Navigation::Barrier::Box(Bounds::FromSize({-10, 1, 18}, {9, 2, 1})));
    const Navigation::Mesh::PieceId gate =
        mesh.Add(Navigation::Barrier::Box(Bounds::FromSize({-10, 1, 10}, {9, 2, 1})));
    mesh.Add(Navigation::Barrier::Box(Bounds::FromSize({6, 1, 14}, {1, 2, 9})));
    mesh.Add(Navigation::Barrier::Box(Bounds::FromSize({14, 1, 14}, {1, 2, 9})));
    mesh.Add(Navigation::Barrier::Box(Bounds::FromSize({10, 1, 18}, {9, 2, 1})));
    mesh.Add(Navigation::Barrier::Box(Bounds::FromSize({7.25f, 1, 10}, {3.5f, 2, 1})));
    mesh.Add(Navigation::Barrier::Box(Bounds::FromSize({12.75f, 1, 10}, {3.5f, 2, 1})));
    Unit("skeleton", {-10, 0, 14});
    Unit("wolf", {10, 0, 15});

    MovePlayer({-9, 0, 7});
    StepSeconds(1);
    std::optional<Vector3> before;
    for (float x = -9; x <= 7; x += 0.5f) {
        MovePlayer({x, 0, 7});
        StepSeconds(0.25);
        ASSERT_TRUE(IsShown());
        const Vector3 facing = Facing();
        EXPECT_GT(facing.x, 0.2f) << fmt::format("at {0} it does not lead toward the den: {1}", x, facing);
        if (before) {
            EXPECT_LT(AngleBetween(*before, facing), 45.0f) << fmt::format("at {0} it swung round", x);
        }
        before = facing;
    }

    // With the gate open the crypt's foe is the nearer of two that can be reached, and the way leads to its gate.
    mesh.Remove(gate);
    MovePlayer({-9, 0, 7});
    StepSeconds(1);
    EXPECT_LT(Facing().x, 0) << fmt::format("it does not lead to the crypt's gate: {0}", Facing());
}

TEST_F(QuestCompass, AnotherPlayersUnitNeverShowsTheCompass) {
    store->Dispatch(
        Model::PlayerNetworkObjectIdChangedEvent{.Id = Relay::NetworkObjectId::CreateMemberObjectId(2, 1, 1)});
    Unit("skeleton", {6, 0, 0});
    StepSeconds(1);
    EXPECT_FALSE(IsShown());
}

// While quest targeting is blocked the quest leaves the compass alone, and only the blocking feature moves it. A turn
// of more than 90 degrees is made at once, a smaller one at 720 degrees a second.
TEST_F(QuestCompass, WhileTargetingIsBlockedOnlyItsOwnerMovesTheCompassWhichTurnsAtItsSpeed) {
    struct Blocker final : Model::IQuestTargetingBlocker {};
    Unit("skeleton", {6, 0, 0});
    location->Define(MakeRef<Blocker>());
    StepSeconds(1);
    EXPECT_FALSE(IsShown());

    unit->Send(Model::SetTrackingCompass::WithValue(true, {10, 0, 0}));
    StepSeconds(0.5);
    ASSERT_TRUE(IsShown());
    ExpectFacing(Facing(), Axis::Right);
    const Vector3 sixty = RotationAround(Axis::Up, 60) * Axis::Right;
    unit->Send(Model::SetTrackingCompass::WithValue(true, sixty * 10.0f));
    StepFrame();
    EXPECT_NEAR(AngleBetween(Facing(), sixty), 60 - 720 * FrameSeconds, 0.5f);
    StepSeconds(60.0 / 720);
    ExpectFacing(Facing(), sixty);
    const Vector3 back = RotationAround(Axis::Up, 120) * sixty;
    unit->Send(Model::SetTrackingCompass::WithValue(true, back * 10.0f));
    StepFrame();
    ExpectFacing(Facing(), back);

    unit->Send(Model::SetTrackingCompass::WithValue(false, {}));
    EXPECT_FALSE(IsShown());
}

} // namespace
} // namespace Orvane::Client::Quests
