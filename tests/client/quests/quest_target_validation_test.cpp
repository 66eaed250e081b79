#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/client/player/player_entity.h"
#include "battle/client/units/life_events.h"
#include "battle/core/units/systems/module.h"
#include "battle/core/units/unit_root.h"
#include "battle/core/world/ecs_world.h"
#include "battle/render/units/body/unit_bones.h"
#include "client/location_state/location_progress.h"
#include "client/quests/module.h"
#include "client/quests/quest_target_compass.h"
#include "client/quests/quest_target_controller.h"
#include "client/quests/quest_target_validation_provider.h"
#include "client/quests/quest_targets.h"
#include "client/quests/quest_validation.h"
#include "core/ids/id_of_name.h"
#include "model/battle/player_in_game_state.h"
#include "model/locations/current_location_data.h"
#include "model/locations/current_location_id.h"
#include "model/quests/quest_objects.h"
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
#include "rules/battle/location_kind_registry.h"
#include "rules/locations/location_registry.h"
#include "rules/units/unit_config_registry.h"
#include "state/player/player_location_state.h"
#include "state/quests/quests_state.h"
#include "support/configuration/registries.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Client::Quests {
namespace {

using Core::IdOf;
using Model::QuestTrackingSource;

constexpr Core::LocationId Keep{1161706185};
const Core::QuestId ClearTheKeep = IdOf<Core::QuestId>("clear_the_keep");
const Core::QuestId SlaySkeletons = IdOf<Core::QuestId>("slay_skeletons");
const Core::QuestId ElsewhereQuest = IdOf<Core::QuestId>("elsewhere");
const Core::QuestId OpenTheChest = IdOf<Core::QuestId>("open_the_chest");
const Core::QuestId ReadTheStone = IdOf<Core::QuestId>("read_the_stone");

// Notes what a quest object's group is told.
struct QuestObjectListener final : ObjectComponent {
    void OnCanBeInteracted(const Model::QuestObjectCanBeInteracted& event) { Heard.push_back(event.CanBeInteracted); }

    std::vector<bool> Heard;

    ORVANE_HANDLERS(OnCanBeInteracted)
};

struct QuestTargetsRefreshedListener final : ObjectComponent {
    void OnRefreshed(const Model::QuestTargetsRefreshed&) { ++Count; }

    int Count = 0;

    ORVANE_HANDLERS(OnRefreshed)
};

// The keep with its player at the origin; quest targets stand in the location's group.
struct QuestTargets : Testing::ContainerTest {
    QuestTargets() {
        store->Dispatch(InitializeState::Of<Model::QuestTrackingRuntimeState>());
        store->Dispatch(InitializeState::Of<Model::LocationProgressState>(),
                        Model::LocationProgressChangedEvent{.Value = {.OpponentsTotal = 4}});
        store->Dispatch(InitializeState(MakeRef<State::PlayerLocationState>()),
                        State::PlayerCurrentLocationChangedEvent{.LocationId = Keep});
        world = MakeRef<Ecs::World>();
        player = world->CreateEntityWith(Ecs::LocalTransform{});
        DefineNew<Battle::EcsWorld>(world);
        DefineNew<Battle::PlayerEntity>(player);
        DefineNew<Model::CurrentLocationId>(Keep);
        DefineNew<Model::CurrentLocationData>(Keep, 0, 0, DateTime());
        group->Define(Testing::MakeRegistry<Rules::QuestRegistry>(R"({
            "clear_the_keep": {"Type": 0, "Goal": 10, "Parameters": {"Locations": [1161706185]}},
            "slay_skeletons": {"Type": 0, "Goal": 2, "Parameters": {"Units": ["skeleton"]}},
            "elsewhere": {"Type": 0, "Goal": 1, "Parameters": {"Locations": [7]}},
            "open_the_chest": {"Type": 26, "Goal": 1},
            "read_the_stone": {"Type": 47, "Goal": 1, "Parameters": {"QuestObjects": ["old_stone"]}}})"));
        group->Define(Testing::MakeRegistry<Rules::QuestTrackingConfigRegistry>(
            R"({"clear_the_keep": {"DisplayCompass": true, "ShowOnlyClosestTarget": true}})"));
        group->Define(Testing::MakeRegistry<Rules::UnitConfigRegistry>(R"({"skeleton": {}, "wolf": {}})"));
        group->Define(Testing::MakeRegistry<Rules::LocationRegistry>(
            R"({"1161706185": {"LocationType": "Battle", "LocationKind": "dungeon"}})"));
        group->Define(Testing::MakeRegistry<Rules::LocationKindRegistry>(R"({"dungeon": {"LocationQuestId": 3}})"));
        group->Define(
            Testing::MakeRegistry<Rules::LocationQuestRegistry>(R"({"3": {"TrackingQuestId": "open_the_chest"}})"));
        Add<LocationState::LocationProgressQuestProvider>();
        location = Spawn<Battle::LocationGroup>(group);
        refreshes = Spawn<QuestTargetsRefreshedListener>(location);
    }

