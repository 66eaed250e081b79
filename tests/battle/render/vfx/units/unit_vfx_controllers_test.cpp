/*
 * Checks the controllers on a unit's visual that answer to its state: the death burst, the
 * dissolve, the daze of a knockdown, the energy shield's bubble and the glow of a weapon. The
 * fixture writes a unit blueprint with these controllers on it, and Spawn builds one and gives it
 * an identity and materials. Tests then define or undefine state objects on the unit's group, send
 * it events or change the lookup, and step time. The outcome is read from the effects now playing
 * and from material values. Materials are set by Spawn before the first frame, so the controllers
 * meet them from the start.
 */
#include <gmock/gmock.h>

#include "battle/client/units/life_events.h"
#include "battle/core/units/systems/module.h"
#include "battle/core/units/unit_root.h"
#include "battle/render/hud/lookup/lookup_state.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "battle/render/units/body/unit_body_events.h"
#include "battle/render/units/slots/unit_part_slots.h"
#include "battle/render/units/systems/module.h"
#include "battle/render/vfx/module.h"
#include "battle/render/vfx/vfx_effect.h"
#include "battle/render/vfx/vfx_utility.h"
#include "model/battle/player_in_game_state.h"
#include "platform/base/types/registry.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/module.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "support/container/container_test_fixture.h"
#include "support/vfx/playing_effects.h"

namespace Orvane::Battle {
namespace {

using Render::Material;
using Testing::PlayingEffects;

// The same id goes into the lookup, the player state and the spawned unit. That makes the unit the
// local player's, which is why its effects are expected to have the source SelfPlayer.
const Relay::NetworkObjectId Self = Relay::NetworkObjectId::CreateMemberObjectId(1, 1, 1);
const Render::PropertyId FresnelFactor("_NoiseFresnelFactor");
const Render::PropertyId Multiplier("_NoiseMultiplier");
const Render::PropertyId EmissionColor("_EmissionColor");
const Render::PropertyId Emission("_EMISSION");

// Answers Small, so that a death burst can be seen to take its sound size from the unit it belongs
// to.
class SmallUnitSound final : public AutoDefineComponent, public Model::IUnitSoundTypeProvider {
public:
    Model::UnitSizeSoundType SoundType() const override { return Model::UnitSizeSoundType::Small; }
};

void RegisterTestTypes(Module& module) {
    module.Add<SmallUnitSound>();
}

// A unit visual with a merged body, a sword in its right hand and a ward that belongs to the living unit.
struct UnitVFXControllers : Testing::ContainerTest {
    UnitVFXControllers() {
        // The blueprints below name these types in their tags and attributes, so the modules are
        // registered before Spawn loads them. SmallUnitSound is among them and needs its own
        // module.
        TypeRegistry::AddModule("orvane.render", &Render::RegisterRenderTypes);
        TypeRegistry::AddModule("orvane.battle.units", &RegisterUnitTypes);
        TypeRegistry::AddModule("orvane.battle.render.vfx", &RegisterVFXTypes);
        TypeRegistry::AddModule("orvane.battle.render.units", &RegisterUnitVisualTypes);
        TypeRegistry::AddModule("test", &RegisterTestTypes);
        Catalog::Get().AddFile("test/death.blueprint", R"(
            <VFXEffect name="Death" AnimationStartDuration="0" AnimationMainDuration="1" AnimationEndDuration="0"/>)");
        // The main phase of 1 second loops, so the daze has no end of its own and has to be
        // stopped by the controller.
        Catalog::Get().AddFile("test/daze.blueprint", R"(
            <VFXEffect name="Daze" AnimationStartDuration="0" AnimationMainDuration="1" AnimationEndDuration="0.3"
                       Loop="true"/>)");
        // The curve rises from 0 at the start of a tick to 2 at its end. The pulse test computes
        // its expected red from this curve and this colour.
        Catalog::Get().AddFile("test/glow.blueprint", R"(
            <VFXEffect name="Glow" AnimationStartDuration="0" AnimationMainDuration="10" AnimationEndDuration="0"
                       VFXElements="Pulse">
              <VFXElementSetWeaponEmission name="Pulse" emissionColor="#336699" intensityCurve="linear: 0 0; 1 2"/>
            </VFXEffect>)");
        Catalog::Get().AddFile("test/bubble.blueprint", R"(
            <VFXEffect name="Bubble" AnimationStartDuration="0" AnimationMainDuration="1" AnimationEndDuration="0.3"
                       Loop="true"/>)");
        // Values with an @ name a blueprint of the catalog, the others name a child of this unit.
        // Body, Ward, RightHand and Sword are also looked up by name in the code below, so
        // renaming one means changing both places.
        Catalog::Get().AddFile("test/unit.blueprint", R"(
            <Object name="Unit" with="UnitGroup SmallUnitSound UnitCombinedAvatarBonesProvider DeathVFXController
                                     PhantomVanishVFXController KnockdownVFXController EnergyShieldVFXController"
                    EnergyShieldVFXController.energyShieldVfx="@test/bubble"
                    EnergyShieldVFXController.combinedRenderer="Body"
                    DeathVFXController.deathVfx="@test/death" DeathVFXController.disableVfx="Ward"
                    KnockdownVFXController.knockdownVfx="@test/daze"
                    PhantomVanishVFXController.meshRenderer="Body" PhantomVanishVFXController.curve="linear: 0 1; 1 0">
              <SkinnedMeshRenderer name="Body"/>
              <UnitBodyBone name="Chest"/>
              <UnitHeadBone name="Head"/>
              <LeftElbowBone name="LeftElbow"/>
              <RightElbowBone name="RightElbow"/>
              <LeftKneeBone name="LeftKnee"/>
              <RightKneeBone name="RightKnee"/>
              <PelvisBone name="Pelvis"/>
              <LeftWeaponSlot name="LeftHand"/>
              <RightWeaponSlot name="RightHand"><MeshRenderer name="Sword"/></RightWeaponSlot>
              <Object name="Ward"/>
            </Object>)");
        // The entry for the unit is created here, ahead of the unit itself, and marked as a
        // player's.
        const auto states = MakeRef<UnitStates>();
        states->LookupRef().GetOrCreateRef(Self).IsPlayer = true;
        group->Define(states);
        store->Dispatch(InitializeState::Of<Model::PlayerInGameState>(),
                        Model::PlayerNetworkObjectIdChangedEvent{.Id = Self});
    }

