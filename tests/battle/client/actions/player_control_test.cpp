/*
 * Plays the player's unit through the stick, the attack button and skill casts, and checks what
 * the battle makes of them: movement, chosen targets, actions, damage and cooldowns. Each test
 * enters a location, spawns enemies at fixed places, sets an input and then steps the simulation,
 * because most results appear only after one or more steps. Outcomes are read from the components
 * of the player's unit, from the enemies' health and from the action state in the store. Tests
 * that change the skill or weapon configuration do so before entering.
 */
#include <optional>

#include <fmt/format.h>

#include "battle/client/attack/player_targets.h"
#include "battle/client/input/player_input.h"
#include "battle/client/player/switch_control.h"
#include "battle/core/actions/action_components.h"
#include "battle/core/attacks/attack_components.h"
#include "battle/core/skills/skill_components.h"
#include "battle/core/units/blocker_utils.h"
#include "battle/core/units/blockers.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/weapons/attack_series.h"
#include "configuration/core/item_registry.h"
#include "core/ids/ids.h"
#include "model/battle/player_action_state.h"
#include "model/battle/player_input_state.h"
#include "platform/base/math/vector.h"
#include "rules/battle/skill_registry.h"
#include "rules/battle/weapon_preset.h"
#include "rules/battle/weapon_registry.h"
#include "state/inventory/preset_slot.h"
#include "support/location/location_test_fixture.h"

namespace Orvane::Battle {

namespace {

struct PlayerControl : Testing::LocationTest {
    bool IsDoing(PlayerActions kind) const {
        // The enabled check comes first, so that an action left in disabled data is not taken for
        // a running one.
        return World().IsEnabled<ActionData>(PlayerUnit()) && World().Get<ActionData>(PlayerUnit()).Action == kind;
    }
    void AwaitAction(PlayerActions kind) const {
        StepUntil([&] { return IsDoing(kind); });
    }
    float Health(Entity unit) const { return HealthOf(World(), unit); }
    const AttackTarget& Chosen() const { return World().Get<AttackTarget>(PlayerUnit()); }
    const ActionTarget& Aim() const { return World().Get<ActionTarget>(PlayerUnit()); }
    // The cooldowns are a collection, so this tells that some skill is cooling down, not which
    // one.
    bool IsOnCooldown() const { return !World().Get<SkillCooldown>(PlayerUnit()).IsEmpty(); }
};

// A tilt of 0.2 leaves the player in place, while 0.3 held for a second carries it about 5 units.
TEST_F(PlayerControl, TheStickMovesThePlayerBeyondItsDeadZone) {
    Enter();
    Stick->Value = {-0.2f, 0};
    StepFor(0.5);
    EXPECT_NEAR(PositionOf(PlayerUnit()).x, 0, 0.01);

    Stick->Value = {-0.3f, 0};
    StepFor(1);
    Stick->Value = {};
    // The player gets 0.3 seconds to come to rest before the stop is recorded; the later check
    // then shows that it does not drift on.
    StepFor(0.3);
    const Vector3 stop = PositionOf(PlayerUnit());
    EXPECT_NEAR(stop.x, -5, 0.7);
    EXPECT_NEAR(stop.z, 0, 0.1);
    StepFor(0.5);
    EXPECT_NEAR(PositionOf(PlayerUnit()).x, stop.x, 0.01);
}

// The enemy 9.5 away is not chosen at all. The one behind the wall at 6 is chosen until another
// stands in the open at 8: being visible counts for more than being nearer.
TEST_F(PlayerControl, HoldingAttackWalksToTheNearestVisibleEnemyAndRunsTheSeries) {
    Enter();
    SpawnEnemy({0, 0, -9.5f});
    EXPECT_FALSE(Chosen().HasTarget);
    const Entity behindTheWall = SpawnEnemy({6, 0, 0});
    EXPECT_EQ(Chosen(), (AttackTarget{true, behindTheWall, false}));
    const Entity inTheOpen = SpawnEnemy({-8, 0, 0});
    EXPECT_EQ(Chosen(), (AttackTarget{true, inTheOpen, true}));

    HoldAttack(true);
    // The series alternates hits of 100 and 200, so 1000 goes to 900, 700, 600 and 400. Stopping
    // at each change of health checks the hits one by one.
    for (const float left : {900, 700, 600, 400}) {
        const float before = Health(inTheOpen);
        StepUntil([&] { return Health(inTheOpen) != before; });
        EXPECT_EQ(Health(inTheOpen), left);
    }
    EXPECT_LT(Distance(PositionOf(PlayerUnit()), PositionOf(inTheOpen)), 2);
    EXPECT_EQ(Health(behindTheWall), 1000);
}

// Both hits take 100, from 1000 to 900 and then to 800. Had the series gone on over the pause, the
// second would have taken 200 and left 700.
TEST_F(PlayerControl, ATapWalksRoundTheWallAttacksOnceAndAPauseRestartsTheSeries) {
    Enter();
    const Entity enemy = SpawnEnemy({6, 0, 0});
    TapAttack();
    Step(2);
    EXPECT_TRUE(store->Get<Model::PlayerActionState>()->IsActionActive);
    StepFor(4);
    EXPECT_EQ(Health(enemy), 900);
    EXPECT_FALSE(store->Get<Model::PlayerActionState>()->IsActionActive);
    TapAttack();
    StepFor(1);
    EXPECT_EQ(Health(enemy), 800);
}

TEST_F(PlayerControl, ATargetThatDiesOnTheWayDoesNotKeepThePlayerBusy) {
    // The skill reaches only 2 units, so with the enemy 8 away the player must walk first, as it
    // must for the attack.
    Configure<Rules::SkillRegistry>(R"({"2": {"RequiredDistanceToTarget": "FullDistance", "AoeType": "Circle",
        "UsableWithWeapon": 7, "SkillParameters": {"MaxDistance": 2}}})");
    Enter();
    for (const bool isSkill : {false, true}) {
        // Placed from where the player now stands, since the first round has already moved it.
        const Entity enemy = SpawnEnemy(PositionOf(PlayerUnit()) + Vector3(0, 0, isSkill ? -8 : 8));
        isSkill ? CastSkill(Core::SkillId(2)) : TapAttack();
        Step(5);
        // Without this check the last one would also pass for an action that had never begun.
        ASSERT_TRUE(store->Get<Model::PlayerActionState>()->IsActionActive);
        Kill(enemy);
        StepFor(3);
        EXPECT_FALSE(store->Get<Model::PlayerActionState>()->IsActionActive) << isSkill;
    }
}

