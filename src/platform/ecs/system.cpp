#include "platform/ecs/system.h"

#include <algorithm>
#include <map>

#include "platform/base/exception.h"
#include "platform/base/log.h"
#include "platform/base/process_state.h"
#include "platform/ecs/system_group.h"
#include "platform/ecs/world.h"

namespace Orvane::Ecs {

namespace {

// The queries of what systems require, one for each component type of a store: many systems require the same singleton,
// and each query of its own would look at that column again whenever any entity of the world changed its components.
struct Requirements {
    std::map<std::pair<const EntityStore*, const ComponentInfo*>, std::weak_ptr<QueryState>> Queries;
};

} // namespace

System::System() = default;

System::~System() = default;

const std::string& System::Name() const {
    static const std::string unplaced = "System";
    return entry ? entry->Name() : unplaced;
}

World& System::GetWorld() const {
    if (!world) {
        throw InvalidOperationException("{0} is in no world", Name());
    }
    return *world;
}

void System::Update() {
    if (isSwitchedOn && isStarted && HasWhatItRequires()) {
        Run();
    } else {
        isRunning = false;
    }
}

bool System::HasWhatItRequires() const {
    for (const auto& query : required) {
        if (query->Matches().empty()) {
            return false;
        }
    }
    return requiredAny.empty() ||
           std::ranges::any_of(requiredAny, [](const auto& query) { return !query->Matches().empty(); });
}

void System::Run() {
    EntityStore& entities = Store();
    const EntityStore::Pin pin(entities);
    try {
        if (!std::exchange(isRunning, true)) {
            if (group) {
                group->NoteRunning(*this);
            }
            OnStartRunning();
        }
        // Before and after: the system may take away what it works on, and a query may be a local of its update.
        hasWorked = hasWorked || FindsWork();
        OnUpdate();
        hasWorked = hasWorked || FindsWork();
    } catch (...) {
        LogFailure();
    }
    // Taken after the run, so that the system is not woken by its own writes. Only a change filter reads it.
    lastVersion = entities.CloseVersion();
    for (QueryState* query : watching) {
        query->Since = lastVersion;
    }
}

bool System::FindsWork() const {
    return queries.empty() || std::ranges::any_of(queries, [](const auto& query) { return !query->Matches().empty(); });
}

Entity System::OwnEntity() {
    if (ownEntity.IsNull()) {
        ownEntity = CreateEntity();
        SetName(ownEntity, Name());
    }
    return ownEntity;
}

float System::DeltaTime() const {
    return GetWorld().Time().Delta;
}

double System::ElapsedTime() const {
    return GetWorld().Time().Elapsed;
}

CommandBuffer& System::Commands(Sync playback) const {
    return GetWorld().Commands(playback);
}

CommandBuffer& System::GroupCommands() const {
    for (const SystemGroup* outer = group; outer; outer = outer->group) {
        if (CommandBuffer* commands = outer->OwnedCommands()) {
            return *commands;
        }
    }
    throw InvalidOperationException("{0} is in no group that owns a command buffer", Name());
}

void System::Require(ComponentType type) {
    if (!world) {
        Adopt(std::make_shared<QueryState>(QueryFilter().With(type)), true);
        return;
    }
    std::weak_ptr<QueryState>& shared = ProcessState::Get<Requirements>().Queries[{&Store(), &type.Info()}];
    std::shared_ptr<QueryState> query = shared.lock();
    if (!query) {
        query = std::make_shared<QueryState>(QueryFilter().With(type));
        shared = query;
        Adopt(query, true);
        return;
    }
    // Bound already, and with no change filter, so that nothing of it is this system's own.
    required.push_back(query);
    queries.push_back(std::move(query));
}

void System::Adopt(std::shared_ptr<QueryState> query, bool isRequired) {
    query->Since = lastVersion;
    if (world) {
        query->Bind(Store());
    }
    if (isRequired) {
        required.push_back(query);
    }
    // A query that was only a local of some update is forgotten.
    std::erase_if(queries, [](const auto& known) { return known.use_count() == 1; });
    queries.push_back(std::move(query));
    watching.clear();
    for (const auto& known : queries) {
        if (known->WatchesChanges()) {
            watching.push_back(known.get());
        }
    }
}

void System::Join(World& joined, const SystemEntry& placement) {
    world = &joined;
    entry = std::make_unique<SystemEntry>(placement);
    BindStore(&joined.Store());
    for (const auto& query : queries) {
        query->Bind(Store());
    }
}

void System::Start() {
    try {
        world->Prepare(*this);
        OnCreate();
        isStarted = world != nullptr;
    } catch (...) {
        LogFailure();
    }
}

void System::Retire() {
    if (hasWorked) {
        ProcessState::Get<SystemsAtWork>().Names.insert(Name());
    }
    try {
        if (std::exchange(isStarted, false)) {
            OnDestroy();
        }
    } catch (...) {
        LogFailure();
    }
    DestroyEntity(ownEntity);
    world = nullptr;
    group = nullptr;
    Expire();
}

void System::LogFailure() const {
    Log::Error("{0} failed: {1}", Name(), Describe(std::current_exception()));
}

} // namespace Orvane::Ecs
