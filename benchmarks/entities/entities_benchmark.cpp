/*
 * Times a world of 100,000 entities: a pass over them, lookups in random order, adding and
 * removing a component, and creating and destroying them. The figures of these four are ratios to
 * the same data in plain arrays, which Population builds beside the entities, so they depend less
 * on the speed of the machine. The last benchmark instead times whole frames in which 800 systems
 * find nothing to do. BestSeconds repeats the work itself, so each benchmark is registered for a
 * single iteration.
 */
#include <algorithm>
#include <numeric>
#include <random>

#include <benchmark/benchmark.h>

#include "harness/figures.h"
#include "platform/base/math/vector.h"
#include "platform/ecs/world.h"

namespace Orvane::Ecs {
namespace {

using Benchmarks::BestSeconds;
using Benchmarks::ReportFigure;

constexpr int EntityCount = 100'000;
constexpr int Runs = 200;

struct Position {
    Vector3 Value;
};

struct Velocity {
    Vector3 Value;
};

struct Push {
    Vector3 Value;
};

// The same data as entities and as plain arrays.
struct Population {
    // The members are initialised before this body runs, so Velocities is already full here. The
    // entities are created in the order of the arrays, which LookUp relies on.
    Population() {
        for (const Velocity& velocity : Velocities) {
            Entities.push_back(Scene.CreateEntityWith(Position{}, velocity));
        }
    }

    double ArrayPassSeconds() {
        return BestSeconds(Runs, [this] {
            for (std::size_t index = 0; index < Positions.size(); ++index) {
                Positions[index].Value += Velocities[index].Value;
            }
            // Makes the compiler assume that the memory is read here, so that it can't drop the
            // additions or merge the passes.
            benchmark::ClobberMemory();
        });
    }

    World Scene;
    std::vector<Entity> Entities;
    // A Position can't be made from an int, so the braces choose the size constructor: 100,000
    // elements, not a list of one.
    std::vector<Position> Positions{EntityCount};
    std::vector<Velocity> Velocities{EntityCount, {{1, 2, 3}}};
};

void Iterate(benchmark::State& state) {
    Population population;
    const Query<Writable<Position>, Velocity> moving(population.Scene);
    for ([[maybe_unused]] auto iteration : state) {
        const double seconds = BestSeconds(Runs, [&] {
            for (auto [position, velocity] : moving) {
                position.Write().Value += velocity.Value;
            }
        });
        // A pass of 0.0001 seconds gives 0.0001 / 100,000 * 1e9 = 1 nanosecond for an entity.
        state.counters["ns_per_entity"] = seconds / EntityCount * 1e9;
        ReportFigure("entities.iterate_vs_array", seconds / population.ArrayPassSeconds());
    }
}

void LookUp(benchmark::State& state) {
    Population population;
    // The shuffle keeps the lookups from walking through memory in order, and the fixed seed gives
    // the same order in each run of the program.
    std::ranges::shuffle(population.Entities, std::mt19937(1));
    // Both ways of reading go through the same shuffled entities, so their ratio compares only the
    // reads. The sum is handed to DoNotOptimize, since without a use of it the loop could be
    // removed.
    const auto sumOf = [&](auto read) {
        return BestSeconds(Runs, [&] {
            float sum = 0;
            for (const Entity entity : population.Entities) {
                sum += read(entity).Value.x;
            }
            benchmark::DoNotOptimize(sum);
        });
    };
    for ([[maybe_unused]] auto iteration : state) {
        const double seconds = sumOf([&](Entity entity) { return population.Scene.Get<Velocity>(entity); });
        // Relies on a new world numbering its entities from 1 without gaps: index 1 reads element
        // 0 and index 100,000 reads element 99,999.
        const double arraySeconds = sumOf([&](Entity entity) { return population.Velocities[entity.Index - 1]; });
        state.counters["ns_per_entity"] = seconds / EntityCount * 1e9;
        ReportFigure("entities.lookup_vs_array", seconds / arraySeconds);
    }
}

// The figure is for adding a component and removing it again.
void AddRemove(benchmark::State& state) {
    Population population;
    for ([[maybe_unused]] auto iteration : state) {
        const double seconds = BestSeconds(Runs, [&] {
            for (const Entity entity : population.Entities) {
                population.Scene.Add(entity, Push{{1, 0, 0}});
            }
            // A second loop, so that every entity has the component before the first loses it. It
            // also leaves the entities without Push, as the next run expects.
            for (const Entity entity : population.Entities) {
                population.Scene.Remove<Push>(entity);
            }
        });
        state.counters["ns_per_entity"] = seconds / EntityCount * 1e9;
        ReportFigure("entities.add_remove_vs_iterate", seconds / population.ArrayPassSeconds());
    }
}

// The figure is for creating an entity and destroying it again.
void CreateDestroy(benchmark::State& state) {
    Population population;
    const Archetype archetype = ArchetypeOf<Position, Velocity, Push>();
    for ([[maybe_unused]] auto iteration : state) {
        const double seconds = BestSeconds(Runs, [&] {
            // Taken by reference because the second loop writes the new entities into the same
            // places. The next run then destroys living entities, not those that this run
            // destroyed.
            for (Entity& entity : population.Entities) {
                population.Scene.DestroyEntity(entity);
            }
            for (Entity& entity : population.Entities) {
                entity = population.Scene.CreateEntity(archetype);
            }
        });
        state.counters["ns_per_entity"] = seconds / EntityCount * 1e9;
        ReportFigure("entities.create_destroy_vs_iterate", seconds / population.ArrayPassSeconds());
    }
}

template <int Number>
struct Request {
    // Lets IdleSystems switch the request off with SetEnabled while the entity keeps it.
    static constexpr auto Traits = Enableable;
};

// Units carry every request, switched off. Systems wait for one in the three ways that real ones do.
class WaitingSystem final : public System {
public:
    WaitingSystem(int number, ComponentType request) : number(number), request(request) {}

private:
    void OnCreate() override {
        using Moving = decltype(moving);
        // The number chooses the way of waiting: 0, 3 and 6 pass Required with the filter, 1, 4
        // and 7 only filter by the request, and 2, 5 and 8 look for a change of it.
        moving = number % 3 == 0   ? Moving(*this, Required, QueryFilter().With(request))
                 : number % 3 == 1 ? Moving(*this, QueryFilter().With(request))
                                   : Moving(*this, QueryFilter().Changed(request).Present(request));
    }

