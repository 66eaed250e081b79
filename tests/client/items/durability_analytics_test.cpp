/*
 * Sends item events through the group and checks the analytics lines the controller writes for
 * them. One line is expected per broken item and one per repair, in the order sent.
 */
#include <gmock/gmock.h>

#include "client/items/durability_analytics_controller.h"
#include "support/analytics/analytics_fixture.h"

namespace Orvane::Client {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

struct DurabilityAnalytics : Testing::AnalyticsTest {
    DurabilityAnalytics() { controller = Add<DurabilityAnalyticsController>(); }

    Handle<DurabilityAnalyticsController> controller;
};

TEST_F(DurabilityAnalytics, EachBrokenItemIsABreakAndARepairIsAFixWithItsLevel) {
    const State::Item helmet = Testing::ItemOf("helmet", 1, 4);
    const State::Item sword = Testing::ItemOf("sword", 1, 7);
    group->Send(Model::BrokenItemsEvent{.Items = {helmet, sword}});
    // An event without items must add no line, which the total of 3 below proves.
    group->Send(Model::BrokenItemsEvent{});
    // The repaired sword is still reported with its own level 7, not with the 3 or 2 passed here.
    group->Send(Model::ItemRepaired::WithValue(sword, Core::NpcShopId(3), 2));

    ASSERT_EQ(analytics->lines.size(), 3u);
    const std::string itemIds[] = {std::to_string(helmet.Id.Value), std::to_string(sword.Id.Value),
                                   std::to_string(sword.Id.Value)};
    // The three arrays run parallel to the lines. The trailing space ends the value, so a longer
    // event id starting with the same words would not match.
    const char* events[] = {"event_id=item_break ", "event_id=item_break ", "event_id=item_fix "};
    const char* levels[] = {"item_level=4", "item_level=7", "item_level=7"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_THAT(analytics->lines[i], StartsWith("orvane_item_break_fix "));
        EXPECT_THAT(analytics->lines[i], HasSubstr(events[i]));
        EXPECT_THAT(analytics->lines[i], HasSubstr(" game_type=solo "));
        EXPECT_THAT(analytics->lines[i], HasSubstr(" entity_id=" + itemIds[i]));
        EXPECT_THAT(analytics->lines[i], HasSubstr(levels[i]));
    }
}

} // namespace
} // namespace Orvane::Client
