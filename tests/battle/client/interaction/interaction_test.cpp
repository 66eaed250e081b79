/*
 * Checks how the player picks an object to interact with, and how the interaction starts, ends or
 * is broken off. Objects are placed in the location's logic, each with a component that sets its
 * stage and availability and writes down the events its group gets. A test presses the button or
 * sends an input, waits for the action to begin, then lets it run, pushes the stick or changes the
 * entities, and compares the events as one text. The same is done for terminals, remains, fallen
 * partners, traps, mines, the exit and the change of class, which differ in what makes them
 * available and in who is told of the end.
 */
#include <cstdint>
#include <string>

#include "battle/client/input/player_input.h"
#include "battle/client/interaction/interactable_object.h"
#include "battle/client/interaction/interactable_object_system_utils.h"
#include "battle/client/interaction/interaction_events.h"
#include "battle/client/interaction/interaction_providers.h"
#include "battle/client/interaction/player_interaction.h"
#include "battle/core/actions/action_components.h"
#include "battle/core/interaction/interaction_components.h"
#include "battle/core/interaction/interaction_utils.h"
#include "battle/core/life/destroy_tombstone.h"
#include "battle/core/life/health_change.h"
#include "battle/core/life/knockdown.h"
#include "battle/core/mines/mine_components.h"
#include "battle/core/movement/navigation_components.h"
#include "battle/core/replication/replica.h"
#include "battle/core/spawning/spawn_request.h"
#include "battle/core/teams/team_parameters.h"
#include "battle/core/traps/trap_components.h"
#include "battle/core/units/root_entity_reference.h"
#include "battle/core/units/unit_root.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "battle/locations/scene/location_groups.h"
#include "battle/render/objects/object_visual_registries.h"
#include "configuration/core/generator_registries.h"
#include "core/container/object_component.h"
#include "core/ids/ids.h"
#include "model/battle/player_input_events.h"
#include "model/flow/flow_events.h"
#include "model/locations/location_progress_state.h"
#include "platform/base/math/vector.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "rules/battle/mine_registry.h"
#include "rules/battle/room_terminal_registry.h"
#include "rules/battle/trap_registry.h"
#include "rules/locations/room_config.h"
#include "rules/units/unit_container_config_registry.h"
#include "support/location/location_test_fixture.h"

namespace Orvane::Battle {

namespace {

// Stands in for the screens of an object, and notes what its group is told.
struct ObjectScreens final : AutoDefineComponent, IInteractionStageProvider, IInteractableObjectAvailableProvider {
    // The stage is whatever the test has set, which is why the update below has nothing to do.
    InteractionStage Value() const override { return Stage; }
    void UpdateStage() override {}
    bool IsAvailable() const override { return Available; }

    // The duration is logged as well, so a wrong interaction time fails the comparison of the
    // text.
    void OnStarted(const ObjectInteractionStarted& start) {
        Heard += fmt::format("started {} ", start.InteractionTime);
    }
    void OnDone(const ObjectInteracted&) { Heard += "done "; }
    void OnInterrupted(const ObjectInteractionInterrupted&) { Heard += "interrupted "; }
    void OnUnavailable(const ObjectStartInteractionUnavailable&) { Heard += "unavailable "; }
    void OnOccupied(const InteractableObjectOccupied&) { Heard += "occupied "; }

    InteractionStage Stage = InteractionStage::First;
    bool Available = true;
    std::string Heard;

    ORVANE_HANDLERS(OnStarted, OnDone, OnInterrupted, OnUnavailable, OnOccupied)
};

struct GameScreens final : ObjectComponent {
    void OnExitDone(const Model::LocationExitDone&) { Heard += "left "; }
    void OnExitInterrupt(const Model::LocationExitInterrupt&) { Heard += "stayed "; }
    void OnClassChanged(const Model::ClassChangeDone&) { Heard += "changed "; }
    void OnClassKept(const Model::ClassChangeInterrupt&) { Heard += "kept "; }

    std::string Heard;

    ORVANE_HANDLERS(OnExitDone, OnExitInterrupt, OnClassChanged, OnClassKept)
};

struct Interaction : Testing::LocationTest {
    // Put under the logic, where the location's groups are, so the chest becomes an object of this
    // battle. The component that listens is added to the same object.
    Handle<ObjectScreens> PlaceChest(const Vector3& position) const {
        return Instantiate(*Content::Load<SceneObject>("locations/chest"), position, {}, Logic())
            ->AddComponent<ObjectScreens>();
    }

