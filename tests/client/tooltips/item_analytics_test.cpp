/*
 * Checks the text lines that ItemsAnalyticsController produces for used, deleted, gathered and
 * crafted items. Events reach it in two ways, dispatched to the store or sent to the group, and
 * the tests then read the collected lines in the order of the events. Lines are matched by
 * fragments, so a test names the fields it is about and leaves the others free. The number of
 * lines is asserted before they are read, because Line throws on an index that is missing.
 */
#include <gmock/gmock.h>

#include "client/tooltips/item_analytics.h"
#include "platform/base/exception.h"
#include "support/analytics/analytics_fixture.h"

namespace Orvane::Client::Tooltips {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Both recipes have a result and a currency price. The second also has a custom visual entry, and
// the craft test expects its purchase to be told with a source of its own.
constexpr Core::RecipeId Sword{11};
constexpr Core::RecipeId Set{12};

struct ItemAnalytics : Testing::AnalyticsTest {
    ItemAnalytics() {
        Configure<Rules::RecipeRegistry>(R"({"11": {"ResultItems": [{"Id": "sword", "Count": 1, "Rank": 3}]},
                                             "12": {"ResultItems": [{"Id": "helmet", "Count": 2, "Rank": 1}]}})");
        Configure<Rules::PlayerCraftRecipeRegistry>(R"({"11": {"CurrencyPrice": {"Id": "gems", "Count": 40}},
                                                        "12": {"CurrencyPrice": {"Id": "gems", "Count": 90}}})");
        Configure<Rules::RecipeCustomVisualRegistry>(R"({"12": {"Tier": 2}})");
        // Fills the weapon slot and no other, so a test can check the id of a worn item as well as
        // the 0 told for an empty slot.
        player.Put(Testing::InPreset(State::PresetSlot::Weapon), Testing::ItemOf("axe"));
        controller = Add<ItemsAnalyticsController>();
    }

    const std::string& Line(std::size_t index) const { return analytics->lines.at(index); }

    Handle<ItemsAnalyticsController> controller;
};

TEST_F(ItemAnalytics, UsedAndDeletedItemsAreToldWithWhatThePlayerWears) {
    store->Dispatch(Model::ItemUsedEvent{.Id = Testing::ItemIdOf("potion")});
    // Four pieces of rank 2: the rank is what the line tells as item_level.
    group->Send(Analytics::ItemDeleted{.Item = Testing::ItemOf("wood", 4, 2)});

    ASSERT_EQ(analytics->lines.size(), 2u);
    EXPECT_THAT(Line(0), StartsWith("orvane_item "));
    // The space after the event id keeps the fragment from matching the start of a longer id. In
    // the field checks the space in front keeps it from matching the end of a longer field name.
    EXPECT_THAT(Line(0), HasSubstr("event_id=item_used "));
    EXPECT_THAT(Line(0), HasSubstr(" entity_id=" + std::to_string(Testing::ItemIdOf("potion").Value)));
    EXPECT_THAT(Line(0), HasSubstr(" weapon=" + std::to_string(Testing::ItemIdOf("axe").Value)));
    EXPECT_THAT(Line(0), HasSubstr(" body=0"));
    EXPECT_THAT(Line(1), HasSubstr("event_id=item_deleted "));
    EXPECT_THAT(Line(1), HasSubstr(" count=4"));
    EXPECT_THAT(Line(1), HasSubstr(" item_level=2"));
}

TEST_F(ItemAnalytics, EachGatheredItemIsAnEventOfItsOwnThatNamesNoRecipe) {
    group->Send(Model::PlayerItemCraftedEvent{.Recipe = Sword, .CraftType = Rules::PlayerCraftType::Normal});
    store->Dispatch(Model::LootPopupMessageAddedEvent{
        .Items = {Testing::ItemOf("wood", 3), Testing::ItemOf("ore", 2), Testing::ItemOf("essence", 9)}});

    ASSERT_EQ(analytics->lines.size(), 4u);
    const char* names[] = {"wood", "ore", "essence"};
    const char* counts[] = {" count=3", " count=2", " count=9"};
    for (std::size_t index = 0; index < 3; ++index) {
        SCOPED_TRACE(names[index]);
        EXPECT_THAT(Line(index + 1), HasSubstr("event_id=gathered "));
        EXPECT_THAT(Line(index + 1), HasSubstr(" entity_id=" + std::to_string(Testing::ItemIdOf(names[index]).Value)));
        EXPECT_THAT(Line(index + 1), HasSubstr(counts[index]));
        EXPECT_THAT(Line(index + 1), HasSubstr(" recipe_id=0")) << "not the craft that came before";
    }
}

TEST_F(ItemAnalytics, ACraftTellsItsSourceRecipeResultAndPrice) {
    group->Send(Model::PlayerItemCraftedEvent{.Recipe = Sword, .CraftType = Rules::PlayerCraftType::Normal});
    group->Send(Model::PlayerItemCraftedEvent{.Recipe = Sword, .CraftType = Rules::PlayerCraftType::Currency});
    group->Send(Model::PlayerItemCraftedEvent{.Recipe = Set, .CraftType = Rules::PlayerCraftType::Currency});
    group->Send(
        Model::PlayerItemCraftedEvent{.Recipe = Core::RecipeId(99), .CraftType = Rules::PlayerCraftType::Normal});
    // The item of the event has rank 6 while the recipe is configured with a result of rank 1, so
    // the level of 6 expected below can come from the item alone.
    group->Send(
        Model::EquipmentItemCraftedEvent{.ContainerId = 5, .Item = Testing::ItemOf("helmet", 1, 6), .RecipeId = Set});

    ASSERT_EQ(analytics->lines.size(), 5u);
    EXPECT_THAT(Line(0), HasSubstr(" source=resources"));
    EXPECT_THAT(Line(0), HasSubstr(" recipe_id=11"));
    EXPECT_THAT(Line(0), HasSubstr(" entity_id=" + std::to_string(Testing::ItemIdOf("sword").Value)));
    EXPECT_THAT(Line(0), HasSubstr(" item_level=3"));
    // The recipe does have a price of 40, but a normal craft does not pay it, so the field must be
    // absent and not just zero.
    EXPECT_THAT(Line(0), Not(HasSubstr("currency_value")));
    EXPECT_THAT(Line(1), HasSubstr(" source=hard currency"));
    EXPECT_THAT(Line(1), HasSubstr(" currency_value=40"));
    EXPECT_THAT(Line(2), HasSubstr(" source=set for hard currency"));
    EXPECT_THAT(Line(2), HasSubstr(" currency_value=90"));
    EXPECT_THAT(Line(3), HasSubstr(" recipe_id=99"));
    EXPECT_THAT(Line(3), Not(HasSubstr("entity_id"))) << "a recipe that is not configured has no result to tell";
    EXPECT_THAT(Line(4), HasSubstr("event_id=crafted "));
    EXPECT_THAT(Line(4), HasSubstr(" recipe_id=12"));
    EXPECT_THAT(Line(4), HasSubstr(" item_level=6"));

    // The exception passes through Send to the caller. The count of lines after it shows that the
    // failed craft added none.
    EXPECT_THROW(group->Send(Model::PlayerItemCraftedEvent{.Recipe = Sword,
                                                           .CraftType = static_cast<Rules::PlayerCraftType>(7)}),
                 ArgumentException);
    EXPECT_EQ(analytics->lines.size(), 5u);
}

} // namespace
} // namespace Orvane::Client::Tooltips
