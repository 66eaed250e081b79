#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/client/interaction/interactable_object.h"
#include "battle/client/player/player_entity.h"
#include "battle/core/life/health_change.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/match/players_counter.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/replication/replica.h"
#include "battle/core/spawning/spawn_request.h"
#include "battle/core/traps/trap_components.h"
#include "battle/core/units/unit_blueprints.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_group.h"
#include "battle/core/world/ecs_world.h"
#include "battle/render/hud/team_signals/team_signal_states.h"
#include "battle/render/objects/life_cycle_presentation.h"
#include "battle/render/objects/room_visuals.h"
#include "battle/render/objects/staged_interaction_visuals.h"
#include "battle/render/objects/trap_visual_controller.h"
#include "battle/render/presentation/presentation_states.h"
#include "battle/render/vfx/materials/tamsfell_shaders.h"
#include "battle/render/vfx/vfx_effect.h"
#include "client/start/content_start_activators.h"
#include "core/container/object_component.h"
#include "core/container/static_group.h"
#include "core/ids/id_of_name.h"
#include "core/store/store.h"
#include "model/battle/spawn_requests.h"
#include "model/flow/flow_events.h"
#include "platform/ecs/local_transform.h"
#include "platform/ecs/query.h"
#include "platform/ecs/world.h"
#include "platform/input/feed.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/properties.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "rules/battle/equipment_presets.h"
#include "rules/battle/weapon_preset.h"
#include "rules/classes/active_class.h"
#include "support/canvas/player.h"
#include "support/client_start/tutorial_client.h"
#include "support/container/heard.h"
#include "support/render/picture.h"
#include "support/render/stage.h"
#include "support/vfx/playing_effects.h"

// Each test of this file is a CTest entry of its own: each starts the client into the keep, so they run side by side.

