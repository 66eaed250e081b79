/*
 * Copies battle data of the controlled player, of the player's target and of the quest sums into
 * lookups for the HUD. Most classes only hand their base class a filter, a list of updaters and
 * the component type that marks the source entity; the updaters are static functions that write
 * just the fields their component feeds. The target effects work differently: their source is
 * whatever entity the player attacks, so that system has its own OnUpdate and remembers what it
 * copied last.
 */
#include "battle/core/attacks/attack_components.h"
#include "battle/core/effects/effect_buffer_element.h"
#include "battle/core/equipment/consumable_cooldown.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/skills/skill_components.h"
#include "battle/core/units/blockers.h"
#include "battle/core/units/unit_tags.h"
#include "battle/render/hud/lookup/lookup_update_system.h"
#include "battle/render/hud/lookup/player/player_states.h"
#include "battle/render/hud/lookup/systems/lookup_systems.h"

namespace Orvane::Battle {

namespace {

// Shared by the systems that read the player's own entity; the quest systems pass the type of
// their data component in its place.
const Ecs::ComponentType Controlled = Ecs::ComponentType::Of<PlayerControlTarget>();

class PlayerAttackLookupUpdateSystem final : public StateLookupUpdateSystem<PlayerAttackLookup, PlayerAttackState> {
public:
    PlayerAttackLookupUpdateSystem()
        : StateLookupUpdateSystem(QueryFilter(), true, {GetEnableableComponentUpdater<AttackCooldown>(&Copy)},
                                  Controlled) {}

private:
    static void Copy(PlayerAttackLookup& lookup, const AttackCooldown& cooldown, bool isEnabled) {
        lookup.State.AttackCooldown = CooldownState(cooldown.Start, cooldown.End);
        // Set after the line above, because that assignment replaces the whole CooldownState: the
        // other way round the enabled bit would be lost.
        lookup.State.AttackCooldown.HasValue = isEnabled;
    }
};

// A blocker counts by its sources, whatever its enabled bit says.
class PlayerBlockersLookupUpdateSystem final
    : public StateLookupUpdateSystem<PlayerBlockersLookup, PlayerBlockersState> {
public:
    PlayerBlockersLookupUpdateSystem()
        : StateLookupUpdateSystem(
              QueryFilter(), true,
              {GetComponentUpdater<WeaponChangeBlocker>(&WeaponChange), GetComponentUpdater<AttackBlocker>(&Attack)},
              Controlled) {}

private:
    static void WeaponChange(PlayerBlockersLookup& lookup, const WeaponChangeBlocker& blocker) {
        // The mask reaches 0 only when its last bit is cleared: from 0b101, clearing one bit
        // leaves 0b100 or 0b001, and weapon changes stay blocked.
        lookup.IsWeaponChangeBlocked = blocker.Mask != 0;
    }
    static void Attack(PlayerBlockersLookup& lookup, const AttackBlocker& blocker) {
        lookup.IsAttackBlocked = blocker.Mask != 0;
    }
};

class PlayerConsumableLookupUpdateSystem final
    : public StateLookupUpdateSystem<PlayerConsumableLookup, PlayerConsumableState> {
public:
    PlayerConsumableLookupUpdateSystem()
        : StateLookupUpdateSystem(QueryFilter(), false, {GetComponentUpdater<ConsumableCooldown>(&Copy)}, Controlled) {}

private:
    static void Copy(PlayerConsumableLookup& lookup, const ConsumableCooldown& cooldown) {
        // Unlike the attack cooldown, this updater gets no enabled bit, so HasValue stays as the
        // constructor leaves it.
        lookup.Cooldown = CooldownState(cooldown.Start, cooldown.End);
    }
};

class PlayerHealthLookupUpdateSystem final : public StateLookupUpdateSystem<PlayerHealthLookup, PlayerHealthState> {
public:
    // The two updaters write separate fields, so a health change leaves the life state alone and
    // the reverse. Maximum health is not copied here; it arrives with the battle parameters.
    PlayerHealthLookupUpdateSystem()
        : StateLookupUpdateSystem(
              QueryFilter().With(Ecs::ComponentType::Of<Player>()).With(Ecs::ComponentType::Of<UnitTag>()), false,
              {GetComponentUpdater<HealthParameter>(&Health), GetComponentUpdater<LifeCycleState>(&Life)}, Controlled) {
    }

private:
    static void Health(PlayerHealthLookup& lookup, const HealthParameter& health) {
        lookup.State.HealthParameter = health.Value;
    }
    static void Life(PlayerHealthLookup& lookup, const LifeCycleState& life) {
        lookup.State.LifeCycleType = life.Value;
    }
};

// Cooldowns are matched to the slots again only when the cooldowns change.
class PlayerSkillsLookupUpdateSystem final : public StateLookupUpdateSystem<PlayerSkillsLookup, PlayerSkillsState> {
public:
    PlayerSkillsLookupUpdateSystem()
        : StateLookupUpdateSystem(QueryFilter(), false,
                                  {GetBufferUpdater<ActiveSkill>(&Skills), GetBufferUpdater<SkillCooldown>(&Cooldowns)},
                                  Controlled) {}

private:
    // Slots follow the buffer order. CooldownState is left alone, because Cooldowns fills it from
    // the other buffer.
    static void Skills(PlayerSkillsLookup& lookup, const Buffer<ActiveSkill>& skills) {
        UnitSkillsState& state = lookup.State.Skills;
        // Skills past MaxSkills are dropped. Slots from Count on keep what they held before, so a
        // reader has to stop at Count.
        state.Count = Min(UnitSkillsState::MaxSkills, skills.Count());
        for (int index = 0; index < state.Count; ++index) {
            const ActiveSkill& skill = skills[index];
            state[index].Id = skill.Id;
            state[index].BlockMask = skill.BlockMask;
            state[index].Source = skill.Source;
        }
    }
    static void Cooldowns(PlayerSkillsLookup& lookup, const Buffer<SkillCooldown>& cooldowns) {
        for (SkillState& slot : lookup.State.Skills.Skills) {
            // Cleared first, so that a skill without an entry in the buffer ends with an empty
            // cooldown instead of its previous one.
            slot.CooldownState = {};
            // Searched from the back so that the last entry wins when an id occurs twice: with A 0
            // to 5, B 1 to 3 and A 6 to 10, the slot of A gets 6 to 10.
            for (int index = cooldowns.Count() - 1; index >= 0; --index) {
                const SkillCooldown& cooldown = cooldowns[index];
                if (cooldown.Id == slot.Id) {
                    slot.CooldownState = CooldownState(cooldown.StartCooldown, cooldown.EndCooldown);
                    break;
                }
            }
        }
    }
};

class PlayerSkillCastCompleteLookupUpdateSystem final : public LookupUpdateSystem<PlayerSkillCastCompleteLookup> {
public:
    PlayerSkillCastCompleteLookupUpdateSystem()
        : LookupUpdateSystem(QueryFilter(), true, {GetEnableableComponentUpdater<SkillCastComplete>(&Copy)},
                             Controlled) {}

private:
    // The id is copied with the bit off too, so Id alone does not tell that a cast has just
    // completed; IsEnabled has to be read with it.
    static void Copy(PlayerSkillCastCompleteLookup& lookup, const SkillCastComplete& cast, bool isEnabled) {
        lookup.IsEnabled = isEnabled;
        lookup.Id = cast.Id;
    }
};

// The field is a template argument, so each pair of component and field gets a plain function of
// its own that needs no captured data. T types both sides, so a pair whose types differ does not
// compile.
template <class T, T UnitBattleParametersState::* Field>
void CopyParameter(PlayerBattleParametersLookup& lookup, const T& parameter) {
    lookup.State.*Field = parameter;
}

// Each parameter is copied whole whenever it changes.
class PlayerBattleParametersLookupUpdateSystem final
    : public StateLookupUpdateSystem<PlayerBattleParametersLookup, PlayerBattleParametersState> {
    using S = UnitBattleParametersState;

    // Turns one pair into an updater for the list below. A new parameter needs a field of its own
    // type in UnitBattleParametersState and one row; the names may differ, as
    // FixedLifegainParameter goes to FixedLifegainOnHitParameter.
    template <class T, T S::* Field>
    static Updater Copy() {
        return GetComponentUpdater<T>(&CopyParameter<T, Field>);
    }

public:
    PlayerBattleParametersLookupUpdateSystem()
        : StateLookupUpdateSystem(
              QueryFilter().With(Ecs::ComponentType::Of<Player>()).With(Ecs::ComponentType::Of<UnitTag>()), false,
              {
                  Copy<ArmorParameter, &S::ArmorParameter>(),
                  Copy<AttackSpeedParameter, &S::AttackSpeedParameter>(),
                  Copy<MaxHealthParameter, &S::MaxHealthParameter>(),
                  Copy<MoveSpeedParameter, &S::MoveSpeedParameter>(),
                  Copy<FrontResistParameter, &S::FrontResistParameter>(),
                  Copy<ClassWeaponDamageParameter, &S::ClassWeaponDamageParameter>(),
                  Copy<AttackDamageMultiplierParameter, &S::AttackDamageMultiplierParameter>(),
                  Copy<DamageResistParameter, &S::DamageResistParameter>(),
                  Copy<IncomingHealMultiplierParameter, &S::IncomingHealMultiplierParameter>(),
                  Copy<OutgoingHealMultiplierParameter, &S::OutgoingHealMultiplierParameter>(),
                  Copy<MeleeDamageMultiplierParameter, &S::MeleeDamageMultiplierParameter>(),
                  Copy<RangeDamageMultiplierParameter, &S::RangeDamageMultiplierParameter>(),
                  Copy<EnergyDamageMultiplierParameter, &S::EnergyDamageMultiplierParameter>(),
                  Copy<CriticalChanceParameter, &S::CriticalChanceParameter>(),
                  Copy<CriticalDamageAdditionalMultiplierParameter, &S::CriticalDamageAdditionalMultiplierParameter>(),
                  Copy<CriticalChanceReductionParameter, &S::CriticalChanceReductionParameter>(),
                  Copy<CooldownMultiplierParameter, &S::CooldownMultiplierParameter>(),
                  Copy<BuffTimeMultiplierParameter, &S::BuffTimeMultiplierParameter>(),
                  Copy<DebuffResistParameter, &S::DebuffResistParameter>(),
                  Copy<SkillPowerMultiplierParameter, &S::SkillPowerMultiplierParameter>(),
                  Copy<DamageFromMissingHealthMultiplierParameter, &S::DamageFromMissingHealthMultiplierParameter>(),
                  Copy<EvasionParameter, &S::EvasionParameter>(),
                  Copy<ArmorMultiplierParameter, &S::ArmorMultiplierParameter>(),
                  Copy<FixedLifegainParameter, &S::FixedLifegainOnHitParameter>(),
                  Copy<EnergyShieldPowerParameter, &S::EnergyShieldPowerParameter>(),
                  Copy<AstralDebuffResistParameter, &S::AstralDebuffResistParameter>(),
                  Copy<AttackExplosionChanceParameter, &S::AttackExplosionChanceParameter>(),
              },
              Controlled) {}
};

// A pass over the buffer counts as a revision of its own, so that screens always see a refill.
class PlayerEffectsLookupUpdateSystem final : public StateLookupUpdateSystem<PlayerEffectsLookup, PlayerEffects> {
public:
    PlayerEffectsLookupUpdateSystem()
        : StateLookupUpdateSystem(QueryFilter(), false, {GetBufferUpdater<EffectBufferElement>(&Fill)}, Controlled) {}

private:
    static void Fill(PlayerEffectsLookup& lookup, const Buffer<EffectBufferElement>& effects) {
        // Rises by one a pass, however many effects changed and even when the shown ones come out
        // the same.
        lookup.Revision += 1;
        FillShownEffects(lookup.Effects, lookup.ShowOnUI, effects);
    }
};

// The effects of whom the player attacks. Without a target, or with one that has no effects, the last ones stay.
class PlayerTargetEffectsLookupUpdateSystem final : public System {
    void OnCreate() override { Require<PlayerTargetEffectsLookup>(); }

