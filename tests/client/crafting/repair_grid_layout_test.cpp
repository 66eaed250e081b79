#include <set>

#include <gmock/gmock.h>

#include "client/crafting/stations/repair_grid_layout.h"
#include "platform/canvas/layout.h"
#include "support/canvas/canvas_test_fixture.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::Crafting {
namespace {

struct RepairGrid : Testing::UITest {
    RepairGrid() { Register<RepairEquipmentsGridFlowLayoutGroup>(); }

    void ShowCells(int count) {
        std::string cells;
        for (int index = 0; index < count; ++index) {
            cells += fmt::format("<Image name='Cell{0}'/>", index);
        }
        // The group has a field named size, so the rectangle takes its size from a parent.
        Show(fmt::format(R"(<Object with="RectTransform" anchor="BottomLeft" size="340 200">
                              <Object name="Grid" anchor="Stretch" with="RepairEquipmentsGridFlowLayoutGroup"
                                  RepairEquipmentsGridFlowLayoutGroup.padding="10 20"
                                  RepairEquipmentsGridFlowLayoutGroup.size="100 50"
                                  RepairEquipmentsGridFlowLayoutGroup.spacing="10 10">{0}</Object>
                            </Object>)",
                         cells));
        Canvas::Layout::Flush();
    }

    RepairEquipmentsGridFlowLayoutGroup& Grid() const { return Get<RepairEquipmentsGridFlowLayoutGroup>("Grid"); }
};

// Rows as wide as the rectangle allows, centred in it, and a short last row centred under the full ones.
TEST_F(RepairGrid, FillsRowsAndCentresTheLastOne) {
    ShowCells(7);
    // Inside the margins 320 wide: three cells of 100 with 10 between, so three rows.
    std::set<float> rows;
    for (int index = 0; index < 7; ++index) {
        const Rect cell = ScreenRectOf(fmt::format("Cell{0}", index));
        EXPECT_NEAR(cell.Width, 100, 0.01f);
        EXPECT_NEAR(cell.Height, 50, 0.01f);
        rows.insert(cell.Y);
    }
    EXPECT_EQ(rows.size(), 3u);
    EXPECT_NEAR(ScreenRectOf("Cell0").X, 10, 0.01f);
    EXPECT_NEAR(ScreenRectOf("Cell2").X, 230, 0.01f);
    EXPECT_NEAR(ScreenRectOf("Cell6").X, ScreenRectOf("Cell1").X, 0.01f) << "the last cell alone is not centred";
    EXPECT_NEAR(Grid().Measure(Canvas::Horizontal).Preferred, 320 + 20, 0.01f);
    EXPECT_NEAR(Grid().Measure(Canvas::Vertical).Preferred, 3 * 50 + 2 * 10 + 40, 0.01f);
}

// A station that opens no others has nothing to show: the grid is as large as its margins and places nothing, where it
// would otherwise divide by its count of columns.
TEST_F(RepairGrid, WithoutCellsIsItsMargins) {
    ShowCells(0);
    const Canvas::SizeWish across = Grid().Measure(Canvas::Horizontal);
    const Canvas::SizeWish down = Grid().Measure(Canvas::Vertical);
    EXPECT_EQ(across.Min, 0);
    EXPECT_NEAR(across.Preferred, 20, 0.01f);
    EXPECT_NEAR(down.Preferred, 40, 0.01f);
    Grid().Arrange(Canvas::Horizontal);
    Grid().Arrange(Canvas::Vertical);
}

} // namespace
} // namespace Orvane::Client::Crafting
