/*
 * Draws random unit variants for spawner groups and checks how DiversityLimiter sets the number
 * kept, including a limit of zero and a group with nothing to draw from.
 */
#include <gtest/gtest.h>

#include "platform/base/exception.h"
#include "rules/units/unit_spawner_group_registry_utils.h"
#include "support/configuration/registries.h"

namespace Orvane::Rules {
namespace {

using UnitSpawnerGroupRegistryUtils::GetGroupsWithRandomUnits;

TEST(UnitSpawnerGroups, KeepARandomFewOfTheirVariants) {
    const auto registry = Testing::MakeRegistry<UnitSpawnerGroupRegistry>(R"({
        "1": {"DiversityLimiter": 1, "UnitVariants": [{"Value": 1}, {"Value": 2}, {"Value": 3}]},
        "2": {"DiversityLimiter": 0, "UnitVariants": [{"Value": 1}]}})");
    // One generator runs through all thirty calls, so the draws can differ, and its fixed index
    // makes them the same in each run.
    XorshiftRandom random = XorshiftRandom::FromIndex(1);
    std::set<Core::UnitId> drawn;
    for (int location = 0; location < 30; ++location) {
        const auto groups = GetGroupsWithRandomUnits(*registry, random);
        ASSERT_EQ(groups.At(Core::UnitSpawnerGroupId(1)).size(), 1u);
        EXPECT_TRUE(groups.At(Core::UnitSpawnerGroupId(2)).empty());
        drawn.insert(groups.At(Core::UnitSpawnerGroupId(1)).front().Value);
    }
    EXPECT_EQ(drawn.size(), 3u);

    // A limit of 1 with no variants fails the whole call, although groups 1 and 2 are still in
    // order.
    Testing::AddEntries(*registry, R"({"3": {"DiversityLimiter": 1}})");
    EXPECT_THROW(GetGroupsWithRandomUnits(*registry, random), ArgumentException);
}

} // namespace
} // namespace Orvane::Rules
