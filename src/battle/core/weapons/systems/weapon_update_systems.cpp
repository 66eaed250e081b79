/*
 * Derives combat data from a unit's weapon preset: parameters and tiers, hit effects, attack
 * series, attack durations and skills. The systems do not call each other but react to changed
 * components. So when the series system rewrites the attack buffer, that change wakes the system
 * that copies durations, which therefore has to run after it. A slot without a known weapon leaves
 * the values derived earlier in place, except for skills, which are taken away.
 */
#include "battle/core/actions/systems/declarations.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/parameters/weapon_parameters.h"
#include "battle/core/skills/skill_utils.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/weapons/attack_series_utils.h"
#include "battle/core/weapons/systems/registration.h"
#include "battle/core/world/battle_systems.h"
#include "rules/battle/weapon_preset.h"
#include "rules/battle/weapon_registry.h"
#include "rules/classes/active_class.h"
#include "rules/classes/class_talent_config_registry.h"
#include "rules/items/item_modifier_utils.h"

// These turn a changed weapon preset into what the battle works with. A weapon that is not configured is passed over.
namespace Orvane::Battle {
namespace {

using Rules::WeaponEntry, Rules::WeaponPreset, Rules::WeaponPresetIndex, Rules::WeaponSlot;

// The values double as positions in the per-slot buffers, and this order puts the main weapon's
// skill first.
constexpr std::array Slots{WeaponPresetIndex::Main, WeaponPresetIndex::Secondary};

// Any index other than Main reads the second slot, so a bad index is not noticed here.
const WeaponSlot& SlotAt(const WeaponPreset& preset, WeaponPresetIndex index) {
    return index == WeaponPresetIndex::Main ? preset.Weapon1 : preset.Weapon2;
}

// Null for an empty slot and for an unknown weapon.
const WeaponEntry* FindWeapon(const EntityManager& entities, const WeaponSlot& slot) {
    return slot.Id == Core::WeaponId() ? nullptr : entities.Singleton<Rules::WeaponRegistry>().TryGet(slot.Id);
}

class WeaponParametersUpdateSystem final : public System {
    void OnUpdate() override {
        for (auto [preset, inHand, weapons, tiers] : units) {
            // A new preset puts the main weapon back in hand, whichever one the unit held before.
            inHand.Write() = WeaponPresetIndex::Main;
            // Written whatever the slots hold, so that a weapon taken off leaving none in hand is still seen by those
            // that follow the weapons, such as the base parameters, which count both slots.
            auto& written = weapons.Write();
            for (const WeaponPresetIndex index : Slots) {
                const WeaponSlot& slot = SlotAt(preset, index);
                if (const WeaponEntry* weapon = FindWeapon(*this, slot)) {
                    written[index.Value] = ParametersOf(slot, *weapon);
                    // Tiers are opened for writing inside the branch, so unlike the parameters
                    // they do not count as changed when neither slot has a known weapon.
                    tiers.Write()[index.Value].Value = weapon->Tier;
                }
            }
        }
    }

    WeaponParameters ParametersOf(const WeaponSlot& slot, const WeaponEntry& weapon) const {
        const auto& damageTypes = Singleton<Rules::ItemModifierWeaponDamageTypeRegistry>();
        const float damage = weapon.GetByRankAndRarity(slot.Rank, slot.Rarity).BaseDamage;
        const float perSecond = Rules::WeaponUtils::CalculateDamagePerSecond(damage, weapon.AttackSeriesParameters);
        // The effect multiplier turns damage per hit into damage per second: 50 a hit and 75 a
        // second give 1.5, and the zero check avoids a division by zero. Distances are stored
        // squared, so that they can be compared with squared lengths without a root. The splash
        // distance squares the sum: a distance of 3 with a delta of 1 gives 16, not 10. For the
        // damage type, the slot's modifiers come before the weapon's own type.
        return {
            .Damage = damage,
            .DamageType =
                Rules::ItemModifierUtils::GetWeaponDamageTypeOrDefault(slot.Modifiers, damageTypes, weapon.DamageType),
            .WeaponSkillDamageType =
                Rules::ItemModifierUtils::GetWeaponSkillDamageTypeOrDefault(slot.Modifiers, damageTypes, {}),
            .EffectDamageMultiplier = damage == 0 ? 0 : perSecond / damage,
            .DistanceSq = Square(weapon.Distance),
            .TickCount = weapon.TickCount,
            .WeaponType = weapon.Type,
            .SplashAngle = weapon.SplashAngle,
            .SplashDamageMultiplier = weapon.SplahDamageMultiplier,
            .SplashDistanceSq = Square(weapon.Distance + weapon.SplashDelta),
            .ElementalId = slot.ElementalId,
            .TrackTarget = weapon.TrackTarget,
            .EnableInCombatByTarget = weapon.EnableCombatIdleByTarget,
            .AttackExplosionEffectChainId = weapon.AttackExplosionEffectChainId,
        };
    }

