#pragma once

#include <vector>

#include "core/container/object_component.h"
#include "core/ids/rarity_type.h"
#include "platform/render/renderer.h"

namespace Orvane::Battle {

// A place on a unit's visual where a part hangs or that others look for: a hand, the back, a bone.
class UnitPartSlot : public AutoDefineComponent {
public:
    // After a part was put in it.
    void OnPartAdded(Core::RarityType rarity);
    void OnPartRemoved();
    void SetLayer(int layer);
    void SetVisible(bool visible);

    const std::vector<Handle<Render::Renderer>>& Renderers() const { return renderers; }

private:
    std::vector<Handle<Render::Renderer>> renderers;
};

// A slot that holds equipment rather than the body: effects on the body leave what hangs in it alone.
class IUnitSlotPart : public virtual Object {};

class WeaponSlot : public UnitPartSlot, public IUnitSlotPart {};
class LeftWeaponSlot final : public WeaponSlot {};
class RightWeaponSlot final : public WeaponSlot {};
class BackpackSlot final : public UnitPartSlot, public IUnitSlotPart {};

// Bones that effects and the camera look for.
class PelvisBone final : public UnitPartSlot {};
class UnitBodyBone final : public UnitPartSlot {};
class UnitHeadBone final : public UnitPartSlot {};
class LeftElbowBone final : public UnitPartSlot {};
class RightElbowBone final : public UnitPartSlot {};
class LeftKneeBone final : public UnitPartSlot {};
class RightKneeBone final : public UnitPartSlot {};

} // namespace Orvane::Battle
