/*
 * Turns the transforms of the bones into a palette of matrices, and submits the mesh either with
 * that palette or already bent by Pose. The bones are given or, at first need, found by name, and
 * both ways of drawing refresh the palette from them first. Pose writes into one mesh that the
 * renderer keeps, so its result holds until the next call.
 */
#include "platform/render/skinned_mesh_renderer.h"

#include <utility>

#include "platform/render/quality.h"
#include "platform/render/skinning.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Render {
namespace {

// Looks at an object before its children and goes depth first, so the first of several equal names
// in that order is taken.
Transform* FindByName(const SceneObject& object, std::string_view name) {
    if (object.Name() == name) {
        return &object.GetTransform();
    }
    for (const Ref<SceneObject>& child : object.Children()) {
        if (Transform* found = FindByName(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

void SkinnedMeshRenderer::SetMesh(Ref<Mesh> value) {
    mesh = std::move(value);
    // Reads and lowers the flag in one step. Once cleared, the list is filled again by the next
    // call of Bones.
    if (std::exchange(hasFoundBones, false)) {
        bones.clear();
    }
}

const std::vector<Handle<Transform>>& SkinnedMeshRenderer::Bones() {
    if (bones.empty() && mesh) {
        FindBonesByName();
    }
    return bones;
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    return LocalBounds.value_or(mesh ? mesh->Data().Bounds : Bounds{}).Transformed(Root().LocalToWorld());
}

const Mesh& SkinnedMeshRenderer::Pose() {
    UpdatePalette();
    // Leaves out the root's matrix, which is passed separately. The palette has at least that one
    // entry, so the subtraction can't wrap.
    const std::span<const Matrix4> bones(palette.data(), palette.size() - 1);
    Skin(mesh->Data(), bones, palette.back(), Quality::Preset().SkinWeights, pose.Edit());
    return pose;
}

void SkinnedMeshRenderer::UpdatePalette() {
    const MeshData& data = mesh->Data();
    const auto& movers = Bones();
    const Matrix4& unbent = Root().LocalToWorld();
    palette.resize(data.BindPoses.size() + 1);
    // The bones lie apart in memory: their handles are asked for some way ahead, and their values once the handle
    // may have come in, so that the bones' lines are fetched side by side.
    constexpr std::size_t handlesAhead = 8;
    // At index 10 the loop asks for handle 18 and for the values of bone 14, whose handle was
    // asked for at index 6.
    constexpr std::size_t valuesAhead = 4;
    for (std::size_t index = 0; index < data.BindPoses.size(); ++index) {
        if (index + handlesAhead < movers.size()) {
            movers[index + handlesAhead].Prefetch();
        }
        if (index + valuesAhead < movers.size()) {
            if (const Transform* later = movers[index + valuesAhead].Get()) {
                later->PrefetchWorldValues();
            }
        }
        // There may be fewer bones than bind poses, and a handle may be empty; both fall back to
        // the root's matrix.
        const Transform* bone = index < movers.size() ? movers[index].Get() : nullptr;
        // The bind pose acts first and takes a vertex into the space of the bone, which then
        // carries it into the world.
        palette[index] = bone ? bone->LocalToWorld() * data.BindPoses[index] : unbent;
    }
    palette.back() = unbent;
}

// The bounds are those of the figure at rest; it may reach out or lie down as far as it is large.
Placement SkinnedMeshRenderer::GetPlacement() {
    Placement placement = Renderer::GetPlacement();
    // Extents of (3, 4, 0) have length 5 and become 10 in every direction, around the same centre.
    placement.Bounds.Extents = Vector3(2 * Length(placement.Bounds.Extents));
    return placement;
}

void SkinnedMeshRenderer::Submit(DrawList& list) {
    if (!mesh) {
        return;
    }
    // Strictly less, because the palette holds one matrix more than there are bind poses.
    if (std::ssize(mesh->Data().BindPoses) < MostShaderBones) {
        UpdatePalette();
        SubmitMaterials(list, {.Mesh = mesh.Get(), .Bones = palette});
    } else {
        SubmitMaterials(list, {.Mesh = mesh.Get(), .Pose = &Pose()});
    }
    if (CastsShadows()) {
        // Taken from the plain bounds, since the widened ones of GetPlacement would make the spot
        // far too large.
        const Vector3 extents = WorldBounds().Extents;
        list.AddSpotShadow(Root().Position(), 0.65f * Length(extents));
    }
}

void SkinnedMeshRenderer::FindBonesByName() {
    // Starting at the parent also finds bones that lie beside this object rather than below it.
    const SceneObject& top = RootBone ? RootBone->Owner() : Owner().Parent() ? *Owner().Parent() : Owner();
    for (const std::string& name : mesh->Data().BoneNames) {
        // A name that isn't found still adds an empty handle, so that bone n keeps belonging to
        // bind pose n.
        bones.emplace_back(FindByName(top, name));
    }
    hasFoundBones = true;
}

} // namespace Orvane::Render
