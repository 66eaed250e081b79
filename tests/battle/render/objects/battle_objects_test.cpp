/*
 * Checks that the traps, mines, final chests and the interaction target of a location get their
 * scene objects, groups and events. A test fills YardEntry, calls Enter, which has to come after
 * that, and steps time until the looks are loaded. It then follows references from an entity to
 * its group, its root object and its interactable object. Later changes are written to the
 * entity's components, and Heard listeners on the group record what the systems tell it.
 */
#include "battle/client/final_chest/final_container_record.h"
#include "battle/client/interaction/interactable_object.h"
#include "battle/client/interaction/interaction_events.h"
#include "battle/client/interaction/interaction_providers.h"
#include "battle/client/interaction/player_interaction.h"
#include "battle/core/interaction/interaction_components.h"
#include "battle/core/life/health_change.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/traps/trap_components.h"
#include "battle/core/units/root_entity_reference.h"
#include "battle/core/units/unit_root.h"
#include "battle/locations/progress/final_container.h"
#include "battle/render/objects/final_chest_objects.h"
#include "battle/render/objects/mine_objects.h"
#include "battle/render/objects/object_visual_registries.h"
#include "battle/render/objects/target_markers.h"
#include "battle/render/objects/trap_objects.h"
#include "battle/render/presentation/rendering_state.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/units/config/visual_registries.h"
#include "battle/render/units/systems/module.h"
#include "battle/render/units/unit_visual_components.h"
#include "core/container/static_group.h"
#include "core/ids/ids.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "rules/battle/mine_registry.h"
#include "rules/battle/trap_registry.h"
#include "support/container/heard.h"
#include "support/location/location_test_fixture.h"

namespace Orvane::Battle {
namespace {

using Testing::Heard;

// Stands in for the screens of an object, which tell its stage.
struct ObjectScreens final : AutoDefineComponent, IInteractionStageProvider {
    // The stage is fixed, so an object with this component has one to tell although no screen
    // drives it.
    InteractionStage Value() const override { return InteractionStage::First; }
    void UpdateStage() override {}
};

// Traps and mines of the yard, with looks of their own.
struct BattleObjects : Testing::LocationTest {
    BattleObjects() : LocationTest({&RegisterUnitVisualTypes}) {
        Catalog::Get().AddFile("test/dummy_visual.blueprint", R"(<Object name="DummyVisual"/>)");
        // The controller switches off its visualRoot, the Spikes child, and not the whole figure.
        // The tests therefore look at the child's own active flag.
        Catalog::Get().AddFile("test/trap_visual.blueprint", R"(
            <Object name="TrapVisual" with="TrapVisualController" TrapVisualController.visualRoot="Spikes"
                TrapVisualController.disableDelay="0.5">
              <Object name="Spikes"/>
            </Object>)");
        Catalog::Get().AddFile("test/mine_visual.blueprint", R"(<Object name="MineVisual"/>)");
        Configure<UnitVisualRegistry>(R"({"1": {"Visual": "test/dummy_visual"}})");
        Configure<UnitTypeVisualRegistry>();
        // Only trap 1 can be interacted with; trap 2 takes part in battle but is never offered to
        // the player.
        Configure<Rules::TrapRegistry>(R"({"1": {"InteractionId": 1, "CanInteract": true,
            "BattleParameters": {"Health": 9}}, "2": {"BattleParameters": {"Health": 9}}})");
        // Trap 2 has an entry without a VisualReference, which is the case of a trap with no look
        // to load.
        Configure<TrapsVisualRegistry>(R"({"1": {"VisualReference": "test/trap_visual"}, "2": {}})");
        // The two mines differ only in their container type, so whatever differs in their stages
        // later comes from Box against Mine.
        Configure<Rules::MineRegistry>(R"({
            "1": {"ContainerType": "Box", "InteractionConfig": {"InteractionId": 1, "TickCount": 1}},
            "2": {"ContainerType": "Mine", "InteractionConfig": {"InteractionId": 1, "TickCount": 1}}})");
        Configure<MineVisualRegistry>(R"({"1": {"Visual": "test/mine_visual"}, "2": {"Visual": "test/mine_visual"}})");
    }

    // The order is that of the query and not of the yard's list, so front() names a certain trap
    // only where the yard has a single one.
    std::vector<Entity> Roots() const { return Query<With<TrapRootTag>>(World()).Entities(); }
    // The matches are copied into a vector first, so a caller may change components while it walks
    // through them.
    std::vector<Entity> Mines(Core::MineId id) const {
        std::vector<Entity> found;
        for (const auto [mine, mineId] : Query<Entity, Core::MineId>(World())) {
            if (mineId == id) {
                found.push_back(mine);
            }
        }
        return found;
    }
    // Counts on the mine having its root reference and group already, so it may be called only
    // once the steps after Enter have built them.
    GroupComponent& GroupOf(Entity mine) const { return *World().Get<MineRootReference>(mine).Group; }
};

