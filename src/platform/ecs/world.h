#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/signal.h"
#include "platform/ecs/system.h"
#include "platform/ecs/system_registry.h"

namespace Orvane::Ecs {

class SyncSystem;

struct WorldTime {
    double Elapsed = 0;
    float Delta = 0;
};

// Entities, and the systems that run over them. A new world has the standard groups and nothing else.
class World final : public virtual Object, public EntityManager {
public:
    enum class Phase { Initialization, Simulation, Presentation };

    explicit World(std::string name = "World");
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World() override;

    const std::string& Name() const { return name; }
    std::string ToString() const override { return name; }

    // Destroys the systems, last added first, then the entities. When it is called from inside the world's own code,
    // that code may finish: loops stop at their next step, no further system runs, and the rest waits until it has
    // unwound.
    void Dispose();
    bool IsCreated() const { return isCreated; }

    // Called for every system that is added from now on, before its OnCreate: the place to give it services.
    void SetSystemInitializer(std::function<void(System&)> initialize) { initializer = std::move(initialize); }

    // Allowed at any time; a group that is running takes new members in at its next update. Nothing is added if a name
    // is taken, a group is unknown or the order has a cycle.
    void AddSystems(const SystemRegistry& registry);
    System& AddSystem(const SystemEntry& entry);
    // A group takes its members with it.
    void RemoveSystem(System& system);

    System* FindSystem(std::string_view systemName) const;
    template <class T>
    T* FindSystem() const {
        return static_cast<T*>(FindSystem([](System& system) -> void* { return dynamic_cast<T*>(&system); }));
    }
    template <class T>
    T& GetSystem() const {
        return *Ref<T>(FindSystem<T>());
    }

    // Relations that name no system of this world. That is fine in a world of a few systems, and a slip in a whole one.
    std::vector<std::string> DanglingRelations() const;

    // From the next frame on, the frame loop runs the world: initialization before the scene's OnFrame, simulation
    // after it, presentation before animations and OnLateFrame. Disposal ends that too.
    void JoinFrameLoop();
    void LeaveFrameLoop() { frameCalls.clear(); }

    // A whole frame, in which game time and real time pass alike.
    void Update(float deltaTime);
    // The same in parts, for the frame loop.
    void AdvanceTime(float deltaTime, double realDeltaTime);
    void Run(Phase phase);

    // That of the innermost running group that keeps its own, else that of the frame.
    const WorldTime& Time() const { return time; }
    // Seconds on the wall clock for which the world has been running.
    double RealTime() const { return realTime; }

    // Where to record changes that are to take effect at the next such moment.
    CommandBuffer& Commands(Sync playback);
    // A buffer of the caller's own until then. It is played before the commands of anyone who asks later.
    CommandBuffer& CreateCommandBuffer(Sync playback);

private:
    friend class System;
    friend class SystemGroup;

    void* FindSystem(void* (*cast)(System&)) const;
    void AddStandardSystems();
    Ref<System> Admit(const SystemEntry& entry);
    void Place(const std::vector<Ref<System>>& added);
    SystemGroup& GroupFor(const System& system) const;
    void Prepare(System& system) const;
    void TearDown();

    std::string name;
    bool isCreated = true;
    WorldTime time;
    double realTime = 0;
    std::function<void(System&)> initializer;
    // In the order they were added.
    std::vector<Ref<System>> systems;
    std::vector<ScopedSubscription> frameCalls;
    std::array<Ref<System>, 3> roots;
    std::array<Ref<SyncSystem>, 5> syncSystems;
};

} // namespace Orvane::Ecs