    static Entity EntityOf(const Handle<ObjectScreens>& object) {
        return object->Cast<InteractableObjectEntity>()->Entity;
    }
    // Null while nothing is in reach or allowed.
    Entity Chosen() const { return World().Get<InteractTarget>(PlayerUnit()).Value; }
    // Returns when the action begins, not when it ends; whatever a test does next falls into the
    // running action.
    void AwaitAction() const {
        StepUntil([&] { return World().IsEnabled<ActionData>(PlayerUnit()); });
    }
    // Two steps of the stick are enough to break an action off. The second that follows lets the
    // interruption be reported before the log is read.
    void Push() const {
        Stick->Value = {0, 1};
        Step(2);
        Stick->Value = {};
        StepFor(1);
    }
};

TEST_F(Interaction, WalksToTheNearestObjectAndUsesIt) {
    Enter();
    const auto far = PlaceChest({0, 0, -15});
    // Checked at every step, since a target that was chosen for a moment and dropped again would
    // be missed by one look at the end.
    for (int frame = 0; frame < 10; ++frame) {
        Step();
        ASSERT_TRUE(Chosen().IsNull());
    }
    // Close enough to be offered, yet the interaction still starts with a walk, which is why two
    // seconds are given for an action of 0.6.
    const auto chest = PlaceChest({0, 0, 3.5f});
    StepFor(0.2);
    EXPECT_EQ(Chosen(), EntityOf(chest));

    PressInteract();
    StepFor(2);
    EXPECT_EQ(chest->Heard, "started 0.6 done ");
    EXPECT_EQ(far->Heard, "");
    EXPECT_TRUE(World().IsEnabled<IsInteracted>(EntityOf(chest)));
    // A request left behind could start the interaction again or stand in the way of the next.
    EXPECT_TRUE(Query<With<InteractRequest>>(World()).IsEmpty());

    // Blocking the kind must also take away a target that has been chosen already.
    Give(BlockInteractableObjects{InteractableObjectType::Container});
    Step(3);
    EXPECT_TRUE(Chosen().IsNull());
}

// A kind blocked before an object of it is made keeps that object out of reach too, until the block is lifted.
TEST_F(Interaction, ABlockedKindHoldsForObjectsMadeAfterTheBlock) {
    Enter();
    Give(BlockInteractableObjects{InteractableObjectType::Container});
    Step(3);
    const auto chest = PlaceChest({0, 0, -1.3f});
    StepFor(0.2);
    // Tells a chest that is marked as blocked from one that is merely not offered for some other
    // reason.
    EXPECT_TRUE(World().IsEnabled<InteractionBlocked>(EntityOf(chest)));
    EXPECT_TRUE(Chosen().IsNull()) << "a chest made after its kind was blocked is offered";
    // An empty set of kinds lifts the block, and the same chest is offered without being made
    // again.
    Give(BlockInteractableObjects{});
    Step(3);
    EXPECT_EQ(Chosen(), EntityOf(chest));
}

// A foe's remains that fell against a shut chest leave the button to the chest, and have it once the chest is open; a
// body that lies apart is the closest thing in reach as any other.
TEST_F(Interaction, RemainsFallenAgainstAShutChestGiveWayToIt) {
    Enter();
    const auto chest = PlaceChest({0, 0, 2.5f});
    const auto body = PlaceChest({0, 0, 1.5f});
    // Turns the second chest into remains. They lie 1 from the real chest and nearer to the
    // player, so by distance alone they would win.
    World().Set(EntityOf(body), InteractableObject{InteractableObjectType::UnitContainer});
    StepFor(0.3);
    EXPECT_EQ(Chosen(), EntityOf(chest)) << "the remains on the chest keep it from the button";

    // The second stage stands for the opened chest, which no longer claims the button.
    InteractableObjectSystemUtils::SetInteractableObjectStage(World(), EntityOf(chest), InteractionStage::Second);
    StepFor(0.3);
    EXPECT_EQ(Chosen(), EntityOf(body)) << "the remains are not reached once the chest is open";

    InteractableObjectSystemUtils::SetInteractableObjectStage(World(), EntityOf(chest), InteractionStage::First);
    // Shuts the chest again, but moves the remains aside: now they are about 2.9 from it, the root
    // of 1.5² + 2.5², and the nearest object wins as usual.
    World().Write<LocalTransform>(EntityOf(body)).Position = {1.5f, 0, 0};
    StepFor(0.3);
    EXPECT_EQ(Chosen(), EntityOf(body)) << "a body apart from the chest gives way to it";
}

TEST_F(Interaction, IsRefusedOrBrokenOff) {
    Enter();
    const auto chest = PlaceChest({0, 0, -1.3f});
    StepFor(0.2);
    // Held for the first press only. The object is asked when the button is pressed, so this gives
    // "unavailable" with no start before it.
    chest->Available = false;
    PressInteract();
    Step(3);
    chest->Available = true;
    PressInteract();
    AwaitAction();
    Push();
    // Takes the log and empties it, so that the next comparison sees only what comes after.
    EXPECT_EQ(std::exchange(chest->Heard, ""), "unavailable started 0.6 interrupted ");

    PressInteract();
    AwaitAction();
    // Fetched while the chest is still usable, as the check at the end needs the entity after the
    // chest has let go of it.
    const Entity obstacle = World().Get<ObstacleReference>(EntityOf(chest)).Entity;
    ASSERT_TRUE(World().Exists(obstacle));
    // Disables the chest in the middle of the action. The request is a value in the chest's group,
    // and it must be gone once it has been carried out.
    chest->Define<LocationGroup>(
        MakeRef<ChangeInteractableObjectStateRequestProvider>(EntityOf(chest), InteractionStage::Disabled));
    StepFor(1);
    EXPECT_EQ(chest->Heard, "started 0.6 interrupted ");
    EXPECT_FALSE(chest->Cast<ChangeInteractableObjectStateRequestProvider>());
    EXPECT_TRUE(Chosen().IsNull());
    // A disabled chest no longer stands in the way of movement either.
    EXPECT_FALSE(World().Exists(obstacle));
}

TEST_F(Interaction, OneThatIsBrokenOffIsNotCompletedByTheActionThatFollowsAtOnce) {
    Enter();
    const auto chest = PlaceChest({0, 0, -1.3f});
    StepFor(0.2);
    PressInteract();
    AwaitAction();
    // 0.4 of the 0.6 seconds have passed. If the next action's time were counted for the chest, it
    // would be completed 0.2 seconds later.
    StepFor(0.4);
    // The change of class is asked for before the interruption, so that it is ready to begin as
    // soon as the chest's action stops.
    Give(PlayerClassChangeInput{true});
    World().SetEnabled<InterruptActionRequest>(PlayerUnit(), true);
    StepFor(2);
    EXPECT_EQ(chest->Heard, "started 0.6 interrupted ");
    EXPECT_FALSE(World().IsEnabled<IsInteracted>(EntityOf(chest)));
}

// A slow frame that ends the action together with its time: the interaction is done; a push still breaks it.
TEST_F(Interaction, ASlowFrameThatEndsTheActionWithItsTimeCompletesItUnlessItIsBrokenOff) {
    Enter();
    const auto chest = PlaceChest({0, 0, -1.3f});
    StepFor(0.2);
    PressInteract();
    AwaitAction();
    StepFor(0.5);
    // One frame from 0.5 to 0.8 goes past the end at 0.6, so the action and its time run out
    // together, and no step sees the one without the other.
    StepFrame(0.3);
    EXPECT_FALSE(World().IsEnabled<ActionData>(PlayerUnit()));
    EXPECT_EQ(std::exchange(chest->Heard, ""), "started 0.6 done ");
    EXPECT_TRUE(Query<With<InteractRequest>>(World()).IsEmpty());

    StepFor(1);
    // Makes the chest usable once more for the second half.
    World().SetEnabled<IsInteracted>(EntityOf(chest), false);
    PressInteract();
    AwaitAction();
    // The push falls into the same slow frame that would complete the action. The interruption has
    // to win.
    Stick->Value = {0, 1};
    StepFrame(0.3);
    Stick->Value = {};
    StepFor(1);
    EXPECT_EQ(chest->Heard, "started 0.6 interrupted ");
    EXPECT_FALSE(World().IsEnabled<IsInteracted>(EntityOf(chest)));
}

TEST_F(Interaction, AMineYieldsOnlyToItsMinerAndABoxToAll) {
    Configure<Rules::MineRegistry>(R"({"1": {"ContainerType": "Mine"}, "2": {"ContainerType": "Box"}})");
    Enter();
    const auto chest = PlaceChest({0, 0, -1.3f});
    // The mine itself, apart from the chest that shows it. It holds the kind, who carried the
    // interaction out, and whether it can still be used.
    const Entity owner = World().CreateEntityWith(Core::MineId(1), ExecuteParameters{}, InteractionObjectState{true});
    // The chest is marked as shared and tied to the mine, so its end depends on the state of the
    // owner and not only on the player's action.
    World().Add<SharedObjectTag>(EntityOf(chest));
    World().Set(EntityOf(chest), InteractableObjectOwner{owner});
    const Entity rival = SpawnEnemy({0, 0, 15});

    // Plays one round: resets the owner, starts the interaction, then names who got there and
    // switches the object off, as if the outcome had been decided elsewhere. Returns the events of
    // this round alone.
    const auto outcome = [&](int mineId, Entity executor) {
        World().Set(owner, Core::MineId(mineId));
        World().Set(owner, ExecuteParameters{});
        World().Set(owner, InteractionObjectState{true});
        PressInteract();
        AwaitAction();
        World().Set(owner, ExecuteParameters{executor});
        World().Set(owner, InteractionObjectState{false});
        StepFor(1);
        return std::exchange(chest->Heard, "");
    };
    // Kind 1 is done only for the one who carried it out; with the rival as executor the player is
    // interrupted. Kind 2 is done for the player even then.
    EXPECT_EQ(outcome(1, PlayerUnit()), "started 0.6 done ");
    EXPECT_EQ(outcome(1, rival), "started 0.6 interrupted ");
    EXPECT_EQ(outcome(2, rival), "started 0.6 done ");

    // The executor is still the rival of the last round while the object is active again, so the
    // press is answered with "occupied" and nothing starts.
    World().Set(owner, InteractionObjectState{true});
    PressInteract();
    Step(3);
    EXPECT_EQ(chest->Heard, "occupied ");
}

TEST_F(Interaction, ATerminalOpensItsRoomAndTheDeadLeaveContainers) {
    Configure<Rules::RoomTerminalRegistry>(R"({"1": {"InteractionConfig": {"InteractionId": 1, "TickCount": 1}}})");
    Configure<Rules::UnitContainerConfigRegistry>(R"({"1": {"ContainerConfig": {"GeneratorGroupId": 1}}})");
    Configure<Configuration::GeneratorGroupRegistry>(R"({"1": {"Tiers": []}})");
    Rules::RoomConfig room{
        .Id = 1, .IsLocked = true, .Terminal = {{.Position = {0, 0, 3}, .TerminalId = Core::RoomTerminalId(1)}}};
    // Seven units of one pack, side by side from x = -2 to x = -14. Seven is more than the number
    // of containers that come in one step, as checked below.
    for (std::uint16_t number = 1; number <= 7; ++number) {
        room.Spawners.push_back({.InstanceId = Core::InstanceId(number),
                                 .UnitId = Dummy,
                                 .UnitPackPersistentId = Core::UnitPackPersistentId(9),
                                 .Position = {-2.0f * static_cast<float>(number), 0, 12}});
    }
    YardEntry.Rooms = {room};
    Enter();
    const Query<With<UnitTag>, Without<Player>> enemies(World());
    // The units of a locked room aren't there until its terminal has been used.
    EXPECT_TRUE(enemies.IsEmpty());
    PressInteract();
    StepFor(2);
    ASSERT_EQ(enemies.Count(), 7);
    EXPECT_EQ(store->Get<Model::LocationProgressState>()->KilledUnitPacks.Count(), 0);

    const Query<With<DestroyWhenDisableTag>> containers(World());
    // All are killed in the same step by damage far above their health, so that all the containers
    // fall due together.
    for (const Entity enemy : enemies) {
        World().Write<HealthChangeRequestElement>(enemy).Add(
            {.Delta = 1e6f, .HealthChangeType = HealthChangeType::Damage});
    }
    StepUntil([&] { return !containers.IsEmpty(); });
    // The containers are spread over steps: five at first, the other two within the next two
    // steps.
    EXPECT_EQ(containers.Count(), 5);
    Step(2);
    EXPECT_EQ(containers.Count(), 7);
    // The pack counts as killed now that all seven of its units are dead.
    EXPECT_TRUE(store->Get<Model::LocationProgressState>()->KilledUnitPacks.Contains(9));

    const Entity emptied = containers.FirstEntity();
    // Taken before the container is disabled, to see later that its group is destroyed and not
    // just hidden.
    const Handle<GroupComponent> shown = InteractableObjectSystemUtils::GroupOf(World(), emptied);
    EXPECT_GT(shown->GetId(), 1'000'000);
    InteractableObjectSystemUtils::SetInteractableObjectStage(World(), emptied, InteractionStage::Disabled);
    // Brackets the delay: the group is there after 4.9 seconds and gone after 5.2. One container
    // out of seven goes with it.
    StepFor(4.9);
    EXPECT_TRUE(shown);
    StepFor(0.3);
    EXPECT_FALSE(shown);
    EXPECT_EQ(containers.Count(), 6);
}

TEST_F(Interaction, AFallenPartnerCanBeTargetedUntilItsKnockdownEnds) {
    auto& interactions = Configure<Rules::InteractionConfigRegistry>();
    // The configuration of the ordinary interaction is entered under the id for raising a partner
    // as well, so that the knockdown finds an entry for it.
    interactions.Replace(Core::ConfigId(InteractionUtils::ResurrectInteractionId.Value),
                         Value::Of(interactions.Get(Use)));
    Enter();
    const Entity partner = SpawnEnemy({0, 0, 2});
    World().Remove<Self>(partner);
    // Fetched by way of the unit's root entity, before the knockdown, to check afterwards what is
    // left in this group.
    const Handle<UnitGroup> partnerGroup = &World().Get<UnitGroup>(World().Get<RootEntityReference>(partner).Value);
    const Entity knockdown = World().CreateEntityWith(KnockdownTarget{partner}, KnockdownRequest{}, KnockdownState{});
    StepFor(0.2);
    ASSERT_FALSE(Chosen().IsNull());
    // The target is an object of its own, owned by the knockdown and not by the partner. It can
    // therefore vanish while the partner stays.
    EXPECT_EQ(World().Get<InteractableObjectOwner>(Chosen()).Entity, knockdown);

    World().Add<DestroyTombstone>(knockdown);
    StepFor(0.2);
    EXPECT_TRUE(Chosen().IsNull());
    // The group itself must outlive the knockdown; only its interaction provider is withdrawn. The
    // assertion also guards the call on the handle in the next line.
    ASSERT_TRUE(partnerGroup);
    EXPECT_FALSE(partnerGroup->Cast<IInteractionProvider>());
}

// Stands in for the presentation.
class ShowTrapsSystem final : public System {
    // Gives each trap that is being spawned a group on its root entity, under the parent meant for
    // traps. The interaction needs such a group to attach to.
    void OnUpdate() override {
        for (const SpawnRequest& request : traps) {
            const auto shown = Testing::SceneTest::Spawn<UnitGroup>(Singleton<TrapSpawnParent>().Transform);
            Add(Get<RootEntityReference>(request.Entity).Value, Ref<UnitGroup>(&*shown));
        }
    }

