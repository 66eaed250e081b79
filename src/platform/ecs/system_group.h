#pragma once

#include <vector>

#include "platform/ecs/system.h"

namespace Orvane::Ecs {

// A system that runs other systems. Derive from it to give a group requirements, or work around its members' update.
class SystemGroup : public System {
public:
    // In the order in which they run.
    const std::vector<Ref<System>>& Members() const { return ordered; }

protected:
    void OnUpdate() override;

    // Runs the members, who see this time instead of the frame's.
    void UpdateMembersAt(double elapsed, float delta);

private:
    friend class System;
    friend class World;

    virtual CommandBuffer* OwnedCommands() const { return nullptr; }

    // A closing member loses every tie, however many are added after it.
    void Insert(System& member, bool isClosing);
    void Erase(System& member);
    void Sort();

    // In the order that settles ties.
    std::vector<Ref<System>> members;
    int closingCount = 0;
    std::vector<Ref<System>> ordered;
    // A member that cannot run is passed over here without a look at the member itself: a gate holds one query that
    // it requires, and whether the member was found idle when that query last matched nothing; and the query whose
    // changes it waits for, and whether the member has been told that it found work while it waited.
    struct Gate {
        System* Member;
        QueryState* Needed;
        QueryState* Awaited;
        bool IsIdle = false;
        bool HasNotedWork = false;

        // What the walk reads of the member, and of the query, before it knows whether the member runs.
        void Prefetch() const;
    };

    void BuildGates();
    // The member has begun to run, perhaps without its group: its gate must not pass it over as idle.
    void NoteRunning(const System& member);

    // What the update walks: `ordered` as of its start, so that members may come and go meanwhile. The gates are those
    // of `walked`, in its order; `walked` keeps their members alive.
    std::vector<Ref<System>> walked;
    std::vector<Gate> gates;
    bool isWalkedStale = false;
    bool isWalking = false;
};

// A group whose members record into one buffer of its own, System::GroupCommands, which is new for each update.
class CommandBufferGroup : public SystemGroup {
public:
    explicit CommandBufferGroup(Sync playback) : playback(playback) {}

protected:
    void OnUpdate() override;

private:
    CommandBuffer* OwnedCommands() const override;

    Sync playback;
    CommandBuffer* commands = nullptr;
};

// A group that runs at most once in an interval of real time. Its members' delta time is the real time since its
// previous run; their elapsed time is the frame's.
class RateLimitedGroup : public SystemGroup {
public:
    explicit RateLimitedGroup(double intervalSeconds) : interval(intervalSeconds) {}

protected:
    void OnUpdate() override;

private:
    double interval;
    double lastRun = 0;
    bool hasRun = false;
};

// The three roots, which a world runs in this order in every frame.
class InitializationGroup final : public SystemGroup {};
class SimulationGroup final : public SystemGroup {};
class PresentationGroup final : public SystemGroup {};

// Runs once for every whole step of game time that has passed, and gives its members the time of that step. It comes
// after the other first members of the simulation group.
class FixedStepGroup final : public SystemGroup {
public:
    float Step() const { return step; }
    void SetStep(float seconds);

private:
    void OnUpdate() override;

    float step = 0.02f;
    double elapsed = 0;
};

} // namespace Orvane::Ecs
