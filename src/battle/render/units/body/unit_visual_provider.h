#pragma once

#include "battle/core/units/unit_root.h"
#include "battle/locations/scene/location_groups.h"
#include "battle/render/units/body/unit_bones.h"
#include "battle/render/units/materials/unit_material_controller.h"
#include "battle/render/units/materials/unit_renderer_controller.h"
#include "core/container/object_component.h"

namespace Orvane::Battle {

// A unit's assembled visual as the location sees it: its bones, its id and its materials and renderers.
class IUnitVisualProvider : public virtual Object {
public:
    virtual const IUnitBonesProvider& Bones() const = 0;
    virtual const Orvane::Battle::UnitIdProvider& UnitIdProvider() const = 0;
    virtual Orvane::Battle::UnitMaterialController& UnitMaterialController() const = 0;
    virtual Orvane::Battle::UnitRendererController& UnitRendererController() const = 0;
};

// Defined in the location's group rather than the unit's, so that location-wide presentation finds every unit.
class UnitVisualProvider final : public AutoDefineComponentInGroup<LocationGroup>, public IUnitVisualProvider {
public:
    const IUnitBonesProvider& Bones() const override { return *bones; }
    const Orvane::Battle::UnitIdProvider& UnitIdProvider() const override { return *unitIdProvider; }
    Orvane::Battle::UnitMaterialController& UnitMaterialController() const override { return *unitMaterialController; }
    Orvane::Battle::UnitRendererController& UnitRendererController() const override { return *unitRendererController; }

private:
    Need<IUnitBonesProvider> bones;
    Need<Orvane::Battle::UnitIdProvider> unitIdProvider;
    Need<Orvane::Battle::UnitMaterialController> unitMaterialController;
    Need<Orvane::Battle::UnitRendererController> unitRendererController;

    ORVANE_FIELDS(bones, unitIdProvider, unitMaterialController, unitRendererController)
};

} // namespace Orvane::Battle
