#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <malloc.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#endif

#include "battle/client/player/player_entity.h"
#include "battle/core/life/health_change.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_group.h"
#include "battle/core/world/battle_systems.h"
#include "battle/core/world/ecs_world.h"
#include "client/drawn_start.h"
#include "client/driver_time.h"
#include "client/quests/quest_target_compass.h"
#include "client/start/content_start_activators.h"
#include "configuration/core/location_constant.h"
#include "core/container/static_group.h"
#include "core/ids/id_of_name.h"
#include "core/time/time_provider_interface.h"
#include "harness/answering_process.h"
#include "harness/figures.h"
#include "model/battle/spawn_requests.h"
#include "model/flow/flow_events.h"
#include "model/items/interactable_object_selection_state.h"
#include "model/match/location_requests.h"
#include "model/npc_shops/selected_npc_shop_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/base/clock.h"
#include "platform/base/types/scalars.h"
#include "platform/device/data_folders.h"
#include "platform/ecs/local_transform.h"
#include "platform/render/display.h"
#include "platform/scene/component_search.h"
#include "platform/scene/scene.h"
#include "state/equipment/equipments_state.h"
#include "state/tutorial/tutorial_state.h"
#include "support/backend/test_backend.h"
#include "support/canvas/player.h"
#include "support/client_start/tutorial_client.h"
#include "support/files/temporary_directory.h"

extern char** environ;

namespace Orvane::Benchmarks {
namespace {

using Clock = std::chrono::steady_clock;

// The peak of the resident memory of this process, in megabytes.
double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            return std::stod(line.substr(6)) / 1024;
        }
    }
    return 0;
}

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// The real client on the sample game, from its entry scene into the tutorial location, on the driven clock and by
// touches alone, as the road test plays it. Nothing is drawn.
struct ClientRun final : Testing::TutorialClient {
    void TestBody() override {}

    // The player falls, and "Rise again" on the tutorial's death screen loads the location anew.
    static void RestartTheTutorial() {
        World()
            .Write<Battle::HealthChangeRequestElement>(PlayerUnit())
            .Add({.Delta = 1e6f, .HealthChangeType = Battle::HealthChangeType::Damage});
        const Handle<Battle::BattleGroup> fallenIn = CurrentBattle();
        StepUntil([&] { return static_cast<bool>(Testing::Player::FindText("Rise again")); }, 600);
        Testing::Player::TapText("Rise again");
        StepUntil([&] { return !fallenIn && InBattle(); }, 6000);
        WaitForTheLoadingScreen();
        StepFrames(60);
    }

    // From the entry scene into the tutorial, and from there to the camp.
    void EnterTheCamp() {
        Start();
        StepUntilFirstScene();
        EnterTheTutorial();
        GoToTheCamp();
    }

    // Matched into the camp, as its node on the map sends the player, until its loading screen has gone.
    static void GoToTheCamp() {
        const Handle<Battle::BattleGroup> left = CurrentBattle();
        StaticGroup::Instance()->Send(
            Model::LocationMatchMakingRequest{.LocationId = Configuration::LocationConstant::HomeLocationId});
        StepUntil([&] { return !left && InBattle(); }, 6000);
        WaitForTheLoadingScreen();
    }

    // The calls of operator new in a frame, over 60 frames.
    static double AllocationsPerFrame() {
        return static_cast<double>(CountAllocations([] { StepFrames(60); })) / 60;
    }

    // Skeletons in a ring around the player, until 30 units stand in the battle.
    static void FillToThirtyUnits() {
        const Vector3 center = World().Get<Ecs::LocalTransform>(PlayerUnit()).Position;
        const int missing = 30 - static_cast<int>(Units());
        for (int index = 0; index < missing; ++index) {
            const float angle = 6.2832f * static_cast<float>(index) / static_cast<float>(missing);
            StaticGroup::Instance()->Send(
                Model::SpawnUnitRequest{.UnitId = Core::IdOf<Core::UnitId>("skeleton"),
                                        .Position = center + Vector3(std::cos(angle), 0, std::sin(angle)) * 6.0f});
        }
        StepFrames(60);
    }

