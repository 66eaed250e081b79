/*
 * Ties a visual effect to the unit it plays on: a weapon slot to follow, a material laid over the
 * body, a muzzle flash, another weapon or a glow in the hand. The unit's transform arrives in
 * SetParent, where the slot, controller, group or hand is looked up; one that is missing is passed
 * over without a report. The elements that lend a material or a glow keep the component they
 * changed, and OnDisabled uses that handle to take the change back.
 */
#include "battle/render/vfx/units/unit_bound_elements.h"

#include <cmath>

#include "battle/core/units/unit_root.h"
#include "battle/render/units/body/unit_body_events.h"
#include "battle/render/units/body/unit_bones.h"
#include "battle/render/units/materials/unit_material_controller.h"
#include "battle/render/units/slots/unit_part_slots.h"
#include "battle/render/vfx/firearms/firearm_vfx.h"
#include "core/container/static_group.h"
#include "platform/base/clock.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Orvane::Battle {

void VFXElementWeaponSlotParentComponent::SetParent(const Handle<Transform>& parent) {
    Handle<Transform> slot;
    if (parent) {
        const Handle<WeaponSlot> found = targetSlot == WeaponSlotType::Left
                                             ? Handle<WeaponSlot>(parent->GetComponentInChildren<LeftWeaponSlot>())
                                             : Handle<WeaponSlot>(parent->GetComponentInChildren<RightWeaponSlot>());
        if (found) {
            slot = &found->GetTransform();
        }
    }
    // Assigned even when no slot was found, so a unit without one clears the target of an earlier
    // use. The base SetParent is not called, since the target is the slot and not the transform
    // passed in.
    parentToTransform = slot;
    UpdatePosition();
}

void VFXElementSetMaterial::SetParent(const Handle<Transform>& parent) {
    const Handle<UnitMaterialController> controller =
        parent ? parent->GetComponent<UnitMaterialController>() : Handle<UnitMaterialController>();
    if (!controller || !newMaterial) {
        return;
    }
    // Kept so that OnDisabled removes the material from the very controller it was added to.
    materialController = controller;
    controller->AddMaterial(newMaterial);
    VFXElement::SetParent(parent);
}

void VFXElementSetMaterial::OnDisabled() {
    if (materialController && newMaterial) {
        materialController->RemoveMaterial(newMaterial);
    }
    materialController = {};
}

void VFXElementMuzzleFlashEmitter::Init() {
    VFXElement::Init();
    muzzleFlash = GetComponent<MuzzleFlashFX>();
}

// The elements are told of a new phase before this call, as VFXEffect::PlayPhaseAsync does, so
// effectPhase is already the one that begins. Start, End and Custom emit nothing.
void VFXElementMuzzleFlashEmitter::PlayCurrentPhase(float /*duration*/, int /*numberOfTimes*/) {
    if (effectPhase != VFXEffectPhase::Main || !muzzleFlash) {
        return;
    }
    muzzleFlash->Emit(GetTransform(), parentToTransform.Get(), GetTransform().Position());
}

// Copies the registry's entry, so SetParent needs no lookup of its own. An unknown id or a missing
// registry leaves entry empty, and SetParent then sends nothing.
void VFXElementEquipWeaponVisual::Init() {
    if (const Handle<StaticGroup> group = StaticGroup::Instance()) {
        if (const Ref<WeaponVisualRegistry> weapons = group->Cast<WeaponVisualRegistry>()) {
            if (const WeaponVisualEntry* found = weapons->TryGet(weaponId)) {
                entry = *found;
            }
        }
    }
    VFXElement::Init();
}

void VFXElementEquipWeaponVisual::SetParent(const Handle<Transform>& parent) {
    if (parent && entry) {
        if (const Handle<UnitGroup> group = parent->GetComponentInParents<UnitGroup>()) {
            group->Send(UpdateUnitWeapons::WithValues(weaponId, *entry, rarityType, damageTypeId));
        }
    }
    VFXElement::SetParent(parent);
}

void VFXElementSetWeaponEmission::SetLifetimeParameters(const VFXLifetimeParameters& parameters) {
    if (!customLenght) {
        duration = parameters.tickPeriod;
    }
}

void VFXElementSetWeaponEmission::SetParent(const Handle<Transform>& parent) {
    VFXElement::SetParent(parent);
    const Handle<IUnitBonesProvider> bones =
        parent ? parent->GetComponentInChildren<IUnitBonesProvider>(true) : Handle<IUnitBonesProvider>();
    if (!bones) {
        return;
    }
    const Handle<Transform> hand = targetSlot == EmissionHand::LeftHand ? bones->LeftHand() : bones->RightHand();
    const Handle<UnitPartSlot> slot = hand ? hand->GetComponent<UnitPartSlot>() : Handle<UnitPartSlot>();
    if (!slot) {
        return;
    }
    // Any return above leaves animationTime alone; after OnDisabled that is the largest float,
    // which keeps OnFrame idle.
    partSlot = slot;
    partSlot->SetEmission(emissionColor, intensityCurve.Evaluate(0));
    animationTime = 0;
    prevIntensity = 0;
    if (customLenght) {
        duration = lenght;
    }
}

void VFXElementSetWeaponEmission::OnFrame() {
    if (animationTime >= duration || !partSlot) {
        return;
    }
    animationTime += Clock::DeltaTime();
    // With a length of its own the curve is read in seconds, otherwise as a share of the tick: 0.5
    // s into a tick of 2 s reads it at 0.25, with customLenght at 0.5.
    const float position = customLenght ? animationTime : animationTime / duration;
    const float value = baseEmissionValue + intensityCurve.Evaluate(position);
    // Measured against the last value written, not the last frame's, so a slow drift still gets
    // through once it adds up to more than 0.01. A base of 1 and a curve value of 0.5 give 1.5
    // times the colour.
    if (std::abs(value - prevIntensity) > 0.01f) {
        partSlot->SetEmissionColor(
            {emissionColor.r * value, emissionColor.g * value, emissionColor.b * value, emissionColor.a * value});
        prevIntensity = value;
    }
    // Reached once in a run, because the check at the top returns from the next frame on.
    if (animationTime >= duration) {
        partSlot->ResetEmission();
    }
}

void VFXElementSetWeaponEmission::OnDisabled() {
    if (partSlot) {
        partSlot->ResetEmission();
    }
    partSlot = {};
    animationTime = std::numeric_limits<float>::max();
}

} // namespace Orvane::Battle
