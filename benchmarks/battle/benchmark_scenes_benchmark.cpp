#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "battle/core/units/unit_tags.h"
#include "battle/render/benchmarks/game_benchmark_controller.h"
#include "battle/render/benchmarks/module.h"
#include "battle/render/benchmarks/vfx_benchmark_controller.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "core/ids/id_of_name.h"
#include "harness/figures.h"
#include "model/flow/load_operations_state.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/scene/scene_object.h"
#include "rules/settings/video_settings_registry.h"
#include "rules/units/unit_config_registry.h"
#include "support/shown_location/shown_location.h"

namespace Orvane::Benchmarks {
namespace {

using namespace Battle;
using namespace Battle::Benchmarks;

// The two benchmark scenes of the sample game, placed in the game group of a small location with the whole
// presentation, on the driven clock. The enemies fight as the training dummy does, in the look of the sample game.
struct BenchmarkSceneRun final : Testing::ShownLocationTest {
    BenchmarkSceneRun() : ShownLocationTest({&RegisterBenchmarkSceneTypes}) {
        auto& units = Configure<Rules::UnitConfigRegistry>();
        const Rules::UnitEntry dummy = units.Get(Dummy);
        for (const char* name : {"skeleton", "cultist", "wolf"}) {
            units.Add(Core::IdOf<Core::UnitId>(name), Rules::UnitEntry(dummy));
        }
        Configure<UnitVisualRegistry>(R"({"skeleton": {"Visual": "battle/units/skeleton"},
            "cultist": {"Visual": "battle/units/cultist"}, "wolf": {"Visual": "battle/units/wolf"}})");
        Configure<Rules::VideoSettingsRegistry>(R"({"1": {"BloomPerQuality": [{}, {}, {"Intensity": 1}]}})");
        SetUp();
        Enter();
    }
    ~BenchmarkSceneRun() override { TearDown(); }

    void TestBody() override {}

    template <class Controller>
    Handle<Controller> Place(const char* blueprint) {
        GameGroup& game = *World().FindSingleton<GameGroup>();
        return Instantiate(*Content::Load<SceneObject>(blueprint), &game)->GetComponentInChildren<Controller>();
    }
    double UnitCount() const { return static_cast<double>(Query<With<UnitTag>>(World()).Entities().size()); }
    void MarkLoaded() const { store->Dispatch(Model::GameLogicLoadStateChangedEvent{.IsCompleted = true}); }

    // Milliseconds of each of `frames` frames.
    static std::vector<double> TimeFrames(int frames) {
        std::vector<double> times;
        for (int frame = 0; frame < frames; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            Step();
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        return times;
    }
    static double Median(std::vector<double> times) {
        std::ranges::sort(times);
        return times.empty() ? 0 : times[times.size() / 2];
    }
};

// Rings of 32 skeletons under one effect each, replayed as they end, for each effect of the scene in turn.
void RunVFXBenchmarkScene(benchmark::State& state) {
    for (auto _ : state) {
        BenchmarkSceneRun run;
        const Handle<VFXBenchmarkController> benchmark = run.Place<VFXBenchmarkController>("benchmarks/vfx_benchmark");
        run.MarkLoaded();
        run.StepFor(1);
        std::vector<double> times;
        for (int effect = 0; effect < 6; ++effect) {
            const std::vector<double> some = BenchmarkSceneRun::TimeFrames(90);
            times.insert(times.end(), some.begin(), some.end());
            benchmark->ChangeEffect(1);
        }
        ReportFigure("battle.vfx_benchmark_copies", static_cast<double>(benchmark->EffectTargets().size()));
        ReportFigure("battle.vfx_benchmark_frame_ms", BenchmarkSceneRun::Median(times));
    }
}
BENCHMARK(RunVFXBenchmarkScene)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The whole schedule of the game benchmark, about 310 seconds of game time, to its end.
void RunGameBenchmarkScene(benchmark::State& state) {
    for (auto _ : state) {
        BenchmarkSceneRun run;
        const Handle<GameBenchmarkController> benchmark =
            run.Place<GameBenchmarkController>("benchmarks/game_benchmark");
        run.StepFor(1);
        run.MarkLoaded();
        // Everything is on for the first minute (the added effects and the two warm-ups); then features go off.
        const double framesPerSecond = 1 / Testing::BattleTest::FixedStepSeconds;
        const std::vector<double> whole = BenchmarkSceneRun::TimeFrames(RoundToInt(60 * framesPerSecond));
        ReportFigure("battle.game_benchmark_units", run.UnitCount());
        BenchmarkSceneRun::TimeFrames(RoundToInt(252 * framesPerSecond));
        ReportFigure("battle.game_benchmark_frame_ms", BenchmarkSceneRun::Median(whole));
        ReportFigure("battle.game_benchmark_reached_end", benchmark->CurrentState() == GameBenchmarkState::End ? 1 : 0);
    }
}
BENCHMARK(RunGameBenchmarkScene)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace
} // namespace Orvane::Benchmarks
