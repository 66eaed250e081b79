#pragma once

#include <type_traits>

#include "platform/ecs/entity.h"

namespace Orvane::Ecs {

// Rewrites the entities that a component refers to: deferred ones at playback, linked ones in a new instance.
class EntityRemap {
public:
    // Leaves an entity that it does not know as it is.
    virtual void Apply(Entity& entity) const = 0;

protected:
    ~EntityRemap() = default;
};

namespace Detail {

template <class T>
void RemapValue(T& value, const EntityRemap& remap);

// The compiler's own walk over a struct finds the fields, so a component needs no field list and may have bases and
// arrays. It descends into bases and aggregates by itself and reports each field to a printf-like function: scalars by
// value, which the second overload drops, and everything else by address.
template <class Field>
void RemapField(const EntityRemap* remap, const char* /*format*/, const char* /*indent*/, const char* /*type*/,
                const char* /*name*/, Field* const&& field) {
    RemapValue(*field, *remap);
}

inline void RemapField(const EntityRemap* /*remap*/, const char* /*format*/, ...) {}

template <class T>
void RemapFields(T& value, const EntityRemap& remap) {
    __builtin_dump_struct(&value, RemapField, &remap);
}

template <class T>
void RemapValue(T& value, const EntityRemap& remap) {
    if constexpr (std::is_same_v<T, Entity>) {
        remap.Apply(value);
    } else if constexpr (std::is_const_v<T> || std::is_scalar_v<T>) {
        return;
    } else if constexpr (std::is_array_v<T> || requires { *value.begin(); }) {
        for (auto&& element : value) {
            RemapValue(element, remap);
        }
    } else if constexpr (requires { value.has_value() ? &*value : nullptr; }) {
        if (value.has_value()) {
            RemapValue(*value, remap);
        }
    } else if constexpr (requires { &value.second; }) {
        RemapValue(value.first, remap);
        RemapValue(value.second, remap);
    } else if constexpr (std::is_aggregate_v<T> || std::is_trivially_destructible_v<T>) {
        RemapFields(value, remap);
    }
}

} // namespace Detail

} // namespace Orvane::Ecs