    // The player stays up through the fight, outside the measured frames. The battle and the player are found once
    // before the frames: each look searches the whole scene.
    static void HealThePlayer(Ecs::World& world, Ecs::Entity player) {
        const float full = world.Get<Battle::MaxHealthParameter>(player).Value;
        if (world.Get<Battle::HealthParameter>(player).Value < full) {
            world.Write<Battle::HealthParameter>(player).Value = full;
        }
    }

    // The median of `count` frames, in milliseconds, the player kept up.
    static double MedianFrame(int count = 600) {
        Ecs::World& world = World();
        const Ecs::Entity player = PlayerUnit();
        std::vector<double> frames;
        for (int frame = 0; frame < count; ++frame) {
            const Clock::time_point start = Clock::now();
            StepFrame();
            frames.push_back(Milliseconds(Clock::now() - start));
            HealThePlayer(world, player);
        }
        return Median(frames);
    }

    // The medians of `count` drawn frames of the fight: the time they took, the processor time of this thread, the part
    // of that time that was our own work (each frame's time by the share of its samples outside the driver), and their
    // draw calls, with the most of those; and where the thread was while it drew them, as sampled (what it does between
    // them is left out).
    struct DrawnFrames {
        double Milliseconds = 0;
        double ThreadMilliseconds = 0;
        double OwnMilliseconds = 0;
        double DrawCalls = 0;
        double MostDrawCalls = 0;
        DriverTimeSampler::Samples InFrames;
    };
    static DrawnFrames MedianDrawnFrame(DriverTimeSampler& sampler, int count) {
        Ecs::World& world = World();
        const Ecs::Entity player = PlayerUnit();
        DrawnFrames drawn;
        std::vector<double> frames;
        std::vector<double> threadFrames;
        std::vector<DriverTimeSampler::Samples> samplesOfFrames;
        std::vector<double> drawCalls;
        for (int frame = 0; frame < count; ++frame) {
            sampler.Take();
            const double threadStart = ThreadMilliseconds();
            const Clock::time_point start = Clock::now();
            StepFrame();
            frames.push_back(Milliseconds(Clock::now() - start));
            threadFrames.push_back(ThreadMilliseconds() - threadStart);
            drawCalls.push_back(Render::Display::LastFrame().DrawCalls);
            const DriverTimeSampler::Samples samples = sampler.Take();
            samplesOfFrames.push_back(samples);
            drawn.InFrames.InDriver += samples.InDriver;
            drawn.InFrames.InCLibrary += samples.InCLibrary;
            drawn.InFrames.Elsewhere += samples.Elsewhere;
            HealThePlayer(world, player);
        }
        const double ownShareOfAll = OwnShare(drawn.InFrames, 1);
        std::vector<double> ownFrames;
        ownFrames.reserve(threadFrames.size());
        for (std::size_t frame = 0; frame < threadFrames.size(); ++frame) {
            ownFrames.push_back(threadFrames[frame] * OwnShare(samplesOfFrames[frame], ownShareOfAll));
        }
        drawn.Milliseconds = Median(frames);
        drawn.ThreadMilliseconds = Median(threadFrames);
        drawn.OwnMilliseconds = Median(ownFrames);
        drawn.DrawCalls = Median(drawCalls);
        drawn.MostDrawCalls = *std::ranges::max_element(drawCalls);
        return drawn;
    }

    // Our share of the samples, with the C library's shared out between us and the driver as their own shares stand;
    // `unsampled` when there is no sample but the C library's.
    static double OwnShare(const DriverTimeSampler::Samples& samples, double unsampled) {
        const std::uint64_t apart = samples.InDriver + samples.Elsewhere;
        return apart == 0 ? unsampled : static_cast<double>(samples.Elsewhere) / static_cast<double>(apart);
    }

    static double Median(std::vector<double> values) {
        std::ranges::sort(values);
        return values[values.size() / 2];
    }

