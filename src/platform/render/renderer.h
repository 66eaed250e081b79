#pragma once

#include "platform/render/drawable.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace Orvane::Render {

// A component that is drawn while it is switched on. Material n draws submesh n; each material beyond the last
// submesh draws the whole mesh again, as a layer over it.
class Renderer : public Component, public Drawable {
public:
    // The materials as they are: others may use them too. The first is empty when there is none.
    Ref<Material> SharedMaterial() const;
    const std::vector<Ref<Material>>& SharedMaterials() const { return materials; }

    // Materials of this renderer alone, to be changed freely: at the first access, copies take the place of the
    // shared ones.
    Ref<Material> OwnMaterial();
    const std::vector<Ref<Material>>& OwnMaterials();
    // The one at the index alone, so that others on the renderer stay the objects they are. Throws out of range.
    Ref<Material> OwnMaterialAt(std::size_t index);

    // Replaces the first.
    void SetMaterial(Ref<Material> material);
    void SetMaterials(std::vector<Ref<Material>> list) { materials = std::move(list); }

    // Values that hold over those of all its materials, without copying any.
    PropertyBlock& Properties() { return properties; }
    const PropertyBlock& Properties() const { return properties; }

    virtual Bounds WorldBounds() const = 0;

    Placement GetPlacement() override;

    bool CastsShadows = true;
    int SortingOrder = 0; // among see-through things

protected:
    void OnEnabled() override { Show(); }
    void OnDisabled() override { Hide(); }

    // Adds `call` once for each material, with the triangles of its mesh that the material draws.
    void SubmitMaterials(DrawList& list, DrawCall call) const;

private:
    void MakeOwn(Ref<Material>& material);

    std::vector<Ref<Material>> materials;
    std::vector<Handle<Material>> copies;
    PropertyBlock properties;

    ORVANE_FIELDS(materials, CastsShadows, SortingOrder)
    ORVANE_METHODS(SetMaterial)
};

} // namespace Orvane::Render
