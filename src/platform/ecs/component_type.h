#pragma once

#include <cstdint>
#include <new>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/base/object.h"
#include "platform/ecs/buffer.h"
#include "platform/ecs/component_description.h"
#include "platform/ecs/entity_remap.h"

namespace Orvane::Ecs {

// A counted object is attached by reference, where any other component is a value.
template <class T>
concept ObjectComponentClass = std::is_base_of_v<Object, T>;

template <class T>
concept BufferElement = TraitsOf<T>.BufferCapacity > 0;

template <class T>
concept EnableableComponent = TraitsOf<T>.IsEnableable;

// What an entity holds for the component T: a T, or a buffer of them.
template <class T>
using ValueOf = std::conditional_t<BufferElement<T>, Buffer<T>, T>;

// What code that is compiled once needs to know about a component type.
struct ComponentInfo {
    const std::type_info* Class;
    int Size;
    ComponentTraits Traits;
    // Whether a removed value must be reset to let go of what it holds.
    bool HoldsResources;

    void (*Construct)(void* value);
    void (*Destruct)(void* value);
    void (*Copy)(void* target, const void* source);
    void (*Reset)(void* value);
    void (*Remap)(void* value, const EntityRemap& remap);
    void (*Dispose)(void* value);
    // Appends every field, so that two worlds can be compared (component_description.h).
    void (*Describe)(const void* value, std::string& text);

    // Dense, and given when the type is first stored. No entity has a component whose id is still 0.
    mutable std::uint32_t Id = 0;

    std::uint32_t AssignId() const;
};

namespace Detail {

// How an object component is stored.
struct AttachedObject {
    Ref<Object> Owner;
    void* AsComponentClass = nullptr;

    void* IfAlive() const { return Owner && Owner->IsAlive() ? AsComponentClass : nullptr; }
};

template <class Value>
void RemapComponent(void* value, const EntityRemap& remap) {
    if constexpr (std::is_base_of_v<BufferStorage, Value> || !std::is_class_v<Value>) {
        RemapValue(*static_cast<Value*>(value), remap);
    } else {
        RemapFields(*static_cast<Value*>(value), remap);
    }
}

template <class Value>
constexpr auto DisposerOf() -> void (*)(void*) {
    if constexpr (requires(Value& value) { value.Dispose(); }) {
        return [](void* value) { static_cast<Value*>(value)->Dispose(); };
    } else {
        return nullptr;
    }
}

template <class T, class Value = ValueOf<T>>
inline constinit ComponentInfo infoOf = {
    &typeid(T),
    sizeof(Value),
    TraitsOf<T>,
    !std::is_trivially_destructible_v<T>,
    [](void* value) { new (value) Value(); },
    [](void* value) { static_cast<Value*>(value)->~Value(); },
    [](void* target, const void* source) { *static_cast<Value*>(target) = *static_cast<const Value*>(source); },
    [](void* value) { *static_cast<Value*>(value) = Value(); },
    RemapComponent<Value>,
    DisposerOf<Value>(),
    DescribeComponent<Value>,
};

const ComponentInfo& ObjectInfo(const std::type_info& objectClass);

} // namespace Detail

// A component type as a run-time value.
class ComponentType {
public:
    explicit constexpr ComponentType(const ComponentInfo& info) : info(&info) {}

    template <class T>
    static constexpr ComponentType Of() {
        static_assert(!std::is_base_of_v<BufferStorage, T>, "A buffer goes by the type of its elements");
        return ComponentType(Detail::infoOf<T>);
    }

    template <ObjectComponentClass T>
    static ComponentType Of() {
        static const ComponentInfo& info = Detail::ObjectInfo(typeid(T));
        return ComponentType(info);
    }

    // The type under which an object is attached as a component of its own class.
    static ComponentType OfObject(const Object& object);

    std::string Name() const;
    constexpr bool IsEnableable() const { return info->Traits.IsEnableable; }
    constexpr bool IsCleanup() const { return info->Traits.IsCleanup; }
    constexpr bool IsBuffer() const { return info->Traits.BufferCapacity > 0; }
    constexpr const ComponentInfo& Info() const { return *info; }

    constexpr bool operator==(const ComponentType&) const = default;

private:
    const ComponentInfo* info;
};

// One of a family of components that derive from Base and add no field. It lets one system serve any row of a table.
template <class Base>
class ComponentKey : public ComponentType {
public:
    template <class T>
    static constexpr ComponentKey Of() {
        static_assert(std::is_base_of_v<Base, T> && sizeof(T) == sizeof(Base) && !BufferElement<T>);
        return ComponentKey(Detail::infoOf<T>);
    }

private:
    using ComponentType::ComponentType;
};

// The components that a new entity starts with. A type may be listed twice.
using Archetype = std::vector<ComponentType>;

template <class... Components>
Archetype ArchetypeOf() {
    return {ComponentType::Of<Components>()...};
}

} // namespace Orvane::Ecs