    Query<WeaponPreset, Writable<WeaponPresetIndex>, Writable<WeaponParameters>, Writable<TierParameter>,
          Changed<WeaponPreset>>
        units{*this, RunsOnChanges};
};

// The chains that a hit may add: those of the first weapon, then those of the class talents that suit it.
class WeaponAbilityUpdateSystem final : public System {
    void OnUpdate() override {
        for (auto [preset, activeClass, effects] : units) {
            // The second slot is not consulted, even while its weapon is in hand. Without a known
            // first weapon the buffer keeps its earlier chains.
            if (const WeaponEntry* weapon = FindWeapon(*this, preset.Weapon1)) {
                Rebuild(effects.Write(), *weapon, preset.Weapon1.ElementalId, activeClass.Id);
            }
        }
    }

    void Rebuild(Buffer<AdditionalEffectBufferElement>& effects, const WeaponEntry& weapon,
                 Core::ElementalId elementalId, Core::ClassId classId) const {
        // The element comes from the weapon slot and is given to the talents' chains as well as to
        // the weapon's own.
        const Rules::ElementalType elemental =
            Singleton<Rules::ElementalRegistry>().GetOrDefault(elementalId).ElementalType;
        // The list is rebuilt from scratch, since a change of class or weapon can make old entries
        // wrong. Nothing merges duplicates: a chain that both weapon and talent name is listed
        // twice, each with its own chance.
        effects.Clear();
        for (const Rules::EffectChainChanceConfig& effect : weapon.Effects) {
            effects.Add({effect.ChainId, effect.Chance, elemental});
        }

        const Rules::ClassEntry& classEntry = Singleton<Rules::ClassConfigRegistry>().GetOrDefault(classId);
        for (const Core::ClassTalentId talentId : classEntry.TalentIds) {
            const auto* talent = Singleton<Rules::ClassTalentConfigRegistry>().TryGet(talentId);
            // A talent counts if it is configured, names a chain and accepts this type of weapon.
            // The class entry is passed along because the required weapon mask is worked out from
            // talent and class together.
            if (talent && talent->WeaponEffect.ChainId != Core::EffectChainId() &&
                Rules::SharesKind(Rules::GetRequiredWeaponMask(*talent, classEntry), weapon.Type)) {
                effects.Add({talent->WeaponEffect.ChainId, talent->WeaponEffect.Chance, elemental});
            }
        }
    }

    Query<WeaponPreset, Rules::ActiveClass, Writable<AdditionalEffectBufferElement>,
          Changed<WeaponPreset, Rules::ActiveClass>>
        units{*this};
};

// Keeps the series of the weapon in hand, and the sequence lengths of both.
class WeaponAttackSeriesUpdateSystem final : public System {
    void OnUpdate() override {
        for (auto [unit, preset, inHand] : units) {
            for (const WeaponPresetIndex index : Slots) {
                const WeaponEntry* weapon = FindWeapon(*this, SlotAt(preset, index));
                if (!weapon) {
                    continue;
                }
                // Lengths are kept for both slots, whichever weapon is in hand, while the series
                // below belongs to the one in hand.
                SetLength(unit, index, weapon->AttackSeriesParameters);
                if (index == inHand) {
                    SetSeries(unit, weapon->AttackSeriesParameters);
                }
            }
        }
    }

    void SetLength(Entity unit, WeaponPresetIndex index, const Rules::AttackSeriesParameters& series) {
        Buffer<AttackSeriesLength>& lengths = Write<AttackSeriesLength>(unit);
        // The buffer may still be shorter than the slot index. If just the second slot holds a
        // weapon and the buffer is empty, two entries are added and the first stays at 0.
        while (lengths.Count() <= index.Value) {
            lengths.Add({});
        }
        lengths[index.Value].Value = static_cast<std::uint16_t>(series.AttackSeriesSequence.size());
    }

    void SetSeries(Entity unit, const Rules::AttackSeriesParameters& series) {
        Buffer<AttackSeriesElement>& attacks = Write<AttackSeriesElement>(unit);
        // Attacks and sequence are replaced together, because the sequence names its attacks by
        // type and would otherwise point to types of the previous weapon. Rewriting this buffer
        // also triggers the update of the attack durations.
        attacks.Clear();
        for (const Rules::SeriesAttackConfig& attack : series.AttackTypeConfigs) {
            attacks.Add({attack});
        }
        Buffer<AttackSeriesTypeElement>& sequence = Write<AttackSeriesTypeElement>(unit);
        sequence.Clear();
        for (const Rules::SeriesAttackType type : series.AttackSeriesSequence) {
            sequence.Add({type});
        }
    }

