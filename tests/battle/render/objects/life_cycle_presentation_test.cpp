#include <gmock/gmock.h>

#include "battle/client/units/life_events.h"
#include "battle/core/units/systems/module.h"
#include "battle/core/units/unit_root.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "battle/render/hud/team_signals/team_signal_states.h"
#include "battle/render/objects/life_cycle_presentation.h"
#include "battle/render/objects/systems/module.h"
#include "battle/render/units/body/unit_bones.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/units/materials/unit_renderer_controller.h"
#include "battle/render/units/systems/module.h"
#include "battle/render/vfx/module.h"
#include "battle/render/vfx/vfx_effect.h"
#include "battle/render/vfx/vfx_pool.h"
#include "model/battle/player_in_game_state.h"
#include "model/battle/players_count_data.h"
#include "platform/base/types/registry.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/scene/scene_object.h"
#include "support/configuration/registries.h"
#include "support/container/container_test_fixture.h"
#include "support/container/heard.h"

namespace Orvane::Battle {
namespace {

using testing::ElementsAre;

const Relay::NetworkObjectId Self = Relay::NetworkObjectId::CreateMemberObjectId(1, 1, 1);

// A skeleton of one bone.
class RootBone final : public AutoDefineComponent, public IUnitBonesProvider {
public:
    Handle<Orvane::Transform> Root() const override { return &Owner().FindChild("Root")->GetTransform(); }
    Handle<Orvane::Transform> Body() const override { return {}; }
    Handle<Orvane::Transform> Head() const override { return {}; }
    Handle<Orvane::Transform> LeftElbow() const override { return {}; }
    Handle<Orvane::Transform> RightElbow() const override { return {}; }
    Handle<Orvane::Transform> LeftHand() const override { return {}; }
    Handle<Orvane::Transform> RightHand() const override { return {}; }
    Handle<Orvane::Transform> Custom1() const override { return {}; }
    Handle<Orvane::Transform> Custom2() const override { return {}; }
    Handle<Orvane::Transform> LeftKnee() const override { return {}; }
    Handle<Orvane::Transform> RightKnee() const override { return {}; }
    Handle<Orvane::Transform> Pelvis() const override { return {}; }
};

class Blocker final : public IDefaultSpawnEffectBlocker {};

// The local player's unit, with the life-cycle controllers of a unit visual.
struct LifeCyclePresentation : Testing::ContainerTest {
    LifeCyclePresentation() {
        TypeRegistry::AddModule("orvane.battle.units", &RegisterUnitTypes);
        TypeRegistry::AddModule("orvane.battle.render.vfx", &RegisterVFXTypes);
        TypeRegistry::AddModule("orvane.battle.render.units", &RegisterUnitVisualTypes);
        TypeRegistry::AddModule("orvane.battle.render.objects", &RegisterBattleObjectTypes);
        Catalog::Get().AddFile("test/spawn.blueprint", R"(<Object name="Spawn" with="VFXEffect"/>)");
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
        players = Model::PlayersCountData::WithValues(1, 1);
        group->Define(players);
        store->Dispatch(InitializeState::Of<Model::PlayerInGameState>(),
                        Model::PlayerNetworkObjectIdChangedEvent{.Id = Self});
        signals = Add<Testing::Heard<SendTeamSignalEvent>>();
        unitObject = Instantiate(*Content::Load<SceneObject>("test/unit"), group);
        unit = unitObject->GetComponent<UnitGroup>();
        unit->Define(Self);
        unitObject->AddComponent<RootBone>();
    }

    std::vector<int> Signals() const {
        std::vector<int> ids;
        for (const SendTeamSignalEvent& event : signals->Events) {
            ids.push_back(static_cast<int>(event.SignalId.Value));
        }
        return ids;
    }

    // Playing out of the pool.
    static int SpawnEffects() {
        int count = 0;
        for (const Ref<SceneObject>& child : VFXPool::Instance().ActivePool().Owner().Children()) {
            const Handle<VFXEffect> effect = child->GetComponent<VFXEffect>();
            count += effect && effect->IsPlaying() ? 1 : 0;
        }
        return count;
    }

    void Resurrect() {
        unit->Send(Battle::Resurrect{});
        StepFrames(5);
    }

    Ref<Model::PlayersCountData> players;
    Handle<Testing::Heard<SendTeamSignalEvent>> signals;
    Handle<SceneObject> unitObject;
    Handle<UnitGroup> unit;
};

TEST_F(LifeCyclePresentation, TheSpawnShowsItsEffectAndTellsNobodyLaterDeathsAndReturnsAreTold) {
    Resurrect();
    EXPECT_THAT(Signals(), ElementsAre()) << "the return of the spawn is not told";
    EXPECT_EQ(SpawnEffects(), 1);

    unit->Define(MakeRef<Dead>());
    Resurrect();
    EXPECT_THAT(Signals(), ElementsAre()) << "alone, there is nobody to tell of a death";
    EXPECT_FALSE(unit->Cast<Dead>()) << "a return to life takes Dead away";

    players->Count = 2;
    unit->Define(MakeRef<Knockdown>());
    Resurrect();
    EXPECT_THAT(Signals(), ElementsAre(1, 11, 3, 13)) << "a mate hears of the fall and of the return";
}

TEST_F(LifeCyclePresentation, NoDefaultEffectWhileTheUnitIsHiddenOrSomethingElseShowsSpawns) {
    unitObject->GetComponent<UnitRendererController>()->SetEnabled(false);
    Resurrect();
    EXPECT_EQ(SpawnEffects(), 0);

    unitObject->GetComponent<UnitRendererController>()->SetEnabled(true);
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
    Catalog::Get().AddFile("test/enemy.blueprint", R"(
        <Object name="Enemy" with="UnitGroup">
          <Object name="Visual" active="false" with="UnitRendererController RespawnVFXController">
            <Object name="Root"/>
          </Object>
        </Object>)");
    const Relay::NetworkObjectId enemyId = Relay::NetworkObjectId::CreateMemberObjectId(1, 1, 2);
    for (const bool isDead : {false, true}) {
        SCOPED_TRACE(isDead);
        const int before = SpawnEffects();
        const Handle<SceneObject> enemy = Instantiate(*Content::Load<SceneObject>("test/enemy"), group);
        enemy->GetComponent<UnitGroup>()->Define(enemyId);
        if (isDead) {
            enemy->GetComponent<UnitGroup>()->Define(MakeRef<Dead>());
        }
        enemy->FindChild("Visual")->AddComponent<RootBone>();
        enemy->FindChild("Visual")->SetActive(true);
        StepFrames(5);
        EXPECT_EQ(SpawnEffects(), before + (isDead ? 0 : 1));
        enemy->Destroy();
        StepFrames(1);
    }
}

} // namespace
} // namespace Orvane::Battle