    void OnUpdate() override {
        const Entity player = playerQuery.SingleEntity();
        const AttackTarget& target = Get<AttackTarget>(player);
        if (!target.HasTarget || !Has<EffectBufferElement>(target.Value)) {
            return;
        }
        // A new target is copied even if its buffer has not changed for long, since the lookup
        // still shows another unit. The same target is copied again only after a change.
        if (target.Value == prevTarget && !ChangedSince<EffectBufferElement>(target.Value, lastSystemVersion)) {
            return;
        }
        // Remembers the last entity copied, not the last one attacked. When the player turns from
        // A to a unit without effects and back, the lookup still holds A, so an unchanged A is not
        // filled again.
        prevTarget = target.Value;
        // Moves on only with a copy. If A is copied at version 10, dropped, changed at 14 and
        // attacked again, 14 is later than 10 and the change is picked up.
        lastSystemVersion = CurrentVersion();
        // Opened for writing only past the early returns, so a pass with nothing new leaves the
        // lookup and its Revision alone.
        PlayerTargetEffectsLookup& lookup = WriteSingleton<PlayerTargetEffectsLookup>();
        lookup.Revision += 1;
        FillShownEffects(lookup.Effects, lookup.ShowOnUI, Get<EffectBufferElement>(target.Value));
    }

