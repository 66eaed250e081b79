#pragma once

#include "core/container/data.h"
#include "platform/render/material.h"

namespace Orvane::Battle {

// One material that takes the place of all of a part's own while it is defined in the unit's group.
class ISlotOverrideMaterial : public virtual Object {
public:
    virtual const Ref<Render::Material>& Material() const = 0;
    virtual void SetMaterial(Ref<Render::Material> value) = 0;
};

template <class TSelf>
class SlotOverrideMaterial : public Data, public ISlotOverrideMaterial {
public:
    SlotOverrideMaterial() = default;
    explicit SlotOverrideMaterial(Ref<Render::Material> material) : material(std::move(material)) {}
    const Ref<Render::Material>& Material() const override { return material; }
    void SetMaterial(Ref<Render::Material> value) override { material = std::move(value); }

private:
    Ref<Render::Material> material;
};

// The whole merged body is drawn with it.
class UnitVisualOverrideMaterial final : public SlotOverrideMaterial<UnitVisualOverrideMaterial> {
    using SlotOverrideMaterial::SlotOverrideMaterial;
};
class WeaponOverrideMaterial final : public SlotOverrideMaterial<WeaponOverrideMaterial> {
    using SlotOverrideMaterial::SlotOverrideMaterial;
};
class BackpackOverrideMaterial final : public SlotOverrideMaterial<BackpackOverrideMaterial> {
    using SlotOverrideMaterial::SlotOverrideMaterial;
};

} // namespace Orvane::Battle