    // Narrowed to requests that carry a trap's id, so units and other spawns are left alone.
    Query<SpawnRequest, With<Core::TrapId>> traps{*this};
};

TEST_F(Interaction, ATrapCanBeUsedIfItsKindAllowsAndUntilItGoesOff) {
    // Added before entering, since the room's traps are spawned on the way in.
    BattleSystems().Add<ShowTrapsSystem>().In("SpawnSystemGroup");
    Configure<Rules::TrapRegistry>(
        R"({"1": {"InteractionId": 1, "CanInteract": true, "BattleParameters": {"Health": 9}},
                                       "2": {"BattleParameters": {"Health": 9}}})");
    Configure<TrapsVisualRegistry>(R"({"1": {}, "2": {}})");
    // The trap of kind 2 lies nearer, at z = 2, but its kind doesn't allow interaction. That there
    // is a single object, and that it is chosen, shows that the nearer trap is passed over.
    YardEntry.Rooms = {{.Traps = {{Core::TrapId(1), {0, 0, 3}}, {Core::TrapId(2), {0, 0, 2}}}}};
    Enter();
    const Entity object = Query<With<InteractableObject>>(World()).SingleEntity();
    EXPECT_EQ(Chosen(), object);

    // The state is set on the owner, the trap, and has to reach the object that stands for it.
    World().Set(World().Get<InteractableObjectOwner>(object).Entity, TrapState{TrapStateType::Completed});
    Step(3);
    EXPECT_TRUE(Chosen().IsNull());
}

TEST_F(Interaction, AMineIsSpentForThoseOnItsList) {
    Enter();
    const auto self = Relay::NetworkObjectId::CreateRoomObjectId(7);
    // Gives the player a known network id, which is what the list of miners is compared with.
    World().Add<Replica>(PlayerUnit());
    World().Write<Replica>(PlayerUnit()).NetworkObject.ObjectId = self;
    // The list names only id 8 at first, so the mine stays active for the player with id 7. Once 7
    // is added, one step switches it off.
    const Entity mine = World().CreateEntityWith(
        InteractionObjectState{true}, Buffer<MinerBufferElement>{{Relay::NetworkObjectId::CreateRoomObjectId(8)}});
    Step();
    EXPECT_TRUE(World().Get<InteractionObjectState>(mine).IsActive);
    World().Write<MinerBufferElement>(mine).Add({self});
    Step();
    EXPECT_FALSE(World().Get<InteractionObjectState>(mine).IsActive);
}

TEST_F(Interaction, LeavingAndChangingClassReportOnlyTheirOwnInterrupts) {
    Enter();
    const auto screens = Spawn<GameScreens>(Logic());
    Give(PlayerExitLocationInput{true});
    AwaitAction();
    // Breaks off the exit, which is reported as "stayed". The attack broken off after it must add
    // nothing, though it is interrupted in the same way.
    Push();
    TapAttack();
    AwaitAction();
    Push();
    EXPECT_EQ(screens->Heard, "stayed ");

    Give(PlayerClassChangeInput{true});
    AwaitAction();
    Push();
    // This one waits for the attack to end.
    TapAttack();
    AwaitAction();
    // Asked for during the attack, the exit is neither lost nor reported as stopped; it ends in
    // "left".
    Give(PlayerExitLocationInput{true});
    StepFor(1);
    Give(PlayerClassChangeInput{true});
    StepFor(1);
    // Four events for four actions: each is told by its own kind of message, and neither of the
    // attacks has left a trace.
    EXPECT_EQ(screens->Heard, "stayed kept left changed ");
}

// The parameters keep the exit's id once it was broken off, switched off. Only the exit that runs is told as stopped:
// neither the rest of the push that broke it nor a later interrupt says so again.
TEST_F(Interaction, OnlyARunningExitIsToldAsStopped) {
    Enter();
    const auto screens = Spawn<GameScreens>(Logic());
    Give(PlayerExitLocationInput{true});
    AwaitAction();
    Push();
    // Pins down the state the rest relies on: the id is still that of the exit, so only the
    // switched-off flag tells that it no longer runs.
    ASSERT_FALSE(World().IsEnabled<InteractActionParameters>(PlayerUnit()));
    ASSERT_EQ(World().Get<InteractActionParameters>(PlayerUnit()).Id, InteractionUtils::ExitLocationId);
    TapAttack();
    AwaitAction();
    World().SetEnabled<InterruptActionRequest>(PlayerUnit(), true);
    StepFor(0.5);
    // One "stayed" for the whole sequence. The id alone would have made the attack's interruption
    // look like a second one of the exit.
    EXPECT_EQ(screens->Heard, "stayed ");
}

TEST_F(Interaction, ThePvPButtonSwitchesTheModeBothWays) {
    Enter();
    // The event carries no value, so the same event has to switch the mode on the first time and
    // off the second.
    for (const bool isOn : {true, false}) {
        group->Send(Model::ChangePlayerPVPModeEvent{});
        StepFor(1);
        EXPECT_EQ(World().Get<PvPMode>(PlayerUnit()).IsActive, isOn);
    }
}

} // namespace

} // namespace Orvane::Battle
