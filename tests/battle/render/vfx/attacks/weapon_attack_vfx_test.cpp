/*
 * Drives the attack effects of a fighter and a foe that are built from blueprints given as text.
 * The fixture registers the types, adds the blueprints and defines the weapon's visuals and the
 * player state before it instantiates the units, equips the sword and sends an attack that names
 * the foe. Tests then call the emitter's callbacks, step frames until the effects have loaded, and
 * look at what is playing. A second fixture hangs a bow on the same fighter and follows its bolt
 * by counting the particles of each part.
 */
#include <gmock/gmock.h>

#include "battle/core/units/systems/module.h"
#include "battle/core/units/unit_root.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "battle/render/units/animation/animation_events.h"
#include "battle/render/units/body/unit_body_events.h"
#include "battle/render/units/body/unit_bones.h"
#include "battle/render/units/config/equipment_visual_registries.h"
#include "battle/render/units/slots/weapons.h"
#include "battle/render/units/systems/module.h"
#include "battle/render/vfx/attacks/weapon_attack_vfx_emitter.h"
#include "battle/render/vfx/firearms/firearm_vfx.h"
#include "battle/render/vfx/module.h"
#include "battle/render/vfx/vfx_effect.h"
#include "battle/render/vfx/vfx_pool.h"
#include "model/battle/player_in_game_state.h"
#include "platform/animation/particles/module.h"
#include "platform/animation/particles/particle_system.h"
#include "platform/base/types/registry.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/render/module.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "support/configuration/registries.h"
#include "support/container/container_test_fixture.h"
#include "support/vfx/playing_effects.h"