    Query<Entity, With<PlayerControlTarget>, With<AttackTarget>> playerQuery{*this, Required};
    Entity prevTarget;
    Ecs::ChangeVersion lastSystemVersion = 0;
};

// The heal data lives on an entity of its own, without a battle object.
class HealQuestsDataLookupUpdateSystem final : public LookupUpdateSystem<HealQuestsDataLookup> {
public:
    // The data component itself marks the source entity, because PlayerControlTarget would lead to
    // the player's entity instead.
    HealQuestsDataLookupUpdateSystem()
        : LookupUpdateSystem(QueryFilter(), true, {GetComponentUpdater<HealQuestsData>(&Copy)},
                             Ecs::ComponentType::Of<HealQuestsData>()) {}

private:
    static void Copy(HealQuestsDataLookup& lookup, const HealQuestsData& data) {
        lookup.State.HealFromPlayerBySkill = data.HealFromPlayerBySkill;
    }
};

// The damage sums too: their query ignores whether the component is enabled.
class DamageQuestsDataLookupUpdateSystem final : public LookupUpdateSystem<DamageQuestsDataLookup> {
public:
    DamageQuestsDataLookupUpdateSystem()
        : LookupUpdateSystem(QueryFilter(), true, {GetComponentUpdater<DamageQuestsData>(&Copy)},
                             Ecs::ComponentType::Of<DamageQuestsData>()) {}

private:
    static void Copy(DamageQuestsDataLookup& lookup, const DamageQuestsData& data) { lookup.State = data; }
};

} // namespace

// All go to the front of the presentation group, so that systems later in the group can read this
// frame's values. No two of these systems write the same lookup, so their order among themselves
// does not matter.
void AddPlayerLookupSystems(SystemRegistry& systems) {
    systems.Add<PlayerAttackLookupUpdateSystem>().In<PresentationGroup>().First();
    systems.Add<PlayerBlockersLookupUpdateSystem>().In<PresentationGroup>().First();
    systems.Add<PlayerConsumableLookupUpdateSystem>().In<PresentationGroup>().First();
    systems.Add<PlayerHealthLookupUpdateSystem>().In<PresentationGroup>().First();
    systems.Add<PlayerSkillsLookupUpdateSystem>().In<PresentationGroup>().First();
    systems.Add<PlayerSkillCastCompleteLookupUpdateSystem>().In<PresentationGroup>().First();
    systems.Add<PlayerBattleParametersLookupUpdateSystem>().In<PresentationGroup>().First();
    systems.Add<PlayerEffectsLookupUpdateSystem>().In<PresentationGroup>().First();
    systems.Add<PlayerTargetEffectsLookupUpdateSystem>().In<PresentationGroup>().First();
    systems.Add<HealQuestsDataLookupUpdateSystem>().In<PresentationGroup>().First();
    systems.Add<DamageQuestsDataLookupUpdateSystem>().In<PresentationGroup>().First();
}

} // namespace Orvane::Battle
