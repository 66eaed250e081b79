/*
 * Defines what the HUD knows about the local player, mostly as trios of a lookup, a store state
 * and an authoring. The lookup is a plain value with a revision that sits on a battle entity;
 * writers change the value and raise the revision. In a late frame the authoring compares that
 * revision with the last one it saw and tells the store, and screens then read the copy in the
 * state's lookupCache. Skill casts, heal quests and damage quests have no store state: their
 * authorings turn a changed lookup into an event for the game group. Revisions are compared for
 * difference, not for size, so a reset to 0 counts as a change too.
 */
#pragma once

#include <array>
#include <cstdint>
#include <unordered_set>

#include "battle/core/life/life_cycle.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/skills/skill_components.h"
#include "battle/render/hud/lookup/lookup_state.h"
#include "battle/render/hud/lookup/player/skill_states.h"
#include "battle/render/hud/lookup/state_lookup_authoring.h"
#include "battle/render/hud/lookup/units/unit_effects_state.h"
#include "battle/render/units/damage_quests_data.h"
#include "battle/render/units/heal_quests_data.h"
#include "battle/render/vfx/effects/effect_visual_config_registry.h"
#include "core/container/data.h"
#include "model/battle/cooldown_state.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Battle {

struct UnitAttackState {
    CooldownState AttackCooldown;

    bool operator==(const UnitAttackState&) const = default;
};

struct PlayerAttackLookup {
    UnitAttackState State;
    std::int64_t Revision = 0;
    // Clears the revision along with the value. StateLookupAuthoring notes the old revision before
    // it calls this: if the last battle ended at 12, the first late frame finds 0 instead of 12
    // and tells the store that the value is empty again.
    void Reset() { *this = {}; }
};

// When the local player's next attack may come.
class PlayerAttackState final : public LookupState<PlayerAttackLookup> {
public:
    // Returns a copy, so a caller keeps the value of that moment and has to ask again after an
    // update.
    UnitAttackState Attack() const { return lookupCache.State; }
};

// Both flags start as false, so nothing counts as blocked until the first copy of a battle.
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

// The defaults pair a health of 0 with Alive. Until the first copy, a reader sees just that, so 0
// health alone doesn't mean that the unit is dead; check the life cycle type.
struct UnitHealthParameterState {
    float HealthParameter = 0;
    LifeCycleType LifeCycleType = LifeCycleType::Alive;

    // Compares the float directly, so unlike UnitBattleParametersState a NaN health makes the
    // value unequal to itself.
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

struct SkillsState {
    UnitSkillsState Skills;

    // Compares all five slots, also those at or past Count. Two states with the same visible
    // skills still differ if an unused slot holds different leftovers, so whoever lowers Count
    // should clear the slots behind it.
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

// Reset leaves IsEnabled as it is. At the start of a battle that makes no difference, because
// LookupGameGroupAuthoring resets a newly made value, in which the flag is false.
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

// The 27 parameters of a unit that screens show, each whole.
struct UnitBattleParametersState {
    // Has to match both the fields below and the entries of ScoreOrder in the .cpp file. A field
    // added without raising it is neither scored nor compared; raised without a new entry, it
    // leaves a null function pointer at the end of the table, which both loops would call.
    static constexpr int Count = 27;

    ArmorParameter ArmorParameter;
    AttackSpeedParameter AttackSpeedParameter;
    MaxHealthParameter MaxHealthParameter;
    MoveSpeedParameter MoveSpeedParameter;
    FrontResistParameter FrontResistParameter;
    ClassWeaponDamageParameter ClassWeaponDamageParameter;
    AttackDamageMultiplierParameter AttackDamageMultiplierParameter;
    DamageResistParameter DamageResistParameter;
    IncomingHealMultiplierParameter IncomingHealMultiplierParameter;
    OutgoingHealMultiplierParameter OutgoingHealMultiplierParameter;
    MeleeDamageMultiplierParameter MeleeDamageMultiplierParameter;
    RangeDamageMultiplierParameter RangeDamageMultiplierParameter;
    EnergyDamageMultiplierParameter EnergyDamageMultiplierParameter;
    CriticalChanceParameter CriticalChanceParameter;
    CriticalDamageAdditionalMultiplierParameter CriticalDamageAdditionalMultiplierParameter;
    CriticalChanceReductionParameter CriticalChanceReductionParameter;
    CooldownMultiplierParameter CooldownMultiplierParameter;
    BuffTimeMultiplierParameter BuffTimeMultiplierParameter;
    DebuffResistParameter DebuffResistParameter;
    SkillPowerMultiplierParameter SkillPowerMultiplierParameter;
    DamageFromMissingHealthMultiplierParameter DamageFromMissingHealthMultiplierParameter;
    EvasionParameter EvasionParameter;
    ArmorMultiplierParameter ArmorMultiplierParameter;
    // The one field whose name differs from that of its type.
    FixedLifegainParameter FixedLifegainOnHitParameter;
    EnergyShieldPowerParameter EnergyShieldPowerParameter;
    AstralDebuffResistParameter AstralDebuffResistParameter;
    AttackExplosionChanceParameter AttackExplosionChanceParameter;

