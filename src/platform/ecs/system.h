#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/ecs/command_buffer.h"
#include "platform/ecs/entity_manager.h"
#include "platform/ecs/query.h"

namespace Orvane::Ecs {

class SystemEntry;
class SystemGroup;
class World;

// The names of the systems that have worked (System::HasWorked) in a world that has ended since the process started,
// or since ProcessState::Reset. A played road reads it to tell what the content reaches.
struct SystemsAtWork {
    std::set<std::string> Names;
};

// One rule of the game, run by its group. It declares its queries as fields, `Query<...> name{*this};`, and reads and
// changes entities as the EntityManager that it is. An exception that leaves a hook is logged, and the frame goes on.
class System : public virtual Object, public EntityManager {
public:
    System();
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    ~System() override;

    const std::string& Name() const;
    std::string ToString() const override { return Name(); }

    // Throws before OnCreate and after OnDestroy.
    World& GetWorld() const;

    bool IsSwitchedOn() const { return isSwitchedOn; }
    void SwitchOn() { isSwitchedOn = true; }
    void SwitchOff() { isSwitchedOn = false; }

    // Runs the system if it is switched on and has what it requires. Its group calls this.
    void Update();

    // Whether the system has run while one of its queries matched an entity, or, when it has none, run at all. A
    // system that its world ends with after that is noted in the process's SystemsAtWork.
    bool HasWorked() const { return hasWorked; }

    // The version that the system's previous run ended with; 0 before the first.
    ChangeVersion LastVersion() const { return lastVersion; }

    // An entity that lives as long as the system, for components that are its own state. Made on first use.
    Entity OwnEntity();

    // The time of the innermost group that keeps its own, else that of the frame.
    float DeltaTime() const;
    double ElapsedTime() const;

    // Where to record changes that are to take effect at the next such moment.
    CommandBuffer& Commands(Sync playback) const;
    // The buffer of the CommandBufferGroup that the system is in.
    CommandBuffer& GroupCommands() const;

protected:
    // All the systems that were added together exist by now.
    virtual void OnCreate() {}
    // Before the first update, and before the first one after any that were skipped.
    virtual void OnStartRunning() {}
    virtual void OnUpdate() = 0;
    // The entities are still there.
    virtual void OnDestroy() {}

    // The system runs only while some entity has each of these components: singletons, as a rule.
    template <class... Components>
    void Require() {
        (Require(ComponentType::Of<Components>()), ...);
    }
    void Require(ComponentType type);

    // The system runs only while at least one of these queries matches an entity, change filters aside.
    template <class... Queries>
    void RequireAny(const Queries&... alternatives) {
        (requiredAny.push_back(alternatives.State()), ...);
    }

private:
    friend class QueryBase;
    friend class SystemGroup;
    friend class World;

    void Adopt(std::shared_ptr<QueryState> query, bool isRequired);
    void Join(World& joined, const SystemEntry& placement);
    void Start();
    void Retire();
    bool HasWhatItRequires() const;
    bool FindsWork() const;
    void Run();
    void LogFailure() const;

    bool isSwitchedOn = true;
    bool isStarted = false;
    bool isRunning = false;
    bool hasWorked = false;
    ChangeVersion lastVersion = 0;
    std::vector<std::shared_ptr<QueryState>> required;
    std::vector<std::shared_ptr<QueryState>> requiredAny;
    std::vector<std::shared_ptr<QueryState>> queries;
    // Those of `queries` with a change filter, which alone read the version that a run ends with.
    std::vector<QueryState*> watching;
    // The query whose changes the system waits for (RunsOnChanges).
    QueryState* awaited = nullptr;

    World* world = nullptr;
    SystemGroup* group = nullptr;
    std::unique_ptr<SystemEntry> entry;
    Entity ownEntity;
};

} // namespace Orvane::Ecs