    static double ThreadMilliseconds() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    }

    static double Units() {
        return static_cast<double>(
            Battle::Query<Battle::With<Battle::UnitTag>, Battle::Without<Battle::DeadTag>>(World()).Count());
    }
};

// How many frames DrawThePlayedTutorial draws, and the width of its screen in pixels: 600 frames at 1920 x 1080 unless
// these variables give fewer, as a run under callgrind wants (the software renderer's work grows with the pixels, and
// a screen canvas is laid out in the same units at any size of the screen).
constexpr const char* DrawnFramesVariable = "ORVANE_BENCHMARK_DRAWN_FRAMES";
constexpr const char* DrawnWidthVariable = "ORVANE_BENCHMARK_DRAWN_WIDTH";
// Given a file, the picture of the scene as it stands after those frames is saved there, so that two programs can be
// shown to draw the same.
constexpr const char* DrawnPictureVariable = "ORVANE_BENCHMARK_DRAWN_PICTURE";

// Under callgrind started with --instr-atstart=no, only what follows is instrumented: the start of the client and its
// walk into the battle, drawn all along, would take hours under it. Outside valgrind this does nothing.
void StartInstrumenting() {
#if __has_include(<valgrind/callgrind.h>)
    CALLGRIND_START_INSTRUMENTATION;
#endif
}

int FromVariable(const char* name, int most) {
    const char* given = std::getenv(name);
    return given ? std::clamp(std::atoi(given), 1, most) : most;
}

// A process of its own that a benchmark below starts (an AnsweringProcess), told by this variable the device to start
// on.
constexpr const char* DeviceVariable = "ORVANE_BENCHMARK_DEVICE";

// Starts the client on the given device, to the class selection.
void StartOnTheGivenDevice(ClientRun& run) {
    setenv(DataFolders::WritableVariable, std::getenv(DeviceVariable), 1);
    run.Start();
    ClientRun::StepUntilFirstScene();
    if (Scenes::Active().Name() != "ClassSelection") {
        throw std::runtime_error("The client started into " + Scenes::Active().Name() + ", not the class selection");
    }
}

// Says that the class selection is there.
void StartInThisProcess(benchmark::State& state) {
    for (auto _ : state) {
        ClientRun run;
        StartOnTheGivenDevice(run);
        AnsweringProcess::Answer("ready");
    }
}

// Plays the fight of StartAndPlay once, and answers with the peak of the process's resident memory, in megabytes.
void PlayInThisProcess(benchmark::State& state) {
    for (auto _ : state) {
        ClientRun run;
        StartOnTheGivenDevice(run);
        run.EnterTheTutorial();
        ClientRun::FillToThirtyUnits();
        ClientRun::MedianFrame();
        AnsweringProcess::Answer(std::to_string(PeakResidentMegabytes()));
    }
}

// What the allocator has handed out and not got back: the small blocks of its arenas, and the large ones that it maps
// one by one.
double LiveHeapBytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

// Loads the tutorial location 30 times, each load after the first a restart after the player fell, and answers with
// the live heap after the 3rd and after the 30th, in bytes. Run by hand with ORVANE_BENCHMARK_LAST_LOAD=N, it ends the
// process after the Nth load with all of it still live, so that a heap profiler lists what that load held.
void RestartInThisProcess(benchmark::State& state) {
    const char* last = std::getenv("ORVANE_BENCHMARK_LAST_LOAD");
    const int lastLoad = last ? std::atoi(last) : 0;
    for (auto _ : state) {
        ClientRun run;
        StartOnTheGivenDevice(run);
        run.EnterTheTutorial();
        double third = 0;
        for (int load = 2; load <= 30; ++load) {
            ClientRun::RestartTheTutorial();
            if (load == lastLoad) {
                std::exit(0);
            }
            if (load == 3) {
                third = LiveHeapBytes();
            }
        }
        AnsweringProcess::Answer(fmt::format("{0} {1}", third, LiveHeapBytes()));
    }
}

