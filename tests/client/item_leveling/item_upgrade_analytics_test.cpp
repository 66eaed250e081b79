/*
 * Sends a completed upgrade as an event through the group and reads back what the analytics
 * controller reported for it. Each test adds the controller that it is about, sends one event and
 * asks the analytics for the reports of one name. ElementsAre with a single matcher also requires
 * that there is exactly one such report.
 */
#include <gmock/gmock.h>

#include "client/item_leveling/item_level_upgrade_analytics.h"
#include "client/item_tier_upgrade/item_tier_upgrade_analytics.h"
#include "support/analytics/analytics_fixture.h"

namespace Orvane::Client {
namespace {

using namespace Testing;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

struct UpgradeAnalytics : AnalyticsTest {};

TEST_F(UpgradeAnalytics, ATierUpgradeReportsBothTiersAndTheRecipesPrices) {
    Add<ItemTierUpgrade::ItemTierUpgradeAnalyticsController>();
    State::Item result = ItemOf("great_sword");
    result.Rarity = 100;
    // The event is given the two items and the prices but no tier number, so the tiers 1 and 2 in
    // the report have to be found from the items.
    group->Send(Model::ItemTierUpgradeCompleted::WithValue(Core::NpcShopId(4), ItemOf("sword"), result,
                                                           {ItemIdOf("gold"), 100}, {ItemIdOf("essence"), 10}));
    const std::string sword = std::to_string(ItemIdOf("sword").Value);
    EXPECT_THAT(analytics->Of("orvane_item_tier_upgrade"),
                ElementsAre(AllOf(HasSubstr("event_id=item_upgrade_tier"), HasSubstr("entity_id=" + sword),
                                  HasSubstr("source_item_id=" + sword), HasSubstr("source_item_tier=1"),
                                  HasSubstr("result_item_tier=2"), HasSubstr("result_item_rarity=100"),
                                  HasSubstr("currency_value=100"), HasSubstr("core_price_count=10"),
                                  HasSubstr("npc_shop_id=4"))));
}

TEST_F(UpgradeAnalytics, ALevelUpgradeReportsTheLevelsGainedAndAFreeOneNoPrice) {
    Add<ItemLeveling::ItemLevelUpgradeAnalyticsController>();
    // The start level of 2 comes with the event below, so the gain is 5 - 2 = 3. IsMaxLevel keeps
    // its default, in line with a level of 5 out of 9.
    Model::ItemLevelAndExperienceDelta delta{.LevelUpResult = {.NewLevel = 5}, .MaxLevel = 9, .ExperienceDelta = 340};
    // No price is passed; the report still has both currency fields, written as 0.
    group->Send(
        Model::ItemLevelUpgradeCompleted::WithValue(Core::NpcShopId(4), ItemIdOf("sword"), 2, true, false, delta));
    EXPECT_THAT(
        analytics->Of("orvane_item_levelup"),
        ElementsAre(AllOf(HasSubstr("event_id=item_levelup"), HasSubstr("start_item_level=2"),
                          HasSubstr("result_item_level=5"), HasSubstr("level_delta=3"), HasSubstr("exp_delta=340"),
                          HasSubstr("currency_id=0"), HasSubstr("currency_value=0"), HasSubstr("is_equipped=True"),
                          HasSubstr("is_full_durability=False"), HasSubstr("is_max_level=False"))));
}

} // namespace
} // namespace Orvane::Client
