/*
 * Draws a battleground offscreen at three quality levels, each with and without bloom, and reports
 * the time of a frame along with its draw calls and triangles. Each combination resets the process
 * state before and after itself, so it builds its own display and scene.
 */
#include <benchmark/benchmark.h>

#include "harness/figures.h"
#include "platform/base/process_state.h"
#include "platform/render/display.h"
#include "platform/render/post_processing.h"
#include "platform/render/quality.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/scene_object.h"
#include "support/render/battleground.h"

namespace Orvane::Benchmarks {
namespace {

using namespace Render;

// A frame of 1280 x 720 at each quality level, without and with bloom.
void DrawBattleground(benchmark::State& state) {
    ProcessState::Reset();
    Display::Open({.Mode = DisplayMode::Offscreen});
    Testing::BuildBattleground();
    Quality::SetLevel(static_cast<int>(state.range(0)));
    const bool blooms = state.range(1) != 0;
    if (blooms) {
        SceneObject::Create("Volume")->AddComponent<PostProcessingVolume>()->Bloom = Bloom();
    }
    // A frame ahead of the timed loop, so that work done only in the first frame is not timed.
    FrameLoop::RunFrame();

    for (auto _ : state) {
        FrameLoop::RunFrame();
    }
    const std::string name =
        fmt::format("render.battleground_quality_{0}{1}", Quality::Level(), blooms ? "_bloom" : "");
    // The name tells the combinations apart, as in "render.battleground_quality_2_bloom_ms".
    ReportFigure(name + "_ms", 1000 * BestSeconds(20, FrameLoop::RunFrame));
    // This name and the next are the same for every combination, so the list keeps the counts of
    // the one that ran last.
    ReportFigure("render.battleground_draw_calls", Display::LastFrame().DrawCalls);
    ReportFigure("render.battleground_triangles", Display::LastFrame().Triangles);
    ProcessState::Reset();
}
BENCHMARK(DrawBattleground)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->UseRealTime();

} // namespace
} // namespace Orvane::Benchmarks
