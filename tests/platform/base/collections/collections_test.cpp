/*
 * Compares the containers, list helpers, sort and pool with simple models and tries them at the
 * edges of their ranges. The random tests use a fixed seed, so a failure can be repeated. Misuse,
 * such as a bad index, a duplicate key or a second release, must throw.
 */
#include <numeric>
#include <random>

#include <gtest/gtest.h>

#include "platform/base/collections/fixed_list.h"
#include "platform/base/collections/fixed_text.h"
#include "platform/base/collections/object_pool.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/base/collections/ordered_set.h"
#include "platform/base/collections/sort.h"

namespace Orvane {
namespace {

TEST(OrderedMap, AgreesWithAPlainListOverRandomEdits) {
    std::mt19937 random(1);
    OrderedMap<int, int> map;
    std::vector<int> keys;
    for (int step = 0; step < 3000; ++step) {
        // Only 60 keys over 3000 steps, so adding a present key and removing an absent one both
        // happen often.
        const int key = static_cast<int>(random() % 60);
        if (random() % 2 == 0) {
            ASSERT_EQ(map.Remove(key), RemoveFirst(keys, key));
        } else if (map.TryAdd(key, step)) {
            // A refused add leaves the old entry in its place, so the model grows only on success.
            keys.push_back(key);
        }
        ASSERT_EQ(map.Keys(), keys);
    }
}

TEST(OrderedMap, RefusesDuplicateAndMissingKeys) {
    OrderedMap<std::string, int> map{{"b", 1}, {"a", 2}};
    EXPECT_THROW(map.Add("a", 3), ArgumentException);
    EXPECT_THROW(map.At("c"), KeyNotFoundException);
    map.Set("b", 5);
    // The missing key starts at 0, so this stores 7 at the end. Setting "b" before it changed the
    // value but not its first place.
    map["c"] += 7;
    EXPECT_EQ(map.Values(), (std::vector{5, 2, 7}));
    EXPECT_EQ(map.GetOrDefault("d"), 0);

    auto copy = map;
    EXPECT_TRUE(copy == map);
    copy.At("a") = 0;
    EXPECT_FALSE(copy == map);
}

TEST(OrderedMap, KeepsAddressesAndSurvivesRemovalDuringAWalk) {
    OrderedMap<int, std::unique_ptr<int>> map;
    // The address of this value must hold while 99 more entries are added.
    const auto* first = &map.Add(0, nullptr);
    for (int key = 1; key < 100; ++key) {
        map.Add(key, std::make_unique<int>(key));
    }
    EXPECT_EQ(first, map.Find(0));

    int visited = 0;
    for (const auto& [key, value] : map) {
        // Each visit removes the next entry and then its own. The walk goes 0, 2, 4 and so on,
        // which makes 50 visits for 100 keys.
        map.Remove(key + 1);
        map.Remove(key);
        ++visited;
    }
    EXPECT_EQ(visited, 50);
    EXPECT_TRUE(map.empty());
}

TEST(OrderedSet, TakesAggregatesAndThrowsWhenAWalkAdds) {
    // Brings equality but no hash or order of its own, so the set has to cope with a plain
    // aggregate and the pair inside it.
    struct Slot {
        int Container;
        std::pair<int, std::string> Place;
        bool operator==(const Slot&) const = default;
    };
    OrderedSet<Slot> set{{1, {2, "a"}}};
    EXPECT_FALSE(set.Add({1, {2, "a"}}));
    auto walk = set.begin();
    EXPECT_TRUE(set.Add({1, {2, "b"}}));
    EXPECT_THROW(++walk, InvalidOperationException);
}

TEST(List, ChecksEveryIndex) {
    std::vector list{1, 2, 3};
    EXPECT_THROW(At(list, -1), ArgumentOutOfRangeException);
    EXPECT_THROW(RemoveAt(list, 3u), ArgumentOutOfRangeException);
    EXPECT_THROW(LastOf(std::vector<int>()), ArgumentOutOfRangeException);
    EXPECT_EQ(TryGetAtIndex(list, 3), nullptr);
    // An index equal to the size is valid for inserting and appends here. The swap removal then
    // puts the last element, 4, into the place of the first.
    InsertAt(list, 3, 4);
    RemoveAtSwapBack(list, 0);
    EXPECT_EQ(list, (std::vector{4, 2, 3}));
}

TEST(FixedList, RefusesToOverflow) {
    static_assert(sizeof(FixedList64Bytes<int>) == 64 && std::is_trivially_copyable_v<FixedList64Bytes<int>>);
    FixedList<int, 3> list{1, 3};
    InsertAt(list, 1, 2);
    EXPECT_THROW(list.push_back(4), ArgumentOutOfRangeException);
    RemoveAt(list, 0);
    EXPECT_THROW(list[2], ArgumentOutOfRangeException);
    // The new element must be 0, not the 3 that the removal may have left behind in that slot.
    list.resize(3);
    EXPECT_EQ(list, (FixedList<int, 3>{2, 3, 0}));
}

TEST(FixedText, IsCutBetweenCharacters) {
    static_assert(sizeof(FixedString128Bytes) == 128);
    // Five bytes fit, as "Hello" shows. Each Cyrillic letter takes two, so the third would be
    // split and the text ends after four bytes.
    EXPECT_EQ(FixedText<8>("Привет").View(), "Пр");
    EXPECT_EQ(fmt::format("{}", FixedText<8>("Hello")), "Hello");
}

TEST(StableSort, KeepsEqualElementsInOrder) {
    for (const int count : {0, 5, 32, 33, 1000}) {
        std::vector<int> list(static_cast<std::size_t>(count));
        std::iota(list.begin(), list.end(), 0);
        auto expected = list;
        const auto key = [](int value) { return value * 37 % 11; };
        // The values start in rising order, so breaking ties by value gives the order a stable
        // sort must produce. The key has only eleven outcomes, so ties are plentiful.
        std::ranges::sort(expected, {}, [&](int value) { return std::pair(key(value), value); });
        StableSortBy(list, key);
        EXPECT_EQ(list, expected);
    }
}

TEST(StableSort, LosesNothingUnderAnInconsistentComparer) {
    std::mt19937 random(1);
    std::vector<int> original(200);
    std::iota(original.begin(), original.end(), 0);
    auto list = original;
    // The order after this is meaningless, but no element may be lost or doubled: the proper sort
    // that follows must restore all 200.
    StableSort(list, [&](int, int) { return random() % 4 != 0; });
    StableSort(list);
    EXPECT_EQ(list, original);
}

TEST(ObjectPool, ReusesUpToItsLimit) {
    int made = 0;
    std::vector<int> destroyed;
    ObjectPool<int> pool(
        {.Create = [&] { return ++made; }, .OnDestroy = [&](int item) { destroyed.push_back(item); }, .MaxIdle = 1});
    const int first = pool.Get();
    const int second = pool.Get();
    pool.Release(first);
    EXPECT_THROW(pool.Release(first), InvalidOperationException);
    // The pool already holds its one idle item, so the second is destroyed. The next get hands out
    // the first again.
    pool.Release(second);
    EXPECT_EQ(destroyed, std::vector{second});
    EXPECT_EQ(pool.Get(), first);
}

} // namespace
} // namespace Orvane
