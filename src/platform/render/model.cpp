/*
 * Turns a loaded model into scene objects and looks up its clips, meshes and materials by name.
 * Nodes refer to each other and to meshes by index, so instantiating keeps a list of objects in
 * node order to resolve parents and bones.
 */
#include "platform/render/model.h"

#include <algorithm>

#include "platform/base/file.h"
#include "platform/render/files/gltf.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Render {

Ref<Model> Model::Load(const std::filesystem::path& file) {
    return ReadGltf(File::Read(file), file);
}

void Model::InstantiateUnder(SceneObject& parent) const {
    std::vector<Handle<SceneObject>> objects;
    for (const ModelNode& node : Nodes) {
        // A parent precedes its children, so its object is already in the list; a negative parent
        // means the node hangs directly below the given object.
        const auto object = SceneObject::Create(node.Name, node.Parent < 0 ? parent : *objects.at(node.Parent));
        object->SetLayer(parent.Layer());
        object->GetTransform().SetLocalPosition(node.Position);
        object->GetTransform().SetLocalRotation(node.Rotation);
        object->GetTransform().SetLocalScale(node.Scale);
        objects.push_back(object);
    }

    // Renderers wait for a second pass because a node's bones may come later in the list than the
    // node itself.
    for (std::size_t index = 0; index < Nodes.size(); ++index) {
        const ModelNode& node = Nodes[index];
        if (node.Mesh < 0) {
            continue;
        }
        const auto& [mesh, materials] = Meshes.at(node.Mesh);
        if (node.Bones.empty()) {
            const auto renderer = objects[index]->AddComponent<MeshRenderer>();
            renderer->SetMesh(mesh);
            renderer->SetMaterials(materials);
            continue;
        }
        std::vector<Handle<Transform>> bones;
        // The order must be kept, since the mesh's bind poses and bone weights refer to bones by
        // position.
        for (const int bone : node.Bones) {
            bones.emplace_back(&objects.at(bone)->GetTransform());
        }
        const auto renderer = objects[index]->AddComponent<SkinnedMeshRenderer>();
        renderer->SetMesh(mesh);
        renderer->SetMaterials(materials);
        renderer->SetBones(std::move(bones));
    }
}

// The first clip of that name wins. The pointer leads into Clips, so it holds only until that
// vector is changed.
const ClipData* Model::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(Clips, name, &ClipData::Name);
    return found == Clips.end() ? nullptr : &*found;
}

// A mesh returns at once, even if a material of that name was met earlier. Among materials, a
// match in a later mesh replaces one from an earlier mesh.
Ref<Object> Model::FindSubAsset(std::string_view name) {
    Ref<Object> material;
    for (const auto& [mesh, materials] : Meshes) {
        if (mesh->Name == name) {
            return mesh;
        }
        if (const auto found = std::ranges::find(materials, name, &Material::Name); found != materials.end()) {
            material = *found;
        }
    }
    return material;
}

} // namespace Orvane::Render
