/*
 * Checks that name and sex changes sent through the battle group are written to the unit the
 * player controls and to no other. The entities and the two authoring components come first, one
 * step lets them take effect, and then the events are sent.
 */
#include <gtest/gtest.h>

#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_group.h"
#include "client/class_progress/player_unit_sync.h"
#include "platform/ecs/world.h"
#include "platform/scene/scene.h"
#include "support/battle/battle_test_fixture.h"

namespace Orvane::Client::ClassProgress {
namespace {

struct PlayerUnitSync : Testing::BattleTest {};

TEST_F(PlayerUnitSync, ANewNameAndSexReachThePlayersUnitOnly) {
    Ecs::World& world = StartSolo();
    const Ecs::Entity player =
        world.CreateEntityWith(Battle::PlayerControlTarget{}, Battle::NameParameter{}, Battle::SexParameter{});
    // This unit lacks PlayerControlTarget but has both parameters, so a handler that wrote to
    // every named unit would fail the last two checks.
    const Ecs::Entity other = world.CreateEntityWith(Battle::NameParameter{.Value = "Wolf"}, Battle::SexParameter{});
    const Handle<Battle::BattleGroup> battle = Scenes::FindComponent<Battle::BattleGroup>();
    Spawn<NameChangeAuthoring>(battle->Owner());
    Spawn<SexChangeAuthoring>(battle->Owner());
    Step();

    battle->Send(NameChange::PlayerNameChangedEvent::WithValue(30, "Ysolde"));
    battle->Send(State::SexChangedEvent{.Sex = State::Sex::Female});
    // No step runs between sending and reading, so the handlers must write during Send.
    EXPECT_EQ(world.Get<Battle::NameParameter>(player).Value.ToString(), "Ysolde");
    EXPECT_EQ(world.Get<Battle::SexParameter>(player).Value, State::Sex::Female);
    EXPECT_EQ(world.Get<Battle::NameParameter>(other).Value.ToString(), "Wolf");
    EXPECT_EQ(world.Get<Battle::SexParameter>(other).Value, State::Sex::Male);
}

} // namespace
} // namespace Orvane::Client::ClassProgress
