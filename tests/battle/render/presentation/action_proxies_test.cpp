/*
 * Feeds action requests to units in a battle world and listens on their groups for the animation
 * events that come out. The visual registries filled in the constructor decide which clip an
 * action gets, by weapon, unit, skill or interaction and by sex. A test adds its units, attaches
 * listeners, writes the parameters of an action together with its request, steps a frame and
 * compares what was heard. Listeners must be attached before the action, as they hold only what
 * reaches them.
 */
#include "battle/client/interaction/interactable_object.h"
#include "battle/core/actions/action_components.h"
#include "battle/core/actions/systems/module.h"
#include "battle/core/attacks/attack_components.h"
#include "battle/core/interaction/interaction_components.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/skills/skill_components.h"
#include "battle/core/traps/trap_tag.h"
#include "battle/core/units/blueprints/unit_blueprint_components.h"
#include "battle/core/units/root_entity_reference.h"
#include "battle/core/units/unit_blueprints.h"
#include "battle/core/units/unit_root.h"
#include "battle/core/units/unit_tags.h"
#include "battle/render/presentation/presentation_registries.h"
#include "battle/render/presentation/presentation_states.h"
#include "battle/render/presentation/systems/module.h"
#include "battle/render/units/animation/animation_events.h"
#include "battle/render/units/config/equipment_visual_registries.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "support/battle/battle_test_fixture.h"
#include "support/container/heard.h"

namespace Orvane::Battle {
namespace {

template <class T>
using Heard = Testing::Heard<T>;

// These numbers are the keys of the JSON in the fixture's constructor, so the two have to change
// together.
constexpr Core::WeaponId Sword{5};
constexpr Core::WeaponId Bow{6};
constexpr Core::UnitId Wolf{9};

// Units that act, with groups that hear how their actions look.
struct ActionProxies : Testing::BattleTest {
    ActionProxies() : BattleTest({&RegisterActionTypes, &RegisterBattlePresentationTypes}) {
        // The tests lean on what is left out as much as on what is there: weapon 5 has only the
        // first attack, and weapon 6 has two attacks but clips only for males.
        Configure<WeaponVisualRegistry>(R"({
            "5": {"AttackAnimationVariants": [{"Type": "Type1", "AnimationPacks": {
                "Male": {"AttackClipRef": "clips/sword_m", "ReturnClipRef": "clips/sword_back"},
                "Female": {"AttackClipRef": "clips/sword_f"}}}]},
            "6": {"AttackAnimationVariants": [
                {"Type": "Type1", "AnimationPacks": {"Male": {"AttackClipRef": "clips/bow_1"}}},
                {"Type": "Type2", "AnimationPacks": {"Male": {"AttackClipRef": "clips/bow_2"}}}]}})");
        // The unit has only a Type3 variant, so a Type1 attack finds no match and shows what is
        // used in its place.
        Configure<UnitVisualRegistry>(R"({"9": {"AttackAnimationVariants": [
            {"Type": "Type3", "AnimationPacks": {"Male": {"AttackClipRef": "clips/bite"}}}]}})");
        // Skill 1 has a clip for each sex, skill 2 has no pack at all and skill 3 has a clip only
        // for males.
        Configure<SkillVisualRegistry>(R"({
            "1": {"AnimationsPack": {"MaleClip": "clips/cast", "FemaleClip": "clips/cast_f"}},
            "2": {},
            "3": {"AnimationsPack": {"MaleClip": "clips/cast"}}})");
        DefineNew<UnitBlueprintComponents>();
        Configure<InteractionVisualConfigRegistry>(R"({"4": {"Animations": {"MaleClip": "clips/open"}}})");
    }

    // The entity that acts, and the group on which the events about it are heard.
    struct Unit {
        Entity Logic;
        Handle<UnitGroup> Group;
    };

    // Links the acting entity to its group by way of a root: the group is a component of the root
    // entity, and the acting entity refers to that root. Without either link nothing here would
    // lead from an action to the group.
    Unit AddUnit(Ecs::World& world) {
        Unit unit{.Group = Add<UnitGroup>()};
        const Entity root = world.CreateEntity();
        world.Add(root, unit.Group.Lock());
        unit.Logic = world.Instantiate(world.Singleton<UnitBlueprints>().SelfUnit);
        world.Set(unit.Logic, RootEntityReference{root});
        return unit;
    }

    // The preset carries both weapons and starts on Main, which is the sword. Setting the index to
    // Secondary puts the bow in hand without touching the preset.
    Unit AddPlayer(Ecs::World& world, State::Sex sex = State::Sex::Male) {
        const Unit unit = AddUnit(world);
        world.Add(unit.Logic, Player{});
        world.Add(unit.Logic, SexParameter{sex});
        world.Add(unit.Logic, Rules::WeaponPreset{.Weapon1 = {.Id = Sword}, .Weapon2 = {.Id = Bow}});
        world.Add(unit.Logic, Rules::WeaponPresetIndex::Main);
        return unit;
    }

    // The listener is spawned under the object that owns this unit's group, so each unit in a test
    // has a list of its own.
    template <class T>
    static Handle<Heard<T>> Listen(const Unit& unit) {
        return Spawn<Heard<T>>(unit.Group->Owner());
    }

    // The aim is written on each call, even when it is empty, so a target from an earlier action
    // does not carry over. Everything has to be in place before the step, which is when the
    // request is handled.
    static void Act(Ecs::World& world, const Unit& unit, const ActionRequest& request, const ActionTarget& aim = {}) {
        world.SetAndEnable(unit.Logic, aim);
        world.SetAndEnable(unit.Logic, request);
        Step();
    }

    // The series type is written first because Act() steps the frame. The three durations add up
    // to one second: 0.2 and 0.3 up to the end of the cast and 0.5 after it.
    static void Attack(Ecs::World& world, const Unit& unit, Rules::SeriesAttackType series, bool canTransit = false) {
        world.SetAndEnable(unit.Logic, AttackActionParameters{series});
        Act(world, unit,
            {.Action = PlayerActions::Attack,
             .PrepareDuration = 0.2f,
             .CastDuration = 0.3f,
             .EndDuration = 0.5f,
             .CanTransitToNextAttack = canTransit});
    }
};

