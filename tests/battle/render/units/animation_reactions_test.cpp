/*
 * Spawns a unit's figure from a blueprint, sends events to its group and reads the outcome from
 * the animator's layers, parameters and states or from the override table that the unit provides.
 * The figure's controllers share one group with the unit, so an event sent there reaches them all.
 * The tests cover flinching, clips chosen by sex, replaced visuals, actions that outlast a change
 * of clips and interaction ticks. A derived fixture puts a bow with an animator of its own into
 * the same group and follows attacks and the combat state through it.
 */
#include "battle/client/interaction/interaction_events.h"
#include "battle/client/units/damaged_event.h"
#include "battle/render/hud/lookup/lookup_state.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "battle/render/units/animation/animation_events.h"
#include "battle/render/units/animation/animation_state.h"
#include "battle/render/units/body/unit_body_events.h"
#include "battle/render/units/systems/module.h"
#include "battle/render/vfx/module.h"
#include "core/container/data_entry.h"
#include "core/container/module.h"
#include "core/store/store.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip.h"
#include "platform/animation/module.h"
#include "platform/animation/particles/module.h"
#include "platform/base/types/registry.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/relay/records/network_object_id.h"
#include "platform/render/module.h"
#include "support/built_assets/built_assets.h"
#include "support/container/container_test_fixture.h"
#include "support/container/heard.h"

namespace Orvane::Battle {
namespace {

using Animation::Animator;
using Animation::NameId;

// Defined in the unit's group and also used as the key of its combat state, so the bow can find
// the entry of its bearer.
const Relay::NetworkObjectId UnitId(7, true, 1, 1);

// A figure of the units' animator at the origin, facing +z, with the controllers that make it react.
struct FigureReactions : Testing::ContainerTest {
    FigureReactions() {
        TypeRegistry::AddModule("orvane.core.container", &RegisterContainerTypes);
        TypeRegistry::AddModule("orvane.platform.animation", &Animation::RegisterAnimationTypes);
        TypeRegistry::AddModule("orvane.battle.render.units", &RegisterUnitVisualTypes);
        Catalog::Get().Mount("content/assets");
    }

    // Each under a path of its own: loads are kept by path.
    void SpawnFigure(std::string_view sex, std::string_view more = "") {
        const std::string path = fmt::format("test/figure{0}", ++figures);
        // The placeholder {0} takes the sex and {1} any further attributes, which lets a test
        // switch on backstabs or choose another mask. The three layer weights differ, 0.4, 0.9 and
        // 0.7, so a measured weight tells which kind of hit was applied.
        Catalog::Get().AddFile(path + ".blueprint", fmt::format(R"(
            <GroupComponent name="Unit">
              <Animator name="Figure" controller="battle/animation/unit"
                  with="UnitSexProvider AnimationOverridesProvider AnimationOverrideController AnimationActionController
                        CustomAnimationLoader AnimationInteractableTickController DamageAnimationFX"
                  UnitSexProvider.sex="{0}" AnimationOverridesProvider.femaleOverrideController="battle/animation/female"
                  AnimationOverrideController.animator="." AnimationActionController.animator="."
                  DamageAnimationFX.damageLayerWeight="0.4" DamageAnimationFX.criticalLayerWeight="0.9"
                  DamageAnimationFX.backstabLayerWeight="0.7" {1}/>
            </GroupComponent>)",
                                                                sex, more));
        // A second call points unit and animator at the new figure; the earlier one is not
        // destroyed here.
        const Handle<SceneObject> figure = Instantiate(*Content::Load<SceneObject>(AssetReference::Parse(path)), group);
        unit = figure->GetComponent<GroupComponent>();
        unit->Define(UnitId);
        animator = figure->GetComponentInChildren<Animator>();
        // One frame for the components to start before a test sends them events.
        StepFrame();
    }

    float LayerWeight(std::string_view layer) const { return animator->LayerWeight(animator->FindLayer(layer)); }
    NameId StateOf(std::string_view layer) const { return animator->CurrentState(animator->FindLayer(layer)).Name; }
    // The table is reached through the unit and not through the animator, so it is the one that
    // the unit names at the moment of the call.
    Animation::OverrideTable& Table() const { return unit->Cast<UnitAnimatorProvider>()->OverrideController(); }

    // The source is a position. As the figure stands at the origin and faces +z, it also reads as
    // a direction: positive z is a hit from ahead and negative z one from behind.
    void Hit(const Vector3& from, HealthChangeType type = HealthChangeType::Damage) {
        unit->Send(DamagedEvent{.Delta = -10, .Source = from, .HealthChangeType = type});
        StepFrame();
    }