namespace Orvane::Battle {
namespace {

using Testing::PlayingEffects;

// The same id goes into the unit states, the player state and the fighter's group, which makes the
// fighter the player's own unit.
const Relay::NetworkObjectId Self = Relay::NetworkObjectId::CreateMemberObjectId(1, 1, 1);
// Must match the key "5" of the visual registry in the fixture, or the sword would have no attack
// effects.
constexpr Core::WeaponId Sword{5};

// The bones that the effects look for, as children named after them.
class NamedBones final : public AutoDefineComponent, public IUnitBonesProvider {
public:
    Handle<Orvane::Transform> Root() const override { return Find("Root"); }
    // Effects aimed at a unit's body end at the chest, so the expected points below use its height
    // of 1.2 m.
    Handle<Orvane::Transform> Body() const override { return Find("Root/Chest"); }
    // Bones that the blueprints don't contain are empty handles.
    Handle<Orvane::Transform> Head() const override { return {}; }
    Handle<Orvane::Transform> LeftElbow() const override { return {}; }
    Handle<Orvane::Transform> RightElbow() const override { return {}; }
    Handle<Orvane::Transform> LeftHand() const override { return Find("Root/LeftHand"); }
    Handle<Orvane::Transform> RightHand() const override { return Find("Root/RightHand"); }
    Handle<Orvane::Transform> Custom1() const override { return {}; }
    Handle<Orvane::Transform> Custom2() const override { return {}; }
    Handle<Orvane::Transform> LeftKnee() const override { return {}; }
    Handle<Orvane::Transform> RightKnee() const override { return {}; }
    Handle<Orvane::Transform> Pelvis() const override { return {}; }

private:
    Handle<Orvane::Transform> Find(std::string_view path) const {
        // The path starts below the owner. A bone that is missing gives an empty handle and not a
        // failure, as for the hands of the foe, whose blueprint has only a root and a chest.
        const Handle<SceneObject> found = Owner().FindChild(path);
        return found ? Handle<Orvane::Transform>(&found->GetTransform()) : Handle<Orvane::Transform>();
    }
};

class BigUnitSound final : public AutoDefineComponent, public Model::IUnitSoundTypeProvider {
public:
    Model::UnitSizeSoundType SoundType() const override { return Model::UnitSizeSoundType::Big; }
};

void RegisterTestTypes(Module& module) {
    module.Add<NamedBones, BigUnitSound>();
}

// A female fighter at the origin facing +z with a sword whose tip is 1 m ahead, and a foe 5 m ahead.
struct WeaponAttackEffects : Testing::ContainerTest {
    WeaponAttackEffects() {
        // The blueprints name their components as text, so the modules with those types are
        // registered before anything is loaded.
        TypeRegistry::AddModule("orvane.render", &Render::RegisterRenderTypes);
        TypeRegistry::AddModule("orvane.particles", &Animation::RegisterParticleTypes);
        TypeRegistry::AddModule("orvane.battle.units", &RegisterUnitTypes);
        TypeRegistry::AddModule("orvane.battle.render.vfx", &RegisterVFXTypes);
        TypeRegistry::AddModule("orvane.battle.render.units", &RegisterUnitVisualTypes);
        TypeRegistry::AddModule("test", &RegisterTestTypes);
        // Start and end take no time, so an effect is gone as soon as the life time of its variant
        // is over. The name becomes the name of the effect's object, by which the tests tell the
        // effects apart.
        for (const char* name : {"slash", "trail", "impact", "slash_female"}) {
            Catalog::Get().AddFile(std::string("test/") + name + ".blueprint",
                                   std::string(R"(<VFXEffect name=")") + name +
                                       R"(" AnimationStartDuration="0" AnimationEndDuration="0" VFXElements="Edge">
                                            <VFXElement name="Edge"/>
                                          </VFXEffect>)");
        }
        // The tip of the sword stands at the hand's {0.3, 1, 0} plus {0, 0, 1}, which is {0.3, 1,
        // 1} in the world. OwnFlash lies ready under the sword, but is used only by the test that
        // sets it as the override.
        Catalog::Get().AddFile("test/fighter.blueprint", R"(
            <Object name="Fighter" with="UnitGroup NamedBones BigUnitSound UnitSexProvider UnitTargetProvider
                                        UnitWeaponDamageTypeProvider WeaponAttackVFXEmitter" sex="Female">
              <Object name="Root">
                <Object name="Chest" position="0 1.2 0"/>
                <Object name="LeftHand"/>
                <Object name="RightHand" position="0.3 1 0">
                  <RightWeapon name="Sword" MuzzlePoint="Tip">
                    <MuzzlePoint name="Tip" position="0 0 1"/>
                    <SplashDamageFirearmsVFX name="Splash" with="ParticleSystem" ParticleSystem.speed="10"/>
                    <MuzzleFlashFX name="OwnFlash" splashDamageFirearmsVFX="Splash" destroySplashOnHit="true"/>
                  </RightWeapon>
                </Object>
              </Object>
            </Object>)");
        // The foe's chest is at {0, 1.2, 5} in the world, the end point of the splashes and of the
        // bolt.
        Catalog::Get().AddFile("test/foe.blueprint", R"(
            <Object name="Foe" with="UnitGroup NamedBones" position="0 0 5">
              <Object name="Root"><Object name="Chest" position="0 1.2 0"/></Object>
            </Object>)");
        // OnAttack spawns the Strike entry and OnMeleeTrail the two Start entries. The fighter is
        // female: where an entry has only a male reference, as for slash and impact, she gets that
        // one, and where it has both she gets slash_female, so trail is not expected in any test.
        group->Define(Testing::MakeRegistry<WeaponVisualRegistry>(R"({"5": {"AttackVFXParameters": {
            "AttackVFXVariantParameters": [{"Variant": 0, "LifeTime": 0.4, "DamageTypeAttackVFXParameters": {
              "DefaultVFXParameters": {"ParentToAssetReferences": [
                {"ParentTargetType": "UnitSource", "AttackStage": "Strike",
                 "SexAttackVFXReferences": {"MaleVFXAssetReference": "test/slash"}},
                {"ParentTargetType": "UnitTarget", "AttackStage": "Start",
                 "SexAttackVFXReferences": {"MaleVFXAssetReference": "test/impact"}},
                {"ParentTargetType": "MuzzlePoint", "AttackStage": "Start",
                 "SexAttackVFXReferences": {"MaleVFXAssetReference": "test/trail",
                                            "FemaleVFXAssetReference": "test/slash_female"}}]}}}]}}})"));
        // The registry and the states are defined on the parent group before the units are
        // instantiated into it, so the units' components can find them there.
        const auto states = MakeRef<UnitStates>();
        states->LookupRef().GetOrCreateRef(Self).IsPlayer = true;
        group->Define(states);
        store->Dispatch(InitializeState::Of<Model::PlayerInGameState>(),
                        Model::PlayerNetworkObjectIdChangedEvent{.Id = Self});
        fighter = Instantiate(*Content::Load<SceneObject>("test/fighter"), group)->GetComponent<UnitGroup>();
        fighter->Define(Self);
        foe = Instantiate(*Content::Load<SceneObject>("test/foe"), group)->GetComponent<UnitGroup>();
        emitter = fighter->GetComponent<WeaponAttackVFXEmitter>();
        // The weapon comes before the attack. The attack carries the foe's group, which stays the
        // target until another AttackAnimation is sent.
        fighter->Send(UpdateUnitWeapons{.WeaponId = Sword});
        AttackAnimation attack;
        attack.TargetGroup = foe;
        fighter->Send(attack);
        StepFrame();
    }

