/*
 * Checks how allies come and go in a location: visitors that stroll into a capital, and an ally
 * that joins a lone player in a fight. Each test fills the registries, loads a location group with
 * the authoring it needs, lets a player enter and then steps time, so the allies are brought by
 * the systems and not by the test. The fixture's two ally kinds serve all the tests, which tell
 * the outcome from the units that carry an AllyId.
 */
#include "battle/client/player/player_entity.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/replication/replica.h"
#include "battle/core/spawning/spawn_components.h"
#include "battle/core/units/unit_tags.h"
#include "battle/locations/location_world_test_fixture.h"
#include "model/battle/players_count_data.h"
#include "model/match/battle_ticket.h"
#include "rules/battle/ally_group_registries.h"
#include "rules/units/ally_registry.h"

namespace Orvane::Battle {
namespace {

// Ally 1 has DespawnOnCompletion and ally 2 does not, so the test in which an ally leaves with the
// last opponent has to name ally 1 in its preset.
struct LocationAllies : Testing::LocationWorldTest {
    LocationAllies() {
        Configure<Rules::AllyConfigRegistry>(R"({
            "1": {"ClassId": 1, "DespawnOnCompletion": true, "PresetVariants": [{}], "AINameParameters": {"Values": ["Brin"]}},
            "2": {"ClassId": 1, "PresetVariants": [{}], "AINameParameters": {"Values": ["Wisp"]}}})");
    }

    // An ally that has died but whose entity remains is left out through DeadTag, so a result of 0
    // means either dead or gone.
    static int Living(Ecs::World& world) {
        return Ecs::Query<Ecs::With<UnitTag, Core::AllyId>, Ecs::Without<DeadTag>>(world).Count();
    }
};

TEST_F(LocationAllies, StrollIntoACapitalUpToTheLimitUnseenByOthers) {
    Configure<Rules::LocationRegistry>(R"({"1": {"LocationType": "Capital", "PlayerSpawners": [{}]}})");
    // Equal bounds fix the timeout at 0.1. The 0.6 s stepped below has room for more than two such
    // timeouts, so a count of two shows that HubSelfLimit held and not that time ran out.
    ConfigureSingleton<Rules::AllyGroupsRegistry>(
        R"({"MinTimeout": 0.1, "MaxTimeout": 0.1, "HubSelfLimit": 2, "HubVariants": [1, 2]})");
    Ecs::World& ann = Member();
    Ecs::World& bob = Member();
    LoadLogic(ann, "<PlayerSpawnersAuthoring/><HubAllySpawnController/>");
    group->Define(Model::PlayersCountData::WithValues(1, 1));
    DefineNew<PlayerEntity>(Enter(ann));
    StepFor(0.6);

    const auto allies = All<UnitTag, Core::AllyId>(ann);
    ASSERT_EQ(allies.size(), 2u);
    EXPECT_NE(ann.Get<Core::AllyId>(allies[0]), ann.Get<Core::AllyId>(allies[1]));
    // Only ann's world was given the spawn controller; bob is a member of the same group and must
    // still see none of her visitors.
    EXPECT_EQ(Living(bob), 0);
}

// With no other to take turns with, the one visitor comes again.
TEST_F(LocationAllies, ALoneKindOfVisitorComesAgain) {
    Configure<Rules::LocationRegistry>(R"({"1": {"LocationType": "Capital", "PlayerSpawners": [{}]}})");
    ConfigureSingleton<Rules::AllyGroupsRegistry>(
        R"({"MinTimeout": 0.1, "MaxTimeout": 0.1, "HubSelfLimit": 2, "HubVariants": [2]})");
    Ecs::World& world = Member();
    LoadLogic(world, "<PlayerSpawnersAuthoring/><HubAllySpawnController/>");
    group->Define(Model::PlayersCountData::WithValues(1, 1));
    DefineNew<PlayerEntity>(Enter(world));
    StepFor(0.6);

    const auto allies = All<UnitTag, Core::AllyId>(world);
    ASSERT_EQ(allies.size(), 2u);
    // The single entry of HubVariants has to be picked twice in a row. If repeats were ruled out
    // altogether, the count above would stop at one.
    EXPECT_EQ(world.Get<Core::AllyId>(allies[1]), Core::AllyId(2));
}

// Visitors arrive at the capital's spawner while the player still stands there: each takes a place of it clear of the
// player and of those who came before, so that nobody stands in another and lays a plate on another's.
TEST_F(LocationAllies, VisitorsArriveClearOfThePlayerAndOfEachOther) {
    Configure<Rules::LocationRegistry>(
        R"({"1": {"LocationType": "Capital", "PlayerSpawners": [{"Size": {"x": 12, "y": 12, "z": 0}}]}})");
    ConfigureSingleton<Rules::AllyGroupsRegistry>(
        R"({"MinTimeout": 0.1, "MaxTimeout": 0.1, "HubSelfLimit": 3, "HubVariants": [1, 2]})");
    Ecs::World& world = Member();
    LoadLogic(world, "<PlayerSpawnersAuthoring/><HubAllySpawnController/>");
    group->Define(Model::PlayersCountData::WithValues(1, 1));
    const Ecs::Entity player = Enter(world);
    DefineNew<PlayerEntity>(player);
    StepFor(0.8);

    std::vector<Ecs::Entity> standing = All<UnitTag, Core::AllyId>(world);
    ASSERT_EQ(standing.size(), 3u);
    standing.push_back(player);
    for (std::size_t first = 0; first < standing.size(); ++first) {
        // Starting after the first index compares each pair once and no unit with itself, whose
        // distance of 0 would fail. Three visitors and the player make six pairs.
        for (std::size_t second = first + 1; second < standing.size(); ++second) {
            const Vector3 apart = world.Get<Ecs::LocalTransform>(standing[first]).Position -
                                  world.Get<Ecs::LocalTransform>(standing[second]).Position;
            // Height is dropped: only the distance on the ground, in x and z, has to reach 2.5.
            EXPECT_GE(glm::length(Vector2(apart.x, apart.z)), 2.5f)
                << "units " << first << " and " << second << " stand in each other";
        }
    }
}

TEST_F(LocationAllies, JoinALonePlayerAndLeaveWithTheLastOpponent) {
    Configure<Rules::AllyPresetRegistry>(R"({"1": {"Variants": [{"TargetClass": 1, "Variants": [1]}]}})");
    Configure<Rules::LocationRegistry>(R"({"1": {"TierToAllyPresetId": [1], "Rooms": [{"Spawners": [
        {"UnitId": 1, "Position": {"x": 9}, "IncludeInLocationProgress": true}]}]}})");
    group->Define(Model::BattleTicket{});
    Ecs::World& world = Solo();
    LoadLogic(world, R"(<AllyPresetAuthoring enableMode="Solo"/>)");
    FinishLoading();
    EnterAsLocalPlayer(world);
    StepUntil([&] { return Living(world) == 1; }, 2000);

    // The one spawner counts towards the location's progress, so this death completes the
    // location, and that is what sends the ally away.
    Kill(world, Only<LocationProgressTarget>(world));
    StepUntil([&] { return Living(world) == 0; });
}

} // namespace

} // namespace Orvane::Battle