    // The base values in the order that the gear score adds them: class weapon damage comes before front resist.
    std::array<float, Count> EnumerateValues() const;

    // Every number of every parameter; a NaN equals a NaN.
    bool operator==(const UnitBattleParametersState& other) const;
};

struct PlayerBattleParametersLookup {
    UnitBattleParametersState State;
    std::int64_t Revision = 0;
    void Reset() { *this = {}; }
};

class PlayerBattleParametersState final : public LookupState<PlayerBattleParametersLookup> {
public:
    UnitBattleParametersState Parameters() const { return lookupCache.State; }
    // Returns a reference into the cache, which spares copying all 27 parameters for one of them.
    // Its numbers change with the next update, so copy what has to last.
    const AttackSpeedParameter& AttackSpeed() const { return lookupCache.State.AttackSpeedParameter; }
};

// The shown effects of one unit, and the effect ids that may be shown at all. A new battle keeps the last effects until
// the first copy.
struct PlayerEffectsLookup {
    UnitEffectsState Effects;
    // Not owned: it points to the set inside EffectVisualConfigRegistry, which must outlive the
    // lookup. It's null until the authoring's OnInit has run, and FillShownEffects then shows
    // nothing.
    const std::unordered_set<Core::EffectId>* ShowOnUI = nullptr;
    std::int64_t Revision = 0;
    // Leaves Effects and ShowOnUI in place. The revision still drops to 0, so after a battle that
    // moved it, the first late frame of the next one announces the kept effects once more.
    void Reset() { Revision = 0; }
};

class PlayerEffects final : public LookupState<PlayerEffectsLookup> {
public:
    const UnitEffectsState& Effects() const { return lookupCache.Effects; }
};

// Has the same members as PlayerEffectsLookup but must stay a type of its own, because a lookup's
// entity is found by the type of its component.
struct PlayerTargetEffectsLookup {
    UnitEffectsState Effects;
    const std::unordered_set<Core::EffectId>* ShowOnUI = nullptr;
    std::int64_t Revision = 0;
    void Reset() { Revision = 0; }
};

// The shown effects of the unit that the local player attacks; those of the last target stay while there is none.
class PlayerTargetEffects final : public LookupState<PlayerTargetEffectsLookup> {
public:
    const UnitEffectsState& Effects() const { return lookupCache.Effects; }
};

// Refills `effects` from a unit's effect buffer with those that may be shown, until all seven slots are used.
template <class TBuffer>
void FillShownEffects(UnitEffectsState& effects, const std::unordered_set<Core::EffectId>* showOnUI,
                      const TBuffer& buffer) {
    // Done before the null check, so a missing filter empties the list instead of leaving the
    // previous effects in it.
    effects.Count = 0;
    if (!showOnUI) {
        return;
    }
    // Buffer order decides who gets a slot. If ten effects may be shown, the first seven in the
    // buffer are taken and the other three are left out, whatever their importance.
    for (int index = 0; index < buffer.Count(); ++index) {
        const auto& element = buffer[index];
        // The filter comes first, so a hidden effect never reaches Update and takes no slot. A
        // true result from Update ends the fill.
        if (showOnUI->contains(element.EffectId) && effects.Update(element)) {
            return;
        }
    }
}

struct HealQuestsDataLookup {
    HealQuestsData State;
    std::int64_t Revision = 0;
    void Reset() { *this = {}; }
};

// What the player's skills healed, for heal quests; sent to the game group.
struct HealQuestsProgressEvent : Event {
    float HealFromPlayerBySkill = 0;
};

// The player's damage by kind, for damage quests; sent to the game group by the quests' own lookup.
struct DamageQuestsProgressEvent : Event {
    float UnarmedDamageFromPlayer = 0;
    float MeleeDamageFromPlayer = 0;
    float RangeDamageFromPlayer = 0;
    float BlockedByArmorDamage = 0;
};

struct DamageQuestsDataLookup {
    DamageQuestsData State;
    std::int64_t Revision = 0;
    void Reset() { *this = {}; }
};

// The empty authorings add no behaviour: the base class resets the value, creates the entity and
// watches the revision. They exist to tie a lookup to its state under a name that can be
// described.
class PlayerAttackLookupAuthoring final : public StateLookupAuthoring<PlayerAttackLookup, PlayerAttackState> {};
class PlayerBlockersLookupAuthoring final : public StateLookupAuthoring<PlayerBlockersLookup, PlayerBlockersState> {};
class PlayerConsumableLookupAuthoring final
    : public StateLookupAuthoring<PlayerConsumableLookup, PlayerConsumableState> {};
class PlayerHealthLookupAuthoring final : public StateLookupAuthoring<PlayerHealthLookup, PlayerHealthState> {};
class PlayerSkillsLookupAuthoring final : public StateLookupAuthoring<PlayerSkillsLookup, PlayerSkillsState> {};
class PlayerBattleParametersLookupAuthoring final
    : public StateLookupAuthoring<PlayerBattleParametersLookup, PlayerBattleParametersState> {};

class PlayerEffectsLookupAuthoring final : public StateLookupAuthoring<PlayerEffectsLookup, PlayerEffects> {
    // The base class calls this after the reset and before it adds the value to the entity, so the
    // lookup has its filter from the first frame of the battle.
    void OnInit() override { State().LookupRef().ShowOnUI = &effectVisualConfigRegistry->ShowOnUIEffects(); }

