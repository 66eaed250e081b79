/*
 * Drives the controllers that show a unit's spawn, fall and return, and checks what they leave
 * behind: team signals sent, effects playing, a body hidden or tinted. The first fixture builds a
 * small world in its constructor, then each test puts life-cycle data on the unit's group, sends a
 * return to life and lets frames pass. MazeSpawn builds on that world, adding a second group for
 * the maze with its own spawn controller, and its test feeds that group unit visuals. Signals and
 * playing effects pile up during a test, so each expectation counts from the start of the test
 * unless it takes a count beforehand.
 */
#include <gmock/gmock.h>

#include "battle/client/units/life_events.h"
#include "battle/core/units/systems/module.h"
#include "battle/core/units/unit_root.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "battle/render/hud/team_signals/team_signal_states.h"
#include "battle/render/objects/life_cycle_presentation.h"
#include "battle/render/objects/systems/module.h"
#include "battle/render/units/body/unit_body_events.h"
#include "battle/render/units/body/unit_bones.h"
#include "battle/render/units/body/unit_visual_provider.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/units/materials/unit_material_controller.h"
#include "battle/render/units/materials/unit_renderer_controller.h"
#include "battle/render/units/systems/module.h"
#include "battle/render/vfx/module.h"
#include "battle/render/vfx/vfx_effect.h"
#include "core/container/static_group.h"
#include "model/battle/player_in_game_state.h"
#include "model/battle/players_count_data.h"
#include "model/flow/flow_events.h"
#include "platform/base/types/registry.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/module.h"
#include "platform/scene/scene_object.h"
#include "rules/battle/arena_registry.h"
#include "rules/units/unit_config_registry.h"
#include "support/battle/root_bone.h"
#include "support/configuration/registries.h"
#include "support/container/container_test_fixture.h"
#include "support/container/heard.h"
#include "support/vfx/playing_effects.h"

namespace Orvane::Battle {
namespace {

using testing::ElementsAre;
using Testing::PlayingEffects;
using Testing::RootBone;

// The same id goes into the unit states, the player-id event and the unit's own group, and that is
// what makes the unit the local player's.
const Relay::NetworkObjectId Self = Relay::NetworkObjectId::CreateMemberObjectId(1, 1, 1);

// Empty, as its mere presence in a group is what turns the default spawn effect off.
class Blocker final : public IDefaultSpawnEffectBlocker {};

// The local player's unit, with the life-cycle controllers of a unit visual.
struct LifeCyclePresentation : Testing::ContainerTest {
    // The order matters: the modules are registered before a blueprint that names their components
    // is loaded, and the group gets its registries, states and player count before the unit is
    // instantiated in it.
    LifeCyclePresentation() {
        TypeRegistry::AddModule("orvane.battle.units", &RegisterUnitTypes);
        TypeRegistry::AddModule("orvane.battle.render.vfx", &RegisterVFXTypes);
        TypeRegistry::AddModule("orvane.battle.render.units", &RegisterUnitVisualTypes);
        TypeRegistry::AddModule("orvane.battle.render.objects", &RegisterBattleObjectTypes);
        Catalog::Get().AddFile("test/spawn.blueprint", R"(<Object name="Spawn" with="VFXEffect"/>)");
        // The two signal controllers get separate ranges, 1 to 3 and 11 to 13, so an id in the
        // recorded list tells both which controller sent it and for which event.
        Catalog::Get().AddFile("test/unit.blueprint", R"(
            <Object name="Unit" with="UnitGroup UnitRendererController RespawnVFXController
                PlayerLifeCycleSignalController UnitLifeCycleSignalController UnitDeadUndefineController"
                PlayerLifeCycleSignalController.knockdownId="1" PlayerLifeCycleSignalController.deadId="2"
                PlayerLifeCycleSignalController.resurrectId="3" UnitLifeCycleSignalController.knockdownId="11"
                UnitLifeCycleSignalController.deadId="12" UnitLifeCycleSignalController.resurrectId="13">
              <Object name="Root"/>
            </Object>)");
        group->Define(Testing::MakeRegistry<SpawnVisualRegistry>(R"({"1": {"DefaultSpawnEffect": "test/spawn"}})"));
        const Ref<UnitStates> states = MakeRef<UnitStates>();
        states->LookupRef().GetOrCreateRef(Self).IsPlayer = true;
        group->Define(states);
        // The reference is kept as well as defined, so a test can change Count later on the very
        // object the group holds.
        players = Model::PlayersCountData::WithValues(1, 1);
        group->Define(players);
        store->Dispatch(InitializeState::Of<Model::PlayerInGameState>(),
                        Model::PlayerNetworkObjectIdChangedEvent{.Id = Self});
        // Listens before the unit exists, so a signal sent while the unit is being set up would be
        // recorded too.
        signals = Add<Testing::Heard<SendTeamSignalEvent>>();
        unitObject = Instantiate(*Content::Load<SceneObject>("test/unit"), group);
        unit = unitObject->GetComponent<UnitGroup>();
        unit->Define(Self);
        unitObject->AddComponent<RootBone>();
    }

