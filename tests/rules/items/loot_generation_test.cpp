/*
 * Runs small generator configurations through the loot generation with a seeded random source and
 * compares the items that come out. Most expectations hold whatever the seed, because uniqueness,
 * weights or guarantees leave no other result. One test instead repeats the random calls on a
 * second generator with the same seed, which ties it to their number and order. The rest cover
 * configurations that are refused or given up on.
 */
#include <gtest/gtest.h>

#include "rules/items/loot_generation.h"
#include "support/configuration/registries.h"
#include "support/expected_log.h"
#include "support/state/test_container.h"

namespace Orvane::Rules {
namespace {

using Core::GeneratorId;
using Ids = std::vector<int>;

// Runs generator 1. Item 1 has four segments of durability.
State::ItemList Generate(std::string_view generators, int seed = 0, int iterations = 0,
                         const OrderedSet<Core::ItemId>& exceptItems = {}) {
    const auto items = Testing::MakeRegistry<Configuration::ItemRegistry>(
        R"({"1": {"IsDurable": true, "MaxDurability": 4}, "2": {}, "3": {}})");
    Random random(seed);
    // An iteration count of 0 leaves the configured one in force; another value replaces it, as
    // the chest test does with 2 and 5.
    return GenerateItems(*Testing::MakeRegistry<Configuration::GeneratorConfigRegistry>(generators), GeneratorId(1),
                         *items, iterations, &random, exceptItems);
}

Ids IdsOf(const State::ItemList& items) {
    Ids ids;
    std::ranges::transform(items, std::back_inserter(ids), [](const State::Item& item) { return item.Id.Value; });
    return ids;
}

TEST(Loot, GuaranteedItemsComeFirstAndCountAsDraws) {
    const auto chest = R"({"1": {"Iterations": 3, "ItemsUnique": true, "Items": [
        {"Id": 1}, {"Id": 2, "Guaranteed": true, "Weight": 200}, {"Id": 3, "Guaranteed": true, "Weight": 200}]}})";
    // The two guaranteed items use up two of the three draws. Item 1 is then the only candidate
    // left, because unique items are not drawn again.
    EXPECT_EQ(IdsOf(Generate(chest)), (Ids{2, 3, 1}));
    EXPECT_EQ(IdsOf(Generate(chest, 0, 2)), (Ids{2, 3}));
    // With item 2 excluded there are two candidates for five draws, and the generator stops early
    // without an error.
    EXPECT_EQ(IdsOf(Generate(chest, 0, 5, {Core::ItemId(2)})), (Ids{3, 1}));
}

TEST(Loot, EmptyDrawsAreMadeUpFor) {
    // The candidate without an id stands for an empty draw and has nearly all the weight, yet two
    // items must come out. Item 3 cannot be one of them with its weight of 0.
    EXPECT_EQ(IdsOf(Generate(R"({"1": {"Iterations": 2, "MinSuccessfulIterationsCount": 2,
        "Items": [{"Id": 2}, {"Weight": 99}, {"Id": 3, "Weight": 0}]}})")),
              (Ids{2, 2}));
}

TEST(Loot, AnItemDrawsDurabilityThenRankThenRarity) {
    const State::ItemList loot = Generate(R"({"1": {"Iterations": 20, "Items": [{"Id": 1, "Count": 7,
        "MinDurability": 0.51, "MaxDurability": 0.7, "MinRank": 1, "MaxRank": 3,
        "RarityToChances": [{"Rarity": "Rare", "Weight": 1}, {"Rarity": "Epic", "Weight": 3}]}]}})",
                                          5);
    ASSERT_EQ(loot.size(), 20);
    // Follows the generator call for call from the same seed. An added, removed or reordered
    // random call in the loot generation shifts the values after it and fails this test.
    Random twin(5);
    for (const State::Item& item : loot) {
        // Can only give 0 and is made for its place in the sequence, ahead of the draws for the
        // item itself.
        twin.Next(0, 1);
        // The durability roll, whose value does not matter: 0.51 to 0.7 of four segments is 2.04
        // to 2.8, which rounds up to 3 segments, or 0.75.
        twin.NextDouble();
        // The upper bound is exclusive, so 4 makes the configured maximum rank of 3 reachable.
        State::Item expected = Testing::Stack(1, 7, static_cast<std::uint16_t>(twin.Next(1, 4)));
        // The weights 1 and 3 add up to 4: a 0 is Rare, stored as 100, and 1 to 3 are Epic, stored
        // as 200.
        expected.Rarity = twin.Next(0, 4) == 0 ? 100 : 200;
        EXPECT_EQ(item, WithDurability(expected, 0.75f));
    }
}