    Need<EffectVisualConfigRegistry> effectVisualConfigRegistry;

    ORVANE_FIELDS(effectVisualConfigRegistry)
};

// No update system keeps its state: the authoring copies the value itself before it tells the store.
class PlayerTargetEffectsLookupAuthoring final
    : public StateLookupAuthoring<PlayerTargetEffectsLookup, PlayerTargetEffects> {
    void OnInit() override { State().LookupRef().ShowOnUI = &effectVisualConfigRegistry->ShowOnUIEffects(); }
    // Runs when the revision has moved. The state is updated first, so that whoever reacts to the
    // store's event already reads the new effects. The base call must stay: it also records the
    // revision, and without that this would run again in every late frame.
    void OnUpdate(const PlayerTargetEffectsLookup& lookup) override {
        State().Update(lookup);
        StateLookupAuthoring::OnUpdate(lookup);
    }

    Need<EffectVisualConfigRegistry> effectVisualConfigRegistry;

    ORVANE_FIELDS(effectVisualConfigRegistry)
};

class PlayerSkillCastCompleteLookupAuthoring final
    : public LookupGameGroupAuthoring<PlayerSkillCastCompleteLookup, PlayerSkillCastCompleteEvent> {
    bool TryConvertToDIEvent(const Ecs::EntityManager&, const PlayerSkillCastCompleteLookup& lookup,
                             PlayerSkillCastCompleteEvent& event) override {
        // Needed from the first frame on: while the revision is still 0, the base class calls this
        // in every late frame, and the false flag and empty id keep an untouched lookup silent.
        // Later, a change refused here isn't tried again until the revision moves, because the
        // base class has already recorded it.
        if (!lookup.IsEnabled || lookup.Id == Core::SkillId()) {
            return false;
        }
        event.Id = lookup.Id;
        return true;
    }
};

// A heal that is not a number is sent as well: only none or less is held back.
class HealQuestsDataLookupAuthoring final
    : public LookupGameGroupAuthoring<HealQuestsDataLookup, HealQuestsProgressEvent> {
    bool TryConvertToDIEvent(const Ecs::EntityManager&, const HealQuestsDataLookup& lookup,
                             HealQuestsProgressEvent& event) override {
        // An amount of 0 is held back and 0.5 is sent. This also covers the frames before the
        // first copy, when the revision is 0 and the amount is still 0.
        if (lookup.State.HealFromPlayerBySkill <= 0) {
            return false;
        }
        // Sends the amount as the lookup holds it. Nothing here subtracts what was sent before or
        // clears it; the lookup is const, so that is up to its writer.
        event.HealFromPlayerBySkill = lookup.State.HealFromPlayerBySkill;
        return true;
    }
};

// Four sums a frame instead of a message a hit; a frame without damage sends nothing.
class DamageQuestsDataLookupAuthoring final
    : public LookupGameGroupAuthoring<DamageQuestsDataLookup, DamageQuestsProgressEvent> {
    bool TryConvertToDIEvent(const Ecs::EntityManager&, const DamageQuestsDataLookup& lookup,
                             DamageQuestsProgressEvent& event) override {
        // One kind of damage is enough to send the event, which then carries all four sums, zeros
        // included.
        if (!DamageQuestDataExtensions::HasDamage(lookup.State)) {
            return false;
        }
        event.UnarmedDamageFromPlayer = lookup.State.UnarmedDamageFromPlayer;
        event.MeleeDamageFromPlayer = lookup.State.MeleeDamageFromPlayer;
        event.RangeDamageFromPlayer = lookup.State.RangeDamageFromPlayer;
        event.BlockedByArmorDamage = lookup.State.BlockedByArmorDamage;
        return true;
    }
};

} // namespace Orvane::Battle

// Each class listed here has its ORVANE_DESCRIBE_HERE line at the end of player_states.cpp; keep
// the two lists the same.
ORVANE_DESCRIBED_ONCE(Orvane::Battle::DamageQuestsDataLookupAuthoring)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::PlayerAttackLookupAuthoring)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::PlayerBlockersLookupAuthoring)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::PlayerConsumableLookupAuthoring)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::PlayerHealthLookupAuthoring)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::PlayerSkillsLookupAuthoring)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::PlayerSkillCastCompleteLookupAuthoring)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::PlayerBattleParametersLookupAuthoring)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::PlayerEffectsLookupAuthoring)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::PlayerTargetEffectsLookupAuthoring)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::HealQuestsDataLookupAuthoring)