    Query<Entity, WeaponPreset, WeaponPresetIndex,
          With<AttackSeriesElement, AttackSeriesTypeElement, AttackSeriesLength>,
          Changed<WeaponPreset, WeaponPresetIndex>>
        units{*this};
};

// The next attack request takes its durations from here.
class WeaponAttackTimeParametersUpdateSystem final : public System {
    void OnUpdate() override {
        for (auto [series, attacks, times] : players) {
            // Runs when the series moves to another attack type as well as when the weapon
            // changes. A type that the buffer lacks gives durations of zero.
            AttackSeriesUtils::Initialize(
                times.Write(), AttackSeriesUtils::GetSeriesAttackConfig(attacks, series.AttackSeriesType).Timings);
        }
    }

    Query<AttackSeries, AttackSeriesElement, Writable<WeaponAttackTimeParameters>, With<Player>,
          Changed<AttackSeries, AttackSeriesElement>>
        players{*this};
};

// A unit has the skills of its two weapons, each once. A new one starts on its full cooldown, so that swapping weapons
// gains nothing.
class WeaponSkillUpdateSystem final : public System {
    void OnUpdate() override {
        for (auto [unit, preset] : units) {
            // The list begins as the wanted skills, and RemoveAllBut strikes those the unit
            // already has, so what remains is what to grant. If the weapons give A and B and the
            // unit has A and C, then C is removed, A stays untouched and B is granted. Since A is
            // not granted again, its cooldown does not restart.
            std::vector<Core::SkillId> missing = SkillsOf(preset);
            RemoveAllBut(unit, missing);
            for (const Core::SkillId id : missing) {
                Grant(unit, id);
            }
        }
    }

    std::vector<Core::SkillId> SkillsOf(const WeaponPreset& preset) const {
        std::vector<Core::SkillId> skills;
        for (const WeaponPresetIndex index : Slots) {
            const WeaponSlot& slot = SlotAt(preset, index);
            // Empty hands have a weapon id of their own, so they are ruled out before the lookup
            // and give no skill.
            const WeaponEntry* weapon =
                slot.Id == Rules::WeaponIdUtils::EmptyHandsWeaponId ? nullptr : FindWeapon(*this, slot);
            // Two weapons with the same skill add it once.
            if (weapon && weapon->SkillId != Core::SkillId() && !Contains(skills, weapon->SkillId)) {
                skills.push_back(weapon->SkillId);
            }
        }
        return skills;
    }

    // Takes the skills that stay off the list.
    void RemoveAllBut(Entity unit, std::vector<Core::SkillId>& wanted) {
        Buffer<ActiveSkill>& skills = Write<ActiveSkill>(unit);
        // Goes backwards, so that a removal does not shift entries still to be visited.
        for (int index = skills.Count() - 1; index >= 0; --index) {
            // The source is tested first, so a skill from elsewhere is neither removed nor struck
            // off the wanted list. RemoveFirst both answers whether the skill is wanted and
            // strikes it off.
            if (skills[index].Source == SkillSource::Weapon && !RemoveFirst(wanted, skills[index].Id)) {
                skills.RemoveAt(index);
                // The blocker masks run parallel to the skills, so the same position must go from
                // both, or later skills would be paired with the wrong mask.
                Write<ActiveSkillBlockerMask>(unit).RemoveAt(index);
            }
        }
    }

    void Grant(Entity unit, Core::SkillId id) {
        const Rules::SkillEntry& skill = Singleton<Rules::SkillRegistry>().Get(id);
        // The multiplier is read at the moment of granting, and the cooldown counts from the
        // current time.
        const float multiplier = Get<CooldownMultiplierParameter>(unit).Value;
        SkillUtils::AddSkill(*this, unit, id, SkillSource::Weapon);
        Write<SkillCooldown>(unit).Add(SkillUtils::CreateCooldown(id, skill, multiplier, ElapsedTime()));
    }

    Query<Entity, WeaponPreset, With<CooldownMultiplierParameter, ActiveSkill, ActiveSkillBlockerMask, SkillCooldown>,
          Changed<WeaponPreset>>
        units{*this, RunsOnChanges};
};

} // namespace

void AddWeaponUpdateSystems(SystemRegistry& systems) {
    systems.Add<WeaponParametersUpdateSystem>();
    // Placed after the parameters, so within an update the effects are rebuilt once those are
    // written.
    systems.Add<WeaponAbilityUpdateSystem>().After<WeaponParametersUpdateSystem>();
    systems.Add<WeaponSkillUpdateSystem>();
    // Runs ahead of the prepare step, so that actions are prepared with the series of the weapon
    // now in hand.
    systems.Add<WeaponAttackSeriesUpdateSystem>()
        .In<Systems::ActionFixedStepSystemGroup>()
        .Before<Systems::ActionPrepareSystem>();
    // Ahead of all requesters, which come after the interrupt.
    systems.Add<WeaponAttackTimeParametersUpdateSystem>()
        .In<Systems::ActionFixedStepSystemGroup>()
        .After<WeaponAttackSeriesUpdateSystem>()
        .Before<Systems::InterruptActionSystem>();
}

} // namespace Orvane::Battle
