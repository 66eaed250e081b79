/*
 * Measures the frames of a crowd of 200 animated figures, first without opening a display and then
 * drawn offscreen. Crowd sets up the scene and, in each frame, gives every figure a new speed
 * before it advances the clock and runs the frame loop. Both benchmarks play a whole round before
 * they measure, so that each figure has been through all its changes once.
 */
#include <benchmark/benchmark.h>

#include "harness/figures.h"
#include "platform/base/clock.h"
#include "platform/base/process_state.h"
#include "platform/render/display.h"
#include "platform/scene/frame_loop.h"
#include "support/animation/animated_figure.h"
#include "support/render/stage.h"

namespace Orvane::Benchmarks {
namespace {

constexpr int FigureCount = 200;
constexpr int Columns = 20;
// Longer than it takes every figure to change its pace and to wave.
constexpr int FramesPerRound = 48;

// A crowd in full view that keeps changing its pace and waving, so that blends, transitions and calls all take part.
class Crowd {
public:
    Crowd() {
        Clock::Drive();
        Testing::AddCamera({0, 22, -24}, {});
        Testing::AddBox({0, -0.5f, 0}, {60, 1, 40}, Colors::Gray);
        for (int index = 0; index < FigureCount; ++index) {
            // Twenty columns and ten rows, 1.5 apart. Index 0 stands at x = -9.5 * 1.5 = -14.25
            // and z = -5 * 1.5 = -7.5, and index 199 at x = 14.25 and z = 6.
            const Vector3 place = Vector3(index % Columns - 9.5f, 0, index / Columns - 5) * 1.5f;
            animators.push_back(figures.Add(place, static_cast<float>(index) * 37));
        }
    }

    void RunFrame() {
        // Neighbouring figures are one phase apart, so the waves are spread over the round: each
        // figure reaches phase 0 once in 48 frames, and in any frame four or five of the 200 do.
        int phase = ++frame;
        for (const auto& animator : animators) {
            phase = (phase + 1) % FramesPerRound;
            // The first argument runs from 0 at phase 0 through 1 at phase 24 to just under 2 at
            // phase 47. The cast comes before the division, which would otherwise drop the
            // fraction.
            animator->SetFloat("Speed", Bounce(static_cast<float>(phase) * 2 / FramesPerRound, 1));
            if (phase == 0) {
                animator->SetTrigger("Wave");
            }
        }
        // A fixed step, so what a frame animates doesn't depend on how long the last one took.
        Clock::Advance(1.0 / 30);
        FrameLoop::RunFrame();
    }

    void RunRound() {
        for (int count = 0; count < FramesPerRound; ++count) {
            RunFrame();
        }
    }

private:
    Testing::AnimatedFigures figures;
    std::vector<Handle<Animation::Animator>> animators;
    int frame = 0;
};

void AnimateFigures(benchmark::State& state) {
    ProcessState::Reset();
    Crowd crowd;
    crowd.RunRound();
    for (auto _ : state) {
        crowd.RunFrame();
    }
    ReportFigure("render.animate_200_figures_ms", 1000 * BestSeconds(20, [&] { crowd.RunFrame(); }));
    ProcessState::Reset();
}
BENCHMARK(AnimateFigures)->Unit(benchmark::kMillisecond);

void DrawAnimatedFigures(benchmark::State& state) {
    ProcessState::Reset();
    Render::Display::Open({.Mode = Render::DisplayMode::Offscreen});
    Crowd crowd;
    crowd.RunRound();
    for (auto _ : state) {
        crowd.RunFrame();
    }
    // Single frames differ in which figures wave, so a whole round is counted and divided by its
    // length: 96 allocations in a round would be reported as 2.
    const auto allocations = static_cast<double>(CountAllocations([&] { crowd.RunRound(); }));
    ReportFigure("render.frame_allocations", allocations / FramesPerRound);
    ReportFigure("render.frame_triangles", Render::Display::LastFrame().Triangles);
    ProcessState::Reset();
}
BENCHMARK(DrawAnimatedFigures)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
} // namespace Orvane::Benchmarks
