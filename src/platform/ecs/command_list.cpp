#include "platform/ecs/command_list.h"

#include <limits>
#include <new>

#include "platform/base/exception.h"
#include "platform/base/log.h"

namespace Orvane::Ecs {

namespace {

constexpr std::align_val_t ValueAlignment{alignof(Page)};
constexpr std::size_t ValuesPerChunk = 64;
// The first values of each type lie in room that the list is made with, a few to a type, and only those beyond them in
// chunks of their own: a list records its first value of a type in the middle of a battle.
constexpr std::size_t FirstValues = 4;
constexpr std::size_t FirstRoomBytes = 4096;
constexpr std::size_t LineBytes = static_cast<std::size_t>(ValueAlignment);

std::int32_t NextSerial() {
    static std::int32_t last = 0;
    return ++last;
}

// Points the deferred entities of one list at those that it has created so far.
class DeferredRemap final : public EntityRemap {
public:
    DeferredRemap(std::int32_t serial, std::span<const Entity> created) : serial(serial), created(created) {}

    void Apply(Entity& entity) const override {
        if (!entity.IsDeferred() || entity.Version != serial) {
            return;
        }
        const std::size_t number = -1 - static_cast<std::int64_t>(entity.Index);
        if (number < created.size()) {
            entity = created[number];
        } else {
            hasMetUncreated = true;
        }
    }

