#pragma once

#include <array>
#include <cstdint>

#include "platform/ecs/entity.h"
#include "platform/ecs/entity_manager.h"
#include "platform/ecs/local_transform.h"

namespace Orvane::Battle {

// What a loop read of other entities, kept by entity for the rest of the loop. The actions of neighbouring units aim
// at the same few enemies, and each look-up of another entity costs a line of memory or more. An entity that falls
// into the slot of another takes its place, and is read again when that one comes back. Only for what the loop itself
// leaves alone. It has 2^SlotBits slots, all cleared when it is made: as many as the entities it is to tell apart need.
template <class T, int SlotBits = 8>
class EntityMemo {
public:
    // The look that finds the entity is made where the loop is; only the reading is a call.
    template <class Read>
    [[gnu::always_inline]] const T& Of(Ecs::Entity entity, Read read) {
        Slot& slot = slots[SlotOf(entity)];
        if (!slot.IsKnown || slot.Entity != entity) [[unlikely]] {
            Learn(slot, entity, read);
        }
        return slot.Value;
    }

private:
    struct Slot {
        Ecs::Entity Entity;
        T Value{};
        bool IsKnown = false;
    };

    template <class Read>
    [[gnu::noinline]] static void Learn(Slot& slot, Ecs::Entity entity, Read& read) {
        slot.Value = read(entity);
        slot.Entity = entity;
        slot.IsKnown = true;
    }

    // Units take their indexes from blocks of 64, so the index is mixed before its top bits choose.
    static std::uint32_t SlotOf(Ecs::Entity entity) {
        return (static_cast<std::uint32_t>(entity.Index) * 2654435761u) >> (32 - SlotBits);
    }

    std::array<Slot, 1 << SlotBits> slots{};
};

// Where entities stand, by the first look in a loop; null for one without a place. Room for the units of a fight and
// their targets alike.
class PlaceMemo {
public:
    [[gnu::always_inline]] const Vector3* Of(const Ecs::EntityManager& entities, Ecs::Entity entity) {
        return places.Of(entity, [&](Ecs::Entity of) {
            const auto* there = entities.Find<Ecs::LocalTransform>(of);
            return there ? &there->Position : nullptr;
        });
    }

private:
    EntityMemo<const Vector3*, 9> places;
};

} // namespace Orvane::Battle
