/*
 * Plays whole attacks in a shown location and checks when and where their effects appear. A test
 * first describes the player's weapon, then enters the location with a skeleton ahead, taps the
 * attack and steps frame by frame until the effect is there. The time waited tells whether the
 * effect came from a moment in the clip or from the start of the attack. Pictures are taken on the
 * way, but the checks rest on effects, particles and positions.
 */
#include <functional>
#include <stdexcept>

#include <gmock/gmock.h>

#include "battle/render/units/config/equipment_visual_registries.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/vfx/attacks/weapon_attack_vfx_emitter.h"
#include "battle/render/vfx/firearms/firearm_vfx.h"
#include "battle/render/vfx/vfx_effect.h"
#include "platform/animation/particles/particle_system.h"
#include "platform/render/screen.h"
#include "platform/scene/component_search.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "support/render/picture.h"
#include "support/render/stage.h"
#include "support/shown_location/shown_location.h"
#include "support/vfx/playing_effects.h"

namespace Orvane::Battle {
namespace {

using Testing::PlayingEffects;

// A trail for the first two attacks of the series, asked for at the Start stage: only an attack clip's event asks for
// that stage.
constexpr std::string_view Trails = R"("AttackVFXParameters": {"AttackVFXVariantParameters": [
    {"Variant": 0, "LifeTime": 0.4, "DamageTypeAttackVFXParameters": {"DefaultVFXParameters": {"ParentToAssetReferences": [
      {"ParentTargetType": "UnitSource", "AttackStage": "Start",
       "SexAttackVFXReferences": {"MaleVFXAssetReference": "vfx/weapon_trail"}}]}}},
    {"Variant": 1, "LifeTime": 0.4, "DamageTypeAttackVFXParameters": {"DefaultVFXParameters": {"ParentToAssetReferences": [
      {"ParentTargetType": "UnitSource", "AttackStage": "Start",
       "SexAttackVFXReferences": {"MaleVFXAssetReference": "vfx/weapon_trail"}}]}}}]})";

// A blade's impact on the foe's chest at the strike, as the sample game's swords have it.
constexpr std::string_view Strikes = R"("AttackVFXParameters": {"AttackVFXVariantParameters": [
    {"Variant": 0, "LifeTime": 0.4, "DamageTypeAttackVFXParameters": {"DefaultVFXParameters": {"ParentToAssetReferences": [
      {"UseParentAsSourceTransform": true, "ParentTargetType": "UnitTarget", "AttackStage": "Strike",
       "SexAttackVFXReferences": {"MaleVFXAssetReference": "vfx/blade_hit"}}]}}}]})";

// The weapon's attacks, both with one clip of the sample game.
std::string Attacks(std::string_view clip) {
    const std::string pack = fmt::format(R"({{"Male": {{"AttackClipRef": "clips/upright#{0}",
                                                        "ReturnClipRef": "clips/upright#CombatIdle"}}}})",
                                         clip);
    return fmt::format(R"("AttackAnimationVariants": [{{"Type": "Type1", "AnimationPacks": {0}}},
                                                      {{"Type": "Type2", "AnimationPacks": {0}}}])",
                       pack);
}

// A skeleton of the sample game before the player in the yard, all shown as the client shows them, with the player's
// weapon as the sample game shows it.
struct ShownAttacks : Testing::ShownLocationTest {
    ShownAttacks() {
        // Set before a test enters the location, so that the skeleton's look is known by the time
        // it is spawned.
        Configure<UnitVisualRegistry>(R"({"1": {"Visual": "battle/units/skeleton"}})");
        Render::Screen::SetSize(480, 320);
    }

    // Takes the inside of a JSON object, fields without the braces around them, and files it under
    // weapon 1. It has to be called before Face, which enters the location.
    void Hold(const std::string& weapon) {
        Configure<WeaponVisualRegistry>(fmt::format(R"({{"1": {{{0}}}}})", weapon));
    }

