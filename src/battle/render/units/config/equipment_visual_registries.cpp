/*
 * Resolves the effects of an attack from a weapon's data in two steps: first the attack variant,
 * by a linear search, then the damage type within it. An unknown variant is a failure; an unknown
 * damage type falls back to the defaults of that variant.
 */
#include "battle/render/units/config/equipment_visual_registries.h"

#include "platform/base/types/type_of.h"

namespace Orvane::Battle {

const DamageTypeToVFX& DamageTypeAttackVFXParameters::GetVFXByDamageType(Core::DamageTypeId damageType) const {
    for (const DamageTypeToVFX& vfx : DamageTypeToVfxes) {
        if (vfx.DamageTypeId == damageType) {
            return vfx;
        }
    }
    return DefaultVFXParameters;
}

bool AttackVFXParameters::TryGetAttackVFXParameters(int variant, Core::DamageTypeId damageType, float& lifeTime,
                                                    const DamageTypeToVFX*& attackVfx) const {
    // Both outputs are reset first, so after false the caller holds 0 and null rather than values
    // from an earlier call.
    lifeTime = 0;
    attackVfx = nullptr;
    for (const AttackVFXVariantParameter& parameter : AttackVFXVariantParameters) {
        if (parameter.Variant == variant) {
            lifeTime = parameter.LifeTime;
            // Points into this object's own data, so it must not outlive the entry or a change to
            // its vectors.
            attackVfx = &parameter.DamageTypeAttackVFXParameters.GetVFXByDamageType(damageType);
            return true;
        }
    }
    return false;
}

} // namespace Orvane::Battle

ORVANE_DESCRIBE_HERE(Orvane::Battle::WeaponVisualEntry)

ORVANE_DESCRIBE_HERE(Orvane::Battle::ArmorSetVisualRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Battle::ArmorVisualRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Battle::BackpackVisualRegistry::Entry)
