/*
 * Attaches parts of an effect to a unit: to a bone, at an offset from a bone, or to the muzzle of
 * a weapon. SetParent does the lookup from the transform it is given. The bone elements store what
 * they find and place themselves through UpdatePosition, while the muzzle element gives the weapon
 * a flash of its own until OnDisabled takes it back.
 */
#include "battle/render/vfx/units/bone_elements.h"

#include "battle/core/units/unit_root.h"
#include "battle/render/units/materials/unit_material_controller.h"
#include "battle/render/units/slots/weapons.h"
#include "battle/render/vfx/firearms/firearm_vfx.h"
#include "platform/base/exception.h"
#include "platform/content/instantiate.h"

namespace Orvane::Battle {

// Passes on what the provider gives, even an empty handle. A value outside the list reaches the
// throw.
Handle<Transform> GetBone(const IUnitBonesProvider& bones, Bone bone) {
    switch (bone) {
    case Bone::Chest:
        return bones.Body();
    case Bone::Head:
        return bones.Head();
    case Bone::Root:
        return bones.Root();
    case Bone::LeftHand:
        return bones.LeftHand();
    case Bone::RightHand:
        return bones.RightHand();
    case Bone::Custom1:
        return bones.Custom1();
    case Bone::Custom2:
        return bones.Custom2();
    case Bone::LeftKnee:
        return bones.LeftKnee();
    case Bone::RightKnee:
        return bones.RightKnee();
    case Bone::LeftElbow:
        return bones.LeftElbow();
    case Bone::RightElbow:
        return bones.RightElbow();
    case Bone::Pelvis:
        return bones.Pelvis();
    }
    throw InvalidOperationException("There is no bone {0}", static_cast<int>(bone));
}

// A player's bones are on the avatar below its visual.
void VFXElementBoneParentComponent::SetParent(const Handle<Transform>& parent) {
    const Handle<IUnitBonesProvider> bones =
        parent ? parent->GetComponentInChildren<IUnitBonesProvider>(true) : Handle<IUnitBonesProvider>();
    // Without bones below the parent, the provider and bone found earlier stay as they were.
    if (!bones) {
        return;
    }
    avatarBonesProvider = bones;
    parentToTransform = GetBone(*bones, targetSlot);
    UpdatePosition();
}

void VFXElementBoneStartPointOffsetComponent::SetParent(const Handle<Transform>& parent) {
    VFXElementBoneParentComponent::SetParent(parent);
    if (!avatarBonesProvider) {
        return;
    }
    const Handle<Transform> follows = GetBone(*avatarBonesProvider, targetSlot);
    const Handle<Transform> start = GetBone(*avatarBonesProvider, offsetSlot);
    if (follows && start) {
        // Stored in the space of the followed bone, so the offset turns with it. If the start bone
        // lies 0.3 along that bone's x axis, this is (0.3, 0, 0), and UpdatePosition turns it back
        // into a world point.
        localOffsetPosition = follows->PointToLocal(start->Position());
    }
}

void VFXElementBoneStartPointOffsetComponent::UpdatePosition() {
    // The base goes first, so that the position set below is the one that remains.
    VFXElementBoneParentComponent::UpdatePosition();
    if (parentToTransform && AddPositionOffset) {
        GetTransform().SetPosition(parentToTransform->PointToWorld(localOffsetPosition));
    }
}

// Nothing is stored or created until the controller, group, weapon and muzzle point have all been
// found.
void VFXElementSetMuzzleFlash::SetParent(const Handle<Transform>& parent) {
    const Handle<UnitMaterialController> controller =
        parent ? parent->GetComponent<UnitMaterialController>() : Handle<UnitMaterialController>();
    if (!controller || !customMuzzleFx) {
        return;
    }
    const Handle<UnitGroup> group = controller->GetComponentInParents<UnitGroup>(true);
    if (!group) {
        return;
    }
    // Any slot type other than Left takes the right weapon.
    const Handle<Weapon> found = weaponSlotType == WeaponSlotType::Left ? Handle<Weapon>(group->Cast<LeftWeapon>())
                                                                        : Handle<Weapon>(group->Cast<RightWeapon>());
    if (!found || !found->MuzzlePoint()) {
        return;
    }
    weapon = found;
    instance = Instantiate(*customMuzzleFx, SceneParent(found->MuzzlePoint()));
    weapon->OverrideMuzzleFlash(instance->GetComponentInChildren<MuzzleFlashFX>(true));
    VFXElement::SetParent(parent);
}

// The weapon lets go of the flash before the instance that holds it is destroyed. Clearing both
// handles makes a second call do nothing.
void VFXElementSetMuzzleFlash::OnDisabled() {
    if (weapon) {
        weapon->ClearCustomMuzzleFlash();
    }
    if (instance) {
        instance->Destroy();
    }
    weapon = {};
    instance = {};
}

} // namespace Orvane::Battle
