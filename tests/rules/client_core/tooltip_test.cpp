/*
 * Checks the two steps that choose a hint: the registry is first filtered by the player's class
 * level, then one of the remaining hints is drawn by weight. The draw is told the last hint shown,
 * so the caller has to carry that id from one pick to the next.
 */
#include <gmock/gmock.h>

#include "platform/base/random/random.h"
#include "rules/client_core/tooltip_registry.h"
#include "state/classes/player_class_state.h"
#include "support/configuration/registries.h"

namespace Orvane::Rules {
namespace {

using Core::TooltipId;

// The level is stored under the same class id that is made current, so that a level restriction
// finds it.
State::PlayerClassState AtLevel(int level) {
    State::PlayerClassState classes;
    classes.CurrentClassId = Core::ClassId(3);
    classes.ClassLevels.Add(Core::ClassId(3), level);
    return classes;
}

std::vector<int> IdsOf(const std::vector<TooltipPair>& tooltips) {
    std::vector<int> ids;
    for (const TooltipPair& tooltip : tooltips) {
        ids.push_back(tooltip.first.Value);
    }
    return ids;
}

TEST(Tooltips, TheLevelBoundsIncludeTheirLevelAndDisabledKeepsAHintAway) {
    const Ref<TooltipRegistry> registry = Testing::MakeRegistry<TooltipRegistry>(R"({
        "1": {"Weight": 1},
        "2": {"Weight": 1, "Restriction": [{"Type": "MinLevel", "Level": 5}]},
        "3": {"Weight": 1, "Restriction": [{"Type": "MaxLevel", "Level": 5}]},
        "4": {"Weight": 1, "Restriction": [{"Type": "MinLevel", "Level": 1}, {"Type": "Disabled"}]}})");
    struct Case {
        int Level;
        std::vector<int> Shown;
    };
    // Level 5 meets both bounds, so hints 2 and 3 show together there and at no other level tried.
    // Hint 4 meets its MinLevel in each case, which leaves Disabled alone to keep it out: one
    // failed restriction is enough.
    for (const Case& test : {Case{4, {1, 3}}, Case{5, {1, 2, 3}}, Case{6, {1, 2}}}) {
        EXPECT_THAT(IdsOf(TooltipUtils::CollectActiveTooltips(*registry, AtLevel(test.Level))),
                    testing::ElementsAreArray(test.Shown))
            << "at level " << test.Level;
    }
}

TEST(Tooltips, APickNeverRepeatsTheLastHintAndSkipsThoseWithoutWeight) {
    const Ref<TooltipRegistry> registry =
        Testing::MakeRegistry<TooltipRegistry>(R"({"1": {"Weight": 1}, "2": {"Weight": 0}, "3": {"Weight": 2}})");
    const std::vector<TooltipPair> tooltips = TooltipUtils::CollectActiveTooltips(*registry, AtLevel(1));
    Random random(7);
    TooltipId last;
    // With the last hint barred and hint 2 weightless, one candidate is left after the first pick,
    // so hints 1 and 3 take turns whatever the generator gives.
    for (int pick = 0; pick < 20; ++pick) {
        const auto picked = TooltipUtils::GetTooltip(random, tooltips, last);
        ASSERT_TRUE(picked);
        EXPECT_NE(picked->first, last);
        EXPECT_NE(picked->first, TooltipId(2));
        last = picked->first;
    }
}

TEST(Tooltips, NoHintIsPickedWhenOnlyTheLastOneOrNoWeightIsLeft) {
    const Ref<TooltipRegistry> registry =
        Testing::MakeRegistry<TooltipRegistry>(R"({"1": {"Weight": 1}, "2": {"Weight": 0}})");
    const std::vector<TooltipPair> tooltips = TooltipUtils::CollectActiveTooltips(*registry, AtLevel(1));
    Random random(7);
    // Hint 1 is barred as the last one and hint 2 has no weight, so the result is empty, as it is
    // for an empty list. Callers must test it before they read the pair.
    EXPECT_FALSE(TooltipUtils::GetTooltip(random, tooltips, TooltipId(1)));
    EXPECT_FALSE(TooltipUtils::GetTooltip(random, {}, TooltipId()));
    EXPECT_EQ(TooltipUtils::GetTooltip(random, tooltips, TooltipId(2))->first, TooltipId(1));
}

} // namespace
} // namespace Orvane::Rules