TEST_F(PlayerControl, AForcedAttackTypeHoldsTheSeriesUntilItIsReset) {
    Enter();
    const Entity enemy = SpawnEnemy({0, 0, 1.5f});
    World().Add(PlayerUnit(), OverrideAttackSeriesType{Rules::SeriesAttackType::Type2});
    Step(2);
    // Health is read anew at the start of each call, so a hit that lands between two calls is not
    // counted in the next one.
    const auto nextDamage = [&] {
        const float before = Health(enemy);
        StepUntil([&] { return Health(enemy) != before; });
        return before - Health(enemy);
    };
    HoldAttack(true);
    // Two hits of 200 in a row show the forced type; a free series would give 100 and then 200.
    EXPECT_EQ(nextDamage(), 200);
    EXPECT_EQ(nextDamage(), 200);
    HoldAttack(false);
    StepFor(1);

    World().Remove<OverrideAttackSeriesType>(PlayerUnit());
    // Taking the override away is paired with a request to reset the series, after which the next
    // hit is a first one again, of 100.
    World().Add<ResetAttackSeriesRequestTag>(PlayerUnit());
    Step(2);
    TapAttack();
    EXPECT_EQ(nextDamage(), 100);
}

TEST_F(PlayerControl, AnAttackStartsAFrameAfterItWasChosenAndNotWhileTheStickIsHeld) {
    Enter();
    // A tilt of 0.1 is too small to move the player, yet it is enough to hold the attack back.
    Stick->Value = {0, 0.1f};
    HoldAttack(true);
    Step(10);
    EXPECT_FALSE(World().IsEnabled<ActionRequest>(PlayerUnit()) || IsDoing(PlayerActions::Attack));

    Stick->Value = {};
    // The first step after the stick is let go only raises the request; the second turns it into
    // the action. No enemy is needed for the attack to start.
    Step();
    EXPECT_TRUE(World().IsEnabled<ActionRequest>(PlayerUnit()));
    EXPECT_FALSE(IsDoing(PlayerActions::Attack));
    Step();
    EXPECT_TRUE(IsDoing(PlayerActions::Attack));

    store->Dispatch(Model::PlayerInputBlockedEvent{.IsBlocked = true});
    // Read without a step in between: blocking the input clears the held button at once.
    EXPECT_FALSE(World().Singleton<PlayerAttackInput>().IsPressed);
}

