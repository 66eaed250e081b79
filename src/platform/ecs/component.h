#pragma once

#include "platform/ecs/entity.h"

// All that a header of components needs. Any copyable struct is a component; one that is more than plain says so:
//
//     struct EffectRequest {
//         static constexpr auto Traits = Ecs::BufferOf(8) | Ecs::Enableable;
//         ...
//     };
namespace Orvane::Ecs {

struct ComponentTraits {
    bool IsEnableable = false;
    bool IsCleanup = false;
    int BufferCapacity = 0;
    bool IsInline = false;

    constexpr ComponentTraits operator|(ComponentTraits other) const {
        return {IsEnableable || other.IsEnableable, IsCleanup || other.IsCleanup, BufferCapacity + other.BufferCapacity,
                IsInline || other.IsInline};
    }
};

// Can be switched off per entity, which hides it from queries and keeps its value.
inline constexpr ComponentTraits Enableable{.IsEnableable = true};

// Stays on a destroyed entity, which lives on as a husk until its last cleanup component is removed.
inline constexpr ComponentTraits Cleanup{.IsCleanup = true};

// The entity holds a growing list of these, a Buffer<T>, instead of one.
constexpr ComponentTraits BufferOf(int initialCapacity = 8) {
    return {.BufferCapacity = initialCapacity};
}

// A buffer that keeps its declared capacity in the page of its component, beside its count, and goes to the heap only
// when it outgrows that. It saves a reach into the heap to a loop that reads the buffers of many entities, and costs
// the room of the capacity in every slot of each page, whether an entity has the buffer or not: for small elements
// of lists that many entities hold and hot loops read.
inline constexpr ComponentTraits Inline{.IsInline = true};

template <class T>
inline constexpr ComponentTraits TraitsOf = {};

template <class T>
    requires std::is_same_v<decltype(T::Traits), const ComponentTraits>
inline constexpr ComponentTraits TraitsOf<T> = T::Traits;

// Marks an entity that only serves to be instantiated. Queries pass it over unless they ask for it.
struct BlueprintTag {};

// Marks an entity that is switched off as a whole. Queries pass it over unless they ask for it.
struct DisabledTag {};

// The entities that are instantiated, switched off and destroyed with the owner. The list may name the owner too.
// Inline, so that an owner made in a battle links its first few without the heap.
struct LinkedEntity {
    static constexpr auto Traits = BufferOf(4) | Inline;
    Entity Value;
};

} // namespace Orvane::Ecs
