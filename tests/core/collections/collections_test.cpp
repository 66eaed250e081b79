/*
 * Checks the collection helpers, a sort that keeps ties in place and the id registry, in cases
 * that share no state. Meshes fills a registry with given entries and lends its name to the error
 * texts. MessageFrom turns a thrown Exception into text to compare.
 */
#include <gtest/gtest.h>

#include "core/collections/collection_extensions.h"
#include "core/collections/registry.h"
#include "platform/base/collections/ordered_set.h"

namespace Orvane::Core {
namespace {

TEST(CollectionExtensions, PickAndJoin) {
    const std::vector list{1, 2, 3};
    EXPECT_EQ(GetClosest(list, -4), 1);
    // The second argument is a position, not a value: 1u gives the element at index 1, which is 2,
    // while -4 and 9 are clamped to the ends.
    EXPECT_EQ(GetClosest(list, 1u), 2);
    EXPECT_EQ(GetClosest(list, 9), 3);
    EXPECT_THROW(GetClosest(std::vector<int>(), 0), ArgumentException);
    EXPECT_EQ(FirstOrDefault(OrderedSet<int>{5, 4}), 5);
    EXPECT_EQ(FirstOrDefault(list, [](int value) { return value > 3; }), 0);
    EXPECT_TRUE(Any(list, [](int value) { return value == 3; }));
    EXPECT_EQ(With(Union(0, list), Union(list, 4)), (std::vector{0, 1, 2, 3, 1, 2, 3, 4}));
    EXPECT_EQ(MapToArray(With(std::vector<std::string>{"a"}, "bc"), &std::string::length), (std::vector{1ul, 2ul}));
}

TEST(SortSafe, AsksWithTheEarlierElementFirstAndKeepsEquals) {
    std::vector list{21, 10, 20, 11};
    // Only the tens are compared, so 21 and 20 tie and must stay in that order. The result is
    // never negative, so the sort must pass the earlier element first.
    SortSafe(list, [](int earlier, int later) { return earlier / 10 > later / 10 ? 1 : 0; });
    EXPECT_EQ(list, (std::vector{10, 11, 21, 20}));
}

struct Meshes : Registry<int, Entry<int>> {
    explicit Meshes(std::vector<Entry<int>> stored) { entries = std::move(stored); }
};

std::string MessageFrom(auto action) {
    try {
        action();
    } catch (const Exception& error) {
        return error.Message();
    }
    return "";
}

TEST(GenericRegistry, LooksUpByIdAndNamesItselfInErrors) {
    const Meshes meshes({{3}, {4}});
    EXPECT_EQ(meshes.Get(4).id, 4);
    EXPECT_EQ(meshes.GetOrDefault(5), nullptr);
    EXPECT_EQ(MessageFrom([&] { meshes.Get(5); }), "Item with id=5 not found in Meshes");
    EXPECT_EQ(MessageFrom([&] { meshes.GetSingleton(); }), "Trying to get singleton config from Meshes with 2 entries");
    // The constructor only stores the entries, so the repeated id 3 is noticed at the look-up,
    // even one for id 1.
    EXPECT_THROW(Meshes({{3}, {3}}).GetOrDefault(1), ArgumentException);
}

} // namespace
} // namespace Orvane::Core