TEST_F(BattleObjects, ATrapWithoutALookWaitsForNoLoadAndTheOthersGetTheirs) {
    // The trap without a look is placed first, so that a load it waited for in vain would have the
    // chance to hold up the two behind it.
    YardEntry.Rooms = {
        {.Traps = {{Core::TrapId(2), {2, 0, 3}}, {Core::TrapId(1), {0, 0, 3}}, {Core::TrapId(1), {-2, 0, 3}}}}};
    Enter();
    StepFor(0.3);

    int shown = 0;
    for (const Entity root : Roots()) {
        // A trap is two entities: the root carries the id, the state, the group and the transform,
        // while the unit carries the health and the reference to the look.
        const Entity unit = World().Get<UnitEntityReference>(root).Value;
        ASSERT_TRUE(World().Find<UnitGroup>(root)) << "every trap has its group";
        if (World().Get<Core::TrapId>(root) == Core::TrapId(2)) {
            EXPECT_FALSE(World().Has<UnitVisualReference>(unit));
            continue;
        }
        ASSERT_TRUE(World().Has<UnitVisualReference>(unit));
        const auto& visual = World().Get<Orvane::Transform>(World().Get<UnitVisualReference>(unit).Value);
        // The look has to hang directly under its own trap's object; with two traps of one id, a
        // look given to the wrong root would show here.
        EXPECT_EQ(visual.Owner().Parent(), &World().Get<Orvane::Transform>(root).Owner());
        ++shown;
    }
    // The count also catches a loop that met no traps at all: three placed, less the one without a
    // look.
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(Query<With<InteractableObject>>(World()).Count(), 2) << "the traps that can be disarmed";
}

TEST_F(BattleObjects, ATrapHidesAfterItWentOffAndAtOnceWhenItCameSpent) {
    YardEntry.Rooms = {{.Traps = {{Core::TrapId(1), {0, 0, 3}}}}};
    Enter();
    StepFor(0.3);
    const Entity root = Roots().front();
    const Entity unit = World().Get<UnitEntityReference>(root).Value;
    SceneObject& visual = World().Get<Orvane::Transform>(World().Get<UnitVisualReference>(unit).Value).Owner();
    const Handle<SceneObject> spikes = visual.FindChild("Spikes");
    ASSERT_TRUE(spikes);
    EXPECT_TRUE(spikes->IsActiveSelf());

    // The state is set by hand on the root, so the look is tested without anybody having to set
    // off the trap.
    World().Set(root, TrapState{TrapStateType::Activated});
    StepFor(0.2);
    EXPECT_TRUE(spikes->IsActiveSelf()) << "it shows while it strikes";
    World().Set(root, TrapState{TrapStateType::Completed});
    // This is as long as the disableDelay of 0.5 in the blueprint, so the spikes have to be gone
    // by the end of it.
    StepFor(0.5);
    EXPECT_FALSE(spikes->IsActiveSelf());
}

