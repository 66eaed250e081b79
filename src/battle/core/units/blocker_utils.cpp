/*
 * Sets and clears source bits in a unit's blockers. Every change goes through SetMask, which
 * writes the mask and switches the component together, so that the two can't disagree.
 */
#include "battle/core/units/blocker_utils.h"

namespace Orvane::Battle::BlockerUtils {
namespace {

void SetMask(Ecs::EntityManager& entities, Ecs::Entity unit, Key blocker, std::uint32_t mask) {
    entities.Write(unit, blocker).Mask = mask;
    entities.SetEnabled(unit, blocker, mask != 0);
}

} // namespace

std::uint32_t GetFreeBlockerMask(const Ecs::EntityManager& entities, Ecs::Entity unit, Keys blockers) {
    std::uint32_t taken = 0;
    for (const Key blocker : blockers) {
        taken |= entities.Get(unit, blocker).Mask;
    }
    // Adding 1 carries past the lowest run of ones: with 1011 taken the sum is 1100, and the only
    // bit of it that is still free is 0100. When bits 0 to 24 are all taken, the carry leaves the
    // effect range and the result is 0.
    return ~taken & (taken + 1) & EffectBlockerBits;
}

void AddBlocker(Ecs::EntityManager& entities, Ecs::Entity unit, Keys blockers, Bits sources) {
    for (const Key blocker : blockers) {
        SetMask(entities, unit, blocker, entities.Get(unit, blocker).Mask | sources.Mask);
    }
}

void AddBlocker(Ecs::EntityManager& entities, Ecs::Entity unit, Keys blockers, BlockerMask& owned) {
    owned.Mask |= GetFreeBlockerMask(entities, unit, blockers);
    // Passing the plain number selects the overload that takes Bits; passing `owned` itself would
    // call this function again without end.
    AddBlocker(entities, unit, blockers, owned.Mask);
}

void RemoveBlocker(Ecs::EntityManager& entities, Ecs::Entity unit, Keys blockers, Bits sources) {
    for (const Key blocker : blockers) {
        SetMask(entities, unit, blocker, entities.Get(unit, blocker).Mask & ~sources.Mask);
    }
}

} // namespace Orvane::Battle::BlockerUtils