    // Gives the ids in the order they were sent and clears nothing, so a later check also covers
    // all that was sent before it.
    std::vector<int> Signals() const {
        std::vector<int> ids;
        for (const SendTeamSignalEvent& event : signals->Events) {
            ids.push_back(static_cast<int>(event.SignalId.Value));
        }
        return ids;
    }

    // Playing out of the pool.
    static int SpawnEffects() { return static_cast<int>(PlayingEffects().size()); }

    void Resurrect() {
        // Qualified because inside this method the plain name finds the method itself and not the
        // event. The five frames afterwards give the effect time to load and start before it is
        // counted.
        unit->Send(Battle::Resurrect{});
        StepFrames(5);
    }

    Ref<Model::PlayersCountData> players;
    Handle<Testing::Heard<SendTeamSignalEvent>> signals;
    Handle<SceneObject> unitObject;
    Handle<UnitGroup> unit;
};

// Goes through three returns to life: the spawn, a return from death while alone, and a return
// from a knockdown with a mate present. The signal list must stay empty through the first two.
TEST_F(LifeCyclePresentation, TheSpawnShowsItsEffectAndTellsNobodyLaterDeathsAndReturnsAreTold) {
    Resurrect();
    EXPECT_THAT(Signals(), ElementsAre()) << "the return of the spawn is not told";
    EXPECT_EQ(SpawnEffects(), 1);

    unit->Define(MakeRef<Dead>());
    Resurrect();
    EXPECT_THAT(Signals(), ElementsAre()) << "alone, there is nobody to tell of a death";
    EXPECT_FALSE(unit->Cast<Dead>()) << "a return to life takes Dead away";

    // Only the number changes and no event goes with it, so the controllers have to look at the
    // count when the fall comes and not remember the one they started with.
    players->Count = 2;
    unit->Define(MakeRef<Knockdown>());
    Resurrect();
    // The fall gives 1 and 11, the return 3 and 13. The order within each pair is checked as well,
    // and it matches the order of the two controllers in the blueprint.
    EXPECT_THAT(Signals(), ElementsAre(1, 11, 3, 13)) << "a mate hears of the fall and of the return";
}

// Three cases share one unit and a running count: renderers off gives 0, renderers on with a
// blocker still 0, blocker gone gives 1. As the last count is exactly 1, the spawns that were held
// back are not made up for later.
TEST_F(LifeCyclePresentation, NoDefaultEffectWhileTheUnitIsHiddenOrSomethingElseShowsSpawns) {
    unitObject->GetComponent<UnitRendererController>()->SetEnabled(false);
    Resurrect();
    EXPECT_EQ(SpawnEffects(), 0);

    unitObject->GetComponent<UnitRendererController>()->SetEnabled(true);
    // Held in a variable because the same reference is needed again to undefine it.
    const Ref<Blocker> blocker = MakeRef<Blocker>();
    group->Define(Ref<IDefaultSpawnEffectBlocker>(blocker));
    Resurrect();
    EXPECT_EQ(SpawnEffects(), 0);

    group->Undefine(Ref<IDefaultSpawnEffectBlocker>(blocker));
    Resurrect();
    EXPECT_EQ(SpawnEffects(), 1);
}

// A computer unit's figure is loaded after the unit came to life: it rises as its figure comes, but not when the figure
// finds it dead.
TEST_F(LifeCyclePresentation, AComputerUnitsLateFigureRisesUnlessItComesDead) {
    // The figure is an inactive child that carries the respawn controller, so the controller wakes
    // after the unit's group already has its id and, in the second round, its Dead.
    Catalog::Get().AddFile("test/enemy.blueprint", R"(
        <Object name="Enemy" with="UnitGroup">
          <Object name="Visual" active="false" with="UnitRendererController RespawnVFXController">
            <Object name="Root"/>
          </Object>
        </Object>)");
    const Relay::NetworkObjectId enemyId = Relay::NetworkObjectId::CreateMemberObjectId(1, 1, 2);
    for (const bool isDead : {false, true}) {
        SCOPED_TRACE(isDead);
        // Counted anew in each round, as an effect of the round before may still be playing; only
        // the difference matters.
        const int before = SpawnEffects();
        const Handle<SceneObject> enemy = Instantiate(*Content::Load<SceneObject>("test/enemy"), group);
        enemy->GetComponent<UnitGroup>()->Define(enemyId);
        if (isDead) {
            enemy->GetComponent<UnitGroup>()->Define(MakeRef<Dead>());
        }
        // The bone has to be there before the figure is switched on, and no return to life is sent
        // here: the activation alone must start the effect.
        enemy->FindChild("Visual")->AddComponent<RootBone>();
        enemy->FindChild("Visual")->SetActive(true);
        StepFrames(5);
        EXPECT_EQ(SpawnEffects(), before + (isDead ? 0 : 1));
        // The extra frame lets the destruction go through before the next round takes its count.
        enemy->Destroy();
        StepFrames(1);
    }
}

// A unit visual as the maze's controller sees it: the parts of one unit object.
class MazeUnit final : public Data, public IUnitVisualProvider {
public:
    // The components are looked up once, here, and the accessors dereference what was found, so
    // the unit must already have its RootBone, material controller and renderer controller. The
    // type names below are written out in full because methods of this class bear the same names.
    MazeUnit(SceneObject& unit, Core::UnitId id)
        : unitId(id),
          bones(unit.GetComponent<RootBone>()),
          materials(unit.GetComponent<Orvane::Battle::UnitMaterialController>()),
          renderers(unit.GetComponent<Orvane::Battle::UnitRendererController>()) {}