    // Dead from the start when `dead` is given.
    void Spawn(Ref<Dead> dead = nullptr) {
        // No frame is stepped inside Spawn. A unit given Dead here is therefore already dead, and
        // already has its materials, when its first frame comes.
        unitObject = Instantiate(*Content::Load<SceneObject>("test/unit"), group);
        unit = unitObject->GetComponent<UnitGroup>();
        unit->Define(Self);
        if (dead) {
            unit->Define(dead);
        }
        body = unitObject->FindChild("Body")->GetComponent<Render::SkinnedMeshRenderer>();
        // Body and sword get different starting values, 2 and 4 against 1 and 1, so a dissolve
        // that scaled both from one base would show.
        body->SetMaterials({Dissolving(2, 4)});
        sword = unitObject->FindChild("RightHand/Sword")->GetComponent<Render::MeshRenderer>();
        sword->SetMaterials({Dissolving(1, 1)});
    }

    static Ref<Material> Dissolving(float fresnel, float multiplier) {
        // A new material for each call, so that a change to the body's does not reach the sword's.
        const Ref<Material> material = MakeRef<Material>("Orvane/Character");
        material->SetFloat(FresnelFactor, fresnel);
        material->SetFloat(Multiplier, multiplier);
        return material;
    }

    Handle<SceneObject> unitObject;
    Handle<UnitGroup> unit;
    Handle<Render::SkinnedMeshRenderer> body;
    Handle<Render::MeshRenderer> sword;
};

TEST_F(UnitVFXControllers, ADeathBurstsOnceAtTheRootAndTakesTheLivingUnitsEffectsAway) {
    Spawn();
    StepFrames(2);
    EXPECT_THAT(PlayingEffects("Death"), testing::IsEmpty());

    const Ref<Dead> dead = MakeRef<Dead>();
    unit->Define(dead);
    StepFrame();
    const std::vector<Handle<VFXEffect>> bursts = PlayingEffects("Death");
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]->SourceType(), VFXSourceType::SelfPlayer);
    EXPECT_EQ(bursts[0]->SoundType(), Model::UnitSizeSoundType::Small);
    // Ward is what the blueprint lists under disableVfx.
    EXPECT_FALSE(unitObject->FindChild("Ward")->IsActiveSelf());

