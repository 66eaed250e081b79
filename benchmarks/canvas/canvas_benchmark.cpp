/*
 * Measures what a frame costs on a screen of many buttons: standing still, with one text changing,
 * and with a display open. Each benchmark builds the screen with ShowScreen and hands Measure a
 * frame to repeat. The clock moves only as RunFrame advances it, so the frames follow the same
 * time steps on a slow or a fast machine.
 */
#include <benchmark/benchmark.h>

#include "harness/figures.h"
#include "platform/base/clock.h"
#include "platform/base/process_state.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/module.h"
#include "platform/canvas/text.h"
#include "platform/canvas/ui_canvas.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/input/feed.h"
#include "platform/render/display.h"
#include "platform/scene/frame_loop.h"

namespace Orvane {
namespace {

constexpr const char* Screen = R"(
<UICanvas>
  <Image color="#141824"/>
  <ScrollView with="Mask" margin="40 110 40 40">
    <GridGroup anchor="TopEdge" cell="120" spacing="12" SizeFitter.fitHeight="Preferred">
      <Button Image.color="#345" repeat="200">
        <Image margin="20" fill="Clockwise" amount="0.7"/>
        <Image anchor="TopLeft" size="30" GraphicEffect.tone="Grayscale"/>
        <Text align="BottomRight" outline="black">99</Text>
      </Button>
    </GridGroup>
  </ScrollView>
</UICanvas>)";

// Counts the calls in place of a graphics card, so that only the canvas's own work is measured.
struct CallCounter final : Render::DrawList {
    const Render::View& GetView() const override { return View; }
    void Add(const Render::DrawCall&) override { ++Calls; }
    void AddSpotShadow(const Vector3&, float) override {}

    // A member because GetView returns a reference to it; it keeps its default values.
    Render::View View;
    int Calls = 0;
};

// Steps the clock before the loop runs, then submits the screen-space drawables to a fresh
// counter, so the result covers this frame alone.
int RunFrame() {
    Clock::Advance(1.0 / 60);
    FrameLoop::RunFrame();
    CallCounter counter;
    for (Render::Drawable* drawable : Render::Drawable::Shown(Render::DrawSpace::Screen)) {
        drawable->Submit(counter);
    }
    return counter.Calls;
}

Handle<SceneObject> ShowScreen() {
    Clock::Drive();
    TypeRegistry::AddModule("canvas", &Canvas::RegisterCanvasTypes);
    // Has to precede the Load below, which asks for the same path without its extension.
    Catalog::Get().AddFile("ui/screen.blueprint", Screen);
    const auto screen = Instantiate(*Content::Load<SceneObject>("ui/screen"));
    Input::Feed::MoveMouse({300, 300});
    return screen;
}

void Measure(benchmark::State& state, const std::string& name, const std::function<void()>& frame) {
    // Half a second of driven time (30 / 60), which keeps first-frame work out of the figures.
    for (int warmUp = 0; warmUp < 30; ++warmUp) {
        frame();
    }
    for ([[maybe_unused]] auto iteration : state) {
        frame();
    }
    Benchmarks::ReportFigure("canvas." + name + "_allocations",
                             static_cast<double>(Benchmarks::CountAllocations(frame)));
    Benchmarks::ReportFigure("canvas." + name + "_ms", Benchmarks::BestSeconds(20, frame) * 1000);
    // Calls RunFrame itself, as `frame` returns nothing.
    Benchmarks::ReportFigure("canvas.draw_calls", RunFrame());
    // Comes last: `frame` relies on the state that ShowScreen set up.
    ProcessState::Reset();
}

void IdleFrame(benchmark::State& state) {
    ShowScreen();
    Measure(state, "idle_frame", RunFrame);
}

void ChangedFrame(benchmark::State& state) {
    Canvas::Text& counter = *ShowScreen()->GetComponentInChildren<Canvas::Text>();
    Measure(state, "changed_frame", [&] {
        // Differs from one frame count to the next yet stays two digits long: 39 gives 19, 40
        // gives 10.
        counter.SetText(std::to_string(10 + Clock::FrameCount() % 10));
        RunFrame();
    });
}

void DrawnFrame(benchmark::State& state) {
    // Opened before the screen is built, so the warm-up frames run with the display too.
    Render::Display::Open({.Mode = Render::DisplayMode::Offscreen});
    ShowScreen();
    Measure(state, "drawn_frame", RunFrame);
}

BENCHMARK(IdleFrame);
BENCHMARK(ChangedFrame);
BENCHMARK(DrawnFrame);

} // namespace
} // namespace Orvane
