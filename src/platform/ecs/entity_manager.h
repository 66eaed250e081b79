#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/ecs/entity_store.h"

namespace Orvane::Ecs {

class QueryBase;

// What reading a component gives: a constant value or buffer, or the attached object.
template <class T>
using ReadOf = std::conditional_t<ObjectComponentClass<T>, T, const ValueOf<T>>;

// Reads and changes the entities of a world, at once. A World and each of its Systems is one, so a helper that takes an
// EntityManager& serves both. Questions about a null or destroyed entity answer "has not"; Get, Write and Set throw.
// A reference to a component stays valid whatever happens to the entity, but means nothing after it was removed.
class EntityManager {
public:
    // Components start with their default values, enabled.
    Entity CreateEntity(std::span<const ComponentType> archetype = {}) { return Store().Create(archetype); }

    template <class... Components>
    Entity CreateEntityWith(const Components&... components) {
        const Entity entity = CreateEntity();
        (Add(entity, components), ...);
        return entity;
    }

    // Copies an entity and those linked to it, without blueprint tags and cleanup components. References among them
    // point at the copies.
    Entity Instantiate(Entity original) { return Store().Instantiate(original); }

    // Takes the linked entities with it. One with cleanup components stays as a husk until they are removed.
    void DestroyEntity(Entity entity) { Store().Destroy(entity); }
    void DestroyEntities(const QueryBase& query);

    // True for a husk as well.
    bool Exists(Entity entity) const { return Store().Exists(entity); }

    // Adds or removes the DisabledTag, on the linked entities too.
    void SetEntityEnabled(Entity entity, bool enabled);

    void SetName(Entity entity, std::string_view name);
    std::string NameOf(Entity entity) const;
    Archetype TypesOf(Entity entity) const { return Store().TypesOf(entity); }

    // Whether the component is present, enabled or not.
    template <class T>
    bool Has(Entity entity) const {
        return Has(entity, ComponentType::Of<T>());
    }
    bool Has(Entity entity, ComponentType type) const { return Store().Has(entity, type); }

    // Whether it is present and enabled.
    template <class T>
    bool IsEnabled(Entity entity) const {
        return IsEnabled(entity, ComponentType::Of<T>());
    }
    bool IsEnabled(Entity entity, ComponentType type) const { return Store().IsEnabled(entity, type); }

    template <EnableableComponent T>
    void SetEnabled(Entity entity, bool enabled) {
        SetEnabled(entity, ComponentType::Of<T>(), enabled);
    }
    void SetEnabled(Entity entity, ComponentType type, bool enabled) { Store().SetEnabled(entity, type, enabled); }

    // Null when the component is absent, or is an object that was destroyed. A disabled component is found.
    template <class T>
    ReadOf<T>* Find(Entity entity) const {
        if constexpr (ObjectComponentClass<T>) {
            void* value = Store().Find(entity, ComponentType::Of<T>());
            return static_cast<T*>(value ? static_cast<Detail::AttachedObject*>(value)->IfAlive() : nullptr);
        } else {
            return static_cast<ReadOf<T>*>(Store().FindSized<sizeof(ValueOf<T>)>(entity, ComponentType::Of<T>()));
        }
    }

    template <class T>
    ReadOf<T>& Get(Entity entity) const {
        if constexpr (ObjectComponentClass<T>) {
            return *static_cast<T*>(Store().GetObject(entity, ComponentType::Of<T>()));
        } else {
            return *static_cast<ReadOf<T>*>(Store().GetSized<sizeof(ValueOf<T>)>(entity, ComponentType::Of<T>()));
        }
    }

    // Marks the component as changed, whether or not the caller then changes it.
    template <class T>
        requires(!ObjectComponentClass<T>)
    ValueOf<T>& Write(Entity entity) {
        return *static_cast<ValueOf<T>*>(Store().Write(entity, ComponentType::Of<T>()));
    }

    template <class T>
        requires(!BufferElement<T>)
    void Set(Entity entity, const T& value) {
        Write<T>(entity) = value;
    }

    template <EnableableComponent T>
    void SetAndEnable(Entity entity, const T& value) {
        Set(entity, value);
        SetEnabled<T>(entity, true);
    }

