#pragma once

#include "battle/core/units/unit_root.h"
#include "battle/render/units/body/override_materials.h"
#include "battle/render/units/materials/unit_material_controller.h"
#include "battle/render/vfx/vfx_element.h"

namespace Orvane::Battle {

// Lends a unit one material for a slot of its visual (a weapon, the backpack, the whole body) while the effect is
// out of its pool; switching the effect's root off gives the slot its own material back.
template <class T>
class VFXElementOverrideSlotMaterials : public VFXElement {
public:
    void SetParent(const Handle<Transform>& parent) override {
        const Handle<UnitMaterialController> controller =
            parent ? parent->GetComponent<UnitMaterialController>() : Handle<UnitMaterialController>();
        if (!controller) {
            return;
        }
        materialController = controller;
        unitGroup = controller->GetComponentInParents<UnitGroup>(true);
        if (unitGroup) {
            overrideData = MakeRef<T>(newMaterial);
            unitGroup->Define(overrideData);
        }
        VFXElement::SetParent(parent);
    }

protected:
    void OnDisabled() override {
        if (unitGroup && overrideData) {
            unitGroup->Undefine(overrideData);
        }
        overrideData = nullptr;
        unitGroup = {};
    }

private:
    Ref<Render::Material> newMaterial;
    Handle<UnitMaterialController> materialController;
    Handle<UnitGroup> unitGroup;
    Ref<T> overrideData;

    ORVANE_FIELDS(newMaterial)
};

class VFXElementWeaponOverrideSlotMaterials final : public VFXElementOverrideSlotMaterials<WeaponOverrideMaterial> {};
class VFXElementBackpackOverrideSlotMaterials final : public VFXElementOverrideSlotMaterials<BackpackOverrideMaterial> {
};
class VFXElementUnitVisualOverrideSlotMaterials final
    : public VFXElementOverrideSlotMaterials<UnitVisualOverrideMaterial> {};

} // namespace Orvane::Battle
