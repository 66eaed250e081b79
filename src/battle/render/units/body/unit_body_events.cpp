/*
 * Builds the weapon update event, from a configured visual or from two bare asset references, and
 * leaves sending it to the caller.
 */
#include "battle/render/units/body/unit_body_events.h"

#include "battle/render/units/config/equipment_visual_registries.h"

namespace Orvane::Battle {

// `VisualReference` goes to the right hand, `VisualReferenceLeftHand` to the left.
UpdateUnitWeapons UpdateUnitWeapons::WithValues(Core::WeaponId weaponId, const WeaponVisualEntry& visual,
                                                Core::RarityType rarity, Core::DamageTypeId damageType) {
    return {.WeaponId = weaponId,
            .LeftWeapon = visual.VisualReferenceLeftHand,
            .RightWeapon = visual.VisualReference,
            .SelfDamageLayerWeight = visual.SelfDamageLayerWeight,
            .SelfBackstabLayerWeight = visual.SelfBackstabLayerWeight,
            .RarityType = rarity,
            .DamageTypeId = damageType};
}

// Right precedes left here and both share one type, so the compiler accepts them swapped. The id
// keeps its default and both layer weights stay 0.
UpdateUnitWeapons UpdateUnitWeapons::WithValues(const AssetReference& right, const AssetReference& left,
                                                Core::RarityType rarity, Core::DamageTypeId damageType) {
    return {.LeftWeapon = left, .RightWeapon = right, .RarityType = rarity, .DamageTypeId = damageType};
}

} // namespace Orvane::Battle