    const IUnitBonesProvider& Bones() const override { return *bones; }
    const Orvane::Battle::UnitIdProvider& UnitIdProvider() const override { return unitId; }
    Orvane::Battle::UnitMaterialController& UnitMaterialController() const override { return *materials; }
    Orvane::Battle::UnitRendererController& UnitRendererController() const override { return *renderers; }

private:
    Orvane::Battle::UnitIdProvider unitId;
    Handle<RootBone> bones;
    Handle<Orvane::Battle::UnitMaterialController> materials;
    Handle<Orvane::Battle::UnitRendererController> renderers;
};

// A maze location's game group with its spawn controller, and a unit with a body to rise: an ordinary unit 1 and an
// elite 2, both 0.5 in radius; the effect takes 0.5 s before the body shows.
struct MazeSpawn : LifeCyclePresentation {
    MazeSpawn() {
        TypeRegistry::AddModule("orvane.render", &Render::RegisterRenderTypes);
        Catalog::Get().AddFile("test/rise.blueprint", R"(<Object name="Rise" with="VFXEffect"/>)");
        Catalog::Get().AddFile("test/elite_rise.blueprint", R"(<Object name="EliteRise" with="VFXEffect"/>)");
        // The body is a renderer of its own below the unit, so the test can see it hidden and read
        // its colour. There is no RespawnVFXController here, which leaves the maze's controller to
        // show the spawn.
        Catalog::Get().AddFile("test/maze_unit.blueprint", R"(
            <Object name="MazeUnit" with="UnitGroup UnitRendererController UnitMaterialController">
              <Object name="Root"/>
              <MeshRenderer name="Body"/>
            </Object>)");
        group->Define(Testing::MakeSingletonRegistry<Rules::ArenaRegistry>(R"({"StartSpawnEffectDelayTime": 0.5})"));
        // The lookup goes from unit id to type to elite flag: unit 2 has type 2, which is elite
        // and takes EliteSpawnEffect, while unit 1 has type 1 and takes SpawnEffect.
        group->Define(Testing::MakeRegistry<Rules::UnitConfigRegistry>(R"({
            "1": {"Type": 1, "BattleParameters": {"Radius": 0.5}}, "2": {"Type": 2, "BattleParameters": {"Radius": 0.5}}})"));
        group->Define(Testing::MakeRegistry<Rules::UnitTypeRegistry>(R"({"1": {}, "2": {"IsElite": true}})"));
        // The base fixture has already defined a registry of this type without maze effects, so it
        // is taken out before the fuller one goes in.
        group->Undefine(*group->Cast<SpawnVisualRegistry>());
        group->Define(Testing::MakeRegistry<SpawnVisualRegistry>(R"({"1": {"DefaultSpawnEffect": "test/spawn",
            "LabyrinthSpawn": {"SpawnEffect": "test/rise", "EliteSpawnEffect": "test/elite_rise"}}})"));
        game = Add<GameGroup>();
        controller = Spawn<MazeSpawnVFXController>(&game->Owner());
        mazeUnit = Instantiate(*Content::Load<SceneObject>("test/maze_unit"), group);
        mazeUnit->GetComponent<UnitGroup>()->Define(Self);
        mazeUnit->AddComponent<RootBone>();
        body = mazeUnit->FindChild("Body")->GetComponent<Render::MeshRenderer>();
        // The material is in place before the meshes are announced as updated, so the controllers
        // that listen find it on the body.
        body->SetMaterials({MakeRef<Render::Material>("Orvane/Character")});
        mazeUnit->GetComponent<UnitGroup>()->Send(UnitMeshesUpdated::Instance());
        StepFrame();
    }