    // Dead again while the burst plays: still one.
    unit->Undefine(dead);
    // A new state object, so the controller is told of a second death. The first burst lasts a
    // second and only a few frames have passed, so another one would be counted beside it.
    unit->Define(MakeRef<Dead>());
    StepFrame();
    EXPECT_EQ(PlayingEffects("Death").size(), 1u);
}

TEST_F(UnitVFXControllers, AUnitSpawnedDeadBurstsAndDissolvesFromItsFirstFrame) {
    Spawn(MakeRef<Dead>(true));
    StepFrames(2);
    EXPECT_EQ(PlayingEffects("Death").size(), 1u);

    StepSeconds(1.5);
    // The reference is kept and read again two seconds later, so the dissolve has to go on writing
    // to this same material.
    const Material& material = *body->SharedMaterial();
    // The dissolve takes 3 seconds, so after 1.5 the curve stands at 0.5 and each value is its
    // base times that: 2 gives 1, 4 gives 2, and the sword's 1 gives 0.5. The factor falls by 2 in
    // 3 seconds, so a tolerance of 0.05 allows for about 0.075 seconds of stepping.
    EXPECT_NEAR(material.GetFloat(FresnelFactor), 1, 0.05f) << "half way along the curve from 1 to 0";
    EXPECT_NEAR(material.GetFloat(Multiplier), 2, 0.1f);
    EXPECT_NEAR(sword->SharedMaterial()->GetFloat(Multiplier), 0.5f, 0.05f) << "the weapon from its own base";

    // Now 3.5 seconds in, past the end of the curve.
    StepSeconds(2);
    EXPECT_NEAR(material.GetFloat(FresnelFactor), 0, 1e-3f);
}

TEST_F(UnitVFXControllers, ABodyPutTogetherAgainAfterDeathJumpsToTheEndOfTheDissolve) {
    Spawn();
    StepFrame();
    // The same new materials and message as after the death below, sent to a living unit first to
    // show that they start nothing by themselves.
    body->SetMaterials({Dissolving(2, 4)});
    unit->Send(UnitMeshesUpdated::Instance());
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(body->SharedMaterial()->GetFloat(FresnelFactor), 2) << "a living unit does not dissolve";

    unit->Define(MakeRef<Dead>());
    // Longer than the 3 seconds of the dissolve, so it is over when the body is changed.
    StepSeconds(3.2);
    // The new material comes with its full values, so without a second dissolve the dead body
    // would be seen whole again.
    body->SetMaterials({Dissolving(2, 4)});
    unit->Send(UnitMeshesUpdated::Instance());
    StepFrames(2);
    // At 2.9 of 3 seconds the curve is at about 0.033, and twice that is 0.067, under the bound.
    // The 0.2 seconds that follow carry it past 3.
    EXPECT_LT(body->SharedMaterial()->GetFloat(FresnelFactor), 0.1f) << "from 2.9 s on, so nearly at the end";
    StepSeconds(0.2);
    EXPECT_NEAR(body->SharedMaterial()->GetFloat(FresnelFactor), 0, 1e-3f);
}

TEST_F(UnitVFXControllers, AWeaponPulseFollowsItsCurveOverATickAndGivesTheGlowBack) {
    Spawn();
    sword->SetMaterials({MakeRef<Material>("Orvane/SimpleLit")});
    // The slot is told of the part only after the sword has its new material, and the blade is
    // read after both, so all three steps concern the same material.
    unitObject->FindChild("RightHand")->GetComponent<RightWeaponSlot>()->OnPartAdded(Core::RarityType::Common);
    const Material& blade = *sword->SharedMaterial();
    StepFrame();
    // The effect has 10 seconds to live but ticks every 2, which lets the test tell the end of a
    // tick from the end of the effect.
    const Handle<VFXEffect> glow = VFXUtility::CreateVFX(
        Content::Load<SceneObject>("test/glow"), {.LifetimeParameters = {.timeLeft = 10, .tickPeriod = 2},
                                                  .VFXEffectParameters = {.Parent = &unitObject->GetTransform()}});
    EXPECT_TRUE(blade.HasKeyword(Emission));

    // Half of the tick is half of the curve: 1 + 1.
    StepSeconds(1);
    // The colour's red is 0x33, or 51 of 255, which is 0.2. It is multiplied by one plus the
    // curve's value, so 0.4 is expected here.
    EXPECT_NEAR(blade.GetColor(EmissionColor).r, 0.2f * 2, 0.03f);
    // Now 2.1 seconds in: the tick of 2 seconds is over while the effect itself still has time
    // left.
    StepSeconds(1.1);
    EXPECT_FALSE(blade.HasKeyword(Emission)) << "the location lights nothing, so the glow goes off";

    glow->Destroy();
    StepFrame();
    // Taking the effect away must not bring back a glow that was already off.
    EXPECT_FALSE(blade.HasKeyword(Emission));
}

