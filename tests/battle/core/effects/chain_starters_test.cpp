/*
 * Checks what sets off effect chains by itself: talents, a resurrection request, health thresholds
 * and the emitters of rooms. Each test fills the registries, changes some state on an entity,
 * steps a few frames and reads the chains or effects that came of it. The fixture's two chains
 * last far longer than those frames, so none of them runs out by itself between two checks.
 */
#include "battle/core/ai/individual_random_data.h"
#include "battle/core/effects/effect_emitter.h"
#include "battle/core/effects/talent_effect.h"
#include "battle/core/effects/unit_effect_drop.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/life/resurrection.h"
#include "battle/core/replication/replica.h"
#include "battle/core/spawning/reset_location_request.h"
#include "battle/core/spawning/room_components.h"
#include "battle/locations/modifiers/location_effect_source.h"
#include "rules/battle/effect_emitter_registry.h"
#include "rules/battle/spawner_configs.h"
#include "rules/battle/unit_effect_drop_registry.h"
#include "rules/battle/weapon_registry.h"
#include "rules/classes/active_class.h"
#include "rules/classes/class_talent_config_registry.h"
#include "support/effects/solo_effect_test_fixture.h"

namespace Orvane::Battle {
namespace {

struct ChainStarters : Testing::SoloEffectTest {
    // Returns the entities themselves, in the order of ChainsIn, so comparing two results tells a
    // chain that went on from one that was started anew.
    std::vector<Entity> Running(Core::EffectChainId id) const {
        std::vector<Entity> chains = ChainsIn(world);
        std::erase_if(chains, [&](Entity chain) { return world.Get<Core::EffectChainId>(chain) != id; });
        return chains;
    }

    void SetHealth(Entity unit, float health) {
        world.Set(unit, HealthParameter{health});
        Step(5);
    }

    Entity AddRoom(bool isLocked, const Vector3& emitterPosition) {
        const Entity room = world.CreateEntity(EffectEmitterUtils::EffectEmitterSpawnerComponents());
        world.SetEnabled<EffectEmittersSpawned>(room, false);
        world.Set(room, IsLocked{isLocked});
        world.Write<Rules::EffectEmitterSpawnerConfig>(room) = {{Core::EffectEmitterId(1), emitterPosition},
                                                                {Core::EffectEmitterId(2)}};
        return room;
    }

