#include <vector>

#include <gtest/gtest.h>

#include "battle/core/ai/aggression_components.h"
#include "battle/core/ai/model/entity_memo.h"

namespace Orvane::Battle {
namespace {

// A memo tells entities apart by their versions as well as their indexes, and one that falls into the slot of another
// is read again when it comes back: what it answers is always what a read would.
TEST(EntityMemo, AnswersWhatAReadWouldForEveryEntity) {
    EntityMemo<int, 2> memo;
    std::vector<Ecs::Entity> reads;
    const auto read = [&](Ecs::Entity entity) {
        reads.push_back(entity);
        return entity.Index * 10 + entity.Version;
    };
    const Ecs::Entity first{5, 1};
    const Ecs::Entity again{5, 2}; // the same index, given to another after the first was destroyed
    EXPECT_EQ(memo.Of(first, read), 51);
    EXPECT_EQ(memo.Of(first, read), 51);
    EXPECT_EQ(memo.Of(again, read), 52);
    EXPECT_EQ(memo.Of(first, read), 51);
    EXPECT_EQ(reads, (std::vector<Ecs::Entity>{first, again, first}));

    // Four slots for more entities than that: each is read again only after another took its slot.
    for (int round = 0; round < 3; ++round) {
        for (int index = 1; index <= 9; ++index) {
            ASSERT_EQ(memo.Of({index, 3}, read), index * 10 + 3);
        }
    }
    // Even the null entity is read, the first time, rather than taken for an empty slot.
    EntityMemo<int> fresh;
    EXPECT_EQ(fresh.Of({}, [](Ecs::Entity) { return 7; }), 7);
}

// Where each enemy stands in a list, whatever the place that the search starts from; -1 for one that is not there.
TEST(AggroUtils, FindIndexFromFindsAnEnemyWhereverTheSearchStarts) {
    const Ecs::Entity wolf{3, 1};
    const Ecs::Entity bear{4, 1};
    const Ecs::Entity boar{9, 1};
    const Ecs::Buffer<AggressionBufferElement> enemies{{wolf, 1, true}, {bear, 2, false}, {boar, 3, true}};
    const Ecs::Buffer<AggressionBufferElement> none;
    struct Case {
        const Ecs::Buffer<AggressionBufferElement>* List;
        Ecs::Entity Entity;
        int Start;
        int Place;
    };
    const Case cases[] = {
        {&enemies, wolf, 0, 0},    {&enemies, wolf, 1, 0}, {&enemies, wolf, 3, 0}, {&enemies, bear, 2, 1},
        {&enemies, boar, 0, 2},    {&enemies, boar, 2, 2}, {&enemies, boar, 7, 2}, {&enemies, bear, -1, 1},
        {&enemies, {4, 2}, 0, -1}, {&enemies, {}, 1, -1},  {&none, wolf, 0, -1},   {&none, wolf, 3, -1},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(AggroUtils::FindIndexFrom(*test.List, test.Entity, test.Start), test.Place)
            << test.Entity.ToString() << " from " << test.Start;
        if (test.Start == 0) {
            EXPECT_EQ(AggroUtils::FindIndex(*test.List, test.Entity), test.Place);
        }
    }
}

} // namespace
} // namespace Orvane::Battle
