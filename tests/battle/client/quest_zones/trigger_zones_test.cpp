/*
 * Checks which round zones hold the player and how zones are removed. Spawning and despawning are
 * recorded in command buffers that run at the start of a simulation step, so a test has to step
 * before it looks. The ids of the zones the player is in are then read from a buffer on the holder
 * entity.
 */
#include <gtest/gtest.h>

#include "battle/client/attack/distance_to_player.h"
#include "battle/client/attack/systems/module.h"
#include "battle/client/quest_zones/systems/module.h"
#include "battle/client/quest_zones/trigger_zones.h"
#include "battle/core/life/systems/module.h"
#include "battle/core/units/unit_tags.h"
#include "platform/ecs/local_transform.h"
#include "support/battle/battle_test_fixture.h"

namespace Orvane::Battle {
namespace {

using Core::QuestObjectId;

// Zones measured from a player who stands at the origin, ten times a second.
struct TriggerZones : Testing::BattleTest {
    TriggerZones() : BattleTest({&RegisterPlayerAttackTypes, &RegisterLifeTypes, &RegisterQuestZoneTypes}) {}

    void SetUp() override {
        world = &StartSolo();
        player = world->CreateEntityWith(PlayerControlTarget{}, Ecs::LocalTransform{.Position = {}});
        holder = TriggerZoneUtils::SpawnPlayerEnteredZonesHolder(*world);
    }

    void Spawn(int id, Vector3 position, float radius) {
        Ecs::CommandBuffer& commands = world->CreateCommandBuffer(Ecs::Sync::BeginOfSimulation);
        TriggerZoneUtils::SpawnRoundZone(commands, TriggerZoneUtils::RoundZoneArchetype(),
                                         {.Id = QuestObjectId(id), .Position = position, .Radius = radius});
    }

    void Despawn(int id) {
        TriggerZoneUtils::DespawnZone(world->CreateCommandBuffer(Ecs::Sync::BeginOfSimulation),
                                      TriggerZoneUtils::DespawnRequestArchetype(), QuestObjectId(id));
    }

    // The ids come in the order of the buffer, with repeats if it had them, so comparing the list
    // also catches an id entered twice.
    std::vector<int> Inside() const {
        std::vector<int> ids;
        for (const PlayerEnteredZoneId& zone : world->Get<PlayerEnteredZoneId>(holder)) {
            ids.push_back(zone.Id.Value);
        }
        return ids;
    }

    int Zones() const { return Query<With<TriggerZone>>(*world).Count(); }

    Ecs::World* world = nullptr;
    Ecs::Entity player;
    Ecs::Entity holder;
};

TEST_F(TriggerZones, ThePlayerOnTheEdgeIsInsideAndAStepFurtherIsNot) {
    // The first zone's centre is exactly its radius away, 3 against 3, and that counts as inside.
    // The second is 3.01 away and does not.
    Spawn(1, {3, 0, 0}, 3);
    Spawn(2, {0, 0, 3.01f}, 3);
    // With a check every tenth of a second, 0.25 seconds hold at least two.
    StepFor(0.25);
    EXPECT_EQ(Inside(), std::vector{1});

    // The player now stands 3.01 from the first centre.
    world->Set(player, Ecs::LocalTransform{.Position = {-0.01f, 0, 0}});
    StepFor(0.25);
    EXPECT_EQ(Inside(), std::vector<int>{}) << "leaving a zone takes its id off";
}

TEST_F(TriggerZones, ADespawnRemovesTheFirstZoneOfItsIdAndItsIdAtOnce) {
    // Both zones reach over the origin, 1 away with a radius of 2, yet their shared id is listed
    // once.
    Spawn(4, {1, 0, 0}, 2);
    Spawn(4, {0, 0, 1}, 2);
    StepFor(0.25);
    EXPECT_EQ(Inside(), std::vector{4});
    EXPECT_EQ(Zones(), 2);

    Despawn(4);
    // No zone has this id. Its request must still be used up, or it would stay in the world.
    Despawn(9);
    Step(2);
    EXPECT_EQ(Zones(), 1) << "only the first zone of the id goes";
    EXPECT_EQ(Query<With<DespawnZoneRequest>>(*world).Count(), 0) << "every request goes";
    StepFor(0.25);
    EXPECT_EQ(Inside(), std::vector{4}) << "the other zone of the id can be entered again";
}

} // namespace
} // namespace Orvane::Battle