TEST_F(PlayerControl, AStrongPushCancelsAnAttackButNotASkill) {
    Enter();
    const Entity enemy = SpawnEnemy({0, 0, 1.5f});
    // A push of 0.8 cancels the swing and leaves 1000, while 0.79 lets it land and leaves 900. The
    // cancelling push comes first, while the enemy is still unhurt.
    for (const auto [push, healthLeft] : {std::pair(0.8f, 1000), std::pair(0.79f, 900)}) {
        TapAttack();
        AwaitAction(PlayerActions::Attack);
        Stick->Value = {0, push};
        Step(2);
        Stick->Value = {};
        StepFor(1.5);
        EXPECT_EQ(Health(enemy), healthLeft) << push;
    }

    CastSkill(Blast);
    AwaitAction(PlayerActions::Skill);
    // Even a full push, held for 0.44 seconds into the cast, must not move the player.
    Stick->Value = {-1, 0};
    const Vector3 castFrom = PositionOf(PlayerUnit());
    StepFor(0.44);
    EXPECT_TRUE(IsOnCooldown());
    EXPECT_LT(Distance(PositionOf(PlayerUnit()), castFrom), 0.01);
}

TEST_F(PlayerControl, ASkillLandsAlongItsAimAtItsTargetOrAhead) {
    Enter();
    // The offset is taken as the cast begins. The 3 seconds after it let the cast and its cooldown
    // pass, as otherwise the next call's skill would be lost and its wait would not be met.
    const auto landing = [&](std::optional<Vector2> aim) {
        CastSkill(Blast, aim);
        AwaitAction(PlayerActions::Skill);
        const Vector3 offset = Aim().TargetPosition - PositionOf(PlayerUnit());
        StepFor(3);
        return offset;
    };
    // With neither aim nor enemy the skill lands 4 ahead. An aim of (-0.6, 0.8) lands at (-3, 4),
    // five times its length, although an enemy stands behind; without an aim that enemy is the
    // target. The empty case must therefore run before the spawn.
    EXPECT_LT(Distance(landing({}), Vector3(0, 0, 4)), 0.01);
    SpawnEnemy({0, 0, -7});
    EXPECT_LT(Distance(landing(Vector2(-0.6f, 0.8f)), Vector3(-3, 0, 4)), 0.01);
    EXPECT_LT(Distance(landing({}), Vector3(0, 0, -7)), 0.2);
}

TEST_F(PlayerControl, ASkillReplacesAnAttackAndIsLostDuringItsCooldown) {
    Enter();
    const Entity enemy = SpawnEnemy({0, 0, 1.5f});
    TapAttack();
    AwaitAction(PlayerActions::Attack);
    CastSkill(Blast);
    StepFor(1);
    // Full health a second later shows that the replaced swing never landed.
    EXPECT_EQ(Health(enemy), 1000);
    EXPECT_TRUE(IsOnCooldown());

    CastSkill(Blast);
    Step(5);
    EXPECT_FALSE(IsDoing(PlayerActions::Skill));
    // The refused cast is also cleared from the input, so it does not wait for the cooldown to end
    // and then fire.
    EXPECT_FALSE(World().Singleton<PlayerSkillCastInput>().IsActive);
}

