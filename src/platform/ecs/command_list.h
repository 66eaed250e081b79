#pragma once

#include <memory>
#include <vector>

#include "platform/ecs/entity_manager.h"
#include "platform/ecs/query_state.h"

namespace Orvane::Ecs {

// The commands of a CommandBuffer between two playbacks. It keeps its memory, so a warm one allocates nothing.
class CommandList final {
public:
    enum class Kind : std::uint8_t {
        Create,
        Instantiate,
        Destroy,
        EnableEntity,
        DisableEntity,
        AddDefault,
        Add,
        Set,
        Append,
        Enable,
        Disable,
        Remove,
    };

    // Half a line: a frame records thousands, and plays them back after the systems have walked the world.
    struct Command {
        Entity Target;
        const ComponentInfo* Type = nullptr;
        void* Value = nullptr;
        // With a query, one more than its place among the recorded queries: the command is for each of its entities
        // instead of the target.
        std::uint32_t Query = 0;
        // For a creation, how many of the commands after it add the archetype that the entity is made with.
        std::uint16_t ArchetypeSize = 0;
        Kind Action;
    };

    CommandList();
    CommandList(const CommandList&) = delete;
    CommandList& operator=(const CommandList&) = delete;
    ~CommandList();

    void Record(Kind action, Entity target, const ComponentInfo* type = nullptr);
    void Record(Kind action, const std::shared_ptr<QueryState>& query, const ComponentInfo* type = nullptr);
    // Returns the deferred entity that stands for the new one. An archetype follows as that many AddDefault commands.
    Entity RecordCreation(Kind action, Entity original, std::size_t archetypeSize = 0);
    // Returns a default value for the caller to fill in.
    void* RecordValue(Kind action, Entity target, ComponentType type);

    bool IsEmpty() const { return commands.empty(); }
    void Play(EntityManager& entities);
    void Clear();

private:
    // Constructed values of one type, a chunk of them at a time so that the values of a frame share their lines, after
    // the first few, which lie in the list's own room. The first Used belong to commands.
    struct ValuePool {
        const ComponentInfo* Type = nullptr;
        std::byte* First = nullptr;
        std::size_t FirstCount = 0;
        std::vector<std::byte*> Chunks;
        std::size_t Used = 0;
    };

    struct FreeAligned {
        void operator()(std::byte* memory) const;
    };

    struct RecordedQuery {
        std::shared_ptr<QueryState> State;
        ChangeVersion Since = 0;
    };

    // A buffer is filled after its command was recorded, so it may name entities that later commands create.
    struct UnfinishedValue {
        Entity Owner;
        ComponentType Type;
    };

    // False while the value names an entity that is still to be created.
    bool Resolve(ComponentType type, void* value) const;
    void ResolveUnfinished(const EntityStore& store);
    void Execute(const Command& command, Entity target, EntityManager& entities);
    void Create(const Command& command, Entity original, EntityStore& store);
    void Store(const Command& command, Entity target, EntityStore& store);
    void TakeFirstRoom(ValuePool& pool, const ComponentInfo& info);

    std::vector<Command> commands;
    std::vector<RecordedQuery> queries;
    std::vector<ValuePool> poolsById;
    std::unique_ptr<std::byte, FreeAligned> firstRoom;
    std::size_t firstRoomUsed = 0;
    // The version of this list's deferred entities, which tells them from those of any other list.
    std::int32_t serial;
    std::int32_t deferredCount = 0;
    std::vector<Entity> created;
    std::vector<Entity> matched;
    std::vector<ComponentType> archetype;
    std::vector<UnfinishedValue> unfinished;
};

} // namespace Orvane::Ecs
