#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "battle/client/player/player_entity.h"
#include "battle/core/life/health_change.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_group.h"
#include "battle/core/world/battle_systems.h"
#include "battle/core/world/ecs_world.h"
#include "client/start/content_start_activators.h"
#include "core/container/static_group.h"
#include "core/ids/id_of_name.h"
#include "harness/figures.h"
#include "model/battle/spawn_requests.h"
#include "model/flow/flow_events.h"
#include "platform/base/clock.h"
#include "platform/ecs/local_transform.h"
#include "platform/render/display.h"
#include "platform/scene/scene.h"
#include "support/backend/test_backend.h"
#include "support/canvas/player.h"
#include "support/client_start/client_start.h"

namespace Orvane::Benchmarks {
namespace {

using Clock = std::chrono::steady_clock;

// The peak of the resident memory of the process since the last call of ForgetPeakMemory, in megabytes.
double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            return std::stod(line.substr(6)) / 1024;
        }
    }
    return 0;
}

// The kernel starts the peak anew from what is resident now.
void ForgetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// The real client on the sample game, from its entry scene into the tutorial location, on the driven clock and by
// touches alone, as the road test plays it. Nothing is drawn.
struct ClientRun final : Testing::ClientStartTest {
    void TestBody() override {}

    static void StepFrame() { Testing::TestBackend::StepFrame(); }
    static void StepUntil(const std::function<bool()>& condition, int maxFrames) {
        for (int frame = 0; !condition(); ++frame) {
            if (frame > maxFrames) {
                throw std::runtime_error("The client did not get there");
            }
            StepFrame();
        }
    }

    static Handle<Battle::BattleGroup> CurrentBattle() {
        for (const Handle<SceneObject>& root : Scenes::Roots()) {
            if (const Handle<Battle::BattleGroup> battle = root->GetComponentInChildren<Battle::BattleGroup>()) {
                return battle;
            }
        }
        return nullptr;
    }
    static bool InBattle() {
        return CurrentBattle() && CurrentBattle()->Cast<Battle::PlayerEntity>() && Find<Model::LoadCompleted>();
    }
    static void WaitForTheLoadingScreen() {
        StepUntil(
            [] {
                const Handle<SceneObject> loading =
                    Client::StaticUIActivator::CanvasInstance()->FindChild("LoadingScreen/Root");
                return !loading || !loading->IsActiveInHierarchy();
            },
            6000);
    }
    static SceneObject& InClassSelection(const std::string& path) {
        for (const Handle<SceneObject>& root : Scenes::Roots()) {
            if (root->Name() == "ClassSelectionLogic") {
                if (const Handle<SceneObject> found = root->FindChild("ClassSelection/" + path)) {
                    return *found;
                }
            }
        }
        throw std::runtime_error("No " + path + " in the class selection");
    }

    // From the class selection into the tutorial, as a new player of the first class.
    void EnterTheTutorial() {
        WaitForTheLoadingScreen();
        Testing::Player::Tap(InClassSelection("Previews/Areas/Preview1"));
        for (int frame = 0; frame < 30; ++frame) {
            StepFrame();
        }
        Testing::Player::TapText("Continue");
        for (int frame = 0; frame < 3; ++frame) {
            StepFrame();
        }
        Testing::Player::TapText("Confirm");
        StepUntil(InBattle, 6000);
        WaitForTheLoadingScreen();
    }

    // The player falls, and "Rise again" on the tutorial's death screen loads the location anew.
    static void RestartTheTutorial() {
        Ecs::World& world = CurrentBattle()->Cast<Battle::EcsWorld>()->Value();
        const Ecs::Entity player = CurrentBattle()->Cast<Battle::PlayerEntity>()->Value;
        world.Write<Battle::HealthChangeRequestElement>(player).Add(
            {.Delta = 1e6f, .HealthChangeType = Battle::HealthChangeType::Damage});
        const Handle<Battle::BattleGroup> fallenIn = CurrentBattle();
        StepUntil([&] { return static_cast<bool>(Testing::Player::FindText("Rise again")); }, 600);
        Testing::Player::TapText("Rise again");
        StepUntil([&] { return !fallenIn && InBattle(); }, 6000);
        WaitForTheLoadingScreen();
        for (int frame = 0; frame < 60; ++frame) {
            StepFrame();
        }
    }