    int figures = 0;
    Handle<GroupComponent> unit;
    Handle<Animator> animator;
};

TEST_F(FigureReactions, FlinchAwayFromTheHitAsHardAsItsKindSays) {
    SpawnFigure("Male", R"(DamageAnimationFX.backstabEnabled="true")");
    struct Case {
        const char* name;
        Vector3 from;
        HealthChangeType type;
        float weight;
        Vector2 axis;
    };
    // The expected axis is the normalised direction to the source with x negated. From {5, 0, -1}
    // the length is about 5.1, which gives -5 / 5.1 = -0.98 and -1 / 5.1 = -0.2. That source has a
    // negative z, so the hit also takes the backstab weight of 0.7, although it comes mostly from
    // the side.
    const Case cases[] = {
        {"from the front", {0, 0, 5}, HealthChangeType::Damage, 0.4f, {0, 1}},
        {"critical", {0, 0, 5}, HealthChangeType::CriticalDamage, 0.9f, {0, 1}},
        {"in the back", {0, 0, -5}, HealthChangeType::Damage, 0.7f, {0, -1}},
        {"from the right, a little behind", {5, 0, -1}, HealthChangeType::Damage, 0.7f, {-0.98f, -0.2f}},
        {"from the left, ahead", {-5, 0, 2}, HealthChangeType::Damage, 0.4f, {0.93f, 0.37f}},
    };
    for (const Case& hit : cases) {
        Hit(hit.from, hit.type);
        EXPECT_FLOAT_EQ(LayerWeight("HeadChestBody"), hit.weight) << hit.name;
        // Without an avatarMask the whole upper body flinches and the layer for the neck stays at
        // zero.
        EXPECT_EQ(LayerWeight("NeckMaskDamage"), 0) << hit.name;
        EXPECT_NEAR(animator->GetFloat("DamageAxisX"), hit.axis.x, 0.01f) << hit.name;
        EXPECT_NEAR(animator->GetFloat("DamageAxisY"), hit.axis.y, 0.01f) << hit.name;
        EXPECT_EQ(StateOf("HeadChestBody"), NameId("Flinch")) << hit.name;
        // Long enough for the flinch to end, so the next case starts from Calm and its Flinch is a
        // new one.
        StepSeconds(0.6);
        EXPECT_EQ(StateOf("HeadChestBody"), NameId("Calm")) << hit.name;
    }

    Hit({0, 0, 5}, HealthChangeType::Heal);
    Hit({0, 0, 5}, HealthChangeType::DamageOverTime);
    EXPECT_EQ(StateOf("HeadChestBody"), NameId("Calm")) << "only blows make it flinch";

    // The weapon's 0.2 takes the place of the figure's 0.4 for plain damage, and its 0.5 that of
    // 0.9 for a critical hit. The 0.7 for a hit from behind is not replaced.
    unit->Send(UpdateUnitWeapons{.SelfDamageLayerWeight = 0.2f, .SelfBackstabLayerWeight = 0.5f});
    Hit({0, 0, 5});
    EXPECT_FLOAT_EQ(LayerWeight("HeadChestBody"), 0.2f) << "the weapon in hand says how hard";
    Hit({0, 0, 5}, HealthChangeType::CriticalDamage);
    EXPECT_FLOAT_EQ(LayerWeight("HeadChestBody"), 0.5f);
    Hit({0, 0, -5});
    EXPECT_FLOAT_EQ(LayerWeight("HeadChestBody"), 0.7f) << "a blow in the back keeps the figure's own weight";
}

TEST_F(FigureReactions, FlinchWithTheHeadAloneWhereTheFigureSaysSo) {
    // Two settings differ from the test above: the mask moves the flinch to the neck layer, and
    // backstabs are not enabled, so the hit from behind weighs 0.4 and not 0.7.
    SpawnFigure("Male", R"(DamageAnimationFX.avatarMask="NeckAndHead")");
    Hit({0, 0, -5});
    EXPECT_EQ(LayerWeight("HeadChestBody"), 0);
    EXPECT_FLOAT_EQ(LayerWeight("NeckMaskDamage"), 0.4f) << "without backstabs, a blow in the back is a blow";
    EXPECT_EQ(StateOf("NeckMaskDamage"), NameId("Flinch"));
}

TEST_F(FigureReactions, TakeTheClipsOfTheirSex) {
    SpawnFigure("Female");
    const auto female = Content::Load<Animation::OverrideTable>("battle/animation/female");
    // Guards the comparison below: were both entries null, they would be equal without any
    // override being applied.
    ASSERT_NE(female->Get("Idle"), nullptr);
    EXPECT_EQ(Table().Get("Idle"), female->Get("Idle"));

    SpawnFigure("Male");
    EXPECT_EQ(Table().Get("Idle"), nullptr) << "a male figure keeps the units' own";
}

// A visual that replaces another may come before the old one is gone at the end of the frame, or after it; either way
// the unit names one table, the new one's.
TEST_F(FigureReactions, NameTheTableOfTheVisualThatCameLast) {
    Catalog::Get().AddFile("test/replacement.blueprint", R"(
        <Animator name="Replacement" controller="battle/animation/unit" with="AnimationOverrideController"
            AnimationOverrideController.animator="."/>)");
    // Counts the values that the group holds for the provider's type; two would mean that the old
    // visual's table is still registered beside the new one.
    const auto tables = [&] { return unit->FindEntry(TypeId<UnitAnimatorProvider>())->Values().size(); };
    for (const bool isOldGoneFirst : {false, true}) {
        SCOPED_TRACE(isOldGoneFirst ? "the old visual went first" : "the new visual came first");
        SpawnFigure("Male");
        SceneObject& old = animator->Owner();
        if (isOldGoneFirst) {
            // Takes effect at once, before the replacement is made, unlike Destroy below, which
            // leaves the old visual in place until the frame ends.
            old.DestroyNow();
        }
        const Handle<Animator> replacement =
            Instantiate(*Content::Load<SceneObject>("test/replacement"), unit)->GetComponent<Animator>();
        // Checked before the old visual is destroyed in the first round: the newcomer has to
        // displace its entry on arrival and not wait for it to leave.
        EXPECT_EQ(tables(), 1u);
        EXPECT_EQ(&Table(), replacement->GetController().Get());

        if (!isOldGoneFirst) {
            old.Destroy();
        }
        // The old visual's removal is worked off in this frame and must not take the new table's
        // entry with it.
        StepFrame();
        ASSERT_EQ(tables(), 1u);
        EXPECT_EQ(&Table(), replacement->GetController().Get());
    }
}

TEST_F(FigureReactions, KeepThePlayingActionWhenTheirClipsChange) {
    SpawnFigure("Male");
    const auto slash = Content::Load<Animation::Clip>("clips/upright#Slash");
    const auto female = OverrideAnimations(*Content::Load<Animation::OverrideTable>("battle/animation/female"));
    const AttackAnimationParameters simple{.AnimationTime = 1, .AnimationType = UnitAttackAnimationType::Simple};
    // An attack of one second puts its clip into the CombatAction slot of the table and plays it
    // on the upper body.
    unit->Send(CombatActionAnimation(slash, simple, false, false));
    StepFrames(2);
    ASSERT_EQ(StateOf("UpperBody"), NameId("Attack"));

    // The reference is kept because the same object is needed later to take the set out of the
    // group again.
    const auto first = MakeRef<OverrideAnimations>(female);
    unit->Define(first);
    EXPECT_EQ(Table().Get("CombatAction"), slash) << "the attack plays on";
    EXPECT_NE(Table().Get("Idle"), nullptr);

    // Past the attack's one second, so the upper body is back in Empty and its slot is free to
    // change.
    StepSeconds(1.5);
    ASSERT_EQ(StateOf("UpperBody"), NameId("Empty"));
    unit->Undefine(first);
    // The same set in a new object, defined while nothing plays. It has no clip for CombatAction,
    // so the slot is cleared, where the earlier definition had left the slash in it.
    unit->Define(MakeRef<OverrideAnimations>(female));
    EXPECT_EQ(Table().Get("CombatAction"), nullptr) << "at rest, the set takes every slot";
}

TEST_F(FigureReactions, TickTheObjectTheyWorkInTimeWithTheClip) {
    SpawnFigure("Male");
    const auto vein = Add<GroupComponent>();
    // Listens at the vein and not at the unit, because the ticks go to the group named as the
    // action's target.
    const auto ticks = Spawn<Testing::Heard<ObjectInteractionTick>>(vein->Owner());
    unit->Send(CustomActionAnimation{
        .Duration = 2.4f, .Steps = 2, .Animation = "clips/upright#Mine", .TargetObjectGroup = vein});
    // Two steps in 2.4 seconds take 1.2 each. Stopping at 2.3 is inside the second step, and both
    // strikes have fallen by then.
    StepSeconds(2.3);
    EXPECT_EQ(ticks->Events.size(), 2u) << "one strike of the pick in each step";

    unit->Send(InterruptAnimation{});
    // This action names no target group, so the vein of the interrupted one must hear nothing more
    // and its count stays at two.
    unit->Send(CustomActionAnimation{.Duration = 2.4f, .Steps = 2, .Animation = "clips/upright#Mine"});
    StepSeconds(1);
    EXPECT_EQ(ticks->Events.size(), 2u) << "an interrupted interaction ticks nothing";
}

// A bow in a fighter's hand, with its own animator.
struct WeaponAnimation : FigureReactions {
    // The base fixture has already registered the figure's types; those the bow needs are added
    // before its blueprint is loaded.
    WeaponAnimation() {
        TypeRegistry::AddModule("orvane.platform.render", &Render::RegisterRenderTypes);
        TypeRegistry::AddModule("orvane.battle.render.vfx", &RegisterVFXTypes);
        // The bows carry their shot, whose flash, bolt and hit are particles.
        TypeRegistry::AddModule("orvane.platform.particles", &Animation::RegisterParticleTypes);
        Testing::MountBuiltAssets();
        // Puts the lookup into the store, where SetInCombat later dereferences it without a check.
        store->Dispatch(InitializeState(MakeRef<UnitInCombatStates>(), 1));
        SpawnFigure("Male");
        // Instantiated into the unit's group, so the figure has to exist first and the bow hears
        // the attacks sent to its bearer.
        const Handle<SceneObject> weapon = Instantiate(*Content::Load<SceneObject>("battle/gear/hunting_bow"), unit);
        bow = weapon->GetComponent<Animator>();
        StepFrame();
    }