// Only harm makes a trap flinch; what heals or changes its health otherwise does not, nor anything once it is dead.
TEST_F(BattleObjects, OnlyHarmToALivingTrapIsToldToItsGroup) {
    YardEntry.Rooms = {{.Traps = {{Core::TrapId(1), {0, 0, 3}}}}};
    Enter();
    StepFor(0.3);
    const Entity root = Roots().front();
    const Entity unit = World().Get<UnitEntityReference>(root).Value;
    // The listener sits in the trap's own group, where the event is sent, and has to be there
    // before the first request.
    const auto hits = Spawn<Heard<TrapHealthChangedEvent>>(World().Find<UnitGroup>(root));
    struct Case {
        HealthChangeType Type;
        std::size_t Told;
    };
    // Eight changes of 0.01 take at most 0.08 from a health of 9, so the trap is alive in every
    // row and only the type of the change decides.
    for (const Case& row : {Case{HealthChangeType::Heal, 0}, Case{HealthChangeType::ChangeMaxHealth, 0},
                            Case{HealthChangeType::ChangeHealth, 0}, Case{HealthChangeType::ResurrectHeal, 0},
                            Case{HealthChangeType::Evasion, 0}, Case{HealthChangeType::Damage, 1},
                            Case{HealthChangeType::CriticalDamage, 1}, Case{HealthChangeType::DamageOverTime, 1}}) {
        // Each row starts from an empty list, so its count holds only its own event.
        hits->Events.clear();
        World().Write<HealthChangeRequestElement>(unit).Add({.Delta = 0.01f, .HealthChangeType = row.Type});
        StepFor(0.1);
        EXPECT_EQ(hits->Events.size(), row.Told) << static_cast<int>(row.Type);
    }

    // A blow of 100 is far above the health of 9, so the trap dies whatever the rows before have
    // left it.
    World().Write<HealthChangeRequestElement>(unit).Add({.Delta = 100, .HealthChangeType = HealthChangeType::Damage});
    StepFor(0.2);
    ASSERT_TRUE(World().Has<DeadTag>(unit));
    // The killing blow may have been told itself, so the list is emptied before the blow to the
    // dead trap.
    hits->Events.clear();
    World().Write<HealthChangeRequestElement>(unit).Add({.Delta = 1, .HealthChangeType = HealthChangeType::Damage});
    StepFor(0.1);
    EXPECT_TRUE(hits->Events.empty()) << "a dead trap flinched";
}

TEST_F(BattleObjects, MinesOfOneIdShareALoadAndStandInTheStageOfTheirState) {
    YardEntry.Rooms = {
        {.Mines = {{.InstanceId = Core::InstanceId(5), .MineId = Core::MineId(1), .Position = {3, 0, 4}},
                   {.InstanceId = Core::InstanceId(6), .MineId = Core::MineId(1), .Position = {-3, 0, 4}},
                   {.InstanceId = Core::InstanceId(7), .MineId = Core::MineId(2), .Position = {0, 0, 6}},
                   {.InstanceId = Core::InstanceId(8), .MineId = Core::MineId(2), .Position = {0, 0, 40}}}}};
    Enter();
    StepFor(0.3);

    // The far vein is not drawn.
    for (const Entity vein : Mines(Core::MineId(2))) {
        // The veins stand at z 6 and z 40, so 20 tells the near one from the far one.
        const bool isNear = PositionOf(vein).z < 20;
        EXPECT_EQ(World().Get<RenderingActualState>(vein).Value, isNear);
        // Cast gives nothing when the group does not hold the type. The group holds this mark just
        // while its mine is not drawn, the reverse of RenderingActualState.
        EXPECT_EQ(static_cast<bool>(GroupOf(vein).Cast<MineRenderingDisabled>()), !isNear);
    }

    const std::vector<Entity> boxes = Mines(Core::MineId(1));
    ASSERT_EQ(boxes.size(), 2u);
    std::vector<const SceneObject*> models;
    for (const Entity box : boxes) {
        const MineRootReference& root = World().Get<MineRootReference>(box);
        // The group takes its id from the instance and not from the mine's kind, so two boxes of
        // one kind can be told apart.
        EXPECT_EQ(root.Group->GetId(), World().Get<Core::InstanceId>(box).Value);
        EXPECT_EQ(*root.Group->Cast<Core::MineId>(), Core::MineId(1));
        EXPECT_EQ(root.Group->Cast<MineEntityReference>()->Entity, box);
        ASSERT_TRUE(World().Has<MineVisualTag>(box));
        // The request has to be gone once the look is there, or the mine would still count as
        // waiting for its load.
        EXPECT_FALSE(World().Has<MineVisualLoadRequest>(box));
        EXPECT_TRUE(World().Get<RenderingActualState>(box).Value);
        // Exactly one child: a shared load must not put both copies under one root, nor leave one
        // root empty.
        ASSERT_EQ(root.Root->ChildCount(), 1);
        EXPECT_EQ(root.Root->Child(0).Name(), "MineVisual");
        EXPECT_LT(Distance(root.Root->Child(0).GetTransform().Position(), PositionOf(box)), 0.01f);
        models.push_back(&root.Root->Child(0));
        // The interactable object is an entity of its own, reached through the group. It carries
        // the stage, and its owner leads back to the mine.
        const Entity object = root.Group->Cast<InteractableObjectEntity>()->Entity;
        EXPECT_EQ(World().Get<InteractableObjectStage>(object).Stage, InteractionStage::First);
        EXPECT_EQ(World().Get<InteractableObjectOwner>(object).Entity, box);
    }
    // The load is shared, the models are not: each box has its own copy.
    EXPECT_NE(models[0], models[1]);

    // Another member empties the box and the vein; the box can be opened again, the vein not.
    const Entity box = boxes.front();
    const Entity vein = Mines(Core::MineId(2)).front();
    // The query may give either vein first; this makes sure that it is the one at z 6 and not the
    // undrawn one at 40.
    ASSERT_LT(PositionOf(vein).z, 20);
    // All four listeners are in place before the state changes, since they record only what is
    // sent from then on.
    const auto boxHeard = Spawn<Heard<RemoveLootFromContainerEvent>>(&GroupOf(box));
    const auto veinHeard = Spawn<Heard<RemoveLootFromContainerEvent>>(&GroupOf(vein));
    const auto respawned = Spawn<Heard<RespawnMineEvent>>(&GroupOf(box));
    const auto stages = Spawn<Heard<SetInteractionStageEvent>>(&GroupOf(box));
    for (const Entity mine : {box, vein}) {
        // False stands for emptied and true, set further down, for filled again. The test writes
        // it directly, as a change that did not come from this player.
        World().Set(mine, InteractionObjectState{false});
    }
    Step(3);
    EXPECT_EQ(boxHeard->Events.size(), 1u);
    EXPECT_EQ(veinHeard->Events.size(), 1u);
    ASSERT_EQ(stages->Events.size(), 1u);
    // An emptied box moves on to its second stage, while the vein below is disabled for good.
    EXPECT_EQ(stages->Events[0].InteractionStage, InteractionStage::Second);
    const Entity veinObject = GroupOf(vein).Cast<InteractableObjectEntity>()->Entity;
    EXPECT_EQ(World().Get<InteractableObjectStage>(veinObject).Stage, InteractionStage::Disabled);

    World().Set(box, InteractionObjectState{true});
    Step(3);
    EXPECT_EQ(respawned->Events.size(), 1u);
    // The list was not cleared, so the stage from the emptying is still at index 0 and the new one
    // is at index 1.
    ASSERT_EQ(stages->Events.size(), 2u);
    EXPECT_EQ(stages->Events[1].InteractionStage, InteractionStage::First);
}