// The input is read once a frame and the fixed steps run as often as the frame's time allows, none to several, while a
// skill's request is played back only at the end of the frame: a tap still casts the skill exactly once, with or
// without an attack held, at every rate.
TEST_F(PlayerControl, ATappedSkillCastsOnceHoweverManyStepsAFrameRuns) {
    Enter();
    SpawnEnemy({0, 0, 2.5f});
    for (const double frame : {0.01, 1.0 / 60, 1.0 / 30, 0.04, 0.06}) {
        for (const bool isAttacking : {false, true}) {
            SCOPED_TRACE(fmt::format("frames of {0} s, {1}", frame, isAttacking ? "attacking" : "idle"));
            HoldAttack(isAttacking);
            StepFor(0.7);
            CastSkill(Blast);
            int casts = 0;
            bool wasCasting = false;
            for (double time = 0; time < 1.2; time += frame) {
                StepFrame(frame);
                const bool isCasting = IsDoing(PlayerActions::Skill);
                // Counts the frames in which a cast begins, not those it lasts: one seen over five
                // frames in a row adds 1, and a second start would add another.
                casts += isCasting && !wasCasting;
                wasCasting = isCasting;
            }
            EXPECT_EQ(casts, 1);
            EXPECT_TRUE(IsOnCooldown());
            HoldAttack(false);
            // Lets the cooldown run out before the next round, whose tap would otherwise be lost.
            StepFor(2.5);
        }
    }
}

TEST_F(PlayerControl, TheSkillOfTheOtherWeaponWalksIntoRangeAndDrawsIt) {
    Configure<Rules::SkillRegistry>(R"({"2": {"RequiredDistanceToTarget": "HalfDistance", "AoeType": "Circle",
        "UsableWithWeapon": 7, "SkillParameters": {"Cooldown": 2, "MaxDistance": 6, "PrepareTime": 0.2, "CastTime": 0.1}}})");
    // A copy of the sword's entry that differs only in its skill, registered as weapon 2 and worn
    // in the second slot, so that casting the skill requires a change of weapon.
    Rules::WeaponEntry staff = Configure<Rules::WeaponRegistry>().Get(Sword);
    staff.SkillId = Core::SkillId(2);
    Configure<Rules::WeaponRegistry>().Add(Core::WeaponId(2), staff);
    Configure<Configuration::ItemRegistry>(R"({"2": {"Type": "Weapon"}})");
    Wear(State::PresetSlot::Weapon2, 2);
    Enter();
    const Entity enemy = SpawnEnemy({0, 0, 8});

    CastSkill(staff.SkillId);
    // The start of the cooldown serves as the sign that the walk is over and the skill was cast.
    StepUntil([&] { return IsOnCooldown(); });
    EXPECT_EQ(World().Get<Rules::WeaponPresetIndex>(PlayerUnit()), Rules::WeaponPresetIndex::Secondary);
    EXPECT_EQ(Aim().Target, enemy);
    EXPECT_NEAR(Distance(PositionOf(PlayerUnit()), PositionOf(enemy)), 3.9, 0.5);
}

TEST_F(PlayerControl, CanBeHandedToAnotherUnit) {
    Enter();
    const Entity unit = SpawnEnemy({0, 0, 4});
    // The empty LastControlEntity is created along with the request and is filled with the unit
    // that has received control.
    World().CreateEntityWith(SwitchControlRequest{1}, LastControlEntity{});
    Step(10);
    EXPECT_EQ(World().SingletonEntity<PlayerControlTarget>(), unit);
    EXPECT_EQ(World().Singleton<LastControlEntity>().Value, unit);
}

TEST_F(PlayerControl, OnlyTheEightNearestUnitsAreLookedAt) {
    Enter();
    for (int index = 0; index < 10; ++index) {
        const Entity unit = SpawnEnemy({-1.5f - 0.7f * static_cast<float>(index), 0, 0});
        if (index < 3) {
            BlockerUtils::AddBlocker<TargetBlocker>(World(), unit, BlockerSource::InitAlly);
        }
    }
    // The units stand from 1.5 to 7.8 away and the three nearest are blocked as targets. Blocked
    // units still take up places among the eight: 8 - 3 = 5. If they were left out before the
    // limit, all 7 others would be counted.
    EXPECT_EQ(World().Get<PlayerPerceptedTarget>(PlayerUnit()).Count(), 5);
}

} // namespace

} // namespace Orvane::Battle