    // The player's figure, the only one with an attack emitter.
    static SceneObject& Figure() {
        for (const Handle<SceneObject>& root : Scenes::Roots()) {
            // Looks through whole trees, since the emitter may sit below the root; the object
            // returned is the emitter's own, not the root.
            if (const auto emitters = root->GetComponentsInChildren<WeaponAttackVFXEmitter>(); !emitters.empty()) {
                return emitters[0]->Owner();
            }
        }
        throw std::runtime_error("no figure with an attack emitter");
    }

    // From beside the player, with the skeleton ahead of it.
    void Show(const std::string& name) const {
        const Vector3 at = PositionOf(PlayerUnit());
        // The camera stands to the right of the player, above and a little behind, and looks 0.9 m
        // ahead, which is half way to a skeleton at 1.8 m.
        const auto camera = Testing::AddCamera(at + Vector3(2.6f, 2.2f, -1.4f), at + Vector3(0, 0.9f, 0.9f), 45);
        Testing::Picture::Take("vfx/" + name);
        // The camera lasts for one picture, so that those of several pictures do not pile up in
        // the scene.
        camera->Owner().Destroy();
    }

    // Steps a frame at a time until `happened`, for a second at most; how long it took.
    float StepUntil(const std::function<bool()>& happened) {
        float waited = 0;
        while (!happened() && waited < 1) {
            StepFor(1.0f / 60);
            waited += 1.0f / 60;
        }
        return waited;
    }

    // Enters with a skeleton 1.8 m ahead and waits until the player's figure holds its weapon and fears nothing.
    Entity Face() {
        Enter();
        const Entity enemy = SpawnEnemy({0, 0, 1.8f});
        // Gives the figures and the weapon a second to be built before the components are asked
        // what they still wait for.
        StepFor(1);
        for (const std::string& waiting : Testing::WaitingComponents()) {
            // A component still waiting would leave its effect out, and a test would then fail far
            // from the cause; here the name of the component is reported.
            EXPECT_THAT(waiting, testing::Not(testing::AnyOf(testing::HasSubstr("WeaponAttackVFXEmitter"),
                                                             testing::HasSubstr("ProjectileAttackVFXController"),
                                                             testing::HasSubstr("KnockdownVFXController"),
                                                             testing::HasSubstr("DamageFlash"))));
        }
        return enemy;
    }
};

TEST_F(ShownAttacks, AWardensSlashSweepsItsTrailWhenItsClipCallsForIt) {
    Hold(fmt::format(R"("VisualReference": "battle/gear/iron_sword", {0}, {1})", Attacks("Slash"), Trails));
    Face();
    // Nothing plays before the attack, so a trail found later belongs to it.
    EXPECT_THAT(PlayingEffects("WeaponTrail"), testing::IsEmpty());
    Show("shown_warden_ready");

    TapAttack();
    // The trail is asked for at the Start stage, which this clip reaches some frames after the
    // tap.
    const float waited = StepUntil([] { return !PlayingEffects("WeaponTrail").empty(); });
    ASSERT_LT(waited, 1) << "no trail";
    EXPECT_GT(waited, 0) << "the trail waits for the moment of the clip, not for the attack's start";
    ASSERT_THAT(PlayingEffects("WeaponTrail"), testing::SizeIs(1));
    // The trail lives for 0.4 s, so after 0.1 s it is still there to be pictured.
    StepFor(0.1f);
    Show("shown_warden_slash");
    const Handle<SceneObject> sweep = PlayingEffects("WeaponTrail")[0]->Owner().FindChild("Sweep");
    ASSERT_TRUE(sweep);
    EXPECT_GT(sweep->GetTransform().Position().y, 0.8f) << "at the warden's chest";

    // Well beyond the 0.4 s of its life, so a trail still playing here would have been left
    // behind.
    StepFor(1);
    EXPECT_THAT(PlayingEffects("WeaponTrail"), testing::IsEmpty()) << "gone with the blow";
}

