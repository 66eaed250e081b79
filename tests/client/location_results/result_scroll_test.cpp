/*
 * Drives a location result reel by hand and checks what its cells show before, during and after a
 * spin. The fixture builds the registries and the markup, Fill hands the line its data, and each
 * test then moves the reel by calling UpdateScroll with a second argument that rises towards 1.
 * The cells are read back from the strip and pressed through their own buttons, so a press goes
 * through the same cell that decides whether to pass it on. Fill has to come before any reading or
 * scrolling, since it brings the reward, the registries and the click handler.
 */
#include <algorithm>

#include "battle/render/units/config/visual_registries.h"
#include "client/item_widgets/item_preview.h"
#include "client/item_widgets/module.h"
#include "client/location_results/location_result_scroll.h"
#include "client/location_results/module.h"
#include "configuration/core/item_registry.h"
#include "rules/battle/elemental_registry.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/items/item_modifier_registries.h"
#include "support/configuration/registries.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::LocationResults {
namespace {

// Both ids are keys of the JSON registries built in the fixture, so a change here needs the same
// change there.
constexpr Core::GeneratorId Chest{4};
constexpr Core::HiddenRewardId Hidden{2};

// A reel of five cells, and a generator of two kinds of coin.
struct ResultScroll : Testing::UITest {
    // The two modules are registered before the markup that names their component types is shown.
    ResultScroll() {
        TypeRegistry::AddModule("orvane.client.location_results", &RegisterLocationResultsTypes);
        TypeRegistry::AddModule("orvane.client.item_widgets", &ItemWidgets::RegisterItemWidgetTypes);
        generators = Testing::MakeRegistry<Configuration::GeneratorConfigRegistry>(
            R"({"4": {"Items": [{"Id": 11, "Count": 3}, {"Id": 12, "Count": 1}]}})");
        hidden = Testing::MakeRegistry<Battle::HiddenRewardVisualRegistry>(R"({"2": {"Icon": "icons/markers/chest"}})");
        // Items 11 and 12 are the ones the generator yields, so each has an entry in the item
        // registry and in its visual counterpart.
        previews.ItemRegistry = Testing::MakeRegistry<Configuration::ItemRegistry>(R"({"11": {}, "12": {}})");
        previews.ItemVisualRegistry = Testing::MakeRegistry<Rules::ItemVisualRegistry>(R"({"11": {}, "12": {}})");
        previews.ItemModifierElementalRegistry = MakeRef<Rules::ItemModifierElementalRegistry>();
        previews.ElementalRegistry = Testing::MakeRegistry<Rules::ElementalRegistry>(R"({"-2116887451": {}})");
        previews.ElementalVisualRegistry =
            Testing::MakeRegistry<Battle::ElementalVisualRegistry>(R"({"-2116887451": {}})");
        // The parts find each other by object name, so renaming Reel, Strip, Inactive, Hidden or
        // Item means changing the attributes that refer to them. Inactive also has to stay the
        // first child of the cell, because a test reaches it by index.
        line = ShowWidget<LocationResultScrollLineUIComponent>(R"(
            <LocationResultScrollLineUIComponent with="RectTransform" scrollUIComponent="Reel">
              <LocationResultScrollUIComponent name="Reel" size="200 600" with="ScrollView" horizontal="false"
                  vertical="true" movement="Unrestricted" scrollRect="." content="Strip" contentGridLayoutGroup="Strip"
                  startLength="0.2" endLength="0.2">
                <GridGroup name="Strip" anchor="BottomEdge" cell="200 120" align="Bottom" SizeFitter.fitHeight="Preferred">
                  <LocationResultScrollElementUIComponent as="template" with="Button" button="." rootRect="."
                      inactiveRoot="Inactive" hiddenRoot="Hidden" itemRoot="Item" hiddenRewardIcon="Hidden"
                      itemPreview="Item">
                    <Object name="Inactive"/>
                    <ContentImage name="Hidden"/>
                    <ItemPreviewUIComponent name="Item" icon="Icon"><ContentImage name="Icon"/></ItemPreviewUIComponent>
                  </LocationResultScrollElementUIComponent>
                </GridGroup>
              </LocationResultScrollUIComponent>
            </LocationResultScrollLineUIComponent>)");
        StepFrame();
    }

