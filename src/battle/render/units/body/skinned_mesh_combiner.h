#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "battle/render/units/body/skinned_mesh_assets.h"
#include "platform/animation/animator.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace Orvane::Battle {

// One loaded piece of a body, ready to be merged.
struct SkinnedMeshPart {
    Ref<Orvane::Battle::MergableSkin> MergableSkin;
    Handle<Render::SkinnedMeshRenderer> Renderer;
    Ref<Render::Material> Material1; // submesh 0
    Ref<Render::Material> Material2; // submesh 1

    // Throws for any index but 0 and 1.
    const Ref<Render::Material>& GetMaterial(int index) const;
};

// Merges the pieces of a body into one mesh that the bones of an avatar bend.
namespace SkinnedMeshCombiner {

// What the weight list holds room for at first; no limit.
constexpr int MAX_VERTEX_COUNT = 2175;

struct Result {
    Ref<Render::Mesh> Mesh;
    // A fresh copy for each submesh, in submesh order.
    std::vector<Ref<Render::Material>> Materials;
};

// The number a bone of a part carries: the whole part of its local x scale.
int GetNameForBone(const Orvane::Transform& bone);

// Each part keeps its vertices once, in part order, and gives one submesh for each of its own. Vertex influences and
// bind poses are moved from the part's bones to the avatar's of the same number. `influences` is how many bone
// indices of a vertex are moved (1, 2 or 4); others throw.
Result Combine(std::span<const Handle<Orvane::Transform>> avatarBones,
               std::span<const std::int32_t> nameIdToBoneIndexMap, std::uint64_t hasBoneMask,
               std::span<const SkinnedMeshPart> parts, int influences);

// The same, moving as many influences as the quality setting lets a vertex have.
Result Combine(std::span<const Handle<Orvane::Transform>> avatarBones,
               std::span<const std::int32_t> nameIdToBoneIndexMap, std::uint64_t hasBoneMask,
               std::span<const SkinnedMeshPart> parts);

} // namespace SkinnedMeshCombiner

namespace SkinnedMeshUtils {

// Female for Female, Male otherwise.
const Rules::SkinnedMeshPartConfig& GetBySex(const Rules::SkinnedMeshConfigs& configs, State::Sex sex);

// Whether the slot asks for a mesh at all.
bool HasPart(const std::optional<Rules::SkinnedMeshPartConfig>& part);

// The request completed from the pack: the helmet decides what of the head shows, the body brings its gloves, and
// pants worn without a body their belt.
UnitSkinnedMeshParts FillEmptySlots(const UnitSkinnedMeshParts& request, const UnitSkinnedMeshParts& defaults);

// The parts to merge, in the order they are drawn over one another; the underwear only where nothing covers it.
std::vector<Rules::SkinnedMeshPartConfig> Enumerate(const UnitSkinnedMeshParts& parts);

// Whether a filled set shows what another does. Gloves are not compared; a belt is made anew for each fill, so a
// set with one never equals another.
bool AreSame(const UnitSkinnedMeshParts& left, const UnitSkinnedMeshParts& right);

} // namespace SkinnedMeshUtils

} // namespace Orvane::Battle
