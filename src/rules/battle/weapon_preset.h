#pragma once

#include "core/ids/ids.h"
#include "state/items/modifiers.h"

namespace Orvane::Rules {

struct WeaponSlot {
    Core::WeaponId Id;
    std::uint16_t Rank = 0;
    std::uint16_t Rarity = 0;
    Core::ElementalId ElementalId;
    State::Modifiers Modifiers;

    ORVANE_FIELDS(Id, Rank, Rarity, ElementalId, Modifiers)

    bool operator==(const WeaponSlot&) const = default;
};

// The two weapons that a player carries.
struct WeaponPreset {
    WeaponSlot Weapon1;
    WeaponSlot Weapon2;

    ORVANE_FIELDS(Weapon1, Weapon2)

    bool operator==(const WeaponPreset&) const = default;
};

// Which of the two is in hand. It indexes every buffer that has an element for each weapon.
struct WeaponPresetIndex {
    static const WeaponPresetIndex Main;
    static const WeaponPresetIndex Secondary;
    static constexpr int Length = 2;

    std::uint8_t Value = 0;

    constexpr explicit operator int() const { return Value; }
    bool operator==(const WeaponPresetIndex&) const = default;
};

inline constexpr WeaponPresetIndex WeaponPresetIndex::Main{0};
inline constexpr WeaponPresetIndex WeaponPresetIndex::Secondary{1};

// What a slot without a weapon item holds.
namespace WeaponIdUtils {

inline constexpr Core::WeaponId EmptyHandsWeaponId{-841183406};
inline constexpr WeaponSlot EmptyHandsWeaponSlot{.Id = EmptyHandsWeaponId};
inline constexpr WeaponPreset EmptyHandsWeaponPreset{EmptyHandsWeaponSlot, EmptyHandsWeaponSlot};

} // namespace WeaponIdUtils

} // namespace Orvane::Rules