const bool isAnsweringProcess =
    AnsweringProcess::IsAnswering() &&
    benchmark::RegisterBenchmark("StartInThisProcess", StartInThisProcess)->Iterations(1) &&
    benchmark::RegisterBenchmark("PlayInThisProcess", PlayInThisProcess)->Iterations(1) &&
    benchmark::RegisterBenchmark("RestartInThisProcess", RestartInThisProcess)->Iterations(1);

// From the start of a new process of this program to its client's class selection, in milliseconds.
double StartANewProcess(const Path& device) {
    const Clock::time_point start = Clock::now();
    AnsweringProcess process("StartInThisProcess", {{DeviceVariable, device.string()}});
    process.ReadAnswer();
    const double milliseconds = Milliseconds(Clock::now() - start);
    process.Finish();
    return milliseconds;
}

// The first and the second start of the client to its class selection, each in a new process on one device: the
// second is what a player waits for at every start after the first.
void StartAsANewProcess(benchmark::State& state) {
    for (auto _ : state) {
        const Testing::TemporaryDirectory device;
        ReportFigure("client.first_start_ms", StartANewProcess(device.Root()));
        ReportFigure("client.start_ms", StartANewProcess(device.Root()));
    }
}
BENCHMARK(StartAsANewProcess)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The first and the second start of the client to its class selection in this process, and the tutorial played for a
// while.
void StartAndPlay(benchmark::State& state) {
    for (auto _ : state) {
        ClientRun run;
        const Clock::time_point first = Clock::now();
        run.Start();
        ClientRun::StepUntilFirstScene();
        ReportFigure("client.first_start_in_process_ms", Milliseconds(Clock::now() - first));
        const Clock::time_point second = Clock::now();
        run.StartAgain();
        ClientRun::StepUntilFirstScene();
        ReportFigure("client.start_again_in_process_ms", Milliseconds(Clock::now() - second));

        run.EnterTheTutorial();
        ClientRun::FillToThirtyUnits();
        ReportFigure("client.frame_undrawn_ms", ClientRun::MedianFrame());
        ReportFigure("client.units", ClientRun::Units());
    }
}
BENCHMARK(StartAndPlay)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The peak resident memory of a process that starts the client and plays that fight, without drawing: a process of
// its own, so that what other benchmarks of this program left with the allocator does not count.
void PlayInANewProcess(benchmark::State& state) {
    for (auto _ : state) {
        const Testing::TemporaryDirectory device;
        AnsweringProcess process("PlayInThisProcess", {{DeviceVariable, device.Root().string()}});
        ReportFigure("client.memory_mb", std::stod(process.ReadAnswer()));
        process.Finish();
    }
}
BENCHMARK(PlayInANewProcess)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The same fight, each frame drawn off the screen at 1920 x 1080. Of the processor time of the main thread in each of
// those frames, what the OpenGL driver's libraries took is sampled apart: what remains is our own work in that frame,
// and its median is the figure.
void DrawThePlayedTutorial(benchmark::State& state) {
    for (auto _ : state) {
        ClientRun run;
        const int width = FromVariable(DrawnWidthVariable, 1920);
        EnterTheKeepDrawn(run, width, width * 9 / 16);
        ClientRun::FillToThirtyUnits();
        DriverTimeSampler sampler;
        const int count = FromVariable(DrawnFramesVariable, 600);
        StartInstrumenting();
        const ClientRun::DrawnFrames drawn = ClientRun::MedianDrawnFrame(sampler, count);
        if (const char* picture = std::getenv(DrawnPictureVariable)) {
            Render::Display::TakePicture().SavePng(picture);
        }
        const DriverTimeSampler::Samples& samples = drawn.InFrames;
        const double all =
            static_cast<double>(std::max<std::uint64_t>(1, samples.InDriver + samples.InCLibrary + samples.Elsewhere));
        ReportFigure("client.frame_drawn_ms", drawn.Milliseconds);
        ReportFigure("client.frame_drawn_thread_ms", drawn.ThreadMilliseconds);
        ReportFigure("client.driver_share", static_cast<double>(samples.InDriver) / all);
        ReportFigure("client.c_library_share", static_cast<double>(samples.InCLibrary) / all);
        ReportFigure("client.samples_per_frame", all / count);
        ReportFigure("client.fine_sampling", sampler.IsFine() ? 1 : 0);
        ReportFigure("client.frame_cpu_ms", drawn.OwnMilliseconds);
        ReportFigure("client.driver_libraries", sampler.DriverLibraries());
        ReportFigure("client.draw_calls", drawn.DrawCalls);
        ReportFigure("client.most_draw_calls", drawn.MostDrawCalls);
        ReportFigure("client.drawn_units", ClientRun::Units());
        const Handle<Client::Quests::QuestTargetCompass> compass =
            Scenes::FindComponent<Client::Quests::QuestTargetCompass>();
        ReportFigure("client.compass_shown", compass && compass->IsShown() ? 1 : 0);
        ReportFigure("client.frame_allocations", ClientRun::AllocationsPerFrame());
    }
}
BENCHMARK(DrawThePlayedTutorial)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// From the choice of a place in the window of where to go to the first frame in which the player can play there:
// the camp's exit to the keep, which finishes at once, through the unload of the camp, the load of the keep and its
// loading screen. The median of three; each time the player is taken back to the camp first, unmeasured.
void SwitchTheLocation(benchmark::State& state) {
    for (auto _ : state) {
        ClientRun run;
        run.Start();
        ClientRun::StepUntilFirstScene();
        run.EnterTheTutorial();
        std::vector<double> switches;
        for (int time = 0; time < 3; ++time) {
            ClientRun::GoToTheCamp();
            StaticGroup::Instance()->Send(Model::ExitFromLocationStartedEvent{});
            ClientRun::StepUntil([] { return static_cast<bool>(Testing::Player::FindText("Where to?")); }, 60);
            const Handle<Battle::BattleGroup> camp = ClientRun::CurrentBattle();
            const Clock::time_point chosen = Clock::now();
            Testing::Player::TapText("Sunken Keep");
            ClientRun::StepUntil(
                [&] {
                    const Handle<SceneObject> loading =
                        Client::StaticUIActivator::CanvasInstance()->FindChild("LoadingScreen/Root");
                    return !camp && ClientRun::InBattle() && (!loading || !loading->IsActiveInHierarchy());
                },
                6000);
            switches.push_back(Milliseconds(Clock::now() - chosen));
        }
        std::ranges::sort(switches);
        ReportFigure("client.location_switch_ms", switches[1]);
    }
}
BENCHMARK(SwitchTheLocation)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The frames of the camp with each of its eleven shop screens open and nothing pressed, undrawn, against those of the
// camp with no screen: the median of 300 frames of the dearest screen, and of the camp alone, and the calls of operator
// new in a frame, over 60 frames. The repair shop's energy is full, the case in which its screen looks at the clock in
// every frame.
void OpenTheCampShops(benchmark::State& state) {
    for (auto _ : state) {
        ClientRun run;
        run.EnterTheCamp();
        const Ref<IStore> store = ClientRun::Store();
        store->Dispatch(State::TutorialCompletedEvent{});
        ClientRun::StepFrames(30);
        const double camp = ClientRun::MedianFrame(300);
        const double campAllocations = ClientRun::AllocationsPerFrame();
        double dearest = 0;
        double mostAllocations = 0;
        struct Shop {
            const char* Id;
            Rules::ScreenType Screen;
            const char* Name;
        };
        for (const auto& [shop, screen, name] :
             {Shop{"camp_smith", Rules::ScreenType::Blacksmith, "Smith"},
              Shop{"smith_repairs", Rules::ScreenType::NpcRepair, "Repairs"},
              Shop{"camp_trader", Rules::ScreenType::NpcResourceExchanger, "Trader"},
              Shop{"trader_trophies", Rules::ScreenType::NpcTrophyExchanger, "Trophies"},
              Shop{"camp_smith_levels", Rules::ScreenType::NpcItemLevelUpgrade, "Choose the item to raise"},
              Shop{"camp_smith_tiers", Rules::ScreenType::NpcItemTierUpgrade, "Choose an item to upgrade"},
              Shop{"camp_smith_rarity", Rules::ScreenType::NpcItemRarityUpgrade, "Brann's whetstone"},
              Shop{"trader_dice", Rules::ScreenType::NpcItemReroll, "Reroll a weapon"},
              Shop{"trader_crucible", Rules::ScreenType::NpcItemRarityExtraction, "Extract from a weapon"},
              Shop{"trader_loupe", Rules::ScreenType::AccessoryDisassemble, "Take jewellery apart"},
              Shop{"trader_bench", Rules::ScreenType::NpcFuse, "Mira's bench"}}) {
            store->Dispatch(Model::SelectedNpcShopChangedEvent{.SelectedShopId = Core::IdOf<Core::NpcShopId>(shop)});
            store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = screen});
            ClientRun::StepFrames(30);
            if (!Testing::Player::FindText(name)) {
                throw std::runtime_error(fmt::format("the shop screen of {0} did not open", shop));
            }
            dearest = std::max(dearest, ClientRun::MedianFrame(300));
            mostAllocations = std::max(mostAllocations, ClientRun::AllocationsPerFrame());
            store->Dispatch(Model::SelectedNpcShopChangedEvent{});
            store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::None});
            ClientRun::StepFrames(10);
        }
        ReportFigure("client.camp_frame_undrawn_ms", camp);
        ReportFigure("client.shop_screen_frame_undrawn_ms", dearest);
        ReportFigure("client.camp_frame_allocations", campAllocations);
        ReportFigure("client.shop_screen_frame_allocations", mostAllocations);
    }
}
BENCHMARK(OpenTheCampShops)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The same for the camp's workbench: its repair screen while it is broken, then, mended and at work on an order, its
// craft and upgrade screens, and the player's own craft screen; the dearest of them against the camp alone.
void OpenTheCampStations(benchmark::State& state) {
    for (auto _ : state) {
        ClientRun run;
        run.EnterTheCamp();
        const Ref<IStore> store = ClientRun::Store();
        ClientRun::StepFrames(30);
        const double camp = ClientRun::MedianFrame(300);
        constexpr int Workbench = 101;
        double dearest = 0;
        double mostAllocations = 0;
        const auto timeScreen = [&](Rules::ScreenType screen) {
            store->Dispatch(Model::InteractableObjectSelectionChangedEvent{.InteractableObjectId = Workbench});
            store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = screen});
            ClientRun::StepFrames(30);
            if (ClientRun::ActiveScreen() != screen) {
                throw std::runtime_error(fmt::format("the screen {0} did not open", EnumToString(screen)));
            }
            dearest = std::max(dearest, ClientRun::MedianFrame(300));
            mostAllocations = std::max(mostAllocations, ClientRun::AllocationsPerFrame());
            store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::None});
            ClientRun::StepFrames(10);
        };
        timeScreen(Rules::ScreenType::EquipmentRepair);
        store->Dispatch(State::EquipmentRepairedEvent{.ContainerId = Workbench});
        store->Dispatch(State::EquipmentCraftChangedEvent{
            .ContainerId = Workbench,
            .CraftState =
                State::EquipmentCraftState{.RecipeId = Core::IdOf<Core::RecipeId>("smelt_iron").Value,
                                           .StartTime = ClientRun::Find<Core::ITimeProvider>()->Current(),
                                           .EndTime = ClientRun::Find<Core::ITimeProvider>()->Current().AddSeconds(600),
                                           .TotalCrafts = 20}});
        for (const Rules::ScreenType screen :
             {Rules::ScreenType::EquipmentCraft, Rules::ScreenType::EquipmentUpgrade, Rules::ScreenType::PlayerCraft}) {
            timeScreen(screen);
        }
        ReportFigure("client.station_screen_frame_undrawn_ms", dearest);
        ReportFigure("client.station_camp_frame_undrawn_ms", camp);
        ReportFigure("client.station_screen_frame_allocations", mostAllocations);
    }
}
BENCHMARK(OpenTheCampStations)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The same for the battle pass and the diaries: the camp after the tutorial, once the pass has begun on the way home
// and the warden's diary has opened, with the pass's rewards, daily and weekly screens open, and then the diary; the
// dearest of the pass's screens, and the diary, against the camp alone. The windows that greet the player come home
// are closed first.
void OpenThePassAndTheDiary(benchmark::State& state) {
    for (auto _ : state) {
        ClientRun run;
        run.Start();
        ClientRun::StepUntilFirstScene();
        run.EnterTheTutorial();
        const Ref<IStore> store = ClientRun::Store();
        store->Dispatch(State::TutorialStepCompletedEvent{.Step = State::TutorialStep::VisitNeutralCapitalLocation});
        store->Dispatch(State::TutorialCompletedEvent{});
        ClientRun::GoToTheCamp();
        for (int prompt = 0; prompt < 20; ++prompt) {
            ClientRun::StepFrames(60);
            store->Dispatch(Model::ActiveNotificationChangedEvent{});
            store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::None});
        }
        ClientRun::StepFrames(30);
        const double camp = ClientRun::MedianFrame(300);
        const double campAllocations = ClientRun::AllocationsPerFrame();
        const auto timeScreen = [&](Rules::ScreenType screen, const char* shown, double& frame, double& allocations) {
            store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = screen});
            ClientRun::StepFrames(30);
            if (ClientRun::ActiveScreen() != screen || !Testing::Player::FindText(shown)) {
                throw std::runtime_error(fmt::format("the screen {0} did not open", EnumToString(screen)));
            }
            frame = std::max(frame, ClientRun::MedianFrame(300));
            allocations = std::max(allocations, ClientRun::AllocationsPerFrame());
            store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::None});
            ClientRun::StepFrames(10);
        };
        double pass = 0;
        double passAllocations = 0;
        timeScreen(Rules::ScreenType::BattlePassRewards, "Free", pass, passAllocations);
        timeScreen(Rules::ScreenType::BattlePassDailyQuests, "Have a word with one of the camp's folk", pass,
                   passAllocations);
        timeScreen(Rules::ScreenType::BattlePassWeeklyQuests, "Weekly", pass, passAllocations);
        double diary = 0;
        double diaryAllocations = 0;
        timeScreen(Rules::ScreenType::Diary, "Speak with Oswin the elder", diary, diaryAllocations);
        ReportFigure("client.pass_camp_frame_undrawn_ms", camp);
        ReportFigure("client.pass_screen_frame_undrawn_ms", pass);
        ReportFigure("client.diary_screen_frame_undrawn_ms", diary);
        ReportFigure("client.pass_camp_frame_allocations", campAllocations);
        ReportFigure("client.pass_screen_frame_allocations", passAllocations);
        ReportFigure("client.diary_screen_frame_allocations", diaryAllocations);
    }
}
BENCHMARK(OpenThePassAndTheDiary)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The keep's first quest tracked, its compass's arrow shown and drawn over the figures, once the window that greets a
// new player has closed by itself, as a player first walks there: the calls of operator new in a drawn frame, over 60.
void FollowTheCompass(benchmark::State& state) {
    for (auto _ : state) {
        ClientRun run;
        EnterTheKeepDrawn(run);
        const auto noWindow = [] {
            return ClientRun::Store()->Get<Model::NotificationState>()->ActiveNotification ==
                   Rules::NotificationType::None;
        };
        ClientRun::StepUntil([&] { return !noWindow(); }, 300);
        ClientRun::StepUntil(noWindow, 900);
        ClientRun::StepFrames(30);
        const Handle<Client::Quests::QuestTargetCompass> compass =
            Scenes::FindComponent<Client::Quests::QuestTargetCompass>();
        if (!compass || !compass->IsShown()) {
            throw std::runtime_error("no compass shows at the keep's gate");
        }
        ReportFigure("client.compass_frame_allocations", ClientRun::AllocationsPerFrame());
    }
}
BENCHMARK(FollowTheCompass)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The market, a capital, once the tutorial is done: now and then a visitor arrives at its spawner, at a place clear of
// the player and those who stand there, each frame drawn. The calls of operator new in the frames of the first two
// arrivals, from the frame before the visitor stands in the battle to the frame after; in the median frame of the
// player's arrival protection, of the 150 frames that follow the first half second after the loading screen (the
// pools of the numbers that rise over a hit unit fill in a few of them); and in a frame of the market after them, over
// the others.
constexpr std::size_t ArrivalProtectionFrames = 150;
constexpr std::size_t MostMarketFrames = 1800; // 30 seconds