    // Effects arrive once their blueprints have loaded.
    static void Settle() { StepFrames(3); }

    static std::vector<std::string> Names(const std::vector<Handle<VFXEffect>>& effects) {
        std::vector<std::string> names;
        for (const Handle<VFXEffect>& effect : effects) {
            names.push_back(effect->Owner().Name());
        }
        return names;
    }

    Handle<Transform> Bone(const Handle<UnitGroup>& unit, std::string_view path) const {
        // The child is dereferenced without a check, so the path must exist in that unit's
        // blueprint.
        return &unit->Owner().FindChild(path)->GetTransform();
    }

    Handle<UnitGroup> fighter;
    Handle<UnitGroup> foe;
    Handle<WeaponAttackVFXEmitter> emitter;
};

TEST_F(WeaponAttackEffects, SpawnTheEffectsOfEachStageOnceAFrame) {
    // Two clips that strike with the sword in the same frame, and one for the empty left hand.
    emitter->OnAttack(0);
    emitter->OnAttack(0);
    // Index 0 is the right hand and 1 the left. With no weapon there, this call must add nothing.
    emitter->OnAttack(1);
    Settle();
    EXPECT_THAT(Names(PlayingEffects()), testing::ElementsAre(testing::StartsWith("slash")));

    // Only a few frames have passed, so the slash is still within its 0.4 s and is listed again
    // beside the two new effects.
    emitter->OnMeleeTrail(0);
    Settle();
    const std::vector<std::string> names = Names(PlayingEffects());
    // The name slash_female also starts with "slash". The matcher needs a pairing of names and
    // matchers one to one, so the three names still fit in only one way.
    EXPECT_THAT(names, testing::UnorderedElementsAre(testing::StartsWith("slash"), testing::StartsWith("impact"),
                                                     testing::StartsWith("slash_female")));
}

TEST_F(WeaponAttackEffects, HangOnTheFighterOrTheFoeAndStartAtTheBlade) {
    emitter->OnAttack(0);
    Settle();
    const Handle<VFXEffect> slash = PlayingEffects().at(0);
    // The effect's object stays under the pool and not under the fighter, so it has to be moved
    // along by code and does not inherit the root's movement.
    EXPECT_EQ(slash->Owner().Parent().Get(), &VFXPool::Instance().ActivePool().Owner());
    // The hand and the sword are children of the root and move too, which shifts the tip from x =
    // 0.3 to x = 2.3 for the check of the impact below.
    Bone(fighter, "Root")->SetPosition({2, 0, 0});
    StepFrame();
    EXPECT_NEAR(slash->Owner().FindChild("Edge")->GetTransform().Position().x, 2, 1e-4f)
        << "it follows the fighter's root";

    emitter->OnMeleeTrail(0);
    Settle();
    for (const Handle<VFXEffect>& effect : PlayingEffects()) {
        if (effect->Owner().Name().starts_with("impact")) {
            // The impact belongs to the target but starts at the blade: 2 + 0.3 across, 1 up and 1
            // ahead. The foe has not moved since, so the effect is still at that point.
            EXPECT_NEAR(glm::distance(effect->GetTransform().Position(), Vector3{2.3f, 1, 1}), 0, 1e-3f)
                << "at the sword's tip, following the foe's chest from there";
        }
    }
    // Longer than the life time of 0.4 s, counted from the last effect spawned.
    StepSeconds(0.6);
    EXPECT_THAT(PlayingEffects(), testing::IsEmpty()) << "each lasts its variant's life time";
}

TEST_F(WeaponAttackEffects, AnInterruptionEndsTheEffectsSpawnedSinceTheLastOne) {
    emitter->OnAttack(0);
    Settle();
    emitter->OnMeleeTrail(0);
    Settle();
    // One from the strike and two from the trail, so the interruption has effects of both stages
    // to end.
    ASSERT_EQ(PlayingEffects().size(), 3u);
    fighter->Send(InterruptAnimation{});
    // No frame is stepped after the message, so the effects must have stopped by the time Send
    // returns.
    EXPECT_THAT(PlayingEffects(), testing::IsEmpty());
}

