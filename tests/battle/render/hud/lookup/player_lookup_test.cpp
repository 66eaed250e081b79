#include "battle/core/life/life_cycle.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/skills/skill_components.h"
#include "battle/core/units/blockers.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_group.h"
#include "battle/render/hud/lookup/lookup_states_activator.h"
#include "battle/render/hud/lookup/player/player_states.h"
#include "battle/render/hud/module.h"
#include "core/container/static_group.h"
#include "platform/base/exception.h"
#include "platform/ecs/world.h"
#include "support/battle/battle_test_fixture.h"

namespace Orvane::Battle {
namespace {

class CastWitness final : public ObjectComponent {
public:
    std::vector<Core::SkillId> Cast;

private:
    void OnCast(const PlayerSkillCastCompleteEvent& event) { Cast.push_back(event.Id); }

    ORVANE_HANDLERS(OnCast)
};

struct PlayerLookups : Testing::BattleTest {
    PlayerLookups() : BattleTest({&RegisterHudTypes}) {
        LookupStatesActivator(store).Activate();
        world = &StartSolo();
        BattleGroup& battle = world->Singleton<BattleGroup>();
        Spawn<PlayerHealthLookupAuthoring>(&battle);
        Spawn<PlayerSkillsLookupAuthoring>(&battle);
        Spawn<PlayerBlockersLookupAuthoring>(&battle);
        Spawn<PlayerSkillCastCompleteLookupAuthoring>(&battle);
        player =
            world->CreateEntityWith(Player{}, UnitTag{}, PlayerControlTarget{}, HealthParameter{70}, LifeCycleState{},
                                    WeaponChangeBlocker{}, AttackBlocker{{4}}, SkillCastComplete{});
        world->SetEnabled<SkillCastComplete>(player, false);
        auto& skills = world->AddBuffer<ActiveSkill>(player);
        skills.Add({.Id = Core::SkillId(3)});
        skills.Add({.Id = Core::SkillId(5)});
        auto& cooldowns = world->AddBuffer<SkillCooldown>(player);
        cooldowns.Add({.Id = Core::SkillId(5), .StartCooldown = 1, .EndCooldown = 2});
        cooldowns.Add({.Id = Core::SkillId(5), .StartCooldown = 3, .EndCooldown = 9});
    }

    Ecs::World* world = nullptr;
    Entity player;
};

TEST_F(PlayerLookups, FollowTheControlledUnit) {
    Step();
    EXPECT_EQ(store->Get<PlayerHealthState>()->Parameters().HealthParameter, 70);
    EXPECT_TRUE(store->Get<PlayerBlockersState>()->IsAttackBlocked());
    EXPECT_FALSE(store->Get<PlayerBlockersState>()->IsWeaponChangeBlocked());

    // Each slot takes the latest cooldown of its skill.
    const UnitSkillsState skills = store->Get<PlayerSkillsState>()->Skills().Skills;
    ASSERT_EQ(skills.Count, 2);
    EXPECT_FALSE(skills[0].CooldownState.HasValue);
    EXPECT_EQ(skills[1].CooldownState, CooldownState(3, 9));
    EXPECT_THROW(skills[5], ArgumentOutOfRangeException);

    world->Set(player, LifeCycleState{LifeCycleType::Knockdown});
    Step();
    EXPECT_EQ(store->Get<PlayerHealthState>()->Parameters().LifeCycleType, LifeCycleType::Knockdown);
}

TEST_F(PlayerLookups, TellTheGameGroupOfACastSkill) {
    const Handle<CastWitness> witness = Spawn<CastWitness>(&world->Singleton<BattleGroup>());
    Step(2);
    EXPECT_TRUE(witness->Cast.empty());
    world->SetAndEnable(player, SkillCastComplete{Core::SkillId(5)});
    Step();
    EXPECT_EQ(witness->Cast, std::vector{Core::SkillId(5)});
}

} // namespace
} // namespace Orvane::Battle
