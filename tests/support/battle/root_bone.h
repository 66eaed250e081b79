#pragma once

#include "battle/render/units/body/unit_bones.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Testing {

// A skeleton of one bone for a unit's figure: the child "Root" of its object, and none of the others.
class RootBone final : public AutoDefineComponent, public Battle::IUnitBonesProvider {
public:
    Handle<Orvane::Transform> Root() const override { return &Owner().FindChild("Root")->GetTransform(); }
    Handle<Orvane::Transform> Body() const override { return {}; }
    Handle<Orvane::Transform> Head() const override { return {}; }
    Handle<Orvane::Transform> LeftElbow() const override { return {}; }
    Handle<Orvane::Transform> RightElbow() const override { return {}; }
    Handle<Orvane::Transform> LeftHand() const override { return {}; }
    Handle<Orvane::Transform> RightHand() const override { return {}; }
    Handle<Orvane::Transform> Custom1() const override { return {}; }
    Handle<Orvane::Transform> Custom2() const override { return {}; }
    Handle<Orvane::Transform> LeftKnee() const override { return {}; }
    Handle<Orvane::Transform> RightKnee() const override { return {}; }
    Handle<Orvane::Transform> Pelvis() const override { return {}; }
};

} // namespace Orvane::Testing
