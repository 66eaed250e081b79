/*
 * Checks how maze ability rewards are rolled: first a rarity for an arena, then three abilities of
 * that rarity. Tables are written as JSON and turned into registries, and the service is seeded
 * before each roll, so a failure repeats exactly. Since a single roll proves little, the tests run
 * 200 seeds and compare the set of results or check a rule on each one. Faulty tables are expected
 * to throw while the service is being built.
 */
#include <set>

#include <gtest/gtest.h>

#include "client/maze/maze_abilities_roll_service.h"
#include "support/configuration/registries.h"

namespace Orvane::Client::Maze {
namespace {

using Core::MazeAbilityId;
using Core::RarityType;

// Abilities 1 and 2 attack, 3 defends, 4 is a utility that no one may take after another ability.
constexpr std::string_view Looks = R"({
    "1": {"AbilityType": "Attack"}, "2": {"AbilityType": "Attack"}, "3": {"AbilityType": "Defence"},
    "4": {"AbilityType": "Utility", "Exclusive": true}})";

Ref<MazeAbilitiesRollService> MakeService(std::string_view table) {
    return MakeRef<MazeAbilitiesRollService>(Testing::MakeSingletonRegistry<Rules::MazeAbilitiesRegistry>(table),
                                             Testing::MakeRegistry<Rules::MazeAbilityVisualRegistry>(Looks));
}

// Doubled braces are literal ones for fmt; only {0} and {1} are filled in. Rolls exist for arena 1
// alone, with Rare and Epic equally weighted, so any bias in the results comes from the counts and
// chances passed in.
std::string RarityTable(std::string_view restrictions, std::string_view chances) {
    return fmt::format(R"({{
        "RarityCountRestrictions": [{0}],
        "ArenaDependantRarityRolls": [{{"ArenaIndex": 1,
            "AbilityRolls": [{{"Value": "Rare", "Weight": 1}}, {{"Value": "Epic", "Weight": 1}}]}}],
        "RarityDropMultipliersByFloor": {{"DefaultValue": {{"RarityToChance": [{1}]}}}}}})",
                       restrictions, chances);
}

std::set<RarityType> RollRarities(MazeAbilitiesRollService& service, int arena) {
    std::set<RarityType> rolled;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        // The product wraps at 32 bits, which is well defined for unsigned values: seed 2 gives
        // 0x3C6EF372. The multiplier is odd, so the 200 seeds all stay different.
        service.Seed(seed * 0x9E3779B9U);
        // Starts from a rarity that the table never offers, so the check below shows that a failed
        // roll really writes Common and does not just leave the value alone.
        RarityType rarity = RarityType::Legendary;
        if (service.TryGetRarityByFloorIndex(arena, 0, rarity)) {
            rolled.insert(rarity);
        } else {
            EXPECT_EQ(rarity, RarityType::Common);
        }
    }
    return rolled;
}

TEST(MazeAbilitiesRoll, RaritiesNeedACountAndAChanceOfAHundredthOrMore) {
    constexpr std::string_view both = R"({"Rarity": "Rare", "Count": 1}, {"Rarity": "Epic", "Count": 1})";
    constexpr std::string_view rareOnly = R"({"Rarity": "Rare", "Count": 1}, {"Rarity": "Epic", "Count": 0})";
    constexpr std::string_view fullChances = R"({"RarityType": "Rare", "RarityChance": 1},
                                                {"RarityType": "Epic", "RarityChance": 1})";
    // In single precision a hundredth is one step, and nine thousandths none.
    constexpr std::string_view smallChances = R"({"RarityType": "Rare", "RarityChance": 0.01},
                                                 {"RarityType": "Epic", "RarityChance": 0.009})";
    // An empty set means that every seed failed to roll: arena 2 has no entry in the table, and in
    // the last case the only chance listed is 0.
    const struct {
        std::string_view restrictions, chances;
        int arena;
        std::set<RarityType> rolled;
    } cases[] = {
        {both, fullChances, 1, {RarityType::Rare, RarityType::Epic}},
        {both, fullChances, 2, {}},
        {rareOnly, fullChances, 1, {RarityType::Rare}},
        {both, smallChances, 1, {RarityType::Rare}},
        {both, R"({"RarityType": "Rare", "RarityChance": 0})", 1, {}},
    };
    for (const auto& test : cases) {
        const auto service = MakeService(RarityTable(test.restrictions, test.chances));
        EXPECT_EQ(RollRarities(*service, test.arena), test.rolled) << test.restrictions << test.chances;
    }
}