TEST_F(WeaponAttackEffects, AWeaponWithAFlashOfItsOwnShootsItsSplashesAtTheFoeInstead) {
    const Handle<SceneObject> sword = fighter->Owner().FindChild("Root/RightHand/Sword");
    // From here on the weapon has its own flash, which takes the place of the effects from the
    // registry in both stages.
    sword->GetComponent<RightWeapon>()->OverrideMuzzleFlash(
        sword->FindChild("OwnFlash")->GetComponent<MuzzleFlashFX>());
    const Handle<Animation::ParticleSystem> splashes =
        sword->FindChild("Splash")->GetComponent<Animation::ParticleSystem>();
    emitter->OnAttack(0);
    Settle();
    emitter->OnMeleeTrail(0);
    Settle();
    // None of the registry's effects may play beside the weapon's own flash.
    EXPECT_THAT(PlayingEffects(), testing::IsEmpty());
    ASSERT_EQ(splashes->ParticleCount(), 2) << "one for each stage";
    const Vector3 along = glm::normalize(splashes->Particles().front().Velocity);
    // The chest {0, 1.2, 5} minus the tip {0.3, 1, 1} gives {-0.3, 0.2, 4}. Only the direction is
    // compared, since the length of the velocity comes from the particle speed.
    EXPECT_NEAR(glm::distance(along, glm::normalize(Vector3{-0.3f, 0.2f, 4})), 0, 0.02f)
        << "from the tip to the foe's chest";
}

// A bow that shoots a bolt from its string at 10 m a second.
struct ProjectileAttack : WeaponAttackEffects {
    ProjectileAttack() {
        // The attributes refer to the child parts by name. The string is at {0, 1, 0}, so the bolt
        // has about 5 m to fly to the foe's chest.
        Catalog::Get().AddFile("test/bow.blueprint", R"(
            <ProjectileAttackVFXController name="Bow" muzzlePoint="String" muzzleFlashVfx="Flash"
                                           projectileVfx="Bolt" hitVfx="Hit" projectileSpeed="10">
              <MuzzlePoint name="String" position="0 1 0"/>
              <VFXElementParticle name="Flash" particleSystem="Flash" with="ParticleSystem"/>
              <VFXElementParticle name="Bolt" particleSystem="Bolt" with="ParticleSystem"/>
              <VFXElementParticle name="Hit" particleSystem="Hit" with="ParticleSystem"/>
            </ProjectileAttackVFXController>)");
        // The bow joins the fighter's group after the base fixture has sent the attack, so it
        // cannot have heard that message and has to take the foe from what the group keeps.
        bow = Instantiate(*Content::Load<SceneObject>("test/bow"), fighter)
                  ->GetComponent<ProjectileAttackVFXController>();
        StepFrame();
    }

    int Count(std::string_view part) const {
        // Each play of a part emits one particle, so the count tells how often the part was
        // played.
        return bow->Owner().FindChild(part)->GetComponent<Animation::ParticleSystem>()->ParticleCount();
    }
    Vector3 Where(std::string_view part) const { return bow->Owner().FindChild(part)->GetTransform().Position(); }

    Handle<ProjectileAttackVFXController> bow;
};

TEST_F(ProjectileAttack, FliesOneBoltAFrameToTheFoesChestAndHitsThere) {
    bow->OnAttack();
    // A second call in the same frame must not shoot again, so both counts below stay at 1.
    bow->OnAttack();
    EXPECT_EQ(Count("Flash"), 1);
    EXPECT_EQ(Count("Bolt"), 1);
    StepSeconds(0.25);
    // The tolerance of 0.2 m leaves room for a frame or two, as the bolt moves in whole frames at
    // 10 m a second.
    EXPECT_NEAR(Where("Bolt").z, 2.5f, 0.2f) << "half way after half of the 0.5 s flight";
    EXPECT_EQ(Count("Hit"), 0);

    // Brings the total to 0.55 s, just past the flight of 0.5 s, so the hit has played once and is
    // still there to count.
    StepSeconds(0.3);
    EXPECT_EQ(Count("Hit"), 1);
    EXPECT_NEAR(glm::distance(Where("Hit"), Vector3{0, 1.2f, 5}), 0, 1e-3f);
}

TEST_F(ProjectileAttack, WithoutATargetOnlyTheFlashPlays) {
    // An attack without a target group replaces the one from the fixture, so the bow no longer has
    // a foe.
    AttackAnimation untargeted;
    fighter->Send(untargeted);
    bow->OnAttack();
    // Twice as long as the flight to the foe would take, so a bolt or a hit that came late would
    // be seen.
    StepSeconds(1);
    EXPECT_EQ(Count("Flash"), 1);
    EXPECT_EQ(Count("Bolt"), 0);
    EXPECT_EQ(Count("Hit"), 0);
}

} // namespace
} // namespace Orvane::Battle