    void OnUpdate() override {
        for (auto [position, velocity] : moving) {
            position.Write().Value += velocity.Value;
        }
    }

    int number;
    ComponentType request;
    Query<Writable<Position>, Velocity> moving;
};

void IdleSystems(benchmark::State& state) {
    // Expands the numbers 0 to 99 into Request<0> to Request<99>, a hundred different component
    // types, so that the systems can wait for different things.
    const Archetype requests = []<int... Numbers>(std::integer_sequence<int, Numbers...>) {
        return ArchetypeOf<Request<Numbers>...>();
    }(std::make_integer_sequence<int, 100>());
    Population population;
    World& world = population.Scene;
    for (int unit = 0; unit < 200; ++unit) {
        for (const ComponentType request : requests) {
            // The 200 units lie 500 entities apart, from element 0 to element 99,500, which stays
            // within the population.
            world.Add(population.Entities[unit * 500], request);
            world.SetEnabled(population.Entities[unit * 500], request, false);
        }
    }
    SystemRegistry systems;
    for (int number = 0; number < 800; ++number) {
        const std::string group = fmt::format("Group{0}", number / 20);
        // A group is added when the first of its twenty systems comes up, so it exists before any
        // system is placed in it. 800 systems make 40 groups.
        if (number % 20 == 0) {
            systems.AddGroup(group);
        }
        // With a hundred requests, eight systems share each one. System 205 waits for requests[5]
        // in Group10, and as 205 % 3 is 1, it does so by the plain filter.
        systems.Add<WaitingSystem>(number, requests[number % requests.size()]).Named(std::to_string(number)).In(group);
    }
    world.AddSystems(systems);

    // Something happens in every frame, but nothing that these systems wait for.
    const auto frame = [&] {
        CommandBuffer& commands = world.Commands(Sync::BeginOfInitialization);
        // Each entity made in a frame is paired with its destruction, so repeated frames don't
        // fill the world. One is created directly and destroyed through a buffer, and the other is
        // created and destroyed within one buffer.
        world.Commands(Sync::EndOfSimulation).DestroyEntity(world.CreateEntity());
        commands.DestroyEntity(commands.CreateEntityWith(Push{}));
        world.Update(0.02f);
    };
    for ([[maybe_unused]] auto iteration : state) {
        ReportFigure("entities.idle_800_systems_us", BestSeconds(Runs, frame) * 1e6);
        ReportFigure("entities.frame_allocations", static_cast<double>(Benchmarks::CountAllocations(frame)));
    }
}

BENCHMARK(Iterate)->Iterations(1);
BENCHMARK(LookUp)->Iterations(1);
BENCHMARK(AddRemove)->Iterations(1);
BENCHMARK(CreateDestroy)->Iterations(1);
BENCHMARK(IdleSystems)->Iterations(1);

} // namespace
} // namespace Orvane::Ecs