TEST_F(ShownAttacks, AWardensBladeSparksOnTheSkeletonsChestAtTheStrike) {
    Hold(fmt::format(R"("VisualReference": "battle/gear/iron_sword", {0}, {1})", Attacks("Slash"), Strikes));
    const Entity enemy = Face();
    TapAttack();
    // Strikes describes an effect for variant 0 alone, which is the one that the first tap plays.
    const float waited = StepUntil([] { return !PlayingEffects("BladeHit").empty(); });
    ASSERT_LT(waited, 1) << "no impact";
    EXPECT_GT(waited, 0) << "at the strike of the clip, not at the start of the attack";
    ASSERT_THAT(PlayingEffects("BladeHit"), testing::SizeIs(1)) << "one for the blow";
    const Vector3 impact = PlayingEffects("BladeHit")[0]->GetTransform().Position();
    // Compared along z, the direction from the player to the skeleton: an impact left at the
    // player would be about 1.8 m off.
    EXPECT_NEAR(impact.z, PositionOf(enemy).z, 0.3f) << "on the skeleton";
    EXPECT_GT(impact.y, 0.8f) << "at its chest";
    StepFor(0.05f);
    Show("shown_warden_strike");

    // With the 0.05 s before the picture this makes 0.65 s, more than the impact's life of 0.4 s.
    StepFor(0.6f);
    EXPECT_THAT(PlayingEffects("BladeHit"), testing::IsEmpty()) << "over by itself";
}

TEST_F(ShownAttacks, AClipWithoutTheTrailsMomentSweepsNoTrail) {
    // The punch strikes, but never says where a trail would start.
    Hold(fmt::format(R"("VisualReference": "battle/gear/iron_sword", {0}, {1})", Attacks("Punch"), Trails));
    Face();
    TapAttack();
    // A full second means that the wait ran out without a trail. The weapon is set up as in the
    // slash test, so the clip alone makes the difference.
    EXPECT_GE(StepUntil([] { return !PlayingEffects("WeaponTrail").empty(); }), 1.0f);
}

TEST_F(ShownAttacks, ARangersShotFlashesAtTheBowFliesAndBurstsOnTheSkeletonWhenItsClipLoosesIt) {
    // No attack effects are configured here: flash, bolt and hit come from the controller that the
    // bow itself carries.
    Hold(fmt::format(R"("VisualReferenceLeftHand": "battle/gear/hunting_bow", {0})", Attacks("Shoot")));
    const Entity enemy = Face();
    const std::vector<Handle<ProjectileAttackVFXController>> shots =
        Figure().GetComponentsInChildren<ProjectileAttackVFXController>();
    // Has to stop the test on failure, as the next line takes the first element.
    ASSERT_THAT(shots, testing::SizeIs(1)) << "the bow carries its shot";
    SceneObject& shot = shots[0]->Owner();
    // Counts the live particles of one named part of the shot, which tells whether that part is
    // showing now.
    const auto particles = [&shot](std::string_view element) {
        return shot.FindChild(element)->GetComponent<Animation::ParticleSystem>()->ParticleCount();
    };
    EXPECT_EQ(particles("Flash"), 0);

    TapAttack();
    const float waited = StepUntil([&] { return particles("Flash") > 0; });
    ASSERT_LT(waited, 1) << "no flash";
    EXPECT_GT(waited, 0) << "loosed at the moment of the clip";
    // Copied at the flash, so that the bolt is measured against the place it was loosed from even
    // if the bow moves on.
    const Vector3 muzzle = shot.FindChild("Muzzle")->GetTransform().Position();
    Show("shown_ranger_flash");

    StepFor(0.05f);
    const Vector3 bolt = shot.FindChild("Bolt")->GetTransform().Position();
    Show("shown_ranger_bolt");
    // A bolt in flight lies between the two, past the muzzle and short of the skeleton.
    EXPECT_GT(bolt.z, muzzle.z) << "on its way";
    EXPECT_LT(bolt.z, PositionOf(enemy).z);

    // The wait starts anew here, so the bolt has a second of its own to arrive.
    EXPECT_LT(StepUntil([&] { return particles("Hit") > 0; }), 1) << "no hit";
    Show("shown_ranger_hit");
    EXPECT_NEAR(shot.FindChild("Hit")->GetTransform().Position().z, PositionOf(enemy).z, 0.3f) << "on the skeleton";
}

} // namespace
} // namespace Orvane::Battle