    // Skeletons in a ring around the player, until 30 units stand in the battle.
    static void FillToThirtyUnits() {
        Ecs::World& world = CurrentBattle()->Cast<Battle::EcsWorld>()->Value();
        const Vector3 center = world.Get<Ecs::LocalTransform>(Player()).Position;
        const int missing = 30 - static_cast<int>(Units());
        for (int index = 0; index < missing; ++index) {
            const float angle = 6.2832f * static_cast<float>(index) / static_cast<float>(missing);
            StaticGroup::Instance()->Send(
                Model::SpawnUnitRequest{.UnitId = Core::IdOf<Core::UnitId>("skeleton"),
                                        .Position = center + Vector3(std::cos(angle), 0, std::sin(angle)) * 6.0f});
        }
        for (int frame = 0; frame < 60; ++frame) {
            StepFrame();
        }
    }

    // The player stays up through the fight, outside the measured frames.
    static void HealThePlayer() {
        Ecs::World& world = CurrentBattle()->Cast<Battle::EcsWorld>()->Value();
        const float full = world.Get<Battle::MaxHealthParameter>(Player()).Value;
        if (world.Get<Battle::HealthParameter>(Player()).Value < full) {
            world.Write<Battle::HealthParameter>(Player()).Value = full;
        }
    }

    // The median of 600 frames of the fight, in milliseconds.
    static double MedianFrame() {
        std::vector<double> frames;
        for (int frame = 0; frame < 600; ++frame) {
            const Clock::time_point start = Clock::now();
            StepFrame();
            frames.push_back(Milliseconds(Clock::now() - start));
            HealThePlayer();
        }
        std::ranges::sort(frames);
        return frames[frames.size() / 2];
    }

    static Ecs::Entity Player() { return CurrentBattle()->Cast<Battle::PlayerEntity>()->Value; }

    static double Units() {
        Ecs::World& world = CurrentBattle()->Cast<Battle::EcsWorld>()->Value();
        return static_cast<double>(
            Battle::Query<Battle::With<Battle::UnitTag>, Battle::Without<Battle::DeadTag>>(world).Count());
    }
};

// The first and the second start of the client to its class selection, the tutorial played for a while, and the
// resident memory that all of that took at its peak.
void StartAndPlay(benchmark::State& state) {
    for (auto _ : state) {
        ForgetPeakMemory();
        ClientRun run;
        const Clock::time_point first = Clock::now();
        run.Start();
        ClientRun::StepUntilFirstScene();
        ReportFigure("client.first_start_ms", Milliseconds(Clock::now() - first));
        const Clock::time_point second = Clock::now();
        run.StartAgain();
        ClientRun::StepUntilFirstScene();
        ReportFigure("client.start_ms", Milliseconds(Clock::now() - second));

        run.EnterTheTutorial();
        ClientRun::FillToThirtyUnits();
        ReportFigure("client.frame_cpu_ms", ClientRun::MedianFrame());
        ReportFigure("client.units", ClientRun::Units());
        ReportFigure("client.memory_mb", PeakResidentMegabytes());
    }
}
BENCHMARK(StartAndPlay)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The same fight, each frame drawn off the screen at 1920 x 1080.
void DrawThePlayedTutorial(benchmark::State& state) {
    for (auto _ : state) {
        ClientRun run;
        Render::Display::Open({.Mode = Render::DisplayMode::Offscreen, .Width = 1920, .Height = 1080});
        run.Start();
        ClientRun::StepUntilFirstScene();
        run.EnterTheTutorial();
        ClientRun::FillToThirtyUnits();
        ReportFigure("client.frame_drawn_ms", ClientRun::MedianFrame());
        ReportFigure("client.draw_calls", Render::Display::LastFrame().DrawCalls);
        ReportFigure("client.drawn_units", ClientRun::Units());
    }
}
BENCHMARK(DrawThePlayedTutorial)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

double LiveHeapBytes() {
    return static_cast<double>(mallinfo2().uordblks);
}

// The live heap after the 30th load of the tutorial location, each a restart after the player fell, against that
// after the 3rd.
void RestartTheTutorial(benchmark::State& state) {
    for (auto _ : state) {
        ClientRun run;
        run.Start();
        ClientRun::StepUntilFirstScene();
        run.EnterTheTutorial();
        double third = 0;
        for (int load = 2; load <= 30; ++load) {
            ClientRun::RestartTheTutorial();
            if (load == 3) {
                third = LiveHeapBytes();
            }
        }
        ReportFigure("client.heap_after_3_battles_mb", third / (1024 * 1024));
        ReportFigure("client.growth_after_30_battles", LiveHeapBytes() / third);
    }
}
BENCHMARK(RestartTheTutorial)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace
} // namespace Orvane::Benchmarks
