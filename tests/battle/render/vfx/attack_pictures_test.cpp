/*
 * Renders skeletons and effects into pictures and checks them by counting pixels: those that
 * differ from an earlier picture, or those whose colour passes IsPale or IsBone, mostly within a
 * square that Around places over a world point. The fixture registers the types, mounts the built
 * assets and sets up a camera and a floor; each test then builds its scene, takes a reference
 * picture, sets off an effect and steps the time to the moments it wants to see. The reference has
 * to be taken before the effect starts and with the same camera, or the differences would show
 * more than the effect.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "battle/client/units/life_events.h"
#include "battle/core/units/systems/module.h"
#include "battle/core/units/unit_root.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "battle/render/units/animation/animation_events.h"
#include "battle/render/units/body/unit_body_events.h"
#include "battle/render/units/config/equipment_visual_registries.h"
#include "battle/render/units/systems/module.h"
#include "battle/render/vfx/firearms/firearm_vfx.h"
#include "battle/render/vfx/module.h"
#include "model/battle/player_in_game_state.h"
#include "platform/animation/module.h"
#include "platform/animation/particles/module.h"
#include "platform/base/types/registry.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/render/camera.h"
#include "platform/render/module.h"
#include "platform/render/quality.h"
#include "platform/render/screen.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "support/built_assets/built_assets.h"
#include "support/configuration/registries.h"
#include "support/container/container_test_fixture.h"
#include "support/render/picture.h"
#include "support/render/stage.h"

namespace Orvane::Battle {
namespace {

using namespace Testing;

const Relay::NetworkObjectId Self = Relay::NetworkObjectId::CreateMemberObjectId(1, 1, 1);
constexpr Core::WeaponId Sword{5};

// Reports Medium as the unit's sound type. The blueprints below can name it in their with list
// because RegisterTestTypes adds it to the test module.
class MediumUnitSound final : public AutoDefineComponent, public Model::IUnitSoundTypeProvider {
public:
    Model::UnitSizeSoundType SoundType() const override { return Model::UnitSizeSoundType::Medium; }
};

void RegisterTestTypes(Module& module) {
    module.Add<MediumUnitSound>();
}

// Pale and bone differ by the balance of red and blue: 0.6, 0.65, 0.8 is pale, 0.8, 0.75, 0.6 is
// bone, and an even grey of 0.7 passes both tests.
bool IsPale(const Color& pixel) {
    return pixel.b > 0.55f && pixel.g > 0.5f && pixel.b >= pixel.r;
}

bool IsBone(const Color& pixel) {
    return pixel.r > 0.6f && pixel.g > 0.55f && pixel.b > 0.45f && pixel.r >= pixel.b;
}

// The sample game's skeletons on a dusk floor: what a fight shows of blades, shots and deaths.
class AttackPictures : public ContainerTest {
protected:
    AttackPictures() {
        TypeRegistry::AddModule("orvane.render", &Render::RegisterRenderTypes);
        TypeRegistry::AddModule("orvane.animation", &Animation::RegisterAnimationTypes);
        TypeRegistry::AddModule("orvane.particles", &Animation::RegisterParticleTypes);
        TypeRegistry::AddModule("orvane.battle.units", &RegisterUnitTypes);
        TypeRegistry::AddModule("orvane.battle.render.vfx", &RegisterVFXTypes);
        TypeRegistry::AddModule("orvane.battle.render.units", &RegisterUnitVisualTypes);
        TypeRegistry::AddModule("test", &RegisterTestTypes);
        MountBuiltAssets();
        // The thresholds in the tests are pixel counts, so they belong to this screen size;
        // another size would need other numbers.
        Render::Screen::SetSize(640, 400);
        Render::Quality::SetLevel(0);
        AddBox({0, -0.5f, 0}, {30, 1, 30}, Color{0.21f, 0.2f, 0.3f});
        camera->Background = Color{0.08f, 0.07f, 0.11f};
        const auto states = MakeRef<UnitStates>();
        // Self is made the player's id both in the unit states and in the game state, so a unit on
        // which a test defines Self counts as the player's own.
        states->LookupRef().GetOrCreateRef(Self).IsPlayer = true;
        group->Define(states);
        store->Dispatch(InitializeState::Of<Model::PlayerInGameState>(),
                        Model::PlayerNetworkObjectIdChangedEvent{.Id = Self});
    }

    // A skeleton whose bones the effects find by the markers beside its figure.
    Handle<UnitGroup> AddFighter(const Vector3& position, float yaw, std::string_view components = "") {
        // Each fighter gets a blueprint file of its own, fighter0, fighter1 and so on, because the
        // component list is written into the text and can differ between fighters.
        const std::string path = fmt::format("test/fighter{0}.blueprint", fighters++);
        Catalog::Get().AddFile(path, fmt::format(R"(
            <Object name="Fighter" with="UnitGroup UnitAvatarBones MediumUnitSound UnitSexProvider UnitTargetProvider
                                        UnitWeaponDamageTypeProvider {0}"
                    UnitAvatarBones.body="Chest" UnitAvatarBones.rightHand="RightHand">
              <Use name="Figure" from="models/units/skeleton"/>
              <Object name="Chest" position="0 1.15 0"/>
              <Object name="RightHand" position="0.3 1.1 0.35"><RightWeapon name="Weapon"/></Object>
            </Object>)",
                                                 components));
        const Handle<SceneObject> fighter =
            Instantiate(*Content::Load<SceneObject>(AssetReference::Parse(path)), group);
        fighter->GetTransform().SetPositionAndRotation(position, RotationAround(Axis::Up, yaw));
        return fighter->GetComponent<UnitGroup>();
    }

    // Hands the fighter its target through an AttackAnimation event. In the trail test this also
    // begins the attack, while the bow still waits for OnAttack.
    static void Aim(const Handle<UnitGroup>& fighter, const Handle<UnitGroup>& foe) {
        AttackAnimation attack;
        attack.TargetGroup = foe;
        fighter->Send(attack);
    }

    // The result is a square with the point in its middle and twice the given pixels on a side: a
    // point seen at 320, 200 with 70 pixels gives a corner at 250, 130 and sides of 140.
    Rect Around(const Vector3& point, float pixels) const {
        const Vector2 center(camera->WorldToScreen(point));
        return {center.x - pixels, center.y - pixels, 2 * pixels, 2 * pixels};
    }

    Handle<Render::Camera> camera = AddCamera({2.5f, 3.2f, -4.5f}, {0, 0.9f, 1}, 45);
    int fighters = 0;
};

TEST_F(AttackPictures, ADeadSkeletonLetsItsWispsGoAndFallsApart) {
    // The renderer is looked up in the model to learn its object's name, which completes the path
    // Figure/{0} below; that path needs the object to be a direct child of the figure.
    const Handle<Render::SkinnedMeshRenderer> shape =
        Content::Load<SceneObject>("models/units/skeleton")->GetComponentInChildren<Render::SkinnedMeshRenderer>();
    ASSERT_TRUE(shape);
    Catalog::Get().AddFile("test/dying.blueprint", fmt::format(R"(
        <Object name="Dying" with="UnitGroup MediumUnitSound UnitCombinedAvatarBonesProvider DeathVFXController
                                   PhantomVanishVFXController"
                DeathVFXController.deathVfx="@vfx/death_burst" PhantomVanishVFXController.meshRenderer="Figure/{0}"
                PhantomVanishVFXController.curve="linear: 0 1; 0.15 0.85; 1 0">
          <Use name="Figure" from="models/units/skeleton"/>
          <UnitBodyBone name="Chest" position="0 1.15 0"/>
          <UnitHeadBone name="Head"/>
          <LeftElbowBone name="LeftElbow"/>
          <RightElbowBone name="RightElbow"/>
          <LeftKneeBone name="LeftKnee"/>
          <RightKneeBone name="RightKnee"/>
          <PelvisBone name="Pelvis"/>
          <LeftWeaponSlot name="LeftHand"/>
          <RightWeaponSlot name="RightHand"/>
        </Object>)",
                                                               shape->Owner().Name()));
    const Handle<SceneObject> dying = Instantiate(*Content::Load<SceneObject>("test/dying"), group);
    dying->GetTransform().SetRotation(RotationAround(Axis::Up, 200));
    const Handle<UnitGroup> unit = dying->GetComponent<UnitGroup>();
    unit->Define(Self);
    StepFrames(2);
    const Rect body = Around({0, 0.9f, 0}, 70);
    const Picture alive = Picture::Take("vfx/death_before");

    // Defining Dead on the group is what sets off the effects; the pictures follow 0.35, 1.55 and
    // 3.55 seconds later.
    unit->Define(MakeRef<Dead>());
    StepSeconds(0.35);
    const Picture burst = Picture::Take("vfx/death_burst");
    EXPECT_GT(burst.Count(IsPale, Around({0, 1.3f, 0}, 90)), 60) << "the wisps leave the body";

    StepSeconds(1.2);
    const Picture dissolving = Picture::Take("vfx/death_dissolve");
    EXPECT_GT(dissolving.CountDifferences(alive, body), 400) << "cells of the body are gone or glow";

    StepSeconds(2);
    const Picture gone = Picture::Take("vfx/death_gone");
    // Bone pixels must have been there while it lived, or the zero afterwards would prove nothing.
    EXPECT_GT(alive.Count(IsBone, body), 300);
    EXPECT_EQ(gone.Count(IsBone, body), 0) << "nothing is left of the body";
}

TEST_F(AttackPictures, ABladeLeavesAPaleTrailAsTheAttackBegins) {
    group->Define(MakeRegistry<WeaponVisualRegistry>(R"({"5": {"AttackVFXParameters": {
        "AttackVFXVariantParameters": [{"Variant": 0, "LifeTime": 0.4, "DamageTypeAttackVFXParameters": {
          "DefaultVFXParameters": {"ParentToAssetReferences": [
            {"ParentTargetType": "UnitSource", "AttackStage": "Prepare",
             "SexAttackVFXReferences": {"MaleVFXAssetReference": "vfx/weapon_trail"}}]}}}]}}})"));
    const Handle<UnitGroup> fighter = AddFighter({0, 0, 0}, 20, "WeaponAttackVFXEmitter");
    const Handle<UnitGroup> foe = AddFighter({0.5f, 0, 2.2f}, 200);
    fighter->Define(Self);
    // The weapon is announced before the attack, as its id 5 is the key of the registry entry that
    // holds the trail.
    fighter->Send(UpdateUnitWeapons{.WeaponId = Sword});
    StepFrames(2);
    const Picture before = Picture::Take();

    Aim(fighter, foe);
    StepSeconds(0.12);

    const Picture swept = Picture::Take("vfx/weapon_trail");

    // The point lies 1.1 m ahead of the fighter, turned by the same 20 degrees, at about 0.38,
    // 1.05, 1.03.
    const Rect ahead = Around(RotationAround(Axis::Up, 20) * Vector3{0, 1.05f, 1.1f}, 60);
    EXPECT_GT(swept.CountDifferences(before, ahead), 500);
    EXPECT_GT(swept.Count(IsPale, ahead), 100);

    // By now about 0.72 s have passed since the attack began, well beyond the configured LifeTime
    // of 0.4.
    StepSeconds(0.6);
    EXPECT_LT(Picture::Take().CountDifferences(before, ahead), 30) << "gone with the blow";
}

TEST_F(AttackPictures, ABoltLeavesTheBowInAFlashFliesAndBurstsOnTheFoe) {
    const Handle<UnitGroup> archer = AddFighter({-1, 0, -0.5f}, 0);
    const Handle<UnitGroup> foe = AddFighter({-1, 0, 6}, 180);
    const Handle<SceneObject> hand = archer->Owner().FindChild("RightHand");
    const Handle<ProjectileAttackVFXController> bow =
        Instantiate(*Content::Load<SceneObject>("vfx/bow_shot"), hand)->GetComponent<ProjectileAttackVFXController>();
    StepFrames(2);
    // Aiming comes before the reference picture, so anything it changes in the archer's pose is
    // not mistaken for the flash.
    Aim(archer, foe);
    StepFrame();
    const Picture before = Picture::Take();

    bow->OnAttack();
    StepFrames(2);
    const Vector3 muzzle = hand->GetTransform().PointToWorld({0, 0, 0.4f});
    const Picture flash = Picture::Take("vfx/bow_muzzle_flash");
    EXPECT_GT(flash.CountDifferences(before, Around(muzzle, 25)), 150);

    StepSeconds(0.2);
    const Picture flying = Picture::Take("vfx/bow_projectile");
    const Vector3 chest{-1, 1.15f, 6};
    const Vector3 bolt = bow->Owner().FindChild("Bolt")->GetTransform().Position();
    // The hand stands at z -0.15 and the muzzle at 0.25, so the bolt has to be between 2.25 and 5,
    // on its way but still short of the foe.
    EXPECT_GT(bolt.z, muzzle.z + 2);
    EXPECT_LT(bolt.z, chest.z - 1);
    EXPECT_GT(flying.CountDifferences(before, Around(bolt, 12)), 40);

    StepSeconds(0.2);
    const Picture hit = Picture::Take("vfx/bow_hit");

    EXPECT_GT(hit.CountDifferences(before, Around(chest, 40)), 500) << "a burst of light at the foe's chest";
}

// Remains or a box that still hold loot glow, and a glow must not read as the ring on the ground that marks the
// player's target: seen from above, each of the sample game's glows lights the ground in the middle, under what it
// marks, and not only a band round it.
TEST_F(AttackPictures, ALootGlowLightsTheGroundUnderItsFindAndLiesInNoRing) {
    camera->GetTransform().SetPosition({0, 4, -0.4f});
    camera->GetTransform().LookAt({0, 0, 0});
    StepFrames(2);
    const Picture bare = Picture::Take();
    const Vector3 ground{0, 0.05f, 0};
    // The pixels that one metre of ground takes up near the centre of the view, so that the areas
    // below can be given in metres.
    const float metre = camera->WorldToScreen({1, 0.05f, 0}).x - camera->WorldToScreen(ground).x;
    for (const std::string_view glow : {"loot_glow", "gear_glow", "rare_glow"}) {
        const Handle<SceneObject> object =
            Instantiate(*Content::Load<SceneObject>(AssetReference::Parse(fmt::format("vfx/{0}", glow))), group);
        const Handle<VFXEffect> effect = object->GetComponent<VFXEffect>();
        ASSERT_TRUE(effect) << glow;
        effect->Init();
        effect->Play();
        StepSeconds(1.5);
        const Picture glowing = Picture::Take(fmt::format("vfx/{0}_from_above", glow));
        // Of each square metre, the middle within a quarter of a metre of the find and the band round it that a
        // target's ring would light, from 0.55 to 0.85 m out.
        const float middle = static_cast<float>(glowing.CountDifferences(bare, Around(ground, 0.25f * metre))) / 0.25f;
        // A square reaching 0.85 m less one reaching 0.55 m leaves 2.89 - 1.21 = 1.68 square
        // metres. Dividing by that area makes this square frame comparable with the middle, whose
        // own square covers 0.25.
        const float band = static_cast<float>(glowing.CountDifferences(bare, Around(ground, 0.85f * metre)) -
                                              glowing.CountDifferences(bare, Around(ground, 0.55f * metre))) /
                           (1.7f * 1.7f - 1.1f * 1.1f);
        EXPECT_GT(middle, 2 * band) << glow << " lights a ring round its find, as the target's marker does";
        // A tenth of the pixels in the middle must have changed: at 100 pixels a metre its square
        // holds 2500, and more than 250 have to differ.
        EXPECT_GT(middle, 0.1f * metre * metre) << glow << " leaves the ground under its find dark";
        // The glow is removed and two frames pass, so that the next one is compared with the bare
        // ground by itself.
        object->Destroy();
        StepFrames(2);
    }
}

} // namespace
} // namespace Orvane::Battle
