#pragma once

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/model_data.h"
#include "platform/scene/component.h"

namespace Orvane::Render {

struct ModelMesh {
    Ref<Render::Mesh> Mesh;
    std::vector<Ref<Material>> Materials; // one for each submesh
};

// What a glTF file holds. The same file also loads as a blueprint of its nodes.
class Model final : public Asset {
public:
    // Reads a .gltf or .glb file. A damaged one throws, naming it.
    static Ref<Model> Load(const std::filesystem::path& file);

    // Makes an object for each node below `parent`, on its layer, with renderers for the meshes.
    void InstantiateUnder(SceneObject& parent) const;

    // Null when there is none.
    const ClipData* FindClip(std::string_view name) const;
    // A mesh or, failing that, a material.
    Ref<Object> FindSubAsset(std::string_view name) override;

    std::vector<ModelNode> Nodes;
    std::vector<ModelMesh> Meshes;
    std::vector<ClipData> Clips;
};

} // namespace Orvane::Render