    // Edits the stored lookup in place, adding the unit's entry on first use, then raises the
    // revision and dispatches the update. The callers check the bow right afterwards without a
    // frame, so it must react during the dispatch.
    void SetInCombat(bool inCombat) {
        auto& states = const_cast<UnitInCombatStates&>(*store->Get<UnitInCombatStates>());
        states.LookupRef().GetOrCreateRef(UnitId).IsInCombat = inCombat;
        ++states.LookupRef().Revision;
        store->Dispatch(LookupUpdatedEvent<UnitInCombatStates>{});
    }

    Handle<Animator> bow;
};

TEST_F(WeaponAnimation, StrikesWithTheAttackOfItsVariant) {
    const auto shoot = Content::Load<Animation::Clip>("clips/upright#Shoot");
    // Type2 is the attack that the bow knows as variant 1, whose state on the Shot layer is
    // HardShot.
    AttackAnimationParameters parameters{.AnimationTime = 0.5f, .SeriesAttackType = Rules::SeriesAttackType::Type2};
    unit->Send(CombatActionAnimation(shoot, parameters, false, false));
    StepFrame();
    EXPECT_EQ(bow->GetInteger("AnimationVariant"), 1);
    // The speed fits the whole clip into the attack's time: a clip of one second in an attack of
    // 0.5 would play at 2.
    EXPECT_FLOAT_EQ(bow->GetFloat("AttackSpeed"), shoot->Length() / 0.5f);
    EXPECT_EQ(bow->CurrentState(bow->FindLayer("Shot")).Name, NameId("HardShot"));

    // Returning to Rest first makes the next attack start afresh and not out of the running shot.
    unit->Send(InterruptAnimation{});
    StepFrames(2);
    EXPECT_EQ(bow->CurrentState(bow->FindLayer("Shot")).Name, NameId("Rest"));

    parameters.SeriesAttackType = Rules::SeriesAttackType::Type1;
    unit->Send(CombatActionAnimation(shoot, parameters, false, false));
    StepFrame();
    EXPECT_EQ(bow->GetInteger("AnimationVariant"), 0) << "a type it does not name plays the default";
}

TEST_F(WeaponAnimation, IsRaisedWhileItsBearerFights) {
    EXPECT_FALSE(bow->GetBool("InCombat"));
    SetInCombat(true);
    EXPECT_TRUE(bow->GetBool("InCombat"));
    SetInCombat(false);
    EXPECT_FALSE(bow->GetBool("InCombat"));
}

} // namespace
} // namespace Orvane::Battle
