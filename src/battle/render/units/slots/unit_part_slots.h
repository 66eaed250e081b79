#pragma once

#include <vector>

#include "core/container/object_component.h"
#include "core/ids/rarity_type.h"
#include "platform/base/math/color.h"
#include "platform/render/renderer.h"

namespace Orvane::Battle {

class IEmissionConfigProvider;
class IRarityEffectController;
class ObjectEmissionTypeProvider;

// A place on a unit's visual where a part hangs or that others look for: a hand, the back, a bone. It knows the part it
// holds well enough to tint it by rarity, light it up, move it to another layer, and hide it.
class UnitPartSlot : public AutoDefineComponent {
public:
    // After a part was put in it.
    void OnPartAdded(Core::RarityType rarity);
    void OnPartRemoved();
    void UpdateRarity(Core::RarityType rarity);
    void SetLayer(int layer);
    void SetVisible(bool visible);

    void SetEmission(const Color& color, float intensity);
    void SetEmissionColor(const Color& color);
    void DisableEmission();
    // Back to the glow that the location gives objects of this kind, or to none.
    void ResetEmission();

    const std::vector<Handle<Render::Renderer>>& Renderers() const { return renderers; }
    const std::vector<Ref<Render::Material>>& MaterialsWithEmission() const { return materialsWithEmission; }

private:
    void CollectMaterialWithEmission();

    Optional<ObjectEmissionTypeProvider> emissionTypeProvider;
    Optional<IEmissionConfigProvider> emissionProvider;
    std::vector<Handle<IRarityEffectController>> rarityEffectsControllers;
    std::vector<Handle<Render::Renderer>> renderers;
    std::vector<Ref<Render::Material>> materialsWithEmission;

    ORVANE_FIELDS(emissionTypeProvider, emissionProvider)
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
