/*
 * Times three operations on a root group whose ten child objects hold ten listeners each: sending
 * an event, defining and undefining a piece of data, and dispatching an event to the store. Each
 * benchmark builds the groups anew and passes its operation to Measure, which times it and then
 * counts its allocations. Each resets the process state at the end, so the next one starts from
 * its own groups.
 */
#include <benchmark/benchmark.h>

#include "core/container/dependency_tree.h"
#include "core/container/object_component.h"
#include "core/store/bindings.h"
#include "harness/figures.h"
#include "platform/scene/scene_object.h"

namespace Orvane {
namespace {

constexpr int GroupCount = 10;
constexpr int ListenersPerGroup = 10;

struct Ping : Event {
    int Count = 0;
};

struct Marker final : Data {};

struct TallyState final : IMutableState {
    int Count = 0;
};

struct TalliedEvent : EventSource<TallyState> {
    int Count = 0;

    void ApplyTo(TallyState& state) const { state.Count += Count; }
};

class Listener final : public ObjectComponent {
    void OnPing(const Ping& ping) { heard += ping.Count; }
    void OnTallied(const TalliedEvent& tallied) { heard += tallied.Count; }
    // The change carries the whole state, so its count replaces the total instead of being added
    // to it.
    void OnChanged(const StateChanged<TallyState>& change) { heard = change.State->Count; }

    Need<IStore> store;
    Optional<Marker> marker;
    int heard = 0;

    ORVANE_FIELDS(store, marker)
    ORVANE_HANDLERS(OnPing, OnTallied, OnChanged)
};

StaticGroup& CreateGroups() {
    StaticGroup& root = StaticGroup::CreateInstance();
    EventSourcingActivator::Install(*MakeRef<DependencyTree>(root));
    for (int groupIndex = 0; groupIndex < GroupCount; ++groupIndex) {
        const auto object = SceneObject::Create("Group", root);
        object->AddComponent<GroupComponent>();
        for (int listener = 0; listener < ListenersPerGroup; ++listener) {
            object->AddComponent<Listener>();
        }
    }
    return root;
}

void Measure(benchmark::State& state, const std::string& name, const std::function<void()>& work) {
    for ([[maybe_unused]] auto iteration : state) {
        work();
    }
    // The count comes from one more call after the timed loop, so what the work allocates only on
    // its first call is left out.
    Benchmarks::ReportFigure("core." + name + "_allocations", static_cast<double>(Benchmarks::CountAllocations(work)));
}

void Send(benchmark::State& state) {
    StaticGroup& root = CreateGroups();
    Measure(state, "send", [&] { root.Send(Ping{.Count = 1}); });
    ProcessState::Reset();
}

void DefineAndUndefine(benchmark::State& state) {
    StaticGroup& root = CreateGroups();
    // The marker is made once, in the capture, so its own allocation is not measured. Each run
    // undefines what it defined, so that no run defines the marker a second time.
    Measure(state, "define", [&root, marker = MakeRef<Marker>()] {
        root.Define(marker);
        root.Undefine(marker);
    });
    ProcessState::Reset();
}

void Dispatch(benchmark::State& state) {
    const auto store = CreateGroups().Cast<Store>();
    // DoNotOptimize gives the subscriber a use of the state that the compiler must keep.
    store->Subscribe(StateTypeOf<TallyState>(), [](IMutableState& changed) { benchmark::DoNotOptimize(&changed); });
    Measure(state, "dispatch", [&] { store->Dispatch(TalliedEvent{.Count = 1}); });
    ProcessState::Reset();
}

BENCHMARK(Send);
BENCHMARK(DefineAndUndefine);
BENCHMARK(Dispatch);

} // namespace
} // namespace Orvane