// The heavy guaranteed candidate has left the list by the second run, and must not take its weight along twice.
TEST(Loot, ANestedGeneratorRepeatsOnlyWhatItGuarantees) {
    for (int seed = 0; seed < 10; ++seed) {
        const Ids ids = IdsOf(Generate(R"({
            "1": {"Iterations": 3, "Items": [{"NestedGeneratorId": 2, "ItemsUniqueFromNested": true}]},
            "2": {"Iterations": 2, "ItemsUnique": true,
                  "Items": [{"Id": 1, "Guaranteed": true, "Weight": 50}, {"Id": 2}, {"Id": 3}]}})",
                                       seed));
        // Each run starts with the guaranteed 1 and adds one item not given before. By the third
        // run both 2 and 3 are gone, so it yields the 1 alone and the total is five, not six.
        EXPECT_TRUE(ids == (Ids{1, 2, 1, 3, 1}) || ids == (Ids{1, 3, 1, 2, 1})) << seed;
    }
}

TEST(Loot, AnImpossibleGeneratorIsRefused) {
    // Without "Iterations" a generator makes no draws, which is what the first two cases rely on.
    // The last one also has none, so the nesting is refused without any draw being asked for.
    const std::pair<const char*, const char*> cases[]{
        {R"({"1": {"Items": [{"Id": 2, "Guaranteed": true}]}})",
         "Cannot generate all guaranteed items. GeneratorId=GeneratorId(1)"},
        {R"({"1": {"MinSuccessfulIterationsCount": 1}})", "Iterations count cannot be less than"},
        {R"({"1": {"Iterations": 1, "Items": [{"Id": 2, "Weight": 0}]}})", "Failed to get random generator item."},
        {R"({"1": {"Iterations": 1, "Items": [{"Id": 2, "RarityToChances": [{}]}]}})",
         "Failed to get random item rarity!"},
        {R"({"1": {"Items": [{"NestedGeneratorId": 2}]}, "2": {"Items": [{"NestedGeneratorId": 1}]}})",
         "A generator cannot be nested in itself."}};
    for (const auto& [generators, message] : cases) {
        try {
            Generate(generators);
            ADD_FAILURE() << generators;
        } catch (const InvalidOperationException& error) {
            // Only the start is compared, since a message may go on with details of the generator.
            EXPECT_TRUE(error.Message().starts_with(message)) << error.Message();
        }
    }
}

TEST(Loot, ANestedGeneratorThatNeverYieldsIsGivenUpOn) {
    // Set up before the run that is to log the error. Generator 2 has no items, so the required
    // successful draw cannot happen, and the result is an empty list instead of an exception.
    const Testing::ExpectedLog log(LogLevel::Error, "Detected infinite cycle while generating loot items");
    EXPECT_TRUE(Generate(R"({"1": {"Iterations": 1, "MinSuccessfulIterationsCount": 1,
        "Items": [{"NestedGeneratorId": 2}]}, "2": {}})")
                    .empty());
}

TEST(Loot, AGroupGivesTheFirstGeneratorOfExactlyThatTier) {
    const auto group = Testing::ReadEntry<Configuration::GeneratorGroupEntry>(
        R"({"Tiers": [{"Tier": 1, "GeneratorId": 7}, {"Tier": 2, "GeneratorId": 8}, {"Tier": 2, "GeneratorId": 9}]})");
    EXPECT_EQ(GetGeneratorForTier(group, 2), GeneratorId(8));
    // A tier that is not listed gives the default id, not the generator of the nearest tier.
    EXPECT_EQ(GetGeneratorForTier(group, 3), GeneratorId());
}

} // namespace
} // namespace Orvane::Rules