    // Without a value, a component that is already there keeps its value. An added component is switched on, also one
    // that was there and switched off: what a caller adds is in effect.
    template <class T>
    void Add(Entity entity) {
        Add(entity, ComponentType::Of<T>());
    }
    void Add(Entity entity, ComponentType type) { Store().AddDefault(entity, type); }

    // With one, it is overwritten, and switched on.
    template <class T>
        requires(!BufferElement<T> && !ObjectComponentClass<T> && !std::is_base_of_v<ComponentType, T>)
    T& Add(Entity entity, const T& value) {
        return *static_cast<T*>(Store().AddToOverwrite(entity, ComponentType::Of<T>())) = value;
    }

    template <class T>
    Buffer<T>& Add(Entity entity, const Buffer<T>& elements) {
        return *static_cast<Buffer<T>*>(Store().AddToOverwrite(entity, ComponentType::Of<T>())) = elements;
    }

    // Adds the buffer, or empties the one that is there.
    template <BufferElement T>
    Buffer<T>& AddBuffer(Entity entity) {
        return Add(entity, Buffer<T>());
    }

    // Attaches an object as the component T, and keeps it until that is removed.
    template <ObjectComponentClass T>
    void Add(Entity entity, const Ref<T>& object) {
        Attach(entity, ComponentType::Of<T>(), {object.AsObject(), object.Get()});
    }

    // Attaches an object as a component of its own class.
    void AddObject(Entity entity, Object& object);

    // Does nothing when the component is absent.
    template <class T>
    void Remove(Entity entity) {
        Store().Remove(entity, ComponentType::Of<T>());
    }
    void Remove(Entity entity, ComponentType type) { Store().Remove(entity, type); }

    // The same for a member of a family of components that is chosen at run time.
    template <class Base>
    const Base* Find(Entity entity, ComponentKey<Base> key) const {
        return static_cast<const Base*>(Store().Find(entity, key));
    }
    template <class Base>
    const Base& Get(Entity entity, ComponentKey<Base> key) const {
        return *static_cast<const Base*>(Store().Get(entity, key));
    }
    template <class Base>
    Base& Write(Entity entity, ComponentKey<Base> key) {
        return *static_cast<Base*>(Store().Write(entity, key));
    }

    // A singleton is a component that exactly one entity has, blueprints and disabled entities aside.
    template <class T>
    bool HasSingleton() const {
        return !Store().FindSingleton(ComponentType::Of<T>()).IsNull();
    }
    template <class T>
    ReadOf<T>* FindSingleton() const {
        return Find<T>(Store().FindSingleton(ComponentType::Of<T>()));
    }
    template <class T>
    Entity SingletonEntity() const {
        return Store().GetSingleton(ComponentType::Of<T>());
    }
    template <class T>
    ReadOf<T>& Singleton() const {
        return Get<T>(SingletonEntity<T>());
    }
    template <class T>
    ValueOf<T>& WriteSingleton() {
        return Write<T>(SingletonEntity<T>());
    }

    // The version with which writes are being stamped.
    ChangeVersion CurrentVersion() const { return Store().Version(); }
    // For code outside systems that watches for changes: all that is written after this call is newer than its result.
    ChangeVersion MarkVersion() { return Store().CloseVersion(); }

    template <class T>
    ChangeVersion VersionOf(Entity entity) const {
        return Store().StampOf(entity, ComponentType::Of<T>());
    }

    // False when the component is absent.
    template <class T>
    bool ChangedSince(Entity entity, ChangeVersion since) const {
        return ChangedSince(entity, ComponentType::Of<T>(), since);
    }
    bool ChangedSince(Entity entity, ComponentType type, ChangeVersion since) const;

    // For queries and command buffers.
    EntityStore& Store() const {
        if (!store) {
            ThrowUnbound();
        }
        return *store.Get();
    }

protected:
    EntityManager() = default;
    ~EntityManager() = default;

    void BindStore(Ref<EntityStore> bound) { store = std::move(bound); }

private:
    [[noreturn]] static void ThrowUnbound();
    void Attach(Entity entity, ComponentType type, Detail::AttachedObject object);

    Ref<EntityStore> store;
};

namespace Detail {

struct EntityName {
    std::string Text;
};

} // namespace Detail

} // namespace Orvane::Ecs
