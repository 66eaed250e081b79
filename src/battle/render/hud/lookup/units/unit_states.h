#pragma once

#include <cstdint>

#include "battle/core/life/health_change.h"
#include "battle/core/life/life_cycle.h"
#include "battle/render/hud/lookup/lookup_state.h"
#include "core/ids/ids.h"
#include "core/ids/user_id.h"
#include "model/battle/cooldown_state.h"
#include "platform/base/collections/fixed_text.h"
#include "rules/battle/equipment_presets.h"
#include "rules/battle/weapon_preset.h"
#include "rules/classes/active_class.h"

namespace Orvane::Battle {

struct UnitHealthState {
    float CurrentHealth = 0;
    int CurrentHealthStage = 0;
    float MaxHealth = 0;
    int MaxHealthStage = 0;
    float EnergyShield = 0;

    bool operator==(const UnitHealthState&) const = default;
};

// The last health change that the unit took.
struct UnitDamageState {
    float Delta = 0;
    HealthChangeType Type = HealthChangeType::Heal;
    Relay::NetworkObjectId SourceObjectId;
    std::int64_t SourceTeamId = 0;
    double TimeStamp = 0;
    Core::HealthChangeIndicatorId CustomIndicatorId;

    bool operator==(const UnitDamageState&) const = default;
};

struct UnitKnockdownState {
    CooldownState Time;
    bool IsPause = false;

    bool operator==(const UnitKnockdownState&) const = default;
};

struct UnitInteractionState {
    bool IsInteraction = false;
    Core::InteractionId InteractionId;
    CooldownState InteractionTime;

    bool operator==(const UnitInteractionState&) const = default;
};

// What screens show of one unit. Two are equal when their revisions are: widgets skip a unit whose revision they have
// rendered already.
struct UnitState {
    std::int64_t Revision = 0;
    bool IsPlayer = false;
    Core::UnitId UnitId;
    // Chosen by a player, so shown as it stands.
    FixedString128Bytes UnitName;
    int Level = 0;
    LifeCycleType LifeCycleType = LifeCycleType::Alive;
    bool IsElite = false;
    int TeamId = 0;
    bool IsPvPModeActive = false;
    UnitHealthState HealthState;
    Rules::ActiveClass ClassData;
    UnitDamageState DamageState;
    UnitKnockdownState KnockdownState;
    UnitInteractionState InteractionState;
    Core::UserId UserId;

    bool Equals(const UnitState& other) const { return Revision == other.Revision; }
    bool operator==(const UnitState& other) const { return Equals(other); }
};

struct UnitStatesLookup : HashmapLookup<UnitState> {};

// Every unit of the battle by its relay object, for screens and widgets. A destroyed unit keeps its last values until
// the next battle starts.
class UnitStates final : public LookupState<UnitStatesLookup> {
public:
    bool TryGetValue(const Relay::NetworkObjectId& key, UnitState& value) const {
        return lookupCache.TryGetValue(key, value);
    }
    bool Contains(const Relay::NetworkObjectId& key) const { return lookupCache.Contains(key); }
    // Throws KeyNotFoundException when the unit is unknown.
    const UnitState& GetRef(const Relay::NetworkObjectId& key) const;
    UnitState GetOrDefault(const Relay::NetworkObjectId& key) const { return lookupCache.GetOrDefault(key); }
    const UnitStatesLookup::Map& Entries() const { return *lookupCache.Entries; }
};

struct UnitInCombatState {
    bool IsInCombat = false;

    bool operator==(const UnitInCombatState&) const = default;
};

struct UnitInCombatLookup : HashmapLookup<UnitInCombatState> {};

class UnitInCombatStates final : public LookupState<UnitInCombatLookup> {
public:
    const UnitInCombatLookup::Map& Entries() const { return *lookupCache.Entries; }
    bool IsInCombat(const Relay::NetworkObjectId& key) const {
        const UnitInCombatState* state = lookupCache.Entries->Find(key);
        return state && state->IsInCombat;
    }
};

// The equipment of a player.
struct UnitItemsState {
    Rules::WeaponPreset WeaponPreset;
    Rules::ArmorPreset Armor;
    Rules::BackpackPreset Backpack;
    Rules::CustomizationPreset CustomizationPreset;
    Rules::WeaponPresetIndex PresetIndex;

    bool operator==(const UnitItemsState&) const = default;
};

struct UnitItemsLookup : HashmapLookup<UnitItemsState> {};

class UnitItemsStates final : public LookupState<UnitItemsLookup> {
public:
    bool TryGetValue(const Relay::NetworkObjectId& key, UnitItemsState& value) const {
        return lookupCache.TryGetValue(key, value);
    }
    UnitItemsState GetOrDefault(const Relay::NetworkObjectId& key) const { return lookupCache.GetOrDefault(key); }
};

} // namespace Orvane::Battle