namespace Orvane::Battle {
namespace {

// The real client in the tutorial's keep, drawn off screen.
struct KeepPictures : Testing::TutorialClient {
    static Handle<Render::Renderer> GateBars() {
        for (const Handle<Component>& found : Scenes::FindComponents(TypeId<RoomLockVisual>())) {
            if (const Handle<SceneObject> bars = found->Owner().FindChild("Gate/Bars")) {
                return bars->GetComponent<Render::Renderer>();
            }
        }
        return nullptr;
    }
};

TEST_F(KeepPictures, TheLeverOpensTheCryptWhoseGateShowsLockedUntilThenAndFadesOpen) {
    StartInTheKeep();
    Ecs::World& world = World();
    const Handle<Render::Renderer> bars = GateBars();
    ASSERT_TRUE(bars) << "the crypt's gate has no bars";
    EXPECT_TRUE(bars->IsEnabled());
    EXPECT_LT(Testing::Brightness(bars->Properties().GetColor(Render::PropertyId("_BaseColor"))), 0.05f)
        << "a locked gate's bars are dark";
    // The first locked gate of the keep also glows with a copy of its meshes in the highlight material.
    const Handle<SceneObject> gate = bars->Owner().Parent()->Parent();
    ASSERT_TRUE(gate->GetComponent<HighlightedObject>()) << "the crypt's gate is not highlighted";
    const Handle<SceneObject> glow = gate->FindChild("Highlight " + gate->Name());
    ASSERT_TRUE(glow);
    EXPECT_FALSE(glow->GetComponentsInChildren<Render::MeshRenderer>().empty());

    // The player walks up to the lever by the keys; the camera frames the lever and the gate behind it.
    const Ecs::Entity lever = KeepLever();
    ASSERT_TRUE(world.Exists(lever));
    const Vector3 leverAt = world.Get<Ecs::LocalTransform>(lever).Position;
    const Vector3 gateAt = bars->GetTransform().Position();
    WalkBefore(leverAt, 1.6f, 0.6f);
    const Vector3 middle = (leverAt + gateAt) * 0.5f;
    const auto camera = Testing::AddCamera(middle + Vector3(-2, 7, -7), middle + Vector3(0, 0.5f, 0), 45);
    StepSeconds(0.3);
    Testing::Picture::Take("battle/objects/keep_lever_and_locked_gate");

    ASSERT_NO_FATAL_FAILURE(UseWhenOffered("pull_lever"));
    StepUntil([&] { return !bars->IsEnabled(); }, 600);
    EXPECT_FALSE(bars->IsEnabled()) << "the gate did not open";
    StepFrames(2);
    EXPECT_FALSE(gate->GetComponent<HighlightedObject>()) << "an open gate glows no more";
    EXPECT_FALSE(glow);
    const Ecs::Entity leverObject = world.Get<InteractableObjectReference>(lever).Value;
    EXPECT_EQ(world.Get<InteractableObjectStage>(leverObject).Stage, InteractionStage::Disabled)
        << "a pulled lever is offered again";
    StepSeconds(0.5);
    Testing::Picture::Take("battle/objects/keep_lever_pulled_gate_open");
    camera->Owner().Destroy();
}

// The lever's plinth stands in the way as the keep's other props do: a player who walks straight at it stops in front.
TEST_F(KeepPictures, ThePlayerCannotWalkIntoTheLever) {
    StartInTheKeep();
    Ecs::World& world = World();
    const Ecs::Entity lever = KeepLever();
    ASSERT_TRUE(world.Exists(lever));
    const Vector3 leverAt = world.Get<Ecs::LocalTransform>(lever).Position;
    WalkBefore(leverAt, 2.5f, 0.2f);
    ASSERT_LT(std::abs(PlayerPosition().x - leverAt.x), 0.4f);

    // The plinth is 1.1 m wide and 0.88 m deep.
    bool isInside = false;
    Input::Feed::PressKey(Input::Key::W);
    for (int frame = 0; frame < 120; ++frame) {
        StepFrames(1);
        const Vector3 offset = PlayerPosition() - leverAt;
        isInside = isInside || (std::abs(offset.x) < 0.55f && std::abs(offset.z) < 0.44f);
    }
    Input::Feed::ReleaseKey(Input::Key::W);
    EXPECT_FALSE(isInside) << "the player walked into the lever";
    EXPECT_LT(PlayerPosition().z, leverAt.z) << "the player went through the lever";
}

// The courtyard's spike trap shows its spikes while it is armed, jabs when it is hit and puts them away once it has
// struck; its chest opens.
TEST_F(KeepPictures, TheCourtyardsTrapStrikesOnceAndItsChestOpens) {
    StartInTheKeep();
    Ecs::World& world = World();
    Ecs::Entity trap;
    for (const auto [root, state] : Ecs::Query<Ecs::Entity, TrapState>(world)) {
        trap = root;
    }
    ASSERT_TRUE(world.Exists(trap));
    const auto state = [&] { return world.Get<TrapState>(trap).State; };
    const Vector3 trapAt = world.Get<Ecs::LocalTransform>(trap).Position;

    Handle<Component> look;
    for (const Handle<Component>& found : Scenes::FindComponents(TypeId<TrapVisualController>())) {
        if (Length(found->GetTransform().Position() - trapAt) < 0.5f) {
            look = found;
        }
    }
    ASSERT_TRUE(look) << "the trap has no look";
    const Handle<SceneObject> spikes = look->Owner().FindChild("Model/Spikes");
    ASSERT_TRUE(spikes);
    const float restingAt = spikes->GetTransform().LocalPosition().y;

    const auto trapCamera = Testing::AddCamera(trapAt + Vector3(3, 4, -4), trapAt + Vector3(0, 0.3f, 0), 40);
    StepFrames(2);
    Testing::Picture::Take("battle/objects/keep_spike_trap_armed");

    // A blow makes the spikes jab out and sink back.
    const Ecs::Entity trapUnit = world.Get<UnitEntityReference>(trap).Value;
    world.Write<HealthChangeRequestElement>(trapUnit).Add({.Delta = 1, .HealthChangeType = HealthChangeType::Damage});
    StepUntil([&] { return spikes->GetTransform().LocalPosition().y > restingAt + 0.4f; }, 30);
    EXPECT_GT(spikes->GetTransform().LocalPosition().y, restingAt + 0.4f) << "the hit trap did not jab";
    Testing::Picture::Take("battle/objects/keep_spike_trap_hit");
    StepSeconds(0.5);
    EXPECT_NEAR(spikes->GetTransform().LocalPosition().y, restingAt, 0.01f) << "the spikes stayed out";
    // Traps go off when they are disarmed or broken: the player tries to disarm it.
    Walk(Input::Key::A, [&] { return PlayerPosition().x < trapAt.x + 1.2f; }, 900);
    Walk(Input::Key::W, [&] { return PlayerPosition().z > trapAt.z - 0.3f; }, 900);
    const auto target = [] { return Store()->Get<InteractionTargetState>(); };
    StepUntil([&] { return target() && target()->HasTarget; }, 300);
    ASSERT_TRUE(target()->HasTarget) << "the trap is not offered";
    StrikeWhenTheTutorialAsks();
    Testing::Player::HitKey(Input::Key::F);
    StepUntil([&] { return state() != TrapStateType::Ready; }, 600);
    ASSERT_NE(state(), TrapStateType::Ready) << "the trap did not go off";
    StepSeconds(0.2);
    Testing::Picture::Take("battle/objects/keep_spike_trap_struck");
    EXPECT_TRUE(look->Owner().FindChild("Model")->IsActiveSelf()) << "the spikes went at once";
    StepSeconds(1.5);
    EXPECT_FALSE(look->Owner().FindChild("Model")->IsActiveSelf()) << "a spent trap still shows its spikes";
    Testing::Picture::Take("battle/objects/keep_spike_trap_spent");
    trapCamera->Owner().Destroy();

    // The courtyard's chest stands in the row of its trap, further east; the vein and the vault's chest lie beyond
    // walls.
    Ecs::Entity chest;
    float nearest = std::numeric_limits<float>::max();
    for (const auto [mine, id] : Ecs::Query<Ecs::Entity, Core::MineId>(world)) {
        const float distance = std::abs(world.Get<Ecs::LocalTransform>(mine).Position.z - trapAt.z);
        if (distance < nearest) {
            nearest = distance;
            chest = mine;
        }
    }
    ASSERT_TRUE(world.Exists(chest));
    const Vector3 chestAt = world.Get<Ecs::LocalTransform>(chest).Position;
    Walk(Input::Key::S, [&] { return PlayerPosition().z < chestAt.z - 1.2f; }, 900);
    Walk(Input::Key::D, [&] { return PlayerPosition().x > chestAt.x - 0.3f; }, 900);
    const auto chestCamera = Testing::AddCamera(chestAt + Vector3(-3, 4, -4), chestAt + Vector3(0, 0.5f, 0), 40);
    StepSeconds(0.3);
    Testing::Picture::Take("battle/objects/keep_chest_closed");
    StepUntil([&] { return target() && target()->HasTarget; }, 300);
    ASSERT_TRUE(target()->HasTarget) << "the chest is not offered";
    const Ecs::Entity object = world.Get<InteractableObjectReference>(chest).Value;
    EXPECT_EQ(world.Get<InteractableObjectStage>(object).Stage, InteractionStage::First);
    Testing::Player::HitKey(Input::Key::F);
    StepUntil([&] { return world.Get<InteractableObjectStage>(object).Stage != InteractionStage::First; }, 300);
    EXPECT_EQ(world.Get<InteractableObjectStage>(object).Stage, InteractionStage::Second)
        << "an opened box is looted next";
    StepSeconds(1);
    // Once its lid has swung, the open chest stands in the shut one's place, its lid turned back some 105 degrees.
    int open = 0;
    for (const Handle<Component>& found : Scenes::FindComponents(TypeId<StagedInteractableObjectVisualController>())) {
        const Handle<SceneObject> lid = found->Owner().FindChild("Open/Model/Lid");
        if (lid && lid->IsActiveInHierarchy()) {
            ++open;
            EXPECT_FALSE(found->Owner().FindChild("Shut")->IsActiveInHierarchy()) << "the shut chest stays";
            const float turn = 2 * std::acos(std::min(1.0f, std::abs(lid->GetTransform().LocalRotation().w)));
            EXPECT_GT(turn, 1.5f) << "the open chest's lid stands shut";
        }
    }
    EXPECT_EQ(open, 1) << "the opened chest does not stand open";
    Testing::Picture::Take("battle/objects/keep_chest_opened");
    chestCamera->Owner().Destroy();
}

// Every figure in the keep carries what shows its life cycle: a unit that appears rises out of the spawn effect.
TEST_F(KeepPictures, AnEnemyThatAppearsRisesOutOfTheSpawnEffectAndItsFigureFollowsItsLifeCycle) {
    StartInTheKeep();
    for (const Type controller : {TypeId<RespawnVFXController>(), TypeId<UnitDeadUndefineController>()}) {
        int on = 0;
        for (const Handle<Component>& found : Scenes::FindComponents(controller)) {
            on += static_cast<const ObjectComponent&>(*found.Lock()).Inited() ? 1 : 0;
        }
        EXPECT_GE(on, 3) << controller.Name() << " is not on the figures of the player and the courtyard's enemies";
    }
    const auto spawnEffectsShown = [] { return Testing::PlayingEffects("SpawnBurst").size(); };
    StepSeconds(2);
    const std::size_t before = spawnEffectsShown();
    const Vector3 at = PlayerPosition();
    StaticGroup::Instance()->Send(
        Model::SpawnUnitRequest{.UnitId = Core::IdOf<Core::UnitId>("skeleton"), .Position = at + Vector3(0, 0, 3)});
    StepUntil([&] { return spawnEffectsShown() > before; }, 120);
    EXPECT_GT(spawnEffectsShown(), before) << "the new skeleton showed no spawn effect";
    const auto camera = Testing::AddCamera(at + Vector3(2, 4, -2), at + Vector3(0, 0.5f, 3), 40);
    StepFrames(2);
    Testing::Picture::Take("battle/objects/keep_skeleton_rises");
    camera->Owner().Destroy();
}

// A mate stands by who could raise the player, so the rules knock the felled player down rather than kill it; nobody
// comes, and it dies when its time on the ground runs out. The party hears of each once, and never of the spawn.
TEST_F(KeepPictures, AFelledPlayerWithAMateNearIsKnockedDownAndDiesWhenNobodyRaisesIt) {
    Handle<Testing::Heard<SendTeamSignalEvent>> signals;
    const auto told = [&] {
        std::vector<Core::TeamSignalId> ids;
        for (const SendTeamSignalEvent& event : signals->Events) {
            ids.push_back(event.SignalId);
        }
        return ids;
    };
    StartInTheKeep([&] {
        const Handle<SceneObject> listener = SceneObject::Create("Signals", StaticGroup::Instance()->Owner());
        signals = listener->AddComponent<Testing::Heard<SendTeamSignalEvent>>();
    });
    Ecs::World& world = World();
    const Ecs::Entity player = PlayerUnit();
    const Vector3 at = PlayerPosition();
    const Ecs::Entity mate = world.Instantiate(world.Singleton<UnitBlueprints>().Player);
    world.Add<Self>(mate);
    world.Write<Ecs::LocalTransform>(mate).Position = at + Vector3(2.5f, 0, 0);
    world.Set(mate, world.Get<Rules::ActiveClass>(player));
    world.Set(mate, world.Get<Rules::WeaponPreset>(player));
    // Dressed as the player is.
    world.Set(mate, world.Get<Rules::ArmorPreset>(player));
    world.Set(mate, world.Get<Rules::CustomizationPreset>(player));
    world.Set(mate, world.Get<SexParameter>(player));
    world.CreateEntityWith(SpawnRequest{mate}, Player{});
    StepSeconds(1);
    ASSERT_EQ(world.Singleton<PlayersCounter>().AliveCount, 2) << "the mate counts as standing";
    EXPECT_TRUE(told().empty()) << "the spawns were told";
    const auto camera = Testing::AddCamera(at + Vector3(3, 8, -7), at + Vector3(0, 1, 0), 40);
    StepFrames(2);
    const Testing::Picture standing = Testing::Picture::Take("battle/objects/keep_player_before_the_blow");

    world.Write<HealthChangeRequestElement>(player).Add({.Delta = 1e6f, .HealthChangeType = HealthChangeType::Damage});
    StepSeconds(0.5);
    ASSERT_EQ(world.Get<LifeCycleState>(player).Value, LifeCycleType::Knockdown);
    StepSeconds(1);
    const Testing::Picture down = Testing::Picture::Take("battle/objects/keep_player_knocked_down");
    EXPECT_GT(down.CountDifferences(standing), 300) << "the figure is on the ground";
    EXPECT_THAT(told(), testing::ElementsAre(Core::IdOf<Core::TeamSignalId>("signal_down")));

    StepUntil([&] { return world.Get<LifeCycleState>(player).Value == LifeCycleType::Dead; }, 60 * 60);
    EXPECT_EQ(world.Get<LifeCycleState>(player).Value, LifeCycleType::Dead) << "nobody raised it in time";
    StepSeconds(1);
    Testing::Picture::Take("battle/objects/keep_player_died_after_knockdown");
    EXPECT_THAT(told(), testing::ElementsAre(Core::IdOf<Core::TeamSignalId>("signal_down"),
                                             Core::IdOf<Core::TeamSignalId>("signal_dead")));
    camera->Owner().Destroy();
}

// Notes the type of every event that reaches the store.
class EventRecorder final : public IEventMiddleware {
public:
    void Invoke(const EventView& newEvent, const Ref<StoreTaskCompletionSource>&) override {
        types.push_back(newEvent.GetType().Name());
    }

    std::vector<std::string> types;
};

// The whole battle as the client shows it, the players' own logic, HUD, sound and music included: while nothing changes
// in the battle, nothing is copied or told.
TEST_F(KeepPictures, AQuietFrameOfTheShownBattleDispatchesNothing) {
    StartInTheKeep();
    // The keep's task is told for a few seconds first, and its window closes.
    StepSeconds(7);
    const auto recorder = MakeRef<EventRecorder>();
    Store()->AddMiddleware(Ref<IEventMiddleware>(recorder));
    StepFrames(1);
    EXPECT_THAT(recorder->types, testing::IsEmpty()) << "in one frame";
    StepSeconds(1);
    EXPECT_THAT(recorder->types, testing::IsEmpty()) << "in a second of them";

    // A blow to the player is copied and told again.
    Ecs::World& world = World();
    const Ecs::Entity player = PlayerUnit();
    world.Write<HealthChangeRequestElement>(player).Add({.Delta = 10, .HealthChangeType = HealthChangeType::Damage});
    StepFrames(3);
    EXPECT_THAT(recorder->types, testing::Not(testing::IsEmpty()));
}

} // namespace
} // namespace Orvane::Battle