    const Core::EffectChainId first = NewChain({.BindTo = Rules::EffectChainBinding::EffectEntity, .Duration = 60});
    const Core::EffectChainId second = NewChain({.Duration = 60});
};

TEST_F(ChainStarters, TalentsFollowTheWeapons) {
    const Rules::WeaponSlot bow{Core::WeaponId(2)};
    Configure<Rules::WeaponRegistry>(R"({"2": {"Type": "Range"}})");
    Configure<Rules::ClassTalentConfigRegistry>().Add(
        Core::ClassTalentId(1), {.RequiredWeaponType = Rules::WeaponType::Melee, .PassiveEffect = first});
    Configure<Rules::ClassTalentConfigRegistry>().Add(
        Core::ClassTalentId(2), {.RequiredWeaponType = Rules::WeaponType::Range, .PassiveEffect = second});
    // Talent 1 is listed twice, yet one melee chain is expected: a repeated talent must not start
    // its chain again.
    Configure<Rules::ClassConfigRegistry>(R"({"2": {"TalentIds": [1, 2, 1], "BattleParameters": {"Health": 1000}}})");
    world.Set(hero, Rules::ActiveClass{Core::ClassId(2)});
    Step(3);
    const std::vector<Entity> melee = Running(first);
    EXPECT_EQ(melee.size(), 1u);
    EXPECT_TRUE(Running(second).empty());

    // One fitting slot is enough. The sword in the second slot keeps the melee talent, with the
    // very same chain entity, while the bow in the first adds the ranged one.
    Equip(world, hero, {bow, {Sword}});
    EXPECT_EQ(Running(first), melee);
    EXPECT_EQ(Running(second).size(), 1u);

    Equip(world, hero, {bow, bow});
    Step(2);
    EXPECT_TRUE(Running(first).empty());
    // The buffer keeps a single entry, and it must point at the ranged chain that is still
    // running.
    ASSERT_EQ(world.Get<TalentEffect>(hero).Count(), 1);
    EXPECT_EQ(Running(second), std::vector{world.Get<TalentEffect>(hero)[0].PreviousEffectChain});
}

TEST_F(ChainStarters, APaidResurrectionStartsItsChainOnThePlayer) {
    const Core::EffectId blessing = NewEffect({.Duration = 5});
    // Aimed at Self, so the blessing reaches the hero only if the hero is the chain's source.
    const Core::EffectChainId chain = NewChain({.OnCreate = StageOf({blessing}, {Rules::SkillTarget::Self})});
    SetHealth(hero, 0);
    ASSERT_NE(world.Get<LifeCycleState>(hero).Value, LifeCycleType::Alive);

    world.SetAndEnable(hero, ResurrectRequest{hero, true, chain});
    Step(10);
    EXPECT_EQ(ActiveEffectsOf(world, hero), std::vector{blessing});
}

TEST_F(ChainStarters, EachThresholdDropsOnceInALife) {
    // The first entry gives two chains at half health. The second shares that threshold but, with
    // 0 after its chain, starts nothing. The third waits for a health of 0.
    Configure<Rules::UnitEffectDropRegistry>().Add(
        Core::UnitTypeId(1), {{{0.5f, 2, 2, {first, 1}}, {0.5f, 1, 1, {second, 0}}, {0, 1, 1, {second, 1}}}});
    const Entity unit = SpawnEnemy(world, {5, 0, 5});
    world.Set(unit, IndividualRandomData{XorshiftRandom::FromIndex(1)});
    SetHealth(unit, 600);
    EXPECT_TRUE(ChainsIn(world).empty());

    // At 500 the half is met exactly, and that counts; 600 was still above it. Healing to 900 and
    // falling to 100 crosses it again, but the two chains stay two.
    for (const float health : {500.0f, 900.0f, 100.0f}) {
        SetHealth(unit, health);
        ASSERT_EQ(ChainIdsIn(world), (std::vector{first.Value, first.Value}));
    }
    EXPECT_EQ(PositionOf(world, Running(first)[0]), PositionOf(world, unit));
    // The two drops must not share their random state, or both would play out alike.
    EXPECT_NE(world.Get<IndividualRandomData>(Running(first)[0]).Value,
              world.Get<IndividualRandomData>(Running(first)[1]).Value);
    SetHealth(unit, 0);
    EXPECT_EQ(Running(second).size(), 1u);

    world.SetAndEnable(unit, ResurrectRequest{unit, true});
    Step(10);
    // The revived unit holds one parameter entry for each configured drop. Reviving starts nothing
    // by itself: the three chains are two of the first and one of the second from before.
    EXPECT_EQ(world.Get<UnitEffectDropParameters>(unit).Count(), 3);
    EXPECT_EQ(ChainsIn(world).size(), 3u);
}

TEST_F(ChainStarters, EmittersComeWithTheResetOrTheUnlockAndEmitOnce) {
    Configure<Rules::EffectEmitterRegistry>().Add(Core::EffectEmitterId(1), {first, true});
    Configure<Rules::EffectEmitterRegistry>().Add(Core::EffectEmitterId(2), {second, false});
    const Entity location = world.CreateEntityWith(LocationEffectSource{}, Self{});
    const Entity reset = world.CreateEntityWith(ResetLocationRequest{});
    AddRoom(false, {3, 0, 0});
    const Entity lockedRoom = AddRoom(true, {7, 0, 0});
    Step(3);
    EXPECT_TRUE(ChainsIn(world).empty());

    // The request has stood for three frames without effect until it gets the Respawn value. It is
    // destroyed a frame later, so the unlocks below work without it.
    world.Set(reset, ResetLocationRequest{ResetLocationRequest::Respawn});
    Step();
    world.DestroyEntity(reset);
    Step(3);
    ASSERT_EQ(ChainIdsIn(world), std::vector{first.Value});
    EXPECT_EQ(PositionOf(world, Running(first)[0]), Vector3(3, 0, 0));
    EXPECT_EQ(world.Get<EffectSource>(Running(first)[0]).Entity, location);

    // The first pass opens the room and brings its emitter. The second writes the same unlocked
    // value again, which must add no third chain.
    for (int unlocks = 0; unlocks < 2; ++unlocks) {
        world.Set(lockedRoom, IsLocked{false});
        Step(3);
        EXPECT_EQ(ChainIdsIn(world), (std::vector{first.Value, first.Value}));
    }
}

} // namespace
} // namespace Orvane::Battle
