/*
 * Checks how the aim state of the skill buttons becomes input for the battle. Tests dispatch press
 * and release events to the store, and the components spawned by Start carry them into the aim and
 * cast singletons of the ECS world. A controller also watches the block masks and lets a held
 * skill go when it becomes blocked. Starting the battle is a separate step, so that events can
 * also come before it.
 */
#include <gtest/gtest.h>

#include "battle/client/input/player_input.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_group.h"
#include "client/skills/skill_block_utils.h"
#include "client/skills/skill_input_authoring.h"
#include "model/battle/player_action_state.h"
#include "platform/ecs/world.h"
#include "platform/scene/scene.h"
#include "support/battle/battle_test_fixture.h"

namespace Orvane::Client::Skills {
namespace {

using Battle::SkillAimSelectionChangedEvent;
using Battle::SkillAimState;

// Has to match the key "11" in the skill registry set up below.
constexpr Core::SkillId Charge{11};

// The released skill button becomes one cast request of the battle, unless it was cancelled or the skill is blocked.
struct SkillCastInput : Testing::BattleTest {
    SkillCastInput() {
        Configure<Rules::SkillRegistry>(R"({"11": {"IsAimable": true}})");
        Configure<Rules::WeaponRegistry>();
        store->Dispatch(InitializeState(MakeRef<SkillAimState>()));
        store->Dispatch(InitializeState(MakeRef<State::PlayerInventoryState>()));
        // The store and the fixture share this object, which lets BlockCharge change it in place
        // later.
        store->Dispatch(InitializeState(skills));
        store->Dispatch(InitializeState(MakeRef<Battle::PlayerBlockersState>()));
        store->Dispatch(InitializeState(MakeRef<Model::PlayerActionState>()));
    }

    // Call once per test. The components are spawned on the battle group's owner, so StartSolo has
    // to come first, and the step at the end lets them start before a test reads their singletons.
    Ecs::World& Start() {
        Ecs::World& world = StartSolo();
        world.CreateEntityWith(Battle::PlayerControlTarget{});
        const Handle<Battle::BattleGroup> battle = Scenes::FindComponent<Battle::BattleGroup>();
        Spawn<PlayerSkillCastInputAuthoring>(battle->Owner());
        Spawn<PlayerSkillAimInputAuthoring>(battle->Owner());
        Spawn<SkillBlockedController>(battle->Owner());
        Step();
        return world;
    }

    void Press(bool isAiming = false) {
        store->Dispatch(
            SkillAimSelectionChangedEvent{.IsPressed = true, .SelectedSkill = Charge, .IsAiming = isAiming});
    }
    void Release(bool isCanceled = false, bool isAiming = false) {
        store->Dispatch(SkillAimSelectionChangedEvent{.SelectedSkill = Charge,
                                                      .IsCanceled = isCanceled,
                                                      .IsAiming = isAiming,
                                                      .Direction = isAiming ? Vector2(1, 0) : Vector2()});
    }
    // The battle tells the client what blocks the charge now.
    void BlockCharge(Battle::SkillBlockFlags mask) {
        Battle::UnitSkillsState& slots = skills->LookupRef().State.Skills;
        slots.Count = 1;
        // The whole slot is replaced, so an empty mask lifts an earlier block.
        slots[0] = {.Id = Charge, .BlockMask = mask, .Source = Battle::SkillSource::Class};
        // The state was edited in place, so the change is announced by a higher revision and by
        // the event.
        ++skills->LookupRef().Revision;
        store->Dispatch(Battle::LookupUpdatedEvent<Battle::PlayerSkillsState>{});
    }
    const SkillAimState& Aim() const { return *store->Get<SkillAimState>(); }

    Ref<Battle::PlayerSkillsState> skills = MakeRef<Battle::PlayerSkillsState>();
};

TEST_F(SkillCastInput, AReleaseAsksForOneCastAndShowsTheAimMeanwhile) {
    Ecs::World& world = Start();
    Press(true);
    // No step runs between the event and this read, so the input has to be written while the event
    // is handled.
    const Battle::PlayerSkillAimInput& aim = world.Singleton<Battle::PlayerSkillAimInput>();
    EXPECT_TRUE(aim.IsPressed);
    EXPECT_EQ(aim.SkillId, Charge);

    Release(false, true);
    // Nothing is pressed any more at the second release, and the request must still be there
    // unchanged.
    Release(false, true);
    const Battle::PlayerSkillCastInput& cast = world.Singleton<Battle::PlayerSkillCastInput>();
    EXPECT_TRUE(cast.IsActive);
    EXPECT_EQ(cast.SkillId, Charge);
    EXPECT_TRUE(cast.IsAiming);
    EXPECT_EQ(cast.Direction, Vector2(1, 0));
    EXPECT_TRUE(store->Get<Model::PlayerActionState>()->IsActionActive);
}

// The buttons of the last battle went while a skill was held, so nobody let it go: the next battle lets it go uncast.
TEST_F(SkillCastInput, ASkillHeldWhenTheLastBattleEndedIsLetGoUncast) {
    // The order is the point of this test: the press is already in the store when the battle's
    // components start.
    Press(true);
    Ecs::World& world = Start();
    EXPECT_FALSE(Aim().IsPressed);
    EXPECT_TRUE(Aim().IsCanceled);
    EXPECT_FALSE(world.Singleton<Battle::PlayerSkillAimInput>().IsPressed);
    EXPECT_FALSE(world.Singleton<Battle::PlayerSkillCastInput>().IsActive);
}

TEST_F(SkillCastInput, ACancelledReleaseAsksForNothing) {
    Ecs::World& world = Start();
    Press();
    Release(true);
    EXPECT_FALSE(world.Singleton<Battle::PlayerSkillCastInput>().IsActive);
}

// A skill held down while the battle blocks it is let go as cancelled; a blocked skill released asks for nothing.
TEST_F(SkillCastInput, ABlockedSkillIsLetGoAndNeverCast) {
    Ecs::World& world = Start();
    Press(true);
    // An update that blocks nothing must not disturb a held skill.
    BlockCharge(Battle::SkillBlockFlags{});
    EXPECT_TRUE(Aim().IsPressed);

    // The block arrives in the middle of the hold, so the skill is let go without a release from
    // the player.
    BlockCharge(Battle::SkillBlockFlags::Cooldown);
    EXPECT_FALSE(Aim().IsPressed);
    EXPECT_TRUE(Aim().IsCanceled);
    EXPECT_FALSE(world.Singleton<Battle::PlayerSkillCastInput>().IsActive);

    Press();
    Release();
    EXPECT_FALSE(world.Singleton<Battle::PlayerSkillCastInput>().IsActive);

    // The same press and release now cast, which shows that the refusals came from the mask and
    // left nothing behind.
    BlockCharge(Battle::SkillBlockFlags{});
    Press();
    Release();
    EXPECT_TRUE(world.Singleton<Battle::PlayerSkillCastInput>().IsActive);
}

} // namespace
} // namespace Orvane::Client::Skills
