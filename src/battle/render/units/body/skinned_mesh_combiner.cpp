/*
 * Chooses the parts that make up a body and merges their meshes into one that a single skeleton
 * bends. FillEmptySlots completes a request from the defaults, and Enumerate lists the parts to
 * show in a fixed order. Combine goes over its parts twice, first for bind poses and bone weights,
 * then for submeshes and materials. Weights and vertices are matched by position alone, so both
 * passes must keep the same part order.
 */
#include "battle/render/units/body/skinned_mesh_combiner.h"

#include "core/content/content_extensions.h"
#include "platform/base/exception.h"
#include "platform/base/math/scalar.h"
#include "platform/render/quality.h"

namespace Orvane::Battle {

// The index is the number of a submesh in the part's mesh.
const Ref<Render::Material>& SkinnedMeshPart::GetMaterial(int index) const {
    if (index == 0) {
        return Material1;
    }
    if (index == 1) {
        return Material2;
    }
    throw ArgumentOutOfRangeException("A part has the materials 0 and 1, not {0}", index);
}

namespace SkinnedMeshCombiner {

namespace {

// Points into the mesh of a part without owning it, so the parts' meshes must stay alive and
// unchanged until the merge is done.
struct CombineEntry {
    const Render::MeshData* Mesh = nullptr;
    int SubmeshIndex = 0;
};

// A place in the result is the bone index that the part's vertices use. A missing bone therefore
// gets 0 instead of being skipped, which would shift all the bones after it.
std::vector<int> PartBoneNames(Render::SkinnedMeshRenderer& renderer) {
    std::vector<int> names;
    for (const Handle<Orvane::Transform>& bone : renderer.Bones()) {
        names.push_back(bone ? GetNameForBone(*bone) : 0);
    }
    return names;
}

// With the map {2, 0, 1}, the number 1 gives the avatar's bone 0. Numbers outside the map throw
// instead of bending vertices by a wrong bone.
int AvatarBoneOf(std::span<const std::int32_t> nameIdToBoneIndexMap, int nameId) {
    if (nameId < 0 || static_cast<std::size_t>(nameId) >= nameIdToBoneIndexMap.size()) {
        throw ArgumentOutOfRangeException("The avatar has no bone for the number {0}", nameId);
    }
    return nameIdToBoneIndexMap[static_cast<std::size_t>(nameId)];
}

void ProcessBindPoses(const Render::MeshData& mesh, std::span<const int> boneNames,
                      std::span<const std::int32_t> nameIdToBoneIndexMap, std::uint64_t hasBoneMask,
                      std::vector<Matrix4>& bindPoses) {
    for (std::size_t bone = 0; bone < boneNames.size() && bone < mesh.BindPoses.size(); ++bone) {
        const int nameId = boneNames[bone];
        // The number 5 tests bit 5 of the mask; the remainder keeps the shift below 64, past which
        // it would be undefined. A bone without its bit leaves the bind pose as it was.
        if ((hasBoneMask >> (static_cast<unsigned>(nameId) % 64) & 1) == 0) {
            continue;
        }
        const int avatarBone = AvatarBoneOf(nameIdToBoneIndexMap, nameId);
        bindPoses.at(static_cast<std::size_t>(avatarBone)) = mesh.BindPoses[bone];
    }
}

// Goes from the part's bone index to the bone's number and on to the avatar's index: index 2 of a
// part with the numbers {4, 7, 9} becomes whatever the map holds at 9. Just the first influences
// are moved; any after them keep the part's own indices, which mean nothing on the avatar.
void MapBoneWeights(const Render::MeshData& mesh, std::span<const int> boneNames,
                    std::span<const std::int32_t> nameIdToBoneIndexMap, int influences,
                    std::vector<Render::BoneWeight>& weights) {
    for (int vertex = 0; vertex < mesh.VertexCount(); ++vertex) {
        // Vertices without a weight get a default one, because each vertex must add exactly one
        // entry to keep weights and vertices in step.
        Render::BoneWeight weight = static_cast<std::size_t>(vertex) < mesh.BoneWeights.size()
                                        ? mesh.BoneWeights[vertex]
                                        : Render::BoneWeight{};
        for (int influence = 0; influence < influences; ++influence) {
            const int partBone = weight.Bones[static_cast<std::size_t>(influence)];
            if (partBone < 0 || static_cast<std::size_t>(partBone) >= boneNames.size()) {
                throw ArgumentOutOfRangeException("A vertex names the bone {0} of a part with {1}", partBone,
                                                  boneNames.size());
            }
            weight.Bones[static_cast<std::size_t>(influence)] =
                AvatarBoneOf(nameIdToBoneIndexMap, boneNames[static_cast<std::size_t>(partBone)]);
        }
        weights.push_back(weight);
    }
}

// Part after part: the bind poses of the avatar's bones that the part has (a later part wins), and the part's vertex
// influences moved to the avatar's bones.
std::vector<const Render::MeshData*> ProcessBonesWeightsAndBindPoses(std::span<const SkinnedMeshPart> parts,
                                                                     std::span<const std::int32_t> nameIdToBoneIndexMap,
                                                                     std::uint64_t hasBoneMask, int influences,
                                                                     std::vector<Render::BoneWeight>& weights,
                                                                     std::vector<Matrix4>& bindPoses) {
    std::vector<const Render::MeshData*> meshes;
    for (const SkinnedMeshPart& part : parts) {
        const Render::MeshData& mesh = part.Renderer->GetMesh()->Data();
        const std::vector<int> boneNames = PartBoneNames(*part.Renderer);
        ProcessBindPoses(mesh, boneNames, nameIdToBoneIndexMap, hasBoneMask, bindPoses);
        MapBoneWeights(mesh, boneNames, nameIdToBoneIndexMap, influences, weights);
        // Same order as the parts, so that Combine can pair the two lists by index.
        meshes.push_back(&mesh);
    }
    return meshes;
}

void AddToCombineInstances(const SkinnedMeshPart& part, const Render::MeshData& mesh,
                           std::vector<CombineEntry>& entries, std::vector<Ref<Render::Material>>& materials) {
    // GetMaterial knows two materials, so a third submesh would have none.
    if (mesh.Submeshes.size() > 2) {
        throw InvalidOperationException("Submeshes of {0} count more than 2", part.Renderer->GetMesh()->ToString());
    }
    for (int submesh = 0; submesh < static_cast<int>(mesh.Submeshes.size()); ++submesh) {
        entries.push_back({&mesh, submesh});
        const Ref<Render::Material>& material = part.GetMaterial(submesh);
        // Pushed together with the entry, so material n belongs to submesh n of the merged mesh; a
        // null material is kept to hold its place. The copy lets the body's materials change
        // without touching the part's.
        materials.push_back(material ? MakeRef<Render::Material>(*material) : nullptr);
    }
}

// Each part's vertices once, in part order; each entry a submesh that indexes into its part's block.
Ref<Render::Mesh> GenerateSkinnedMesh(std::span<const CombineEntry> entries) {
    Render::MeshData data;
    const Render::MeshData* lastMesh = nullptr;
    int firstVertex = 0;
    for (const CombineEntry& entry : entries) {
        // The entries of a part stand next to each other, so comparing with the last mesh is
        // enough to append its vertices once.
        if (entry.Mesh != lastMesh) {
            firstVertex = data.AppendVertices(*entry.Mesh, Matrix4(1));
            lastMesh = entry.Mesh;
        }
        const Render::Submesh& range = entry.Mesh->Submeshes.at(static_cast<std::size_t>(entry.SubmeshIndex));
        std::vector<int> triangles;
        triangles.reserve(static_cast<std::size_t>(range.IndexCount));
        for (int at = range.FirstIndex; at < range.FirstIndex + range.IndexCount; ++at) {
            // If the parts before hold 100 vertices, index 5 of this part becomes 105.
            triangles.push_back(entry.Mesh->Index(at) + firstVertex);
        }
        data.AddSubmesh(triangles);
    }
    return MakeRef<Render::Mesh>(std::move(data));
}

} // namespace

// A scale of 7.25 gives 7. The value is rounded down, so 6.99 would already name bone 6.
int GetNameForBone(const Orvane::Transform& bone) {
    return FloorToInt(bone.LocalScale().x);
}

Result Combine(std::span<const Handle<Orvane::Transform>> avatarBones,
               std::span<const std::int32_t> nameIdToBoneIndexMap, std::uint64_t hasBoneMask,
               std::span<const SkinnedMeshPart> parts, int influences) {
    if (influences != 1 && influences != 2 && influences != 4) {
        throw NotSupportedException("Skin weights of {0} bones are not supported", influences);
    }
    std::vector<Ref<Render::Material>> materials;
    materials.reserve(20);
    std::vector<CombineEntry> entries;
    std::vector<Render::BoneWeight> weights;
    // Just avoids regrowing the list; it sets no limit.
    weights.reserve(MAX_VERTEX_COUNT);
    // One for each bone of the avatar, in the avatar's order. Bones that no part fills keep this
    // starting value.
    std::vector<Matrix4> bindPoses(avatarBones.size(), Matrix4(0));

    const std::vector<const Render::MeshData*> meshes =
        ProcessBonesWeightsAndBindPoses(parts, nameIdToBoneIndexMap, hasBoneMask, influences, weights, bindPoses);
    for (std::size_t index = 0; index < parts.size(); ++index) {
        AddToCombineInstances(parts[index], *meshes[index], entries, materials);
    }

    Ref<Render::Mesh> mesh = GenerateSkinnedMesh(entries);
    Render::MeshData& data = mesh->Edit();
    // The counts differ when a part has vertices but no submesh, as its weights are collected and
    // its vertices are not. Two parts in a row that share a mesh differ as well, since its
    // vertices are appended once.
    if (static_cast<int>(weights.size()) != data.VertexCount()) {
        throw InvalidOperationException("{0} bone weights for {1} vertices", weights.size(), data.VertexCount());
    }
    data.BoneWeights = std::move(weights);
    data.BindPoses = std::move(bindPoses);
    data.BoneNames.clear();
    mesh->Name = "Combined body";
    return {std::move(mesh), std::move(materials)};
}

// The quality preset is read at the time of the call, so a later change of it does not reach a
// mesh already built.
Result Combine(std::span<const Handle<Orvane::Transform>> avatarBones,
               std::span<const std::int32_t> nameIdToBoneIndexMap, std::uint64_t hasBoneMask,
               std::span<const SkinnedMeshPart> parts) {
    return Combine(avatarBones, nameIdToBoneIndexMap, hasBoneMask, parts, Render::Quality::Preset().SkinWeights);
}

} // namespace SkinnedMeshCombiner

namespace SkinnedMeshUtils {

namespace {

using PartSlot = std::optional<Rules::SkinnedMeshPartConfig>;

// Two empty slots are the same, an empty and a filled one are not. A new config field that changes
// the look has to be compared here too, or AreSame will miss it.
bool SameConfig(const PartSlot& left, const PartSlot& right) {
    if (left.has_value() != right.has_value()) {
        return false;
    }
    if (!left) {
        return true;
    }
    return left->MergableSkinReference == right->MergableSkinReference && left->BeltReference == right->BeltReference &&
           left->MaterialReference == right->MaterialReference && left->GlovesReference == right->GlovesReference &&
           left->GlovesMaterialReference == right->GlovesMaterialReference &&
           left->UsesDefaultBody == right->UsesDefaultBody && left->ShowHeadFlags == right->ShowHeadFlags;
}

bool Shows(Rules::ShowHeadFlags flags, Rules::ShowHeadFlags flag) {
    return (static_cast<std::uint16_t>(flags) & static_cast<std::uint16_t>(flag)) != 0;
}

// A slot that is set wins even when its key is not valid: the default is then not used, and
// Enumerate leaves the slot out.
const PartSlot& Or(const PartSlot& wanted, const PartSlot& fallback) {
    return wanted ? wanted : fallback;
}

} // namespace

const Rules::SkinnedMeshPartConfig& GetBySex(const Rules::SkinnedMeshConfigs& configs, State::Sex sex) {
    return sex == State::Sex::Female ? configs.Female : configs.Male;
}

bool HasPart(const PartSlot& part) {
    return part && Core::ContentExtensions::IsKeyValid(part->MergableSkinReference);
}

// The helmet is settled first because its flags decide which slots of the head are filled at all.
// A default helmet is needed only when the request has none.
UnitSkinnedMeshParts FillEmptySlots(const UnitSkinnedMeshParts& request, const UnitSkinnedMeshParts& defaults) {
    UnitSkinnedMeshParts filled;
    filled.helmet = Or(request.helmet, defaults.helmet);
    if (!filled.helmet) {
        throw InvalidOperationException("The default pack of a body must have a helmet");
    }
    const Rules::ShowHeadFlags flags = filled.helmet->ShowHeadFlags;
    filled.boots = Or(request.boots, defaults.boots);
    filled.pants = Or(request.pants, defaults.pants);
    filled.body = Or(request.body, defaults.body);
    filled.underwearBody = Or(request.underwearBody, defaults.underwearBody);
    filled.underwearLegs = Or(request.underwearLegs, defaults.underwearLegs);

    // Gloves come with the requested body, not from the request's own gloves slot. A body that
    // names none, or no requested body, gives the default gloves.
    if (request.body && Core::ContentExtensions::IsKeyValid(request.body->GlovesReference)) {
        filled.gloves = Rules::SkinnedMeshPartConfig{.MergableSkinReference = request.body->GlovesReference,
                                                     .MaterialReference = request.body->GlovesMaterialReference};
    } else {
        filled.gloves = defaults.gloves;
    }
    // The belt shows just where pants are requested without a body, and it wears the material of
    // the pants. In other cases the slot stays empty.
    if (!request.body && request.pants && Core::ContentExtensions::IsKeyValid(request.pants->BeltReference)) {
        filled.belt = Rules::SkinnedMeshPartConfig{.MergableSkinReference = request.pants->BeltReference,
                                                   .MaterialReference = request.pants->MaterialReference};
    }

    // Head, beard and mustache are taken from the defaults alone; of these head slots a request
    // can change only the hair.
    if (flags != Rules::ShowHeadFlags::None) {
        filled.head = defaults.head;
    }
    if (Shows(flags, Rules::ShowHeadFlags::Hair)) {
        filled.hair = Or(request.hair, defaults.hair);
    }
    if (Shows(flags, Rules::ShowHeadFlags::Beard)) {
        filled.beard = defaults.beard;
    }
    if (Shows(flags, Rules::ShowHeadFlags::Mustache)) {
        filled.mustache = defaults.mustache;
    }
    return filled;
}

// This order becomes the order of vertices, submeshes and materials if the parts are handed to
// Combine as listed.
std::vector<Rules::SkinnedMeshPartConfig> Enumerate(const UnitSkinnedMeshParts& parts) {
    std::vector<Rules::SkinnedMeshPartConfig> order;
    const auto add = [&](const PartSlot& part) {
        if (part && Core::ContentExtensions::IsKeyValid(part->MergableSkinReference)) {
            order.push_back(*part);
        }
    };
    add(parts.body);
    // Underwear fills in where there is no usable body part, and also goes under one that asks for
    // the default body. The pants below follow the same rule.
    if (!HasPart(parts.body) || parts.body->UsesDefaultBody) {
        add(parts.underwearBody);
    }
    add(parts.boots);
    add(parts.gloves);
    add(parts.pants);
    if (!HasPart(parts.pants) || parts.pants->UsesDefaultBody) {
        add(parts.underwearLegs);
    }
    for (const PartSlot* part : {&parts.helmet, &parts.head, &parts.beard, &parts.mustache, &parts.hair, &parts.belt}) {
        add(*part);
    }
    return order;
}

// A set with a belt never counts as the same, not even compared with itself.
bool AreSame(const UnitSkinnedMeshParts& left, const UnitSkinnedMeshParts& right) {
    if (left.belt || right.belt) {
        return false;
    }
    return SameConfig(left.helmet, right.helmet) && SameConfig(left.boots, right.boots) &&
           SameConfig(left.pants, right.pants) && SameConfig(left.body, right.body) &&
           SameConfig(left.head, right.head) && SameConfig(left.beard, right.beard) &&
           SameConfig(left.mustache, right.mustache) && SameConfig(left.hair, right.hair) &&
           SameConfig(left.underwearBody, right.underwearBody) && SameConfig(left.underwearLegs, right.underwearLegs);
}

} // namespace SkinnedMeshUtils

} // namespace Orvane::Battle
