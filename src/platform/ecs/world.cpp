/*
 * Owns the systems of a world in one flat list, in the order of admission, while the groups
 * arrange the same systems as a tree below three roots. A batch of systems is first admitted, then
 * placed in groups and sorted, and only then started, so that each finds the others in place. A
 * frame advances the time once and then updates the roots phase by phase, driven either by the
 * frame loop or by a call of Update. Disposal stops the frames first, then removes the systems and
 * closes the store.
 */
#include "platform/ecs/world.h"

#include <algorithm>
#include <set>

#include "platform/base/clock.h"
#include "platform/base/exception.h"
#include "platform/ecs/sync_system.h"
#include "platform/ecs/system_group.h"
#include "platform/scene/frame_loop.h"

namespace Orvane::Ecs {

World::World(std::string name) : name(std::move(name)) {
    BindStore(MakeRef<EntityStore>());
    AddStandardSystems();
}

// Dispose cannot serve here, since it takes a new reference to the world. After an earlier
// teardown the list of systems is already empty.
World::~World() {
    isCreated = false;
    TearDown();
}

void World::AddStandardSystems() {
    // Run picks a root by the number of its phase, so their order here must match that of Phase.
    // The roots are never inserted into a group.
    roots = {Admit(SystemEntry::Of<InitializationGroup>()), Admit(SystemEntry::Of<SimulationGroup>()),
             Admit(SystemEntry::Of<PresentationGroup>())};
    const Ref<System> fixedStep = Admit(SystemEntry::Of<FixedStepGroup>().First());
    // Inserted as closing, it stays behind members added later. The simulation group holds begin,
    // fixed step, end; a new system X makes it begin, X, fixed step, end. If X is a first system
    // it runs before the fixed step, otherwise the partitions put it after.
    GroupFor(*fixedStep).Insert(*fixedStep, true);

    const auto addSync = [this](Sync playback, std::string_view groupName, bool isEnd) {
        SystemEntry entry = SystemEntry::Of<SyncSystem>().Named(SyncSystem::NameAt(playback)).In(groupName);
        const Ref<System> system = Admit(isEnd ? entry.Last() : entry.First());
        GroupFor(*system).Insert(*system, isEnd);
        GroupFor(*system).Sort();
        syncSystems[static_cast<int>(playback)] = system.As<SyncSystem>();
    };
    addSync(Sync::BeginOfInitialization, "InitializationGroup", false);
    addSync(Sync::EndOfInitialization, "InitializationGroup", true);
    addSync(Sync::BeginOfSimulation, "SimulationGroup", false);
    addSync(Sync::EndOfFixedStep, "FixedStepGroup", true);
    addSync(Sync::EndOfSimulation, "SimulationGroup", true);

    for (const Ref<System>& system : systems) {
        system->Start();
    }
}

void World::Dispose() {
    if (std::exchange(isCreated, false)) {
        // No further frame may reach the world once it counts as ended. The callback holds a
        // reference, so the world outlives its own teardown even if the caller lets go.
        LeaveFrameLoop();
        Store().HaltThen([self = Ref<World>(this)] { self->TearDown(); });
    }
}

void World::TearDown() {
    const EntityStore::Pin pin(Store());
    // Goes from the newest system to the oldest and looks at the list afresh each time, because
    // removing a group takes its members out as well.
    while (!systems.empty()) {
        RemoveSystem(*systems.back());
    }
    initializer = nullptr;
    // Comes after the systems are gone, as their OnDestroy may still use the entities.
    Store().Close();
}

void World::AddSystems(const SystemRegistry& registry) {
    if (!isCreated) {
        throw InvalidOperationException("The world is disposed");
    }
    const Ref<World> self(this);
    const EntityStore::Pin pin(Store());
    std::vector<Ref<System>> added;
    try {
        // All are admitted before any is placed, so an entry may name a group that is registered
        // after it.
        for (const SystemEntry& entry : registry.Entries()) {
            added.push_back(Admit(entry));
        }
        Place(added);
    } catch (...) {
        // A duplicate name, an unfit group or a cycle undoes the whole batch. None of it has been
        // started at this point.
        for (const Ref<System>& system : added) {
            RemoveSystem(*system);
        }
        throw;
    }
    for (const Ref<System>& system : added) {
        // The OnCreate of an earlier system may have removed this one, which then has no world to
        // start in.
        if (system->world) {
            system->Start();
        }
    }
}

System& World::AddSystem(const SystemEntry& entry) {
    SystemRegistry registry;
    registry.Add(entry);
    AddSystems(registry);
    return *Ref<System>(FindSystem(entry.Name()));
}

Ref<System> World::Admit(const SystemEntry& entry) {
    // Names must be unique in the whole world, not just in a group, since groups are looked up by
    // name. A class that is added twice needs SystemEntry::Named.
    if (FindSystem(entry.Name())) {
        throw InvalidOperationException("The world has a system named {0} already", entry.Name());
    }
    const Ref<System> system = entry.Create();
    system->Join(*this, entry);
    return systems.emplace_back(system);
}

void World::Place(const std::vector<Ref<System>>& added) {
    std::vector<SystemGroup*> changed;
    for (const Ref<System>& system : added) {
        SystemGroup& group = GroupFor(*system);
        group.Insert(*system, false);
        // Each group is sorted once, after all its new members are in, so that relations among
        // them count whatever their order in the batch.
        if (std::ranges::find(changed, &group) == changed.end()) {
            changed.push_back(&group);
        }
    }
    for (SystemGroup* group : changed) {
        group->Sort();
    }
}

SystemGroup& World::GroupFor(const System& system) const {
    const std::string& groupName = system.entry->GroupName();
    auto* group = dynamic_cast<SystemGroup*>(FindSystem(groupName));
    if (!group) {
        throw InvalidOperationException("{0} belongs in {1}, which is no group of the world", system.Name(), groupName);
    }
    // Suppose group A is placed in B, and B in A. A goes into B first; then the walk for B starts
    // at A, reaches B through it and throws. Unchecked, updating one would lead back into itself.
    for (const System* outer = group; outer; outer = outer->group) {
        if (outer == &system) {
            throw InvalidOperationException("{0} is placed inside itself, through {1}", system.Name(), groupName);
        }
    }
    return *group;
}

void World::Prepare(System& system) const {
    if (initializer) {
        initializer(system);
    }
}

void World::RemoveSystem(System& system) {
    // Keeps the system alive through Retire, since the list and the group drop their references
    // before that.
    const Ref<System> removed(&system);
    if (std::erase(systems, removed) == 0) {
        return;
    }
    const EntityStore::Pin pin(Store());
    if (const Ref<SystemGroup> group = removed.As<SystemGroup>()) {
        // Walks a copy, because each removal erases from the group's own list. Members go before
        // the group that ran them.
        for (const std::vector<Ref<System>> members = group->members; const Ref<System>& member : members) {
            RemoveSystem(*member);
        }
    }
    if (system.group) {
        system.group->Erase(system);
    }
    system.Retire();
}

System* World::FindSystem(std::string_view systemName) const {
    const auto found = std::ranges::find(systems, systemName,
                                         [](const Ref<System>& system) -> std::string_view { return system->Name(); });
    return found != systems.end() ? found->Get() : nullptr;
}

void* World::FindSystem(void* (*cast)(System&)) const {
    for (const Ref<System>& system : systems) {
        if (void* found = cast(*system)) {
            return found;
        }
    }
    return nullptr;
}

// Groups need no check here, as GroupFor has refused unknown ones. A neighbour that exists but
// sits in another group or partition is not listed, although the relation has no effect on the
// order.
std::vector<std::string> World::DanglingRelations() const {
    std::set<std::string_view> names;
    for (const Ref<System>& system : systems) {
        names.insert({system->Name(), system->entry->FamilyName()});
    }
    std::vector<std::string> dangling;
    for (const Ref<System>& system : systems) {
        const auto check = [&](std::string_view relation, const std::vector<std::string>& others) {
            for (const std::string& other : others) {
                if (!names.contains(other)) {
                    dangling.push_back(fmt::format("{0} {1} {2}", system->Name(), relation, other));
                }
            }
        };
        check("before", system->entry->Successors());
        check("after", system->entry->Predecessors());
    }
    return dangling;
}

void World::JoinFrameLoop() {
    // Joining twice must not run each phase twice.
    LeaveFrameLoop();
    const auto subscribe = [this, joinedIn = Clock::FrameCount()](std::string_view framePhase, Phase phase) {
        const auto run = [this, joinedIn, phase] {
            // The frame in which the world joins is skipped entirely. Otherwise a world that joins
            // between two phases would begin with the later ones, before its time has advanced.
            if (Clock::FrameCount() == joinedIn) {
                return;
            }
            if (phase == Phase::Initialization) {
                AdvanceTime(Clock::DeltaTime(), Clock::UnscaledDeltaTime());
            }
            Run(phase);
        };
        frameCalls.emplace_back(FrameLoop::Subscribe(framePhase, run));
    };
    subscribe(Orvane::Phase::Dispatcher, Phase::Initialization);
    subscribe(Orvane::Phase::Update, Phase::Simulation);
    subscribe(Orvane::Phase::Waits, Phase::Presentation);
}

void World::Update(float deltaTime) {
    const Ref<World> self(this);
    AdvanceTime(deltaTime, deltaTime);
    for (const Phase phase : {Phase::Initialization, Phase::Simulation, Phase::Presentation}) {
        Run(phase);
    }
}

void World::AdvanceTime(float deltaTime, double realDeltaTime) {
    // Game time and real time are kept apart: the frame loop passes a scaled and an unscaled
    // length, whereas Update counts the same length for both. RateLimitedGroup measures its
    // interval in real time.
    time = {time.Elapsed + deltaTime, deltaTime};
    realTime += realDeltaTime;
}

void World::Run(Phase phase) {
    // Asked before every phase, so a world disposed of during one does not run the next. The
    // reference keeps it alive if a system lets go of the last other one.
    if (isCreated) {
        const Ref<World> self(this);
        roots[static_cast<int>(phase)]->Update();
    }
}

CommandBuffer& World::Commands(Sync playback) {
    return syncSystems[static_cast<int>(playback)]->Shared();
}

// Unlike Commands, which hands out the shared buffer of that moment, this serves a
// CommandBufferGroup, which asks anew for each update.
CommandBuffer& World::CreateCommandBuffer(Sync playback) {
    return syncSystems[static_cast<int>(playback)]->Dedicated();
}

} // namespace Orvane::Ecs
