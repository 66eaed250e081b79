#include <algorithm>
#include <optional>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ecs/blocks.h"
#include "sample_components.h"

// A query looks again only at the blocks whose bits changed since it last looked. These tests hold it against a query
// made afresh, which looks at every block.
namespace Orvane::Ecs {
namespace {

using namespace Samples;

// The blocks that the log names since the cursor, or none when it cannot tell within `limit` entries.
std::optional<BlockBits> BlocksSince(const BlockLog& log, BlockLog::Cursor seen, std::size_t limit = 1000) {
    std::vector<BlockBits> marks(1);
    const bool isTold = log.MarkSince(seen, limit, marks);
    EXPECT_EQ(seen.Revision, log.Revision());
    return isTold ? std::optional(marks[0]) : std::nullopt;
}

TEST(BlockLog, TellsWhatChangedSinceACursorUntilItForgetsIt) {
    BlockLog log;
    const BlockLog::Cursor start = log.Now();
    EXPECT_EQ(BlocksSince(log, start), BlockBits{0});

    log.Note(3);
    const BlockLog::Cursor afterOne = log.Now();
    log.Note(3);
    // The second change of block 3 went into the entry that the cursor had seen.
    EXPECT_EQ(BlocksSince(log, afterOne), BlockBits{0b1000});
    log.Note(1);
    const BlockLog::Cursor afterThree = log.Now();
    EXPECT_EQ(BlocksSince(log, afterThree), BlockBits{0});
    log.Note(3);
    EXPECT_EQ(BlocksSince(log, start), BlockBits{0b1010});
    EXPECT_EQ(BlocksSince(log, afterOne), BlockBits{0b1010});
    EXPECT_EQ(BlocksSince(log, afterThree), BlockBits{0b1000});
    // Three entries tell all four changes.
    EXPECT_EQ(BlocksSince(log, start, 3), BlockBits{0b1010});
    EXPECT_EQ(BlocksSince(log, start, 2), std::nullopt);

    // Over a few blocks, the log keeps some dozens of entries and then lets the oldest go.
    BlockLog::Cursor recent;
    for (unsigned change = 0; change < 1000; ++change) {
        log.Note(change % 2 == 0 ? 5 : 7);
        if (change == 990) {
            recent = log.Now();
        }
    }
    EXPECT_EQ(BlocksSince(log, start), std::nullopt);
    EXPECT_EQ(BlocksSince(log, afterThree), std::nullopt);
    EXPECT_EQ(BlocksSince(log, recent), BlockBits{0b10100000});
}

// One query per shape of filter, kept from one round to the next, against a query made anew each time.
struct Shape {
    const char* Name;
    QueryFilter Filter;
};

std::vector<Shape> Shapes() {
    return {
        {"with", QueryFilter().With(ComponentType::Of<Health>())},
        {"with two", QueryFilter().With(ComponentType::Of<Health>()).With(ComponentType::Of<Shield>())},
        {"without only", QueryFilter().Without(ComponentType::Of<Shield>())},
        {"absent only", QueryFilter().Absent(ComponentType::Of<Health>())},
        {"disabled", QueryFilter().Disabled(ComponentType::Of<Shield>())},
        {"present and without",
         QueryFilter().Present(ComponentType::Of<Shield>()).Without(ComponentType::Of<Burning>())},
        {"any of", QueryFilter().AnyOf(ComponentType::Of<Health>()).AnyOf(ComponentType::Of<Burning>())},
        {"blueprints too",
         QueryFilter().With(ComponentType::Of<Health>()).Add(QueryRule::Include, ComponentType::Of<BlueprintTag>())},
    };
}

class Churn {
public:
    explicit Churn(unsigned seed) : random(seed) {}

    // One change to one of the entities, anywhere among thousands of indexes.
    void Step(World& world) {
        if (entities.empty() || Below(8) == 0) {
            entities.push_back(world.CreateEntity());
            return;
        }
        Entity& entity = entities[Below(static_cast<int>(entities.size()))];
        if (!world.Exists(entity)) {
            entity = world.CreateEntity();
            return;
        }
        switch (Below(9)) {
        case 0:
            world.DestroyEntity(entity);
            return;
        case 1:
            world.Add(entity, Health{});
            return;
        case 2:
            world.Remove<Health>(entity);
            return;
        case 3:
            world.Add(entity, Shield{});
            return;
        case 4:
            if (world.Has<Shield>(entity)) {
                world.SetEnabled<Shield>(entity, Below(2) == 0);
            }
            return;
        case 5:
            world.Add(entity, Burning{});
            return;
        case 6:
            world.Remove<Burning>(entity);
            return;
        case 7:
            Below(2) == 0 ? world.Add<BlueprintTag>(entity) : world.Remove<BlueprintTag>(entity);
            return;
        default:
            world.Remove<Shield>(entity);
        }
    }