void VisitTheMarket(benchmark::State& state) {
    for (auto _ : state) {
        ClientRun run;
        EnterTheKeepDrawn(run);
        ClientRun::Store()->Dispatch(State::TutorialCompletedEvent{});
        const Handle<Battle::BattleGroup> left = ClientRun::CurrentBattle();
        StaticGroup::Instance()->Send(
            Model::LocationMatchMakingRequest{.LocationId = Core::IdOf<Core::LocationId>("greywatch_market")});
        ClientRun::StepUntil([&] { return !left && ClientRun::InBattle(); }, 6000);
        ClientRun::WaitForTheLoadingScreen();
        ClientRun::StepFrames(30);
        std::vector<std::uint64_t> frames;
        std::vector<std::size_t> arrivals;
        double units = ClientRun::Units();
        while (arrivals.size() < 2 && frames.size() < MostMarketFrames) {
            frames.push_back(CountAllocations([] { ClientRun::StepFrame(); }));
            const double now = ClientRun::Units();
            if (now > units) {
                arrivals.push_back(frames.size() - 1);
            }
            units = now;
        }
        frames.push_back(CountAllocations([] { ClientRun::StepFrame(); }));
        if (arrivals.size() < 2) {
            throw std::runtime_error("no two visitors came to the market in 30 seconds");
        }
        double arriving = 0;
        std::vector<double> protectedFrames;
        double between = 0;
        double betweenFrames = 0;
        for (std::size_t frame = 0; frame < frames.size(); ++frame) {
            const bool nearAnArrival = std::ranges::any_of(
                arrivals, [&](std::size_t arrival) { return frame + 1 >= arrival && frame <= arrival + 1; });
            if (nearAnArrival) {
                arriving += static_cast<double>(frames[frame]);
            } else if (frame < ArrivalProtectionFrames) {
                protectedFrames.push_back(static_cast<double>(frames[frame]));
            } else {
                between += static_cast<double>(frames[frame]);
                ++betweenFrames;
            }
        }
        ReportFigure("client.market_arrival_allocations", arriving / 2);
        ReportFigure("client.market_protected_frame_allocations", ClientRun::Median(protectedFrames));
        ReportFigure("client.market_frame_allocations", between / std::max(1.0, betweenFrames));
    }
}
BENCHMARK(VisitTheMarket)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The live heap after the 30th load of the tutorial location, each a restart after the player fell, against that
// after the 3rd, taken in a process of its own like the peak memory: what other benchmarks of this program keep on the
// heap would count in both and thin the growth (after the fight's it was some five times the client's own).
void RestartTheTutorial(benchmark::State& state) {
    for (auto _ : state) {
        const Testing::TemporaryDirectory device;
        AnsweringProcess process("RestartInThisProcess", {{DeviceVariable, device.Root().string()}});
        std::istringstream answer(process.ReadAnswer());
        double third = 0;
        double thirtieth = 0;
        answer >> third >> thirtieth;
        process.Finish();
        ReportFigure("client.heap_after_3_battles_mb", third / (1024 * 1024));
        ReportFigure("client.growth_after_30_battles", thirtieth / third);
    }
}
BENCHMARK(RestartTheTutorial)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace
} // namespace Orvane::Benchmarks