    bool HasMetUncreated() const { return hasMetUncreated; }

private:
    std::int32_t serial;
    std::span<const Entity> created;
    mutable bool hasMetUncreated = false;
};

} // namespace

void CommandList::FreeAligned::operator()(std::byte* memory) const {
    ::operator delete(memory, ValueAlignment);
}

// A list is made with its world and kept, and its systems may first record long after, as the effects' do at the
// first effect: room for the commands of a few entities, and for the first values of a few types, is made with it.
CommandList::CommandList()
    : firstRoom(static_cast<std::byte*>(::operator new(FirstRoomBytes, ValueAlignment))), serial(NextSerial()) {
    constexpr std::size_t ReservedCommands = 32;
    constexpr std::size_t ReservedEntities = 8;
    commands.reserve(ReservedCommands);
    queries.reserve(ReservedEntities);
    created.reserve(ReservedEntities);
    matched.reserve(ReservedEntities);
    archetype.reserve(ReservedCommands);
}

CommandList::~CommandList() {
    for (const ValuePool& pool : poolsById) {
        for (std::size_t slot = 0; slot < pool.FirstCount; ++slot) {
            pool.Type->Destruct(pool.First + slot * pool.Type->Size);
        }
        for (std::byte* chunk : pool.Chunks) {
            for (std::size_t slot = 0; slot < ValuesPerChunk; ++slot) {
                pool.Type->Destruct(chunk + slot * pool.Type->Size);
            }
            ::operator delete(chunk, ValueAlignment);
        }
    }
}

void CommandList::Record(Kind action, Entity target, const ComponentInfo* type) {
    commands.push_back({.Target = target, .Type = type, .Action = action});
}

void CommandList::Record(Kind action, const std::shared_ptr<QueryState>& query, const ComponentInfo* type) {
    queries.push_back({query, query->Since});
    commands.push_back({.Type = type, .Query = static_cast<std::uint32_t>(queries.size()), .Action = action});
}

Entity CommandList::RecordCreation(Kind action, Entity original, std::size_t archetypeSize) {
    Record(action, original);
    if (archetypeSize > std::numeric_limits<std::uint16_t>::max()) {
        throw ArgumentException("An archetype of {0} types is too long", archetypeSize);
    }
    commands.back().ArchetypeSize = static_cast<std::uint16_t>(archetypeSize);
    return {-++deferredCount, serial};
}

void* CommandList::RecordValue(Kind action, Entity target, ComponentType type) {
    const ComponentInfo& info = type.Info();
    if (info.AssignId() >= poolsById.size()) {
        poolsById.resize(info.Id + 1);
    }
    ValuePool& pool = poolsById[info.Id];
    if (!pool.Type) {
        TakeFirstRoom(pool, info);
    }
    if (pool.Used == pool.FirstCount + pool.Chunks.size() * ValuesPerChunk) {
        auto* chunk = static_cast<std::byte*>(::operator new(ValuesPerChunk * info.Size, ValueAlignment));
        for (std::size_t slot = 0; slot < ValuesPerChunk; ++slot) {
            info.Construct(chunk + slot * info.Size);
        }
        pool.Chunks.push_back(chunk);
    }
    void* value = nullptr;
    if (pool.Used < pool.FirstCount) {
        value = pool.First + pool.Used * info.Size;
    } else {
        const std::size_t inChunks = pool.Used - pool.FirstCount;
        value = pool.Chunks[inChunks / ValuesPerChunk] + inChunks % ValuesPerChunk * info.Size;
    }
    ++pool.Used;
    commands.push_back({.Target = target, .Type = &info, .Value = value, .Action = action});
    return value;
}

// Each type's first values begin on a line of their own. Once the room is taken, a type begins with a chunk.
void CommandList::TakeFirstRoom(ValuePool& pool, const ComponentInfo& info) {
    pool.Type = &info;
    const std::size_t bytes = (FirstValues * info.Size + LineBytes - 1) / LineBytes * LineBytes;
    if (firstRoomUsed + bytes > FirstRoomBytes) {
        return;
    }
    pool.First = firstRoom.get() + firstRoomUsed;
    pool.FirstCount = FirstValues;
    firstRoomUsed += bytes;
    for (std::size_t slot = 0; slot < FirstValues; ++slot) {
        info.Construct(pool.First + slot * info.Size);
    }
}

void CommandList::Play(EntityManager& entities) {
    const EntityStore::Pin pin(entities.Store());
    for (std::size_t next = 0; next < commands.size(); ++next) {
        const Command& command = commands[next];
        if (entities.Store().IsHalted()) {
            break;
        }
        // The entity is made with its archetype at once, so that it lies among those made with the same components.
        archetype.clear();
        for (std::uint32_t added = 0; added < command.ArchetypeSize; ++added) {
            archetype.emplace_back(*commands[++next].Type);
        }
        if (command.Query) {
            const RecordedQuery& query = queries[command.Query - 1];
            query.State->Collect(query.Since, matched);
        } else {
            matched.assign(1, command.Target);
            DeferredRemap(serial, created).Apply(matched.front());
        }
        for (const Entity target : matched) {
            Log::Guarded([&] { Execute(command, target, entities); });
        }
    }
    Clear();
}

void CommandList::Clear() {
    for (const Command& command : commands) {
        if (command.Value) {
            command.Type->Reset(command.Value);
            poolsById[command.Type->Id].Used = 0;
        }
    }
    commands.clear();
    queries.clear();
    created.clear();
    unfinished.clear();
    deferredCount = 0;
    serial = NextSerial();
}

bool CommandList::Resolve(ComponentType type, void* value) const {
    const DeferredRemap remap(serial, created);
    type.Info().Remap(value, remap);
    return !remap.HasMetUncreated();
}

void CommandList::ResolveUnfinished(const EntityStore& store) {
    std::erase_if(unfinished, [&](const UnfinishedValue& value) {
        void* stored = store.Find(value.Owner, value.Type);
        return !stored || Resolve(value.Type, stored);
    });
}

void CommandList::Execute(const Command& command, Entity target, EntityManager& entities) {
    EntityStore& store = entities.Store();
    if (command.Action == Kind::Create || command.Action == Kind::Instantiate) {
        Create(command, target, store);
        return;
    }
    if (!store.Exists(target)) {
        return;
    }
    switch (command.Action) {
    case Kind::Destroy:
        store.Destroy(target);
        break;
    case Kind::EnableEntity:
    case Kind::DisableEntity:
        if (!store.IsHusk(target)) {
            entities.SetEntityEnabled(target, command.Action == Kind::EnableEntity);
        }
        break;
    case Kind::Remove:
        store.Remove(target, ComponentType(*command.Type));
        break;
    default:
        Store(command, target, store);
    }
}

void CommandList::Create(const Command& command, Entity original, EntityStore& store) {
    // The place is taken first: it stays null if the entity cannot be made, and later ones keep their numbers.
    Entity& made = created.emplace_back();
    if (command.Action == Kind::Create) {
        made = store.Create(archetype);
    } else if (store.Exists(original) && !store.IsHusk(original)) {
        made = store.Instantiate(original);
    }
    ResolveUnfinished(store);
}

void CommandList::Store(const Command& command, Entity target, EntityStore& store) {
    const ComponentType type(*command.Type);
    // A husk is a dead target for all but the components that it has kept.
    if (store.IsHusk(target) && !store.Has(target, type)) {
        return;
    }
    if (command.Value && !Resolve(type, command.Value)) {
        unfinished.push_back({target, type});
    }
    switch (command.Action) {
    case Kind::AddDefault:
        store.AddDefault(target, type);
        break;
    case Kind::Add:
        command.Type->Copy(store.AddToOverwrite(target, type), command.Value);
        break;
    case Kind::Set:
        command.Type->Copy(store.Write(target, type), command.Value);
        break;
    case Kind::Append:
        static_cast<BufferStorage*>(store.Write(target, type))->AddAll(*static_cast<BufferStorage*>(command.Value));
        break;
    default:
        store.SetEnabled(target, type, command.Action == Kind::Enable);
    }
}

} // namespace Orvane::Ecs
