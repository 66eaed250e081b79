/*
 * Spins the gallery's reel in several shapes and checks which icon stands in the middle of its
 * window, at rest and after each run. ShowReel builds the markup for the test's shape and keeps
 * the reel in the fixture, where InTheMiddle reads it, so it has to be called first. The test
 * itself supplies the time to UpdateScroll and steps a frame after each call, so that the views
 * have moved before they are measured.
 */
#include "support/ui/ui_test_fixture.h"
#include "support/ui_gallery/gallery.h"
#include "ui/images/content_image.h"
#include "ui/scroll/scroll_ui_component.h"

namespace Orvane::Testing {
namespace {

// One layout to test. Corner is used only by the vertical markup; the horizontal one leaves the
// grid's corner at its default.
struct ReelShape {
    const char* Name;
    bool Vertical;
    // How many cells the window shows.
    int Cells;
    // Where the strip's grid starts.
    const char* Corner = "TopLeft";
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReelShape. Without it, a failure would print the shape's raw bytes.
void PrintTo(const ReelShape& shape, std::ostream* out) {
    *out << shape.Name;
}

// The gallery's reel shows a coin as filler, a gem at rest and a star as its result. A cell with its spacing is
// 128 long.
struct Reels : UITest, testing::WithParamInterface<ReelShape> {
    Reels() { Gallery::Prepare(); }

    Handle<UI::ScrollUIComponentBase> ShowReel(const ReelShape& shape) {
        // The last cell has no spacing after it, hence the 8 taken off: one cell gives 120 and
        // three give 376.
        const float window = static_cast<float>(shape.Cells) * 128 - 8;
        const std::string markup = shape.Vertical ? fmt::format(R"(
            <GalleryReel size="120 {0}" with="ScrollView Mask" horizontal="false" vertical="true"
                movement="Unrestricted" scrollRect="." content="Strip" contentGridLayoutGroup="Strip"
                startLength="0.3" endLength="0.5">
              <GridGroup name="Strip" anchor="BottomEdge" cell="120" spacing="8" align="Bottom" corner="{1}"
                  SizeFitter.fitHeight="Preferred">
                <ContentImage as="template" fit="Contain" with="SlotMachineElement" images="."/>
              </GridGroup>
            </GalleryReel>)",
                                                                window, shape.Corner)
                                                  : fmt::format(R"(
            <GalleryReel size="{0} 120" with="ScrollView Mask" horizontal="true" vertical="false"
                movement="Unrestricted" scrollRect="." content="Strip" contentGridLayoutGroup="Strip"
                startLength="0.3" endLength="0.5">
              <GridGroup name="Strip" anchor="LeftEdge" cell="120" spacing="8" align="Left"
                  SizeFitter.fitWidth="Preferred">
                <ContentImage as="template" fit="Contain" with="SlotMachineElement" images="."/>
              </GridGroup>
            </GalleryReel>)",
                                                                window);
        reel = ShowWidget<UI::ScrollUIComponentBase>(markup);
        StepFrames(2);
        return reel;
    }

    // The icon of the view whose middle stands nearest the middle of the window, and how far off it stands.
    std::pair<AssetReference, float> InTheMiddle() const {
        const Vector2 middle = reel->GetTransform().Position();
        AssetReference icon;
        // With no views the result is an empty reference and this largest float, which fails the
        // tests' limit on the offset.
        float nearest = std::numeric_limits<float>::max();
        for (const auto& view : reel->GetComponentsInChildren<UI::ContentImage>()) {
            if (const float distance = Distance(Vector2(view->GetTransform().Position()), middle); distance < nearest) {
                nearest = distance;
                icon = view->Reference();
            }
        }
        return {icon, nearest};
    }

    Handle<UI::ScrollUIComponentBase> reel;
};

TEST_P(Reels, AReelRestsOnItsRestViewAndStopsOnItsResultInTheMiddle) {
    ShowReel(GetParam());
    // A reset alone must bring the gem to the middle, before any run has started.
    reel->ResetScroll();
    StepFrame();
    auto [icon, offset] = InTheMiddle();
    EXPECT_EQ(icon, AssetReference("gallery/gem"));
    EXPECT_LT(offset, 1);

    // The second run starts from where the first one stopped, with no reset between them, so a
    // reel must also reach its result from there.
    for (const float duration : {2.0f, 3.1f}) {
        for (float time = 0; time < duration; time += 1.0f / 30) {
            reel->UpdateScroll(duration, time);
            StepFrame();
        }
        // The summed steps of 1/30 need not hit the duration exactly, and the loop ends before
        // passing it. This call gives the reel its exact end time.
        reel->UpdateScroll(duration, duration);
        StepFrame();
        std::tie(icon, offset) = InTheMiddle();
        EXPECT_EQ(icon, AssetReference("gallery/star")) << "a run of " << duration << " s";
        // A cell and its spacing are 128 long, so an offset under 1 means that the star is centred
        // and not merely the nearest view.
        EXPECT_LT(offset, 1);
    }
}

// With three cells the result has to stop in the middle one, not at an edge of the window. The
// names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, Reels,
                         testing::Values(ReelShape{"VerticalOneCell", true, 1},
                                         ReelShape{"VerticalThreeCells", true, 3},
                                         ReelShape{"VerticalFromTheBottom", true, 1, "BottomLeft"},
                                         ReelShape{"HorizontalOneCell", false, 1},
                                         ReelShape{"HorizontalThreeCells", false, 3}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace Orvane::Testing
