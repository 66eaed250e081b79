#include <gtest/gtest.h>

#include "battle/client/input/player_input.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_group.h"
#include "client/skills/skill_input_authoring.h"
#include "model/battle/player_action_state.h"
#include "platform/ecs/world.h"
#include "platform/scene/scene.h"
#include "support/battle/battle_test_fixture.h"

namespace Orvane::Client::Skills {
namespace {

using Battle::SkillAimSelectionChangedEvent;
using Battle::SkillAimState;

constexpr Core::SkillId Charge{11};

// The released skill button becomes one cast request of the battle, unless it was cancelled or the skill is blocked.
struct SkillCastInput : Testing::BattleTest {
    SkillCastInput() {
        Configure<Rules::SkillRegistry>(R"({"11": {"IsAimable": true}})");
        Configure<Rules::WeaponRegistry>();
        store->Dispatch(InitializeState(MakeRef<SkillAimState>()));
        store->Dispatch(InitializeState(MakeRef<State::PlayerInventoryState>()));
        store->Dispatch(InitializeState(MakeRef<Battle::PlayerSkillsState>()));
        store->Dispatch(InitializeState(MakeRef<Battle::PlayerBlockersState>()));
        store->Dispatch(InitializeState(MakeRef<Model::PlayerActionState>()));
    }

    Ecs::World& Start() {
        Ecs::World& world = StartSolo();
        world.CreateEntityWith(Battle::PlayerControlTarget{});
        const Handle<Battle::BattleGroup> battle = Scenes::FindComponent<Battle::BattleGroup>();
        Spawn<PlayerSkillCastInputAuthoring>(battle->Owner());
        Spawn<PlayerSkillAimInputAuthoring>(battle->Owner());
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
};

TEST_F(SkillCastInput, AReleaseAsksForOneCastAndShowsTheAimMeanwhile) {
    Ecs::World& world = Start();
    Press(true);
    const Battle::PlayerSkillAimInput& aim = world.Singleton<Battle::PlayerSkillAimInput>();
    EXPECT_TRUE(aim.IsPressed);
    EXPECT_EQ(aim.SkillId, Charge);

    Release(false, true);
    Release(false, true);
    const Battle::PlayerSkillCastInput& cast = world.Singleton<Battle::PlayerSkillCastInput>();
    EXPECT_TRUE(cast.IsActive);
    EXPECT_EQ(cast.SkillId, Charge);
    EXPECT_TRUE(cast.IsAiming);
    EXPECT_EQ(cast.Direction, Vector2(1, 0));
    EXPECT_TRUE(store->Get<Model::PlayerActionState>()->IsActionActive);
}

TEST_F(SkillCastInput, ACancelledReleaseAsksForNothing) {
    Ecs::World& world = Start();
    Press();
    Release(true);
    EXPECT_FALSE(world.Singleton<Battle::PlayerSkillCastInput>().IsActive);
}

} // namespace
} // namespace Orvane::Client::Skills
