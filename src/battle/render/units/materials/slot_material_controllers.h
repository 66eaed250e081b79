#pragma once

#include "battle/render/units/body/override_materials.h"
#include "core/container/object_component.h"
#include "platform/render/renderer.h"

namespace Orvane::Battle {

// Shows the material of an override of type T on the slot's one renderer while the override is defined in the
// unit's group, and the renderer's own material otherwise.
template <class T>
class SlotMaterialController : public ObjectComponent {
public:
    bool HasOverrideMaterial() const { return static_cast<bool>(overrideMaterial); }
    Ref<Render::Material> GetOverrideMaterial() const {
        return overrideMaterial ? overrideMaterial->Material() : nullptr;
    }

protected:
    void OnFirstFrame() override {
        if (slotRenderer) {
            defaultMaterial = slotRenderer->SharedMaterial();
        }
        if (HasOverrideMaterial()) {
            UpdateMaterials();
        }
    }
    void OnAddOverrideMaterial(const T&) { UpdateMaterials(); }
    void OnRemoveOverrideMaterial(const T&) { UpdateMaterials(); }

    void UpdateMaterials() {
        if (!slotRenderer) {
            return;
        }
        slotRenderer->SetMaterial(HasOverrideMaterial() ? GetOverrideMaterial() : defaultMaterial);
    }

    Optional<T, Pick::Any> overrideMaterial;
    Handle<Render::Renderer> slotRenderer;
    Ref<Render::Material> defaultMaterial;

    ORVANE_FIELDS(overrideMaterial, slotRenderer)
    ORVANE_HANDLERS((OnAddOverrideMaterial, OnDefined), (OnRemoveOverrideMaterial, OnUndefined))
};

class WeaponSlotMaterialController final : public SlotMaterialController<WeaponOverrideMaterial> {};
class BackpackSlotMaterialController final : public SlotMaterialController<BackpackOverrideMaterial> {};

} // namespace Orvane::Battle
