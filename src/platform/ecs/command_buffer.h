#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "platform/ecs/component_type.h"

namespace Orvane::Ecs {

class CommandList;
class EntityManager;
class QueryBase;

// The moments of a frame at which a world plays recorded commands back.
enum class Sync { BeginOfInitialization, EndOfInitialization, BeginOfSimulation, EndOfFixedStep, EndOfSimulation };

// Changes that are recorded now and made later, in the same order; see EntityManager for what each one does.
// A command whose entity is gone by then is skipped. The entities that CreateEntity and Instantiate return are
// deferred: this buffer's commands understand them, as targets and inside values, and nothing else does.
class CommandBuffer {
public:
    CommandBuffer();
    CommandBuffer(const CommandBuffer&) = delete;
    CommandBuffer& operator=(const CommandBuffer&) = delete;
    ~CommandBuffer();

    Entity CreateEntity(std::span<const ComponentType> archetype = {});

    template <class... Components>
    Entity CreateEntityWith(const Components&... components) {
        const Entity entity = CreateEntity();
        (Add(entity, components), ...);
        return entity;
    }

    Entity Instantiate(Entity original);
    void DestroyEntity(Entity entity);
    void SetEntityEnabled(Entity entity, bool enabled);
    void SetName(Entity entity, std::string_view name);

    template <class T>
    void Add(Entity entity) {
        Add(entity, ComponentType::Of<T>());
    }
    void Add(Entity entity, ComponentType type);

    template <class T>
        requires(!BufferElement<T> && !ObjectComponentClass<T> && !std::is_base_of_v<ComponentType, T>)
    void Add(Entity entity, const T& value) {
        *static_cast<T*>(RecordAdd(entity, ComponentType::Of<T>())) = value;
    }

    template <class T>
    void Add(Entity entity, const Buffer<T>& elements) {
        AddBuffer<T>(entity) = elements;
    }

    template <ObjectComponentClass T>
    void Add(Entity entity, const Ref<T>& object) {
        *static_cast<Detail::AttachedObject*>(RecordAdd(entity, ComponentType::Of<T>())) = {object.AsObject(),
                                                                                            object.Get()};
    }

    template <class T>
        requires(!BufferElement<T> && !ObjectComponentClass<T>)
    void Set(Entity entity, const T& value) {
        *static_cast<T*>(RecordSet(entity, ComponentType::Of<T>())) = value;
    }

    template <class Base>
    void Set(Entity entity, ComponentKey<Base> key, const std::type_identity_t<Base>& value) {
        *static_cast<Base*>(RecordSet(entity, key)) = value;
    }

    template <EnableableComponent T>
    void SetEnabled(Entity entity, bool enabled) {
        SetEnabled(entity, ComponentType::Of<T>(), enabled);
    }
    void SetEnabled(Entity entity, ComponentType type, bool enabled);

    template <EnableableComponent T>
    void SetAndEnable(Entity entity, const T& value) {
        Set(entity, value);
        SetEnabled<T>(entity, true);
    }

    template <class T>
    void Remove(Entity entity) {
        Remove(entity, ComponentType::Of<T>());
    }
    void Remove(Entity entity, ComponentType type);

    // Both return an empty buffer to fill, which will replace the entity's.
    template <BufferElement T>
    Buffer<T>& AddBuffer(Entity entity) {
        return *static_cast<Buffer<T>*>(RecordAdd(entity, ComponentType::Of<T>()));
    }
    template <BufferElement T>
    Buffer<T>& SetBuffer(Entity entity) {
        return *static_cast<Buffer<T>*>(RecordSet(entity, ComponentType::Of<T>()));
    }

    template <BufferElement T>
    void Append(Entity entity, const T& element) {
        static_cast<Buffer<T>*>(RecordAppend(entity, ComponentType::Of<T>()))->Add(element);
    }

    // For every entity that the query matches at playback. Its change filter compares with the version it has now.
    template <class T>
    void Add(const QueryBase& query) {
        Add(query, ComponentType::Of<T>());
    }
    void Add(const QueryBase& query, ComponentType type);

    template <class T>
    void Remove(const QueryBase& query) {
        Remove(query, ComponentType::Of<T>());
    }
    void Remove(const QueryBase& query, ComponentType type);

    void DestroyEntities(const QueryBase& query);

    bool IsEmpty() const;

    // For a buffer of the caller's own; a world plays back those it hands out. A command that fails is logged, and the
    // rest go on. The buffer is empty afterwards and can be used again.
    void Playback(EntityManager& entities);

private:
    friend class SyncSystem;

    void* RecordAdd(Entity entity, ComponentType type);
    void* RecordSet(Entity entity, ComponentType type);
    void* RecordAppend(Entity entity, ComponentType type);

    // Sets the commands aside, so that whatever is recorded during their playback waits for the next one.
    void Seal();
    void PlaySealed(EntityManager& entities);
    void Discard();

    std::unique_ptr<CommandList> recording;
    std::unique_ptr<CommandList> sealed;
};

} // namespace Orvane::Ecs