TEST(MazeAbilitiesRoll, OffersThreeDifferentAbilitiesNeverAllOfOneType) {
    const auto service = MakeService(R"({"RarityToAbilities": [{"Rarity": "Rare", "Abilities": [
        {"Value": 1, "Weight": 5}, {"Value": 2, "Weight": 5}, {"Value": 3, "Weight": 1}, {"Value": 4, "Weight": 1}]}]})");
    bool exclusiveOffered = false;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        service->Seed(seed * 0x9E3779B9U);
        const Model::MazeAbilitiesRoll fresh = service->GetAbilitiesByRarity(RarityType::Rare, {});
        // A set drops duplicates, so a size of 3 proves that the three abilities differ.
        const std::set offered{fresh.First, fresh.Second, fresh.Third};
        EXPECT_EQ(offered.size(), 3u);
        EXPECT_FALSE(offered.contains(MazeAbilityId(1)) && offered.contains(MazeAbilityId(2)) &&
                     !offered.contains(MazeAbilityId(3)) && !offered.contains(MazeAbilityId(4)));
        // A single fresh roll may leave the exclusive ability out, so it is enough that one of the
        // 200 offers it.
        exclusiveOffered |= offered.contains(MazeAbilityId(4));

        // Once an ability is held, the exclusive one is gone, and of the rest the defence always comes.
        const Model::MazeAbilitiesRoll later = service->GetAbilitiesByRarity(RarityType::Rare, {MazeAbilityId(1)});
        // Without ability 4 the pool is exactly 1, 2 and 3, so the outcome is the same for each
        // seed. Ability 1 stays on offer although it is already held.
        EXPECT_EQ((std::set{later.First, later.Second, later.Third}),
                  (std::set{MazeAbilityId(1), MazeAbilityId(2), MazeAbilityId(3)}));
    }
    EXPECT_TRUE(exclusiveOffered);
    // Holding the exclusive ability itself must still leave the third place filled.
    EXPECT_TRUE(service->GetAbilitiesByRarity(RarityType::Rare, {MazeAbilityId(4)})[2].Value != 0);
    // The table lists no Epic abilities, and asking for them throws instead of returning an empty
    // roll.
    EXPECT_THROW(service->GetAbilitiesByRarity(RarityType::Epic, {}), std::exception);
}

TEST(MazeAbilitiesRoll, RefusesARepeatedArenaAndAnAbilityWithoutItsLook) {
    // The throw comes from building the service, before any roll is made.
    EXPECT_THROW(MakeService(R"({"ArenaDependantRarityRolls": [{"ArenaIndex": 1}, {"ArenaIndex": 1}]})"),
                 std::exception);
    // Ability 9 can be rolled by this table but has no entry in Looks.
    EXPECT_THROW(MakeService(R"({"RarityToAbilities": [{"Rarity": "Rare", "Abilities": [{"Value": 9}]}]})"),
                 std::exception);
}

TEST(MazeAbilitiesRoll, AChoiceOutsideTheThreeThrows) {
    const Model::MazeAbilitiesRoll roll{MazeAbilityId(1), MazeAbilityId(2), MazeAbilityId(3)};
    EXPECT_EQ(roll[2], MazeAbilityId(3));
    // Valid indexes run from 0 to 2, so 3 is the first one outside.
    EXPECT_THROW(roll[3], ArgumentOutOfRangeException);
}

} // namespace
} // namespace Orvane::Client::Maze