// The room of a match of several stages holds its own stage's mines; a member that starts again on a stage that its
// room has left meets them there, before it follows the room. One that the yard does not place gets no object here, and
// nothing fails; the yard's own get theirs.
TEST_F(BattleObjects, AMineThatTheLocationDoesNotPlaceGetsNoObjectHere) {
    YardEntry.Rooms = {
        {.Mines = {{.InstanceId = Core::InstanceId(5), .MineId = Core::MineId(1), .Position = {3, 0, 4}}}}};
    Enter();
    // It is of the same kind as the yard's box, whose look is therefore at hand. Only the instance
    // number 293, which the yard does not list, sets it apart.
    const Entity elsewhere =
        World().CreateEntityWith(Core::MineId(1), Core::InstanceId(293), LocalTransform{.Position = {-3, 0, 4}});
    StepFor(0.3);
    EXPECT_FALSE(World().Has<MineRootReference>(elsewhere)) << "a mine of another stage got an object";
    for (const Entity box : Mines(Core::MineId(1))) {
        // Mines finds both by their kind, so the stray one has to be left out here.
        if (box != elsewhere) {
            EXPECT_TRUE(World().Has<MineRootReference>(box)) << "the yard's own mine got no object";
        }
    }
}

// Each player's chest gets the grade's object at its place, its container id and its record, the consumed one too.
TEST_F(BattleObjects, FinalChestsShareOneLoadAndEachGetsItsObjectAndRecord) {
    // The root of this blueprint is itself a group, so each chest made from it has a group of its
    // own for its id and record.
    Catalog::Get().AddFile("test/final_chest.blueprint", R"(<GroupComponent name="FinalChest"/>)");
    Configure<FinalContainerGradeVisualRegistry>(R"({"1": {"ContainerBlueprint": "test/final_chest"}})");
    YardEntry.FinalRewardConfig.FinalContainerId = Core::FinalContainerGradeId(1);
    // A party's yard: each chest's container is known by its owner's object number.
    YardEntry.MatchType = Rules::MatchType::Raid;
    Enter();
    const Relay::NetworkObjectId owners[] = {{41, false, 3, 1}, {42, false, 4, 1}};
    std::vector<Entity> chests;
    for (const Relay::NetworkObjectId& owner : owners) {
        // The chests are not in the yard's entry but made by hand after entering; their components
        // alone have to bring them their objects.
        const Entity chest = World().CreateEntity();
        // The size of the list sets both place and state: the first chest finds it empty and
        // stands closed at z 0, the second finds one entry and stands consumed at z 3.
        World().Add(chest, LocalTransform{.Position = {2, 0, static_cast<float>(chests.size() * 3)}});
        World().Add(chest, BattleObjectId{owner});
        World().Add(chest,
                    FinalContainerState{chests.empty() ? FinalContainerState::Closed : FinalContainerState::Consumed});
        chests.push_back(chest);
    }
    StepFor(0.3);

    // The chests and their owners were added in the same order, so one index serves both lists.
    for (std::size_t index = 0; index < chests.size(); ++index) {
        const Entity chest = chests[index];
        ASSERT_TRUE(World().Has<FinalContainerVisualTag>(chest));
        EXPECT_FALSE(World().Has<FinalContainerVisualLoadRequest>(chest));
        EXPECT_TRUE(World().Get<RenderingActualState>(chest).Value);
        const Handle<SceneObject>& root = World().Get<FinalContainerRootReference>(chest).Root;
        ASSERT_TRUE(root);
        EXPECT_LT(Distance(root->GetTransform().Position(), PositionOf(chest)), 0.01f);
        const Handle<GroupComponent> group = root->GetComponent<GroupComponent>();
        EXPECT_EQ(group->GetId(), static_cast<int>(owners[index].Id()));
        const Ref<FinalContainer> record = group->Cast<FinalContainer>();
        ASSERT_TRUE(record);
        EXPECT_EQ(record->OwnerId, owners[index]);
        // The record leads back to the entity, and the entity to the root, so either side can be
        // found from the other.
        EXPECT_EQ(record->Entity, chest);
        EXPECT_EQ(record->FinalContainerGradeId, Core::FinalContainerGradeId(1));
        EXPECT_EQ(record->State, index == 0 ? FinalContainerState::Closed : FinalContainerState::Consumed);
    }
}