    // Red stands for the whole colour, as the fade is from black: 0 is black, 1 is fully back.
    float Brightness() const { return body->SharedMaterial()->GetColor(Render::PropertyId("_BaseColor")).r; }

    Handle<GameGroup> game;
    Handle<MazeSpawnVFXController> controller;
    Handle<SceneObject> mazeUnit;
    Handle<Render::MeshRenderer> body;
};

TEST_F(MazeSpawn, AUnitRisesHiddenOutOfTheMazesEffectAndFadesInFromBlack) {
    ASSERT_TRUE(game->Cast<IDefaultSpawnEffectBlocker>()) << "the default effect is off in a maze";
    // What appears in the first 3 s has been there from the start: no effect, then or later.
    const Ref<MazeUnit> early = MakeRef<MazeUnit>(*mazeUnit, Core::UnitId(1));
    game->Define(early);
    StepSeconds(3.1);
    // The same reference leaves and comes back after the 3 s are over, and must still count as
    // seen.
    game->Undefine(early);
    game->Define(early);
    StepFrames(5);
    EXPECT_THAT(PlayingEffects("Rise"), testing::IsEmpty());

    // A new MazeUnit with the same id on the same scene object does rise, so being seen early
    // belongs to the visual and not to the id or the object.
    game->Define(MakeRef<MazeUnit>(*mazeUnit, Core::UnitId(1)));
    // The effect is loaded on its way.
    StepFrames(5);
    EXPECT_FALSE(body->Owner().IsActiveSelf()) << "hidden while the effect plays";
    const std::vector<Handle<VFXEffect>> rises = PlayingEffects("Rise");
    ASSERT_EQ(rises.size(), 1u);
    // A radius of 0.5 makes a width of 1, and three times that is a scale of 3.
    EXPECT_NEAR(rises[0]->GetTransform().LocalScale().x, 3, 1e-4f) << "three times the unit's width";
    EXPECT_EQ(rises[0]->GetTransform().Position(), mazeUnit->FindChild("Root")->GetTransform().Position());

    // Just past the 0.5 s delay, so the body is back but the fade has barely begun; the 0.6 s
    // after the next checks are enough to finish it.
    StepSeconds(0.55);
    EXPECT_TRUE(body->Owner().IsActiveSelf());
    EXPECT_LT(Brightness(), 0.3f) << "it comes back black";
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(Brightness(), 1);

    game->Define(MakeRef<MazeUnit>(*mazeUnit, Core::UnitId(2)));
    StepFrames(5);
    EXPECT_EQ(PlayingEffects("EliteRise").size(), 1u) << "an elite rises out of its own effect";

    // The controller put the blocker into the game group, so it must also take it out when it
    // goes; the group outlives it.
    controller->Owner().Destroy();
    StepFrame();
    EXPECT_FALSE(game->Cast<IDefaultSpawnEffectBlocker>()) << "the next location has its default effect again";
}

} // namespace
} // namespace Orvane::Battle
