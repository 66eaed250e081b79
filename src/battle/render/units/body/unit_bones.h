/*
 * Puts one set of bone queries over two kinds of figure, so that a user of the bones need not know
 * which kind it has. A merged body answers from marker components, each giving the transform it
 * sits on, while a figure with its own skeleton hands out transforms stored in its fields. In
 * both, the root is the object that carries the provider. A bone added to the interface needs an
 * answer in both classes, since every query is pure virtual.
 */
#pragma once

#include "battle/render/units/slots/unit_part_slots.h"
#include "core/container/object_component.h"
#include "platform/scene/transform.h"

namespace Orvane::Battle {

// The bones of a unit's skeleton that effects, weapons and the camera hang on. Each is none where the figure lacks it.
class IUnitBonesProvider : public virtual Object {
public:
    virtual Handle<Orvane::Transform> Root() const = 0;
    virtual Handle<Orvane::Transform> Body() const = 0;
    virtual Handle<Orvane::Transform> Head() const = 0;
    virtual Handle<Orvane::Transform> LeftElbow() const = 0;
    virtual Handle<Orvane::Transform> RightElbow() const = 0;
    virtual Handle<Orvane::Transform> LeftHand() const = 0;
    virtual Handle<Orvane::Transform> RightHand() const = 0;
    // Only a figure with its own skeleton can give the custom bones; a merged body answers none,
    // so a caller has to test the handle first.
    virtual Handle<Orvane::Transform> Custom1() const = 0;
    virtual Handle<Orvane::Transform> Custom2() const = 0;
    virtual Handle<Orvane::Transform> LeftKnee() const = 0;
    virtual Handle<Orvane::Transform> RightKnee() const = 0;
    virtual Handle<Orvane::Transform> Pelvis() const = 0;
};

// The bones of a merged body: on its avatar, found through the slots that mark them.
class UnitCombinedAvatarBonesProvider final : public AutoDefineComponent, public IUnitBonesProvider {
public:
    Handle<Orvane::Transform> Root() const override;
    Handle<Orvane::Transform> Body() const override;
    Handle<Orvane::Transform> Head() const override;
    Handle<Orvane::Transform> LeftElbow() const override;
    Handle<Orvane::Transform> RightElbow() const override;
    Handle<Orvane::Transform> LeftHand() const override;
    Handle<Orvane::Transform> RightHand() const override;
    Handle<Orvane::Transform> Custom1() const override { return {}; }
    Handle<Orvane::Transform> Custom2() const override { return {}; }
    Handle<Orvane::Transform> LeftKnee() const override;
    Handle<Orvane::Transform> RightKnee() const override;
    Handle<Orvane::Transform> Pelvis() const override;

private:
    // The getters dereference these without a test, unlike the handles in `UnitAvatarBones`, which
    // may be empty and are passed on as they are.
    Need<UnitBodyBone> body;
    Need<UnitHeadBone> head;
    Need<LeftElbowBone> leftElbow;
    Need<RightElbowBone> rightElbow;
    // The hands come from the components that mark the weapon slots, so moving a slot moves
    // whatever hangs on that hand.
    Need<LeftWeaponSlot> leftHand;
    Need<RightWeaponSlot> rightHand;
    Need<LeftKneeBone> leftKnee;
    Need<RightKneeBone> rightKnee;
    Need<PelvisBone> pelvisBone;

    ORVANE_FIELDS(body, head, leftElbow, rightElbow, leftHand, rightHand, leftKnee, rightKnee, pelvisBone)
};

// The bones of a figure with a skeleton of its own, named in its blueprint.
class UnitAvatarBones final : public AutoDefineComponent, public IUnitBonesProvider {
public:
    Handle<Orvane::Transform> Root() const override;
    // An unset field comes back as an empty handle, which is how a figure says it lacks the bone.
    Handle<Orvane::Transform> Body() const override { return body; }
    Handle<Orvane::Transform> Head() const override { return head; }
    Handle<Orvane::Transform> LeftElbow() const override { return leftElbow; }
    Handle<Orvane::Transform> RightElbow() const override { return rightElbow; }
    Handle<Orvane::Transform> LeftHand() const override { return leftHand; }
    Handle<Orvane::Transform> RightHand() const override { return rightHand; }
    Handle<Orvane::Transform> Custom1() const override { return custom1; }
    Handle<Orvane::Transform> Custom2() const override { return custom2; }
    Handle<Orvane::Transform> LeftKnee() const override { return leftKnee; }
    Handle<Orvane::Transform> RightKnee() const override { return rightKnee; }
    Handle<Orvane::Transform> Pelvis() const override { return pelvis; }

private:
    Handle<Orvane::Transform> body;
    Handle<Orvane::Transform> head;
    Handle<Orvane::Transform> leftElbow;
    Handle<Orvane::Transform> rightElbow;
    Handle<Orvane::Transform> leftHand;
    Handle<Orvane::Transform> rightHand;
    Handle<Orvane::Transform> custom1;
    Handle<Orvane::Transform> custom2;
    Handle<Orvane::Transform> leftKnee;
    Handle<Orvane::Transform> rightKnee;
    Handle<Orvane::Transform> pelvis;

    // Names the eleven stored bones; the root is left out because it is taken from the component
    // itself.
    ORVANE_FIELDS(body, head, leftElbow, rightElbow, leftHand, rightHand, custom1, custom2, leftKnee, rightKnee, pelvis)
};

} // namespace Orvane::Battle