    int Below(int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); }

    std::vector<Entity> entities;

private:
    std::mt19937 random;
};

class AgainstFreshQuery : public testing::TestWithParam<unsigned> {};

// Rounds of a few changes, and of so many that the logs no longer reach back to the last look.
TEST_P(AgainstFreshQuery, KeptQueriesMatchWhatAFreshOneFinds) {
    World world;
    Churn churn(GetParam());
    for (int count = 0; count < 3000; ++count) {
        churn.Step(world);
    }
    std::vector<Query<>> kept;
    for (const Shape& shape : Shapes()) {
        kept.emplace_back(world, shape.Filter);
    }
    constexpr int RoundLengths[] = {1, 3, 40, 400, 6000};
    for (int round = 0; round < 120 && !HasFailure(); ++round) {
        for (int count = RoundLengths[churn.Below(std::size(RoundLengths))]; count > 0; --count) {
            churn.Step(world);
        }
        for (std::size_t shape = 0; shape < kept.size(); ++shape) {
            const std::vector<Entity> fresh = Query<>(world, Shapes()[shape].Filter).Entities();
            ASSERT_EQ(kept[shape].Entities(), fresh) << Shapes()[shape].Name << ", round " << round;
            ASSERT_EQ(kept[shape].Count(), static_cast<int>(fresh.size()));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, AgainstFreshQuery, testing::Values(1, 2, 3));

// The body of a loop changes entities in blocks behind it and ahead of it; the loop takes what still matches, and the
// query knows all of it afterwards.
TEST(QueryRefresh, ChangesDuringALoopReachTheQuery) {
    World world;
    std::vector<Entity> units;
    for (int number = 0; number < 640; ++number) {
        units.push_back(world.CreateEntityWith(Health{number}, Shield{}));
    }
    const Query<Entity, Health, With<Shield>> shielded(world);
    ASSERT_EQ(shielded.Count(), 640);

    std::vector<int> visited;
    for (auto [entity, health] : shielded) {
        visited.push_back(health.Value);
        if (health.Value == 100) {
            for (int number = 0; number < 640; number += 64) {
                world.SetEnabled<Shield>(units[number + 1], false);
                world.Remove<Shield>(units[number + 2]);
                world.DestroyEntity(units[number + 3]);
            }
            world.CreateEntityWith(Health{-1}, Shield{});
            world.Add(world.CreateEntity(), Shield{});
        }
    }
    // From 101 on, the loop skips what lost its match ahead of it, and takes nothing that was not there at its start.
    int expected = 0;
    for (int number = 0; number < 640; ++number) {
        const bool isLost = number > 100 && number % 64 >= 1 && number % 64 <= 3;
        expected += isLost ? 0 : 1;
    }
    EXPECT_EQ(static_cast<int>(visited.size()), expected);
    EXPECT_EQ(std::ranges::count(visited, -1), 0);

    EXPECT_EQ(shielded.Count(), 640 - 30 + 1);
    EXPECT_EQ(shielded.Entities(), (Query<Entity, Health, With<Shield>>(world).Entities()));
    world.SetEnabled<Shield>(units[1], true);
    EXPECT_TRUE(shielded.Matches(units[1]));
    EXPECT_EQ(shielded.Count(), 640 - 30 + 2);
}

// Keeps its query from one run to the next, and changes what it matches from inside its loop.
class ShieldHandout final : public System {
public:
    std::vector<int> Counts;

private:
    void OnUpdate() override {
        int count = 0;
        for (const auto [unit, health] : unshielded) {
            ++count;
            if (health.Value % 50 == 0 && !Has<Shield>(unit)) {
                Add(unit, Shield{});
            }
        }
        Counts.push_back(count);
        Counts.push_back(unshielded.Count());
    }

    Query<Entity, Health, Without<Shield>> unshielded{*this};
};

// A system misses no change made between its runs, nor one made by its own loop.
TEST(QueryRefresh, SystemSeesWhatChangedBetweenItsRuns) {
    World world;
    std::vector<Entity> units;
    for (int number = 0; number < 300; ++number) {
        units.push_back(world.CreateEntityWith(Health{number}));
    }
    auto& handout = static_cast<ShieldHandout&>(world.AddSystem(SystemEntry::Of<ShieldHandout>()));
    world.Update(0.02f);
    world.Add(units[7], Shield{});
    world.SetEnabled<Shield>(units[50], false);
    world.DestroyEntity(units[299]);
    world.Update(0.02f);
    EXPECT_EQ(handout.Counts, (std::vector{300, 294, 293, 293}));
}

} // namespace
} // namespace Orvane::Ecs
