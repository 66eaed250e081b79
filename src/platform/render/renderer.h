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
    void SetMaterials(std::vector<Ref<Material>> list);

    // Values that hold over those of all its materials, without copying any.
    PropertyBlock& Properties() {
        NoteChange();
        return properties;
    }
    const PropertyBlock& Properties() const { return properties; }

    virtual Bounds WorldBounds() const = 0;

    Placement GetPlacement() override;

    bool CastsShadows() const { return castsShadows; }
    void SetCastsShadows(bool value);
    int SortingOrder = 0; // among see-through things

    // One who keeps what it derived from many renderers watches them, and need not look at any of them again while
    // WatchedChanges stands: it grows with every change of a watched renderer's materials, mesh, properties or
    // shadows, and with every access that may write them.
    void Watch() { isWatched = true; }
    void Unwatch() { isWatched = false; }
    static std::uint64_t WatchedChanges() { return watchedChanges; }
    void OnFieldsWritten() override { NoteChange(); }

protected:
    void NoteChange() { watchedChanges += isWatched ? 1 : 0; }
    void OnEnabled() override { Show(); }
    void OnDisabled() override { Hide(); }

    // Adds `call` once for each material, with the triangles of its mesh that the material draws.
    void SubmitMaterials(DrawList& list, DrawCall call) const;

private:
    void MakeOwn(Ref<Material>& material);

    std::vector<Ref<Material>> materials;
    std::vector<Handle<Material>> copies;
    PropertyBlock properties;
    bool castsShadows = true;
    bool isWatched = false;
    inline static std::uint64_t watchedChanges = 0;

    ORVANE_FIELDS(materials, (castsShadows, "CastsShadows"), SortingOrder)
    ORVANE_METHODS(SetMaterial)
};

} // namespace Orvane::Render
