#pragma once

#include "battle/core/units/unit_root.h"
#include "battle/render/units/animation/animation_events.h"
#include "battle/render/units/body/unit_body_events.h"
#include "core/container/object_component.h"

namespace Orvane::Battle {

// Remembers whom the unit's last attack or skill was aimed at, when that was a unit.
class UnitTargetProvider final : public AutoDefineComponent {
public:
    Handle<UnitGroup> Target() const { return targetGroup; }

private:
    void OnAttack(const AttackAnimation& attack) { Take(attack.TargetGroup); }
    void OnSkill(const SkillAnimation& skill) { Take(skill.TargetGroup); }
    void Take(const Handle<GroupComponent>& group) {
        targetGroup = group ? Handle<UnitGroup>(dynamic_cast<UnitGroup*>(&*group)) : Handle<UnitGroup>();
    }

    Handle<UnitGroup> targetGroup;

    ORVANE_HANDLERS(OnAttack, OnSkill)
};

// The damage type of the weapon in the unit's hands, for its effects.
class UnitWeaponDamageTypeProvider final : public AutoDefineComponent {
public:
    Core::WeaponId WeaponId;
    Core::DamageTypeId DamageTypeId;

private:
    void Init() override { DamageTypeId = defaultDamageTypeId; }
    void OnWeapons(const UpdateUnitWeapons& weapons) {
        WeaponId = weapons.WeaponId;
        DamageTypeId = weapons.DamageTypeId != Core::DamageTypeId() ? weapons.DamageTypeId : defaultDamageTypeId;
    }

    Core::DamageTypeId defaultDamageTypeId;

    ORVANE_FIELDS(defaultDamageTypeId)
    ORVANE_HANDLERS(OnWeapons)
};

} // namespace Orvane::Battle
