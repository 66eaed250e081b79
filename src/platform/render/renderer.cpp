/*
 * Keeps a renderer's materials, copies those that it is to change alone, and turns them into draw
 * calls. The methods that replace materials or hand out writable ones call NoteChange, since a
 * watcher can't see what a caller later does with a material. The handles in copies tell which
 * materials are already its own.
 */
#include "platform/render/renderer.h"

#include <algorithm>

#include "platform/base/collections/list.h"
#include "platform/render/mesh.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Render {

Ref<Material> Renderer::SharedMaterial() const {
    return materials.empty() ? nullptr : materials.front();
}

Ref<Material> Renderer::OwnMaterial() {
    NoteChange();
    if (!materials.empty()) {
        MakeOwn(materials.front());
    }
    return SharedMaterial();
}

const std::vector<Ref<Material>>& Renderer::OwnMaterials() {
    NoteChange();
    for (Ref<Material>& material : materials) {
        MakeOwn(material);
    }
    return materials;
}

Ref<Material> Renderer::OwnMaterialAt(std::size_t index) {
    // Looked up first, so that an index out of range throws before anything is noted or copied.
    Ref<Material>& material = At(materials, index);
    NoteChange();
    MakeOwn(material);
    return material;
}

void Renderer::SetMaterial(Ref<Material> material) {
    NoteChange();
    // Makes room for a first material when there is none, and keeps the others.
    materials.resize(std::max<std::size_t>(materials.size(), 1));
    materials.front() = std::move(material);
}

void Renderer::SetMaterials(std::vector<Ref<Material>> list) {
    NoteChange();
    materials = std::move(list);
}

void Renderer::SetCastsShadows(bool value) {
    NoteChange();
    castsShadows = value;
}

Placement Renderer::GetPlacement() {
    return {
        .Layer = Owner().Layer(), .Bounds = WorldBounds(), .SortingOrder = SortingOrder, .CastsShadows = castsShadows};
}

void Renderer::SubmitMaterials(DrawList& list, DrawCall call) const {
    const std::span<const Submesh> submeshes = call.Mesh->Data().Submeshes;
    call.Properties = properties.IsEmpty() ? nullptr : &properties;
    for (std::size_t index = 0; index < materials.size(); ++index) {
        call.Material = materials[index].Get();
        // With 2 submeshes and 3 materials, materials 0 and 1 draw a submesh each and material 2
        // draws both. Submeshes beyond the last material are not drawn when there are no extra
        // materials.
        for (const Submesh& submesh : index < submeshes.size() ? submeshes.subspan(index, 1) : submeshes) {
            call.Range = submesh;
            list.Add(call);
        }
    }
}

void Renderer::MakeOwn(Ref<Material>& material) {
    // A copy made earlier stays, so repeated access gives the same object with its changes. An
    // empty slot stays empty.
    if (!material || std::ranges::any_of(copies, [&](const Handle<Material>& copy) { return copy == material; })) {
        return;
    }
    material = MakeRef<Material>(*material);
    // Forgets copies that no longer exist, or the list would grow with every material replaced and
    // copied again.
    std::erase_if(copies, [](const Handle<Material>& copy) { return !copy; });
    copies.emplace_back(material);
}

} // namespace Orvane::Render
