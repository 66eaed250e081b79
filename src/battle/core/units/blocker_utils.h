#pragma once

#include <span>

#include "battle/core/units/blockers.h"
#include "platform/ecs/entity_manager.h"

// Every operation takes one blocker or several, and throws when the unit lacks one of them:
//     BlockerUtils::AddBlocker<MoveBlocker, WeaponChangeBlocker>(*this, unit, BlockerSource::Action);
// The forms that take keys serve tables of blockers.
namespace Orvane::Battle::BlockerUtils {

using Key = Ecs::ComponentKey<IBlocker>;
using Keys = std::span<const Key>;

template <class... Blockers>
inline constexpr Key KeysOf[] = {Key::Of<Blockers>()...};

// Some sources of a blocker, from any of their three forms.
struct Bits {
    constexpr Bits(std::uint32_t mask) : Mask(mask) {}
    constexpr Bits(BlockerSource source) : Mask(static_cast<std::uint32_t>(source)) {}
    constexpr Bits(const BlockerMask& owned) : Mask(owned.Mask) {}

    std::uint32_t Mask;
};

// The lowest bit below the fixed sources that is free in all the blockers; 0 when there is none.
std::uint32_t GetFreeBlockerMask(const Ecs::EntityManager& entities, Ecs::Entity unit, Keys blockers);

void AddBlocker(Ecs::EntityManager& entities, Ecs::Entity unit, Keys blockers, Bits sources);
// Takes a free bit for an effect, notes it in `owned`, and sets all that the effect owns.
void AddBlocker(Ecs::EntityManager& entities, Ecs::Entity unit, Keys blockers, BlockerMask& owned);
void RemoveBlocker(Ecs::EntityManager& entities, Ecs::Entity unit, Keys blockers, Bits sources);

template <class... Blockers>
std::uint32_t GetFreeBlockerMask(const Ecs::EntityManager& entities, Ecs::Entity unit) {
    return GetFreeBlockerMask(entities, unit, KeysOf<Blockers...>);
}

template <class... Blockers>
void AddBlocker(Ecs::EntityManager& entities, Ecs::Entity unit, Bits sources) {
    AddBlocker(entities, unit, KeysOf<Blockers...>, sources);
}

template <class... Blockers>
void AddBlocker(Ecs::EntityManager& entities, Ecs::Entity unit, BlockerMask& owned) {
    AddBlocker(entities, unit, KeysOf<Blockers...>, owned);
}

template <class... Blockers>
void RemoveBlocker(Ecs::EntityManager& entities, Ecs::Entity unit, Bits sources) {
    RemoveBlocker(entities, unit, KeysOf<Blockers...>, sources);
}

// Lifts the block, whoever holds it.
template <class... Blockers>
void ResetBlocker(Ecs::EntityManager& entities, Ecs::Entity unit) {
    RemoveBlocker<Blockers...>(entities, unit, ~0u);
}

constexpr bool IsLocked(const IBlocker& blocker) {
    return blocker.Mask != 0;
}

} // namespace Orvane::Battle::BlockerUtils