TEST_F(ActionProxies, AnAttackTakesTheClipsOfTheWeaponInHandOrOfTheUnit) {
    using enum Rules::SeriesAttackType;
    Ecs::World& world = StartSolo();
    const Unit man = AddPlayer(world);
    const Unit woman = AddPlayer(world, State::Sex::Female);
    // The wolf gets no weapon and no sex from the test, only a unit id, so its clip has to come
    // from the unit registry. The clip expected for it stands under Male.
    const Unit wolf = AddUnit(world);
    world.Add(wolf.Logic, Wolf);
    const auto manHeard = Listen<AttackAnimation>(man);
    const auto womanHeard = Listen<AttackAnimation>(woman);
    const auto wolfHeard = Listen<AttackAnimation>(wolf);

    Attack(world, man, Type1);
    Attack(world, woman, Type1);
    Attack(world, wolf, Type1);
    // Switches the man to his second weapon, so his next attack looks up weapon 6 with Type2.
    world.Set(man.Logic, Rules::WeaponPresetIndex::Secondary);
    Attack(world, man, Type2, true);

    Step(5);
    ASSERT_EQ(manHeard->Events.size(), 2u) << "frames without new actions send nothing";
    const AttackAnimation& simple = manHeard->Events[0];
    EXPECT_EQ(simple.Animations.AttackClipRef, AssetReference("clips/sword_m"));
    EXPECT_EQ(simple.Animations.ReturnClipRef, AssetReference("clips/sword_back"));
    EXPECT_EQ(simple.Parameters.AnimationType, UnitAttackAnimationType::Simple);
    // An attack that cannot lead into another plays over its whole length, 0.2 + 0.3 + 0.5, and
    // has no separate end.
    EXPECT_FLOAT_EQ(simple.Parameters.AnimationTime, 1.0f);
    EXPECT_EQ(simple.Parameters.EndTime, 0);
    const AttackAnimation& serial = manHeard->Events[1];
    EXPECT_EQ(serial.Animations.AttackClipRef, AssetReference("clips/bow_2")) << "the second weapon, its second attack";
    EXPECT_EQ(serial.Parameters.AnimationType, UnitAttackAnimationType::Serial);
    // When the next attack may follow, the clip covers only preparation and cast, 0.2 + 0.3, and
    // the remaining 0.5 is given apart as the end time.
    EXPECT_FLOAT_EQ(serial.Parameters.AnimationTime, 0.5f);
    EXPECT_FLOAT_EQ(serial.Parameters.EndTime, 0.5f);
    EXPECT_EQ(serial.Parameters.SeriesAttackType, Type2);

    ASSERT_EQ(womanHeard->Events.size(), 1u);
    EXPECT_EQ(womanHeard->Events[0].Animations.AttackClipRef, AssetReference("clips/sword_f"));
    ASSERT_EQ(wolfHeard->Events.size(), 1u);
    EXPECT_EQ(wolfHeard->Events[0].Animations.AttackClipRef, AssetReference("clips/bite"))
        << "a unit without a variant of the attack takes its first";
}

