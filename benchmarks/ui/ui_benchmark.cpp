/*
 * Times frames of the interface and counts their allocations, with drawing reduced to an empty
 * list. Start prepares the gallery, the store bindings and the update controller on the static
 * group; a benchmark then opens the gallery or a single list and steps it with RunFrames.
 * ProcessState::Reset comes once the measuring is done, so each Start is paired with one Reset.
 */
#include <benchmark/benchmark.h>

#include "core/container/dependency_tree.h"
#include "core/store/bindings.h"
#include "harness/figures.h"
#include "platform/base/clock.h"
#include "platform/canvas/ui_canvas.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/scene/frame_loop.h"
#include "support/ui_gallery/gallery.h"
#include "ui/core/ui_update_controller.h"
#include "ui/progress/indicators.h"
#include "ui/scroll/scroll_animators.h"

namespace Orvane {
namespace {

using Benchmarks::CountAllocations;
using Benchmarks::ReportFigure;

// Stands in for a graphics card, so that batching is measured and drawing is not.
struct IdleDrawList final : Render::DrawList {
    const Render::View& GetView() const override { return View; }
    void Add(const Render::DrawCall&) override {}
    void AddSpotShadow(const Vector3&, float) override {}

    Render::View View;
};

// The clock moves a sixtieth of a second per frame whatever the frame really costs, so 60 frames
// are one second to the interface. Submitting the shown screen drawables belongs to the measured
// work, and each frame gets a new list.
void RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        Clock::Advance(1.0 / 60);
        FrameLoop::RunFrame();
        IdleDrawList list;
        for (Render::Drawable* drawable : Render::Drawable::Shown(Render::DrawSpace::Screen)) {
            drawable->Submit(list);
        }
    }
}

GroupComponent& Start() {
    Clock::Drive();
    Testing::Gallery::Prepare();
    StaticGroup& group = StaticGroup::CreateInstance();
    EventSourcingActivator::Install(*MakeRef<DependencyTree>(group));
    group.Owner().AddComponent<UI::UIUpdateController>();
    return group;
}

// A change that passes through a container to ten children.
void UIEdit(benchmark::State& state) {
    const auto dots = Testing::Gallery::Open(Start())->GetComponentInChildren<UI::IndicatorsContainerUIComponent>();
    // Flips one bit, so that each call leaves a value unlike the last: 0 becomes 16, then 0 again.
    // Assigning a constant would change something only the first time.
    const auto edit = [&] { UpdateComponent(dots)->ActiveIndicators ^= 16; };
    UpdateComponent(dots)->IsActive = false;
    for ([[maybe_unused]] auto iteration : state) {
        edit();
    }
    ReportFigure("ui.edit_allocations", static_cast<double>(CountAllocations(edit)));
    ProcessState::Reset();
}

void UIIdleFrame(benchmark::State& state) {
    const auto gallery = Testing::Gallery::Open(Start());
    // Until the cooldown and the timed bar have run out. The marquee never rests.
    gallery->GetComponentInChildren<UI::AutoScrollUIAnimator>()->SetEnabled(false);
    // 1200 frames, or twenty seconds of the driven clock, run before the loop so that the settling
    // is not timed.
    RunFrames(60 * 20);
    for ([[maybe_unused]] auto iteration : state) {
        RunFrames(1);
    }
    // This is the total over sixty frames, whereas the time reported next is for one frame.
    ReportFigure("ui.idle_frame_allocations", static_cast<double>(CountAllocations([] { RunFrames(60); })));
    ReportFigure("ui.idle_frame_ms", Benchmarks::BestSeconds(20, [] { RunFrames(1); }) * 1000);
    ProcessState::Reset();
}

// The seconds of a frame, on the way down eighty rows and up again.
double ScrollFrameSeconds(int rows) {
    constexpr int Frames = 120;
    const auto canvas = SceneObject::Create("Canvas", Start())->AddComponent<Canvas::UICanvas>();
    const auto list = Instantiate(*Content::Load<Testing::Gallery::GalleryList>("gallery/list"), canvas);
    UpdateComponent(list)->Count = rows;
    RunFrames(2);
    Canvas::RectTransform& content = *list->GetComponent<Canvas::ScrollView>()->Content();
    const double seconds = Benchmarks::BestSeconds(10, [&] {
        for (int frame = 0; frame < 2 * Frames; ++frame) {
            // 120 frames down by 48 make 5760 units, and 120 frames back undo them, so each repeat
            // starts from the same place.
            content.SetAnchoredPosition(content.AnchoredPosition() + Vector2(0, frame < Frames ? 48 : -48));
            RunFrames(1);
        }
    });
    ProcessState::Reset();
    return seconds / (2 * Frames);
}

void UIScroll(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const double longList = ScrollFrameSeconds(10'000);
        ReportFigure("ui.scroll_frame_ms", longList * 1000);
        // Near 1 when a frame costs the same however many rows there are. The short list gets a
        // Start and a Reset of its own in the second call.
        ReportFigure("ui.scroll_10000_vs_100_rows", longList / ScrollFrameSeconds(100));
    }
}

BENCHMARK(UIEdit);
BENCHMARK(UIIdleFrame);
BENCHMARK(UIScroll)->Iterations(1);

} // namespace
} // namespace Orvane
