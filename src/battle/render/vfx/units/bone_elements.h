#pragma once

#include <cstdint>

#include "battle/render/units/body/unit_bones.h"
#include "battle/render/vfx/units/unit_bound_elements.h"
#include "battle/render/vfx/vfx_element.h"

namespace Orvane::Battle {

class Weapon;

enum class Bone : std::uint8_t {
    Chest = 0,
    Head = 1,
    Root = 2,
    LeftHand = 3,
    RightHand = 4,
    Custom1 = 5,
    Custom2 = 6,
    LeftKnee = 7,
    RightKnee = 8,
    LeftElbow = 9,
    RightElbow = 10,
    Pelvis = 11,
};
ORVANE_ENUM(Bone, Chest, Head, Root, LeftHand, RightHand, Custom1, Custom2, LeftKnee, RightKnee, LeftElbow, RightElbow,
            Pelvis)

// The provider's bone for `bone`; the chest is the body bone. A value outside the list throws.
Handle<Transform> GetBone(const IUnitBonesProvider& bones, Bone bone);

// Follows one bone of the unit it is given; a unit without bones leaves it where it was.
class VFXElementBoneParentComponent : public VFXElement {
public:
    void SetParent(const Handle<Transform>& parent) override;

    const Handle<IUnitBonesProvider>& AvatarBonesProvider() const { return avatarBonesProvider; }

protected:
    Bone targetSlot = Bone::Chest;
    Handle<IUnitBonesProvider> avatarBonesProvider;

    ORVANE_FIELDS(targetSlot)
};

// Follows one bone and starts at another: a beam from the hand that begins at the chest, say.
class VFXElementBoneStartPointOffsetComponent final : public VFXElementBoneParentComponent {
public:
    void SetParent(const Handle<Transform>& parent) override;
    void UpdatePosition() override;

private:
    bool AddPositionOffset = true;
    Bone offsetSlot = Bone::Chest;
    Vector3 localOffsetPosition{0};

    ORVANE_FIELDS(AddPositionOffset, offsetSlot)
};

// Gives the weapon in one hand a muzzle flash of the effect's own while the effect lasts.
class VFXElementSetMuzzleFlash final : public VFXElement {
public:
    void SetParent(const Handle<Transform>& parent) override;

private:
    void OnDisabled() override;

    WeaponSlotType weaponSlotType = WeaponSlotType::Right;
    Handle<SceneObject> customMuzzleFx;
    Handle<Weapon> weapon;
    Handle<SceneObject> instance;

    ORVANE_FIELDS(weaponSlotType, customMuzzleFx)
};

} // namespace Orvane::Battle
