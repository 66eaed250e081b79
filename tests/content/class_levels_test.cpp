#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/collections/list.h"
#include "rules/classes/class_experience_registries.h"
#include "rules/stats/stat_level_up_registry.h"
#include "support/built_content/built_content.h"

namespace Orvane::Rules {
namespace {

// The stat points of a class are the sum of the table's entries up to its level, so the table has one for every level
// a class can reach, the last included: a class at the top level read past its end on every change of the HUD.
TEST(ClassLevels, TheStatPointsTableReachesTheTopLevelOfEveryClass) {
    Testing::MountBuiltContent();
    const auto levels = Testing::BuiltRegistry<ClassLevelExperienceRegistry>();
    const auto levelUps = Testing::BuiltRegistry<StatLevelUpRegistry>();
    const StatLevelUpEntry& points = levelUps->GetSingleton();
    std::vector<std::string> faults;
    for (const auto& [id, entry] : *levels) {
        if (GetMaxLevel(entry) >= CountOf(points.StatPointsFromClassLevel)) {
            faults.push_back(fmt::format("{0} reaches level {1}, the stat points table ends at {2}", id.Value,
                                         GetMaxLevel(entry), CountOf(points.StatPointsFromClassLevel) - 1));
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
    EXPECT_FALSE(levels->begin() == levels->end());
}

} // namespace
} // namespace Orvane::Rules
