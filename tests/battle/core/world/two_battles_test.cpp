#include <vector>

#include "battle/core/replication/replica.h"
#include "battle/core/spawning/spawn_request.h"
#include "battle/core/spawning/spawn_utils.h"
#include "battle/core/units/unit_blueprints.h"
#include "battle/core/units/unit_tags.h"
#include "platform/base/exception.h"
#include "rules/classes/active_class.h"
#include "support/ai/ai_test_fixture.h"

namespace Orvane::Battle {
namespace {

// In each of its worlds a player, and an enemy of the AI 3 m before it that chases and strikes.
struct Battles final : Testing::AITest {
    static constexpr Core::UnitId Enemy{50};

    Battles() { Configure<Rules::UnitConfigRegistry>().Add(Enemy, Fighter()); }
    // Made by the tests themselves, not as their fixture.
    ~Battles() override { TearDown(); }
    void TestBody() override {}

    // The player's health after every step of each of that many worlds, which fight side by side for 6 s.
    std::vector<std::vector<float>> Fight(int worldCount) {
        std::vector<Ecs::World*> worlds{&world};
        while (static_cast<int>(worlds.size()) < worldCount) {
            worlds.push_back(&Solo());
        }
        std::vector<Entity> players;
        for (Ecs::World* each : worlds) {
            players.push_back(Populate(*each));
        }
        std::vector<std::vector<float>> health(worlds.size());
        for (int frame = 0; frame < 300; ++frame) {
            Step();
            for (std::size_t index = 0; index < worlds.size(); ++index) {
                health[index].push_back(HealthOf(*worlds[index], players[index]));
            }
        }
        return health;
    }

    // Without a step, so that every world starts in the same frame.
    static Entity Populate(Ecs::World& into) {
        CommandBuffer commands;
        SpawnUtils::SpawnUnit(commands, into.Singleton<UnitBlueprints>().SelfUnit,
                              SpawnUtils::SelfSpawnUnitRequestComponents(),
                              {Enemy, Core::UnitPackId(), {}, {0, 0, 3}, 0});
        commands.Playback(into);
        const Entity player = into.Instantiate(into.Singleton<UnitBlueprints>().Player);
        into.Add<Self>(player);
        into.Write<LocalTransform>(player).Position = {0, 0, 6};
        into.Set(player, Rules::ActiveClass{.Id = PlainClass});
        into.Set(player, Rules::WeaponPreset{.Weapon1 = {.Id = Sword}});
        into.CreateEntityWith(SpawnRequest{player}, Player{});
        return player;
    }
};

TEST(TwoBattles, EachFightsInOneProcessAsItDoesAlone) {
    std::vector<std::vector<float>> alone;
    std::vector<std::vector<float>> together;
    {
        Battles battles;
        alone = battles.Fight(1);
    }
    {
        Battles battles;
        together = battles.Fight(2);
    }
    ASSERT_LT(alone[0].back(), 1000);
    EXPECT_EQ(together[0], alone[0]);
    EXPECT_EQ(together[1], alone[0]);
}

// A fixture is a process of its own: a second one would reset the process under the first, whose world would stand
// still from then on.
TEST(TwoBattles, ASecondFixtureIsRefusedWhileOneIsAlive) {
    Battles first;
    EXPECT_THROW(Battles(), InvalidOperationException);
    EXPECT_LT(first.Fight(1)[0].back(), 1000);
}

} // namespace
} // namespace Orvane::Battle