    Handle<SceneObject> Unit(std::string_view unitId, const Vector3& position) {
        const Handle<Battle::UnitGroup> unit = Spawn<Battle::UnitGroup>(location);
        unit->Owner().GetTransform().SetPosition(position);
        unit->Define(MakeRef<Battle::UnitIdProvider>(IdOf<Core::UnitId>(unitId)));
        unit->Owner().AddComponent<KillUnitQuestTarget>();
        return &unit->Owner();
    }

    void Track(Core::QuestId quest) {
        store->Dispatch(Model::QuestTrackingRuntimeSetQuestTrackingEvent{.Source = QuestTrackingSource::Tutorial,
                                                                         .QuestId = quest});
    }

    // Past one refresh of the targets.
    static void Refresh() { StepSeconds(QuestTargetValidationProvider::RefreshInterval + 0.05); }

    Handle<QuestTargetValidationProvider> Provider() {
        if (!provider) {
            provider = Spawn<QuestTargetValidationProvider>(location);
        }
        return provider;
    }

    std::vector<Core::UnitId> ValidUnits() {
        std::vector<Core::UnitId> units;
        for (const Handle<Model::IQuestTarget>& target : Provider()->ValidQuestTargets()) {
            units.push_back(target->Group().Cast<Battle::UnitIdProvider>()->UnitId);
        }
        return units;
    }

    Ref<Ecs::World> world;
    Ecs::Entity player;
    Handle<Battle::LocationGroup> location;
    Handle<QuestTargetsRefreshedListener> refreshes;
    Handle<QuestTargetValidationProvider> provider;
};

TEST_F(QuestTargets, TheTrackedQuestMarksTheLivingUnitsItCountsAndTheClosestOfThem) {
    const Handle<SceneObject> far = Unit("skeleton", {0, 0, 12});
    const Handle<SceneObject> near = Unit("skeleton", {3, 0, 0});
    Unit("wolf", {1, 0, 1});
    Track(SlaySkeletons);
    Provider();
    Refresh();
    ASSERT_TRUE(Provider()->IsEnabled());
    const Model::QuestTrackingData data = Provider()->GetQuestData();
    EXPECT_TRUE(data.IsLocationValid);
    EXPECT_EQ(data.QuestId, SlaySkeletons);
    // Without an entry of its own the quest is pointed out by nothing but its targets.
    EXPECT_FALSE(data.TrackingConfig.DisplayCompass);
    const auto skeleton = IdOf<Core::UnitId>("skeleton");
    EXPECT_EQ(ValidUnits(), (std::vector{skeleton, skeleton}));
    EXPECT_EQ(&Provider()->ClosestQuestTarget()->Group().Owner(), near.Get());
    EXPECT_GE(refreshes->Count, 1);

    // A dead unit drops out, and a destroyed one goes without being asked.
    near->GetComponent<Battle::UnitGroup>()->Define(MakeRef<Battle::Dead>());
    Refresh();
    EXPECT_EQ(ValidUnits(), std::vector{skeleton});
    EXPECT_EQ(&Provider()->ClosestQuestTarget()->Group().Owner(), far.Get());
    far->Destroy();
    Refresh();
    EXPECT_TRUE(ValidUnits().empty());
    EXPECT_FALSE(Provider()->ClosestQuestTarget());

    // A quest of the whole location counts every unit, and carries its own flags.
    Track(ClearTheKeep);
    Refresh();
    EXPECT_EQ(ValidUnits(), std::vector{IdOf<Core::UnitId>("wolf")});
    EXPECT_TRUE(Provider()->GetQuestData().TrackingConfig.ShowOnlyClosestTarget);
}

TEST_F(QuestTargets, AQuestOfAnotherLocationMarksNothingUntilTheFinalChestIsTheQuestToFollow) {
    Unit("skeleton", {3, 0, 0});
    Track(ElsewhereQuest);
    Provider();
    Refresh();
    EXPECT_FALSE(Provider()->GetQuestData().IsLocationValid);
    EXPECT_TRUE(ValidUnits().empty());

    // Every opponent dead: the chest's quest takes over, though it has no target here.
    store->Dispatch(Model::LocationProgressChangedEvent{.Value = {.OpponentsTotal = 4, .OpponentsKilled = 4}});
    EXPECT_EQ(Provider()->GetQuestData().QuestId, OpenTheChest);
    EXPECT_TRUE(Provider()->GetQuestData().IsLocationValid);
    Refresh();
    EXPECT_TRUE(ValidUnits().empty());

    // Nothing tracked at all, and the chest opened: no quest.
    store->Dispatch(Model::QuestTrackingRuntimeResetSourceEvent{.Source = QuestTrackingSource::Tutorial});
    store->Dispatch(Model::LocationIsRewardsInteractedStateChangedEvent{.Value = true});
    EXPECT_EQ(Provider()->GetQuestData().QuestId, Core::QuestId());
}

TEST_F(QuestTargets, ALocationWithoutQuestTargetsLeavesTheValidationOff) {
    Track(SlaySkeletons);
    EXPECT_FALSE(Provider()->IsEnabled());
    const Handle<SceneObject> unit = Unit("skeleton", {3, 0, 0});
    EXPECT_TRUE(Provider()->IsEnabled());
    unit->Destroy();
    StepFrame();
    EXPECT_FALSE(Provider()->IsEnabled());
}

// A stone that a quest asks the player to read, standing in the location.
struct QuestObjects : QuestTargets {
    QuestObjects() {
        const Handle<GroupComponent> stoneGroup = Spawn<GroupComponent>(location);
        stoneGroup->Define(MakeRef<Model::QuestObjectIdProvider>(IdOf<Core::QuestObjectId>("old_stone")));
        stone = &stoneGroup->Owner();
        stone->AddComponent<InteractQuestObjectQuestTarget>();
        listener = stone->AddComponent<QuestObjectListener>();
    }

