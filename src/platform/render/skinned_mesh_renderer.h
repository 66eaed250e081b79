#pragma once

#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/scene/transform.h"

namespace Orvane::Render {

// Draws a mesh that is bent by bones. Only the bones place it, not its own object.
class SkinnedMeshRenderer final : public Renderer {
public:
    const Ref<Mesh>& GetMesh() const { return mesh; }
    // Bones that were found by the names of the last mesh are looked for again; given ones stay.
    void SetMesh(Ref<Mesh> value);

    // In the order of the mesh's bind poses. When none are given, they are found by the mesh's bone names, below the
    // root bone or else below the object's parent. What hangs on a missing bone moves with the root.
    const std::vector<Handle<Transform>>& Bones();
    void SetBones(std::vector<Handle<Transform>> list) {
        bones = std::move(list);
        hasFoundBones = false;
    }

    // The figure as a whole: where it stands, and the space of its bounds. Without one that is its own object.
    Handle<Transform> RootBone;
    // Without them it has those of its mesh.
    std::optional<Bounds> LocalBounds;

    Bounds WorldBounds() const override;
    // The positions and normals of its vertices in the world, as the bones stand now. Drawing bends the mesh in the
    // vertex shader instead, unless it has more bones than a shader holds.
    const Mesh& Pose();

    Placement GetPlacement() override;
    void Submit(DrawList& list) override;

private:
    const Transform& Root() const { return RootBone ? *RootBone : GetTransform(); }
    void FindBonesByName();
    // The matrix of each bone in the world times its bind pose, and last that of the root.
    void UpdatePalette();

    Ref<Mesh> mesh;
    std::vector<Handle<Transform>> bones;
    bool hasFoundBones = false;
    std::vector<Matrix4> palette; // with the root's matrix last
    Mesh pose;

    ORVANE_FIELDS(mesh, bones, RootBone, LocalBounds)
};

} // namespace Orvane::Render
