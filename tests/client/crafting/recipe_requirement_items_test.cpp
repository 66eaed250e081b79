/*
 * Checks the row of items that a craft requires: how many slots it has, and how each reads what is
 * held against what is needed. The fixture gives the group a player with 2 wood and then creates
 * the row once; Show passes it a new list, with the free flag and the iterations, and steps a
 * frame. The tests change the pockets between calls of Show and then read the slots' texts,
 * colours and opacity.
 */
#include <gtest/gtest.h>

#include "client/crafting/module.h"
#include "client/crafting/recipe_requirement_items.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/text.h"
#include "platform/render/screen.h"
#include "support/built_assets/built_assets.h"
#include "support/player_items/test_player.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::Crafting {
namespace {

using Configuration::ItemPrice;
using Testing::ItemIdOf;

// The row of the sample game's forge, on the real PlayerItems of a player who holds 2 wood.
struct RecipeRequirementItems : Testing::UITest {
    RecipeRequirementItems() {
        Testing::MountBuiltAssets();
        Render::Screen::SetSize(1920, 1080);
        TypeRegistry::AddModule("orvane.client.crafting", &RegisterCraftingTypes);
        // The player joins the group before the widget is created, and the row is handed that same
        // player's items in Show.
        player.DefineIn(*group);
        player.Put(Testing::InPocket(0), Testing::ItemOf("wood", 2));
        row = ShowWidget<RecipeRequirementItemsContainerUIComponent>(
            R"(<RecipeRequirementItemsContainerUIComponent with="HorizontalGroup" size="1200 120"
                   template="@ui/npc_shops/requirement_item"/>)");
    }

    void Show(std::vector<ItemPrice> prices, bool isFree = false, std::uint32_t iterations = 1) {
        UpdateComponent(row, {.RequirementItems = UI::SharedList<ItemPrice>(std::move(prices)),
                              .IsFree = isFree,
                              .IterationsCount = iterations,
                              .OnItemClick = [this](Core::ItemId id, const auto&) { taps.push_back(id); },
                              .PlayerItems = Rules::EquatablePlayerItems(player.PlayerItems)});
        StepFrame();
    }

    // The slots come in the order of the required items, so an index in the list is also the index
    // of its slot.
    std::vector<Handle<RecipeRequirementItemUIComponent>> Slots() const {
        return row->Owner().GetComponentsInChildren<RecipeRequirementItemUIComponent>();
    }
    static std::string CountOf(const Handle<RecipeRequirementItemUIComponent>& slot) {
        return slot->Owner().FindChild("Count")->GetComponent<Canvas::Text>()->GetText();
    }
    static bool IsCountShown(const Handle<RecipeRequirementItemUIComponent>& slot) {
        return slot->Owner().FindChild("Count")->IsActiveInHierarchy();
    }
    static float AlphaOf(const Handle<RecipeRequirementItemUIComponent>& slot) {
        return slot->Owner().GetComponent<Canvas::CanvasGroup>()->Alpha();
    }

    Testing::TestPlayer player{store};
    Handle<RecipeRequirementItemsContainerUIComponent> row;
    std::vector<Core::ItemId> taps;
};

TEST_F(RecipeRequirementItems, TheRowFillsItsSlotsAndLeavesTheRestEmpty) {
    // 2 wood are held of 3, and an item that is not held at all still gets its slot and reads 0.
    Show({{ItemIdOf("wood"), 3}, {ItemIdOf("ore"), 1}});
    const auto slots = Slots();
    ASSERT_EQ(slots.size(), 6u) << "the row shows at least six slots";
    EXPECT_EQ(CountOf(slots[0]), "2/3");
    EXPECT_EQ(CountOf(slots[1]), "0/1");
    // Slots 2 to 5 stay in the row as faint places: no count, no icon, and a button that takes no
    // tap.
    for (std::size_t index = 2; index < slots.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_FLOAT_EQ(AlphaOf(slots[index]), 0.25f);
        EXPECT_FALSE(IsCountShown(slots[index]));
        EXPECT_FALSE(slots[index]->Owner().FindChild("Icon")->IsActiveInHierarchy());
        EXPECT_FALSE(slots[index]->Owner().GetComponent<Canvas::Button>()->IsInteractable());
    }
    EXPECT_FLOAT_EQ(AlphaOf(slots[0]), 1);

    // The same item seven times: equal entries are not merged, and six is a minimum, not a limit.
    Show(std::vector<ItemPrice>(7, {ItemIdOf("wood"), 1}));
    EXPECT_EQ(Slots().size(), 7u) << "a longer list takes a slot for each item";
}

// A free craft reads as enough, and never as more than is held: the camp's workbench, free for the tutorial's ingot,
// read "6/3" ore to a player who held 3.
TEST_F(RecipeRequirementItems, AFreeCraftReadsAsEnoughWithoutAddingItsPriceAndIterationsMultiply) {
    struct Case {
        bool IsFree;
        std::uint32_t Iterations;
        const char* Count;
        bool IsEnough;
    };
    const auto colourOf = [this] {
        return Slots()[0]->Owner().FindChild("Count")->GetComponent<Canvas::Text>()->GetColor();
    };
    // The colours are learned rather than written down: the first case of each kind stores what it
    // sees, and the later case of that kind must match it.
    std::optional<Color> enough;
    std::optional<Color> tooFew;
    // The need is 3 times the iterations, so 4 iterations ask for 12. A free craft lifts the held
    // number to the need, which turns 2/12 into 12/12.
    for (const Case& test : {Case{false, 1, "2/3", false}, Case{true, 1, "3/3", true}, Case{false, 4, "2/12", false},
                             Case{true, 4, "12/12", true}}) {
        SCOPED_TRACE(test.Count);
        Show({{ItemIdOf("wood"), 3}}, test.IsFree, test.Iterations);
        EXPECT_EQ(CountOf(Slots()[0]), test.Count);
        std::optional<Color>& expected = test.IsEnough ? enough : tooFew;
        expected = expected.value_or(colourOf());
        EXPECT_EQ(colourOf(), *expected);
    }
    // The cases above include both kinds, so both colours are set by now and two real colours are
    // compared.
    EXPECT_NE(enough, tooFew) << "too few looks like enough";
    // The third wood meets the need exactly, the edge at which the colour must change without the
    // craft being free.
    player.Put(Testing::InPocket(1), Testing::ItemOf("wood", 1));
    Show({{ItemIdOf("wood"), 3}});
    EXPECT_EQ(CountOf(Slots()[0]), "3/3");
    EXPECT_EQ(colourOf(), enough) << "exactly enough looks like too few";
    player.Put(Testing::InPocket(2), Testing::ItemOf("wood", 3));
    Show({{ItemIdOf("wood"), 3}}, true);
    // The left number is the larger of what is held and what is needed: 6 held against 3 stays 6.
    // Adding the price for a free craft would read 9/3.
    EXPECT_EQ(CountOf(Slots()[0]), "6/3") << "what is held, free or not";
}

} // namespace
} // namespace Orvane::Client::Crafting