    Snapshot<Battle::InteractionTargetState> Aimed(const Handle<SceneObject>& target) {
        store->Dispatch(InitializeState::Of<Battle::InteractionTargetState>());
        store->Dispatch(Battle::InteractionTargetStateChangedEvent{
            .TargetGroup = target->GetComponent<GroupComponent>(), .HasTarget = true});
        return store->GetSnapshot<Battle::InteractionTargetState>();
    }

    bool Glows(const Handle<SceneObject>& target, Core::QuestId quest) {
        const auto* entry = quest.Value ? group->Cast<Rules::QuestRegistry>()->TryGet(quest) : nullptr;
        return QuestValidationUtils::ShowInteractionQuestBackground(Aimed(target), entry);
    }

    Handle<SceneObject> stone;
    Handle<QuestObjectListener> listener;
};

TEST_F(QuestObjects, AQuestObjectCanBeUsedWhileItIsATargetAndTheInteractButtonGlowsForIt) {
    Track(ReadTheStone);
    Provider();
    Refresh();
    EXPECT_EQ(listener->Heard, std::vector{true});
    // Told once, however often the refresh finds it valid.
    Refresh();
    EXPECT_EQ(listener->Heard, std::vector{true});
    EXPECT_TRUE(Glows(stone, ReadTheStone));

    // Only quests that are done by using a thing or a person make the button glow, and only over their own target.
    const Handle<SceneObject> skeleton = Unit("skeleton", {3, 0, 0});
    EXPECT_FALSE(Glows(skeleton, ReadTheStone));
    EXPECT_FALSE(Glows(skeleton, SlaySkeletons));
    EXPECT_FALSE(Glows(stone, Core::QuestId()));

    // Used: it is no longer a target, and the button no longer glows.
    stone->GetComponent<GroupComponent>()->Define(Model::QuestObjectInteracted::Instance());
    EXPECT_FALSE(Glows(stone, ReadTheStone));
    Refresh();
    EXPECT_EQ(listener->Heard, (std::vector{true, false}));
}

TEST_F(QuestObjects, AnotherTrackedQuestTakesTheTargetsAway) {
    Track(ReadTheStone);
    Provider();
    Refresh();
    Track(ClearTheKeep);
    EXPECT_EQ(listener->Heard, std::vector{true});
    Refresh();
    EXPECT_EQ(listener->Heard, (std::vector{true, false}));
    EXPECT_TRUE(Provider()->ValidQuestTargets().empty());
}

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

    // A skeleton of one bone, at the root of the unit.
    class RootBone final : public AutoDefineComponent, public Battle::IUnitBonesProvider {
    public:
        Handle<Transform> Root() const override { return &Owner().FindChild("Root")->GetTransform(); }
        Handle<Transform> Body() const override { return {}; }
        Handle<Transform> Head() const override { return {}; }
        Handle<Transform> LeftElbow() const override { return {}; }
        Handle<Transform> RightElbow() const override { return {}; }
        Handle<Transform> LeftHand() const override { return {}; }
        Handle<Transform> RightHand() const override { return {}; }
        Handle<Transform> Custom1() const override { return {}; }
        Handle<Transform> Custom2() const override { return {}; }
        Handle<Transform> LeftKnee() const override { return {}; }
        Handle<Transform> RightKnee() const override { return {}; }
        Handle<Transform> Pelvis() const override { return {}; }
    };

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

    // Past the end of the wall the way is open, and it points straight at the target.
    MovePlayer({6, 0, 5});
    StepSeconds(0.5);
    ExpectFacing(Facing(), Normalize(Vector3(-6, 0, 5)));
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