// The game group holds a marker for the object the player is about to use, and for that object only.
TEST_F(BattleObjects, TheInteractionTargetIsMarkedUntilAnotherIsChosenOrNoneIs) {
    Enter();
    const auto place = [&](const Vector3& position) {
        const Handle<SceneObject> chest =
            Instantiate(*Content::Load<SceneObject>("locations/chest"), position, {}, Logic());
        // The chest gets its stage from this component, as no screens are set up for it.
        chest->AddComponent<ObjectScreens>();
        return chest;
    };
    const Handle<SceneObject> first = place({0, 0, 3.5f});
    StepFor(0.2);
    GroupComponent& game = *World().FindSingleton<GameGroup>();
    // The choice is kept in two places: the player's unit names its target, and the target itself
    // carries a reference to its marker.
    EXPECT_TRUE(World().Has<InteractTargetMarkerReference>(World().Get<InteractTarget>(PlayerUnit()).Value));
    const Ref<InteractTargetMarker> marker = game.Cast<InteractTargetMarker>();
    ASSERT_TRUE(marker);
    // The addresses are compared, as the marker has to point at this very group and not at one
    // like it.
    EXPECT_EQ(&*marker->Group(), &*first->GetComponent<GroupComponent>());

    const Handle<SceneObject> second = place({0, 0, 1.5f});
    StepFor(0.2);
    // The marker is asked of the game group again, so the check holds whether the old record was
    // changed or replaced.
    ASSERT_TRUE(game.Cast<InteractTargetMarker>());
    EXPECT_EQ(&*game.Cast<InteractTargetMarker>()->Group(), &*second->GetComponent<GroupComponent>())
        << "the nearer one takes the marker over";

    // Both chests still stand within reach, so only the block on containers can take the target
    // away, and the marker has to go with it.
    Give(BlockInteractableObjects{InteractableObjectType::Container});
    StepFor(0.2);
    EXPECT_FALSE(game.Cast<InteractTargetMarker>());
}

} // namespace
} // namespace Orvane::Battle