    // An empty reward makes a reel without an item. With isConfigured false the line gets default
    // ids while the registries are still passed, so the lookup has nothing to go by rather than
    // nowhere to look.
    void Fill(std::optional<State::Item> reward, bool isConfigured = true) {
        UI::UpdateComponent(line,
                            {.GeneratorId = isConfigured ? Chest : Core::GeneratorId(),
                             .HiddenRewardId = isConfigured ? Hidden : Core::HiddenRewardId(),
                             .RewardItem = reward,
                             .OnClick = {line.Get(), [this](LocationResultScrollElementUIComponent&) { ++clicks; }},
                             .HiddenRewardVisualRegistry = hidden,
                             .GeneratorsRegistry = generators,
                             .Previews = previews});
        // The frame lets the new data reach the cells before a test reads them.
        StepFrame();
    }
    UI::IScrollUIComponent& Reel() { return *Named("Reel").GetComponent<LocationResultScrollUIComponent>(); }
    // Collected anew at each call, in the order of the strip's children, which need not be the
    // order on screen.
    std::vector<Handle<LocationResultScrollElementUIComponent>> Cells() {
        std::vector<Handle<LocationResultScrollElementUIComponent>> cells;
        for (const Ref<SceneObject>& child : Named("Strip").Children()) {
            cells.push_back(child->GetComponent<LocationResultScrollElementUIComponent>());
        }
        return cells;
    }
    void Press(const Handle<LocationResultScrollElementUIComponent>& cell) {
        cell->Owner().GetComponent<Canvas::Button>()->Click();
    }

    Ref<Configuration::GeneratorConfigRegistry> generators;
    Ref<Battle::HiddenRewardVisualRegistry> hidden;
    ItemWidgets::ItemPreviewCurrentState previews;
    Handle<LocationResultScrollLineUIComponent> line;
    // Counts the presses that the reel passed on to OnClick, not the presses made.
    int clicks = 0;
};

TEST_F(ResultScroll, AReelWithAnItemStartsHiddenSpinsThroughTheGeneratorAndStopsOnIt) {
    Fill(State::Item{.Id = Core::ItemId(12), .Count = 1});
    bool startsHidden = false;
    for (const auto& cell : Cells()) {
        // The address is compared, so the cell has to point at the registry's own entry. One
        // hidden cell is enough, but each cell must be active.
        startsHidden = startsHidden || (cell->IsActive() && cell->HiddenRewardEntry() == &hidden->Get(Hidden));
        EXPECT_TRUE(cell->IsActive());
    }
    EXPECT_TRUE(startsHidden);
    // Adding 0.05 in float gathers rounding errors, so the loop may end just short of 1. The
    // separate call after it makes sure the reel is given exactly 1.
    for (float time = 0; time <= 1.0f; time += 0.05f) {
        Reel().UpdateScroll(1, time);
    }
    Reel().UpdateScroll(1, 1);
    ASSERT_EQ(Reel().CurrentScrollState(), UI::SlotMachineScrollState::End);
    bool stopsOnTheItem = false;
    for (const auto& cell : Cells()) {
        // Item and missing hidden card are asked of the same cell; two cells that each meet one
        // half do not count.
        stopsOnTheItem =
            stopsOnTheItem || (cell->Item() && cell->Item()->Id == Core::ItemId(12) && !cell->HiddenRewardEntry());
    }
    EXPECT_TRUE(stopsOnTheItem);
    // The first child is pressed whatever it shows, and one press must give exactly one click.
    Press(Cells()[0]);
    EXPECT_EQ(clicks, 1) << "a stopped reel passes the press on";
}

TEST_F(ResultScroll, AReelWithoutAnItemShowsEmptyCellsAndIgnoresPressesWhileItSpins) {
    Fill(std::nullopt);
    for (const auto& cell : Cells()) {
        EXPECT_FALSE(cell->IsActive()) << "the inactive look, not the hidden card";
        EXPECT_TRUE(cell->Owner().Children()[0]->IsActiveSelf());
    }
    // One jump to the middle of the spin. The assertion after it matters: on a reel that had
    // already ended, the missing click would say nothing about spinning.
    Reel().UpdateScroll(1, 0.5f);
    ASSERT_NE(Reel().CurrentScrollState(), UI::SlotMachineScrollState::End);
    Press(Cells()[0]);
    EXPECT_EQ(clicks, 0);
}

// The chest of a place whose configuration names no generator or card for its rewards, such as a raid's later stage.
TEST_F(ResultScroll, AReelWithNeitherGeneratorNorCardStillStopsOnItsItem) {
    Fill(State::Item{.Id = Core::ItemId(11), .Count = 3}, false);
    for (float time = 0; time <= 1.0f; time += 0.05f) {
        Reel().UpdateScroll(1, time);
    }
    Reel().UpdateScroll(1, 1);
    ASSERT_EQ(Reel().CurrentScrollState(), UI::SlotMachineScrollState::End);
    // Kept in a variable because each call to Cells makes a new vector, and the search needs a
    // single one.
    const auto cells = Cells();
    EXPECT_TRUE(std::ranges::any_of(cells, [](const auto& cell) {
        return cell->Item() && cell->Item()->Id == Core::ItemId(11) && cell->Item()->Count == 3;
    })) << "the reel does not stop on its item";
}

} // namespace
} // namespace Orvane::Client::LocationResults
