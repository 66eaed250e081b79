#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Orvane::Ecs {

// Names one entity of one world. An index is used again after its entity is gone; the version tells the two apart.
// The default value is the null entity, whose index 0 no real entity has.
class Entity {
public:
    constexpr Entity() = default;
    constexpr Entity(std::int32_t index, std::int32_t version) : Index(index), Version(version) {}

    constexpr bool IsNull() const { return Index == 0; }
    // Stands for an entity that a command buffer has yet to create.
    constexpr bool IsDeferred() const { return Index < 0; }

    std::string ToString() const;

    friend constexpr auto operator<=>(Entity, Entity) = default;

    std::int32_t Index = 0;
    std::int32_t Version = 0;
};

// Counts system runs. Every write to a component is stamped with it; 0 is before everything.
using ChangeVersion = std::uint32_t;

// Compares by difference, so that the counter may wrap.
constexpr bool IsNewer(ChangeVersion stamp, ChangeVersion since) {
    return since == 0 || static_cast<std::int32_t>(stamp - since) > 0;
}

} // namespace Orvane::Ecs

template <>
struct std::hash<Orvane::Ecs::Entity> {
    std::size_t operator()(Orvane::Ecs::Entity entity) const noexcept {
        return static_cast<std::size_t>(entity.Index) * 31 + static_cast<std::size_t>(entity.Version);
    }
};