TEST_F(UnitVFXControllers, AKnockedDownUnitIsDazedUntilItStandsUpOrDies) {
    Spawn();
    StepFrame();
    Ref<Knockdown> down = MakeRef<Knockdown>();
    unit->Define(down);
    StepFrame();
    const std::vector<Handle<VFXEffect>> dazes = PlayingEffects("Daze");
    ASSERT_EQ(dazes.size(), 1u);
    EXPECT_EQ(dazes[0]->SourceType(), VFXSourceType::SelfPlayer);

    // Down again while the daze plays: still the one.
    unit->Undefine(down);
    unit->Define(down);
    // Two rounds of the daze's main phase, so one that did not loop would be gone by now.
    StepSeconds(2);
    EXPECT_EQ(PlayingEffects("Daze").size(), 1u) << "it lasts while the unit is down";

    unit->Undefine(down);
    // Standing up is both the end of the Knockdown state and this event. Undefining and defining
    // the state within one frame, as above, left the daze alone.
    unit->Send(Resurrect{});
    StepSeconds(0.3);
    EXPECT_FALSE(dazes[0]->IsDestroyed()) << "it fades out over half a second";
    // Now 0.7 seconds in all, beyond the half second of the fade.
    StepSeconds(0.4);
    EXPECT_TRUE(dazes[0]->IsDestroyed());

    down = MakeRef<Knockdown>();
    unit->Define(down);
    StepFrame();
    ASSERT_EQ(PlayingEffects("Daze").size(), 1u);
    const Handle<VFXEffect> daze = PlayingEffects("Daze")[0];
    // The Knockdown stays defined, so it is the death alone that has to end the daze.
    unit->Define(MakeRef<Dead>());
    StepSeconds(0.7);
    EXPECT_TRUE(daze->IsDestroyed()) << "the dead are not dazed";
}

// The unit's shield, as the lookup tells it, shows as a bubble once its body has been put together, and only while it
// lives.
TEST_F(UnitVFXControllers, AShieldedUnitWearsABubbleWhileItHasShieldAndLives) {
    const Ref<UnitStates> states = group->Cast<UnitStates>();
    // The lookup states are made known to the store before the unit is spawned, so its controllers
    // find them there from the start.
    store->Dispatch(InitializeState(states));
    Spawn();
    const auto tell = [&](float shield, float health) {
        UnitState& state = states->LookupRef().GetOrCreateRef(Self);
        state.HealthState.EnergyShield = shield;
        state.HealthState.CurrentHealth = health;
        // The values above are written straight into the lookup, and this event is what announces
        // the change. The two frames give the controller time to act on it.
        store->Dispatch(LookupUpdatedEvent<UnitStates>{});
        StepFrames(2);
    };
    tell(20, 100);
    EXPECT_THAT(PlayingEffects("Bubble"), testing::IsEmpty()) << "the body is still being put together";
    // The shield is not told again: the mesh appearing is enough for the bubble to show for the 20
    // reported earlier.
    body->SetMesh(MakeRef<Render::Mesh>());
    StepFrames(2);
    ASSERT_EQ(PlayingEffects("Bubble").size(), 1u);
    const Handle<VFXEffect> bubble = PlayingEffects("Bubble")[0];
    EXPECT_EQ(bubble->SourceType(), VFXSourceType::SelfPlayer);
    // A shield that shrinks from 20 to 15 must neither end the bubble nor add a second one.
    tell(15, 100);
    EXPECT_EQ(PlayingEffects("Bubble").size(), 1u) << "the one bubble while the shield lasts";

    tell(0, 100);
    StepSeconds(0.7);
    EXPECT_TRUE(bubble->IsDestroyed());
    tell(20, 100);
    ASSERT_EQ(PlayingEffects("Bubble").size(), 1u);
    // The shield is still 20 and no Dead state is defined, so health at zero is what takes the
    // bubble away.
    tell(20, 0);
    StepSeconds(0.7);
    EXPECT_THAT(PlayingEffects("Bubble"), testing::IsEmpty()) << "not on the fallen";
}

} // namespace
} // namespace Orvane::Battle
