/*
 * Answers bone queries by going from a marker component to the transform it sits on, so a merged
 * body stores no transforms of its own. The markers are dereferenced unchecked, which means they
 * must be filled before a getter is called.
 */
#include "battle/render/units/body/unit_bones.h"

namespace Orvane::Battle {

namespace {

// Takes a reference, so the caller must already hold a component.
Handle<Orvane::Transform> TransformOf(const Component& component) {
    return Handle<Orvane::Transform>(&component.GetTransform());
}

} // namespace

Handle<Orvane::Transform> UnitCombinedAvatarBonesProvider::Root() const {
    return TransformOf(*this);
}
Handle<Orvane::Transform> UnitCombinedAvatarBonesProvider::Body() const {
    return TransformOf(*body);
}
Handle<Orvane::Transform> UnitCombinedAvatarBonesProvider::Head() const {
    return TransformOf(*head);
}
Handle<Orvane::Transform> UnitCombinedAvatarBonesProvider::LeftElbow() const {
    return TransformOf(*leftElbow);
}
Handle<Orvane::Transform> UnitCombinedAvatarBonesProvider::RightElbow() const {
    return TransformOf(*rightElbow);
}
// The hand is where the weapon slot sits, not a separate hand bone.
Handle<Orvane::Transform> UnitCombinedAvatarBonesProvider::LeftHand() const {
    return TransformOf(*leftHand);
}
Handle<Orvane::Transform> UnitCombinedAvatarBonesProvider::RightHand() const {
    return TransformOf(*rightHand);
}
Handle<Orvane::Transform> UnitCombinedAvatarBonesProvider::LeftKnee() const {
    return TransformOf(*leftKnee);
}
Handle<Orvane::Transform> UnitCombinedAvatarBonesProvider::RightKnee() const {
    return TransformOf(*rightKnee);
}
Handle<Orvane::Transform> UnitCombinedAvatarBonesProvider::Pelvis() const {
    return TransformOf(*pelvisBone);
}

// There is no field for the root: the object carrying this component is it.
Handle<Orvane::Transform> UnitAvatarBones::Root() const {
    return TransformOf(*this);
}

} // namespace Orvane::Battle
