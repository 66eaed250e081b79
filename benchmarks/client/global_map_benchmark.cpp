#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "client/drawn_start.h"
#include "client/driver_time.h"
#include "client/global_map/location_panel/location_info_root.h"
#include "client/global_map/nodes/camera.h"
#include "client/global_map/nodes/node_view.h"
#include "client/global_map/nodes/nodes_state.h"
#include "core/container/static_group.h"
#include "core/ids/id_of_name.h"
#include "harness/figures.h"
#include "model/flow/flow_events.h"
#include "model/global_map/selection_state.h"
#include "model/screens/screen_state.h"
#include "platform/base/clock.h"
#include "platform/base/exception.h"
#include "platform/input/feed.h"
#include "platform/render/display.h"
#include "platform/scene/scene.h"
#include "support/canvas/player.h"
#include "support/client_start/tutorial_client.h"

namespace Orvane::Benchmarks {
namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

double CpuMilliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double ThreadMilliseconds() {
    return CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID);
}

// Of every thread of the process, the renderer's among them.
double ProcessMilliseconds() {
    return CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

// The share of a thread's processor time that was ours, not the driver's, by where its samples fell.
double OwnShare(const DriverTimeSampler::Samples& samples) {
    const std::uint64_t apart = samples.InDriver + samples.Elsewhere;
    return apart == 0 ? 1 : static_cast<double>(samples.Elsewhere) / static_cast<double>(apart);
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// The real client, out of the tutorial's keep onto the global map, drawn off the screen at 1920 x 1080.
struct MapRun final : Testing::TutorialClient {
    void TestBody() override {}

    static bool IsMapShown() {
        const auto found = Scenes::FindComponents(TypeId<Client::GlobalMap::GlobalMapMoveCameraController>());
        return !found.empty();
    }

    struct Opening {
        double Milliseconds = 0;
        double ThreadMilliseconds = 0;
        double ProcessMilliseconds = 0;
        double Frames = 0;
    };

    // From the request to the first frame drawn with the map in place, by the wall clock, by the processor time of
    // this thread and by that of all the process's threads, in milliseconds.
    static Opening OpenTheMap() {
        const Clock::time_point start = Clock::now();
        const double threadStart = ThreadMilliseconds();
        const double processStart = ProcessMilliseconds();
        const int frameStart = Orvane::Clock::FrameCount();
        StaticGroup::Instance()->Send(Model::GoToGlobalMap::Instance());
        StepFrame();
        StepUntil([] { return IsMapShown(); }, 2000);
        StepFrame();
        return {Milliseconds(Clock::now() - start), ThreadMilliseconds() - threadStart,
                ProcessMilliseconds() - processStart, static_cast<double>(Orvane::Clock::FrameCount() - frameStart)};
    }

    // Our own work in each of `count` frames of a finger that pans the map back and forth: the frame's processor time
    // on this thread by the share of its samples outside the driver. The median, in milliseconds.
    static double MedianPanFrame(DriverTimeSampler& sampler, int count) {
        std::vector<double> own;
        Testing::Player::Press(Vector2{960, 540});
        for (int frame = 0; frame < count; ++frame) {
            const float phase = static_cast<float>(frame % 120) / 120.0f;
            const float x = 960 + 500 * (phase < 0.5f ? phase * 4 - 1 : 3 - phase * 4);
            sampler.Take();
            const double start = ThreadMilliseconds();
            Testing::Player::Move(Vector2{x, 540});
            const double spent = ThreadMilliseconds() - start;
            own.push_back(spent * OwnShare(sampler.Take()));
        }
        Testing::Player::Release();
        return Median(own);
    }

    // Operator new in a frame of the map: over 60 frames of a pan, and over 40 of the camera's glide to the market
    // across the map, which brings other nodes under the hub's blocks, from the third frame after the choice of the
    // node.
    struct Allocations {
        double Pan = 0;
        double Glide = 0;
    };

    static Allocations PanAndGlideAllocationsPerFrame() {
        Testing::Player::Press(Vector2{960, 540});
        Testing::Player::Move(Vector2{1000, 540}, 10);
        const std::uint64_t panned = CountAllocations([] { Testing::Player::Move(Vector2{1400, 540}, 60); });
        Testing::Player::Release();
        StepSeconds(1);
        Store()->Dispatch(Model::GlobalMapSelectionNodeChangedEvent{
            .SelectedNodeId = Core::IdOf<Core::GlobalMapNodeId>("greywatch_market")});
        StepFrames(2);
        const std::uint64_t glided = CountAllocations([] { StepFrames(40); });
        return {.Pan = static_cast<double>(panned) / 60, .Glide = static_cast<double>(glided) / 40};
    }

    struct Frame {
        double Milliseconds = 0;
        double ThreadMilliseconds = 0;
        double OwnMilliseconds = 0;
    };

    static bool IsPanelShown() {
        return Store()->Get<Model::ScreenState>()->ActiveScreen == Rules::ScreenType::LocationInfo;
    }

    static Vector2 NodeOnScreen(std::string_view name) {
        const auto found = Scenes::FindComponents(TypeId<Client::GlobalMap::GlobalMapFocusCameraController>());
        const auto focus = found.front().As<Client::GlobalMap::GlobalMapFocusCameraController>();
        for (const auto& [id, node] : focus->Cast<Client::GlobalMap::GlobalMapNodesState>()->Nodes) {
            if (node->Owner().Name() == name) {
                const Vector3 point = node->Owner().GetTransform().Position() + Vector3{0, 1.5f, 0};
                const Vector3 screen = focus->Cast<Client::GlobalMap::GlobalMapCamera>()->Camera->WorldToScreen(point);
                return {screen.x, screen.y};
            }
        }
        throw KeyNotFoundException("The global map has no node {0}", name);
    }

    // The slowest frame from the finger lifted off a node to the third frame with its panel open, by the wall clock,
    // by this thread's processor time and by our own share of it, in milliseconds; the panel is then closed by its
    // button.
    static Frame OpenThePanelOf(DriverTimeSampler& sampler, std::string_view node) {
        Testing::Player::Press(NodeOnScreen(node));
        Input::Feed::ReleaseTouch(Testing::Player::FirstFinger);
        Frame slowest;
        int shown = 0;
        for (int frame = 0; frame < 600 && shown < 3; ++frame) {
            sampler.Take();
            const Clock::time_point start = Clock::now();
            const double threadStart = ThreadMilliseconds();
            StepFrame();
            const double spent = ThreadMilliseconds() - threadStart;
            slowest.Milliseconds = std::max(slowest.Milliseconds, Milliseconds(Clock::now() - start));
            slowest.ThreadMilliseconds = std::max(slowest.ThreadMilliseconds, spent);
            slowest.OwnMilliseconds = std::max(slowest.OwnMilliseconds, spent * OwnShare(sampler.Take()));
            shown += IsPanelShown() ? 1 : 0;
        }
        if (shown == 0) {
            throw InvalidOperationException("The panel of {0} did not open", node);
        }
        StepSeconds(1);
        const auto panel = Scenes::FindComponents(TypeId<Client::GlobalMap::GlobalMapLocationInfoRootUIComponent>());
        Testing::Player::Tap(*panel.front()->Owner().FindChild("View/Panel/Close"));
        StepSeconds(1);
        return slowest;
    }
};

// The map opened once from the keep and then again from itself: the second opening is the figure, as the scene's
// assets are loaded by then. Then a finger pans the map for 600 frames.
void OpenAndPanTheMap(benchmark::State& state) {
    for (auto _ : state) {
        MapRun run;
        EnterTheKeepDrawn(run);
        MapRun::StepSeconds(1);
        MapRun::OpenTheMap();
        MapRun::StepSeconds(1);
        const MapRun::Opening second = MapRun::OpenTheMap();
        ReportFigure("client.map_open_ms", second.Milliseconds);
        ReportFigure("client.map_open_thread_ms", second.ThreadMilliseconds);
        ReportFigure("client.map_open_process_ms", second.ProcessMilliseconds);
        ReportFigure("client.map_open_frames", second.Frames);
        MapRun::StepSeconds(1);
        DriverTimeSampler sampler;
        ReportFigure("client.map_frame_cpu_ms", MapRun::MedianPanFrame(sampler, 600));
        ReportFigure("client.map_draw_calls", Render::Display::LastFrame().DrawCalls);
        const MapRun::Allocations allocations = MapRun::PanAndGlideAllocationsPerFrame();
        ReportFigure("client.map_pan_frame_allocations", allocations.Pan);
        ReportFigure("client.map_glide_frame_allocations", allocations.Glide);
    }
}
BENCHMARK(OpenAndPanTheMap)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// A node's panel opened on the map for the first time in the process, and then again: the slowest frame of each
// opening, drawn off the screen at 1920 x 1080 and at 2400 x 1080 (whose figures are named with their width).
void OpenANodesPanel(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const std::string prefix = width == 1920 ? "client.map_panel_" : fmt::format("client.map_panel_{0}_", width);
    for (auto _ : state) {
        MapRun run;
        EnterTheKeepDrawn(run, width);
        MapRun::StepSeconds(1);
        MapRun::OpenTheMap();
        MapRun::StepSeconds(1);
        DriverTimeSampler sampler;
        const MapRun::Frame first = MapRun::OpenThePanelOf(sampler, "sunken_keep");
        const MapRun::Frame again = MapRun::OpenThePanelOf(sampler, "sunken_keep");
        for (const auto& [name, frame] : {std::pair{"first", first}, std::pair{"again", again}}) {
            ReportFigure(fmt::format("{0}{1}_frame_ms", prefix, name), frame.Milliseconds);
            ReportFigure(fmt::format("{0}{1}_frame_thread_ms", prefix, name), frame.ThreadMilliseconds);
            ReportFigure(fmt::format("{0}{1}_frame_cpu_ms", prefix, name), frame.OwnMilliseconds);
        }
    }
}
BENCHMARK(OpenANodesPanel)->Arg(1920)->Arg(2400)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace
} // namespace Orvane::Benchmarks
