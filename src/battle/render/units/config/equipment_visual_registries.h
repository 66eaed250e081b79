/*
 * Describes how weapons, armour and backpacks look, with each table keyed by an id. The deepest
 * part is the attack effects of a weapon: a variant leads to a set of damage types, a damage type
 * to a list of effects, and an effect to a reference chosen by sex. TryGetAttackVFXParameters
 * walks the first two levels and leaves the list and the choice by sex to its caller.
 */
#pragma once

#include <vector>

#include "battle/render/units/animation/animation_packs.h"
#include "configuration/registry/config_registry.h"
#include "platform/base/types/described_once.h"
#include "rules/skins/skinned_mesh_configs.h"

namespace Orvane::Battle {

// The look of what units carry. An item without an entry shows nothing.

enum class ParentTargetType : std::uint8_t { UnitSource = 0, MuzzlePoint = 1, UnitTarget = 2 };
ORVANE_ENUM(ParentTargetType, UnitSource, MuzzlePoint, UnitTarget)

enum class AttackStage : std::uint8_t { Strike = 0, Start = 1, Prepare = 2 };
ORVANE_ENUM(AttackStage, Strike, Start, Prepare)

struct SexAttackVFXReferences {
    AssetReference MaleVFXAssetReference;
    AssetReference FemaleVFXAssetReference;

    // The female one for a unit that is not male, where there is one.
    const AssetReference& GetAssetReferenceVisualObject(State::Sex sex) const {
        // IsSet makes the fallback: a unit that is not male gets the male reference when the
        // female one is unset. It doesn't work the other way, so a male unit gets the male
        // reference even when that is unset.
        const bool female = sex != State::Sex::Male && FemaleVFXAssetReference.IsSet();
        return female ? FemaleVFXAssetReference : MaleVFXAssetReference;
    }

    ORVANE_FIELDS(MaleVFXAssetReference, FemaleVFXAssetReference)
};

struct ParentTargetToVFX {
    bool UseParentAsSourceTransform = false;
    // The type is written with its namespace because the field takes the same name. In the
    // initialiser the name stands before ::, where lookup skips fields, so it still means the
    // enum.
    Battle::ParentTargetType ParentTargetType = ParentTargetType::UnitSource;
    Battle::AttackStage AttackStage = AttackStage::Strike;
    Battle::SexAttackVFXReferences SexAttackVFXReferences;

    ORVANE_FIELDS(UseParentAsSourceTransform, ParentTargetType, AttackStage, SexAttackVFXReferences)
};

struct DamageTypeToVFX {
    Core::DamageTypeId DamageTypeId;
    std::vector<ParentTargetToVFX> ParentToAssetReferences;

    ORVANE_FIELDS(DamageTypeId, ParentToAssetReferences)
};

struct DamageTypeAttackVFXParameters {
    // Returned whatever its own DamageTypeId says, as GetVFXByDamageType compares ids only within
    // the list below.
    DamageTypeToVFX DefaultVFXParameters;
    std::vector<DamageTypeToVFX> DamageTypeToVfxes;

    // The effects of the damage type, or the default ones.
    const DamageTypeToVFX& GetVFXByDamageType(Core::DamageTypeId damageType) const;

    ORVANE_FIELDS(DefaultVFXParameters, DamageTypeToVfxes)
};

struct AttackVFXVariantParameter {
    // Searched from the front, so of two parameters with the same variant the later one is never
    // reached: with variants 0, 1, 1 a request for 1 stops at index 1.
    int Variant = 0;
    // Belongs to the variant, so every damage type within it shares one value.
    float LifeTime = 0;
    Battle::DamageTypeAttackVFXParameters DamageTypeAttackVFXParameters;

    ORVANE_FIELDS(Variant, LifeTime, DamageTypeAttackVFXParameters)
};

struct AttackVFXParameters {
    std::vector<AttackVFXVariantParameter> AttackVFXVariantParameters;

    // False when no variant parameter has the variant.
    bool TryGetAttackVFXParameters(int variant, Core::DamageTypeId damageType, float& lifeTime,
                                   const DamageTypeToVFX*& attackVfx) const;

    ORVANE_FIELDS(AttackVFXVariantParameters)
};

struct WeaponVisualEntry {
    AssetReference VisualReference;
    AssetReference VisualReferenceLeftHand;
    float SelfDamageLayerWeight = 0;
    float SelfBackstabLayerWeight = 0;
    std::vector<AttackAnimationVariant> AttackAnimationVariants;
    Battle::AttackVFXParameters AttackVFXParameters;

    ORVANE_FIELDS(VisualReference, VisualReferenceLeftHand, SelfDamageLayerWeight, SelfBackstabLayerWeight,
                  AttackAnimationVariants, AttackVFXParameters)
};

struct WeaponVisualRegistry final : Configuration::ConfigRegistry<Core::WeaponId, WeaponVisualEntry> {};

struct ArmorVisualEntry {
    Rules::SkinnedMeshConfigs MeshPart;

    ORVANE_FIELDS(MeshPart)
};

struct ArmorVisualRegistry final : Configuration::ConfigRegistry<Core::ArmorId, ArmorVisualEntry> {};

// Holds only the name of a set; the meshes of its pieces come from ArmorVisualRegistry, piece by
// piece.
struct ArmorSetVisualEntry {
    Core::UILocalizationId NameId;

    ORVANE_FIELDS(NameId)
};

struct ArmorSetVisualRegistry final : Configuration::ConfigRegistry<Core::ArmorSetId, ArmorSetVisualEntry> {};

struct BackpackVisualEntry {
    AssetReference VisualReference;

    ORVANE_FIELDS(VisualReference)
};

struct BackpackVisualRegistry final : Configuration::ConfigRegistry<Core::BackpackId, BackpackVisualEntry> {};

} // namespace Orvane::Battle

ORVANE_DESCRIBED_ONCE(Orvane::Battle::WeaponVisualEntry)

ORVANE_DESCRIBED_ONCE(Orvane::Battle::ArmorSetVisualRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::ArmorVisualRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::BackpackVisualRegistry::Entry)
