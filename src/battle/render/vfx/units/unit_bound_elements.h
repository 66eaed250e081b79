#pragma once

#include <limits>
#include <optional>

#include "battle/render/units/config/equipment_visual_registries.h"
#include "battle/render/vfx/vfx_element.h"
#include "core/ids/rarity_type.h"
#include "platform/base/math/curve.h"

namespace Orvane::Battle {

class MuzzleFlashFX;
class UnitMaterialController;
class UnitPartSlot;

enum class WeaponSlotType : std::int32_t { Right = 0, Left = 1 };
ORVANE_ENUM(WeaponSlotType, Right, Left)

// Follows the unit's weapon slot of one hand.
class VFXElementWeaponSlotParentComponent final : public VFXElement {
public:
    void SetParent(const Handle<Transform>& parent) override;

private:
    WeaponSlotType targetSlot = WeaponSlotType::Right;
    ORVANE_FIELDS(targetSlot)
};

// Lends the unit a material over its own while the effect shows; it comes back when the effect's root is switched off.
class VFXElementSetMaterial final : public VFXElement {
public:
    void SetParent(const Handle<Transform>& parent) override;

private:
    void OnDisabled() override;

    Ref<Render::Material> newMaterial;
    Handle<UnitMaterialController> materialController;

    ORVANE_FIELDS(newMaterial)
};

// Fires the muzzle flash beside it at what the element follows, in the main phase.
class VFXElementMuzzleFlashEmitter final : public VFXElement {
public:
    void Init() override;
    void PlayCurrentPhase(float duration, int numberOfTimes) override;

private:
    Handle<MuzzleFlashFX> muzzleFlash;
};

// Makes the unit show another weapon from now on.
class VFXElementEquipWeaponVisual final : public VFXElement {
public:
    void Init() override;
    void SetParent(const Handle<Transform>& parent) override;

private:
    Core::WeaponId weaponId;
    Core::RarityType rarityType = Core::RarityType::Common;
    Core::DamageTypeId damageTypeId;
    std::optional<WeaponVisualEntry> entry;

    ORVANE_FIELDS(weaponId, rarityType, damageTypeId)
};

enum class EmissionHand : std::int32_t { LeftHand = 0, RightHand = 1 };
ORVANE_ENUM(EmissionHand, LeftHand, RightHand)

// Pulses the glow of what the unit holds in one hand: over a tick of the battle effect, or over a length of its own.
class VFXElementSetWeaponEmission final : public VFXElement {
public:
    void SetParent(const Handle<Transform>& parent) override;
    void SetLifetimeParameters(const VFXLifetimeParameters& parameters) override;

private:
    void OnFrame() override;
    void OnDisabled() override;

    EmissionHand targetSlot = EmissionHand::RightHand;
    Color emissionColor = Colors::White;
    Curve intensityCurve;
    float baseEmissionValue = 1;
    bool customLenght = false;
    float lenght = 1;

    // Nothing runs before a slot is found.
    float animationTime = std::numeric_limits<float>::max();
    float duration = 0;
    float prevIntensity = 0;
    Handle<UnitPartSlot> partSlot;

    ORVANE_FIELDS(targetSlot, emissionColor, intensityCurve, baseEmissionValue, customLenght, lenght)
};

} // namespace Orvane::Battle
