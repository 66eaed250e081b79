/*
 * Times the baking of a navigation mesh, the switching of a gate in it, and the frames of 200
 * agents that chase moving points. The three parts share Mesh::Default() and must run in this
 * order: BakeHall fills the mesh that the gate and the agents then use, and the process state is
 * reset only after the chase.
 */
#include <benchmark/benchmark.h>

#include "harness/figures.h"
#include "platform/base/process_state.h"
#include "platform/ecs/local_transform.h"
#include "platform/ecs/world.h"
#include "platform/navigation/crowd_components.h"
#include "platform/navigation/crowd_system.h"
#include "platform/navigation/mesh.h"

namespace Orvane::Navigation {
namespace {

using namespace Ecs;
using Benchmarks::BestSeconds;
using Benchmarks::ReportFigure;

// A hall of 100 by 100 with a pillar every ten metres.
void BakeHall() {
    Ground floor;
    floor.AddBox(Bounds::FromCorners({0, -1, 0}, {100, 0, 100}));
    Mesh::Default().Add(floor);
    // The last digit gives the column and the first the row: pillar 37 stands at x = 7 * 10 + 5 =
    // 75 and z = 3 * 10 + 5 = 35.
    for (int pillar = 0; pillar < 100; ++pillar) {
        Mesh::Default().Add(
            Barrier::Box(Bounds::FromSize({pillar % 10 * 10 + 5, 1, pillar / 10 * 10 + 5}, Vector3(2))));
    }
    Mesh::Default().Bake();
}

void SwitchGate() {
    const Mesh::PieceId gate = Mesh::Default().Add(Barrier::Box(Bounds::FromSize({50, 1, 50}, {4, 2, 0.2f})));
    Mesh::Default().Remove(gate);
    Mesh::Default().Bake();
}

// Packs of five, each after a point that circles a pillar.
void Chase() {
    World world;
    SystemRegistry systems;
    RegisterCrowdSystem(systems);
    world.AddSystems(systems);
    // Spreads the agents over 8 columns and 5 rows of pillars. Index 42 gives x = 2 * 10 + 5 = 25
    // and z = 0 * 10 + 5 = 5, the same as index 2, so 200 agents in a row of indices make 40 packs
    // of five.
    const auto pillarOf = [](Entity agent) {
        return Vector3(agent.Index % 8 * 10 + 5, 0, agent.Index % 40 / 8 * 10 + 5);
    };
    for (int number = 0; number < 200; ++number) {
        const Entity agent =
            world.CreateEntity(ArchetypeOf<CrowdAgent, CrowdBody, CrowdLocomotion, CrowdShape, CrowdSeparation,
                                           CrowdCollider, CrowdPath, CrowdPathNode>());
        // The five of a pack are created 40 apart, so number / 40 differs between them and they
        // start one metre from each other, not on one spot.
        world.Add(agent, LocalTransform{pillarOf(agent) + Vector3(3, 0, number / 40)});
    }
    const Query<Entity, Writable<CrowdBody>> agents(world);
    const auto frame = [&] {
        // The rotation keeps the point 3 from the middle of the pillar, outside its box of 2 by 2.
        const Vector3 offset =
            RotationAround(Axis::Up, static_cast<float>(world.Time().Elapsed) * 70) * Vector3(0, 0, 3);
        for (auto [agent, body] : agents) {
            body.Write().SetDestination(pillarOf(agent) + offset);
        }
        world.Update(1.0f / 30);
    };
    const double seconds = BestSeconds(5, [&] {
        for (int count = 0; count < 100; ++count) {
            frame();
        }
    });
    // A run is 100 frames, so this is the mean frame of the best run: 0.05 seconds give 500
    // microseconds.
    ReportFigure("navigation.crowd_200_us", seconds / 100 * 1e6);
    ReportFigure("navigation.frame_allocations", static_cast<double>(Benchmarks::CountAllocations(frame)));
}

void Hall(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        // Measured in a single run, because another would add the floor and the pillars to the
        // same mesh again.
        ReportFigure("navigation.bake_hectare_ms", BestSeconds(1, BakeHall) * 1e3);
        ReportFigure("navigation.switch_gate_ms", BestSeconds(10, SwitchGate) * 1e3);
        Chase();
        ProcessState::Reset();
    }
}

BENCHMARK(Hall)->Iterations(1);

} // namespace
} // namespace Orvane::Navigation