TEST_F(ActionProxies, ASkillShowsOnlyWithAClipForTheSex) {
    Ecs::World& world = StartSolo();
    const Unit man = AddPlayer(world);
    const Unit woman = AddPlayer(world, State::Sex::Female);
    const Unit target = AddUnit(world);
    const auto manHeard = Listen<SkillAnimation>(man);
    const auto womanHeard = Listen<SkillAnimation>(woman);
    // Preparation and cast add up to the 0.5 seconds expected below. The target is given as an
    // entity, and the event is expected to carry that unit's group.
    const auto cast = [&](const Unit& unit, int skill) {
        world.SetAndEnable(unit.Logic, SkillActionParameters{Core::SkillId(skill)});
        Act(world, unit, {.Action = PlayerActions::Skill, .PrepareDuration = 0.4f, .CastDuration = 0.1f},
            {.HasTarget = true, .Target = target.Logic});
    };

    // Of these four casts the second finds no pack and the third finds only a male clip for a
    // woman. Both stay silent, as a skill does not fall back to the clip of the other sex.
    cast(man, 1);
    cast(man, 2);
    cast(woman, 3);
    cast(woman, 1);

    ASSERT_EQ(manHeard->Events.size(), 1u) << "no pack, no animation";
    EXPECT_EQ(manHeard->Events[0].Animation, AssetReference("clips/cast"));
    EXPECT_FLOAT_EQ(manHeard->Events[0].AnimationTime, 0.5f);
    EXPECT_EQ(manHeard->Events[0].TargetGroup.Get(), target.Group.Get());
    ASSERT_EQ(womanHeard->Events.size(), 1u) << "no clip of her own";
    EXPECT_EQ(womanHeard->Events[0].Animation, AssetReference("clips/cast_f"));
}

TEST_F(ActionProxies, AnInteractionStartsOnlyOnAnObjectNotInUse) {
    Ecs::World& world = StartSolo();
    const Unit unit = AddPlayer(world);
    const Handle<GroupComponent> objectGroup = Add<GroupComponent>();
    const Entity object = world.CreateEntityWith(InteractableObjectParentGroupReference{objectGroup});
    // The component is present from the start but disabled, so the object counts as free. The
    // second use below only has to enable it.
    world.Add(object, IsInteracted{});
    world.SetEnabled<IsInteracted>(object, false);
    const auto poses = Listen<CustomActionAnimation>(unit);
    const auto starts = Listen<InteractionStart>(unit);
    const auto interact = [&] {
        world.SetAndEnable(unit.Logic, InteractActionParameters{.Id = Core::InteractionId(4), .TickCount = 3});
        Act(world, unit,
            {.Action = PlayerActions::Interact, .PrepareDuration = 0.5f, .CastDuration = 0.1f, .EndDuration = 0.2f},
            {.HasTarget = true, .Target = object});
    };

    interact();
    world.SetEnabled<IsInteracted>(object, true);
    interact();

    // The second use meets an object already in use: its pose is still sent, but no second start.
    EXPECT_EQ(starts->Events.size(), 1u);
    ASSERT_EQ(poses->Events.size(), 2u);
    const CustomActionAnimation& pose = poses->Events[0];
    EXPECT_EQ(pose.Animation, AssetReference("clips/open"));
    // The pose lasts through all three phases, 0.5 + 0.1 + 0.2 seconds.
    EXPECT_FLOAT_EQ(pose.Duration, 0.8f);
    EXPECT_EQ(pose.Steps, 3);
    EXPECT_EQ(pose.TargetObjectGroup.Get(), objectGroup.Get());
    EXPECT_EQ(pose.InteractionId, Core::InteractionId(4));
}

TEST_F(ActionProxies, ADeadUnitIsInterruptedWithItsWeaponsButATrapIsNot) {
    Ecs::World& world = StartSolo();
    const Unit player = AddPlayer(world);
    // The index is moved off Main before the death, so the event can only match if it carries the
    // index held at that time.
    world.Set(player.Logic, Rules::WeaponPresetIndex::Secondary);
    const Unit trap = AddUnit(world);
    world.Add(trap.Logic, TrapTag{});
    const auto playerHeard = Listen<InterruptAnimation>(player);
    const auto trapHeard = Listen<InterruptAnimation>(trap);

    // Both units get the tag before the same step, so the trap's empty list does not come from a
    // missed frame.
    world.Add(player.Logic, DeadTag{});
    world.Add(trap.Logic, DeadTag{});
    Step();

    ASSERT_EQ(playerHeard->Events.size(), 1u);
    EXPECT_EQ(playerHeard->Events[0].WeaponPreset.Weapon2.Id, Bow);
    EXPECT_EQ(playerHeard->Events[0].PresetIndex, Rules::WeaponPresetIndex::Secondary);
    EXPECT_TRUE(trapHeard->Events.empty());
}

} // namespace
} // namespace Orvane::Battle
