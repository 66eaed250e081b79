#pragma once

#include <array>
#include <cstdint>

#include "battle/core/life/life_cycle.h"
#include "battle/core/skills/skill_components.h"
#include "battle/render/hud/lookup/lookup_state.h"
#include "battle/render/hud/lookup/state_lookup_authoring.h"
#include "core/container/data.h"
#include "model/battle/cooldown_state.h"

namespace Orvane::Battle {

struct UnitAttackState {
    CooldownState AttackCooldown;

    bool operator==(const UnitAttackState&) const = default;
};

struct PlayerAttackLookup {
    UnitAttackState State;
    std::int64_t Revision = 0;
    void Reset() { *this = {}; }
};

// When the local player's next attack may come.
class PlayerAttackState final : public LookupState<PlayerAttackLookup> {
public:
    UnitAttackState Attack() const { return lookupCache.State; }
};

struct PlayerBlockersLookup {
    bool IsWeaponChangeBlocked = false;
    bool IsAttackBlocked = false;
    std::int64_t Revision = 0;
    void Reset() { *this = {}; }
};

class PlayerBlockersState final : public LookupState<PlayerBlockersLookup> {
public:
    bool IsWeaponChangeBlocked() const { return lookupCache.IsWeaponChangeBlocked; }
    bool IsAttackBlocked() const { return lookupCache.IsAttackBlocked; }
};

struct PlayerConsumableLookup {
    CooldownState Cooldown;
    std::int64_t Revision = 0;
    void Reset() { *this = {}; }
};

class PlayerConsumableState final : public LookupState<PlayerConsumableLookup> {
public:
    CooldownState ConsumableCooldown() const { return lookupCache.Cooldown; }
};

struct UnitHealthParameterState {
    float HealthParameter = 0;
    LifeCycleType LifeCycleType = LifeCycleType::Alive;

    bool operator==(const UnitHealthParameterState&) const = default;
};

struct PlayerHealthLookup {
    UnitHealthParameterState State;
    std::int64_t Revision = 0;
    void Reset() { *this = {}; }
};

class PlayerHealthState final : public LookupState<PlayerHealthLookup> {
public:
    UnitHealthParameterState Parameters() const { return lookupCache.State; }
};

// One skill slot of a unit as its button shows it.
struct SkillState {
    Core::SkillId Id;
    SkillBlockFlags BlockMask{};
    SkillSource Source = SkillSource::None;
    Battle::CooldownState CooldownState;

    bool operator==(const SkillState&) const = default;
};

// Up to five skills, without allocation.
struct UnitSkillsState {
    static constexpr int MaxSkills = 5;

    int Count = 0;
    std::array<SkillState, MaxSkills> Skills{};

    // Throws ArgumentOutOfRangeException outside 0 to 4.
    SkillState& operator[](int index);
    const SkillState& operator[](int index) const;
    bool HasSkillAtIndex(int index) const { return index < Count; }

    bool operator==(const UnitSkillsState&) const = default;
};

struct SkillsState {
    UnitSkillsState Skills;

    bool operator==(const SkillsState&) const = default;
};

struct PlayerSkillsLookup {
    SkillsState State;
    std::int64_t Revision = 0;
    void Reset() { *this = {}; }
};

class PlayerSkillsState final : public LookupState<PlayerSkillsLookup> {
public:
    SkillsState Skills() const { return lookupCache.State; }
};

struct PlayerSkillCastCompleteLookup {
    Core::SkillId Id;
    bool IsEnabled = false;
    std::int64_t Revision = 0;
    void Reset() {
        Id = {};
        Revision = 0;
    }
};

// The local player has cast a skill; sent to the game group.
struct PlayerSkillCastCompleteEvent : Event {
    Core::SkillId Id;
};

class PlayerAttackLookupAuthoring final : public StateLookupAuthoring<PlayerAttackLookup, PlayerAttackState> {};
class PlayerBlockersLookupAuthoring final : public StateLookupAuthoring<PlayerBlockersLookup, PlayerBlockersState> {};
class PlayerConsumableLookupAuthoring final
    : public StateLookupAuthoring<PlayerConsumableLookup, PlayerConsumableState> {};
class PlayerHealthLookupAuthoring final : public StateLookupAuthoring<PlayerHealthLookup, PlayerHealthState> {};
class PlayerSkillsLookupAuthoring final : public StateLookupAuthoring<PlayerSkillsLookup, PlayerSkillsState> {};

class PlayerSkillCastCompleteLookupAuthoring final
    : public LookupGameGroupAuthoring<PlayerSkillCastCompleteLookup, PlayerSkillCastCompleteEvent> {
    bool TryConvertToDIEvent(const Ecs::EntityManager&, const PlayerSkillCastCompleteLookup& lookup,
                             PlayerSkillCastCompleteEvent& event) override {
        if (!lookup.IsEnabled || lookup.Id == Core::SkillId()) {
            return false;
        }
        event.Id = lookup.Id;
        return true;
    }
};

} // namespace Orvane::Battle
