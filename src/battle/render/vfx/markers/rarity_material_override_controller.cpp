/*
 * Puts the material listed for a rarity on the renderers the component holds, plain and skinned
 * alike.
 */
#include "battle/render/vfx/markers/rarity_material_override_controller.h"

#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace Orvane::Battle {

void RarityMaterialOverrideController::SetRarity(Core::RarityType rarity) {
    currentRarityType = rarity;
    // The loop does not stop at the first match, so with two entries for one rarity the later
    // material stays. A rarity without an entry leaves the earlier materials on.
    for (const RarityToMaterial& entry : rarityToOverrideMaterials) {
        if (entry.RarityType != rarity) {
            continue;
        }
        for (const Handle<Render::MeshRenderer>& renderer : meshRenderers) {
            if (renderer) {
                renderer->SetMaterial(entry.Material);
            }
        }
        for (const Handle<Render::SkinnedMeshRenderer>& renderer : skinnedMeshRenderers) {
            if (renderer) {
                renderer->SetMaterial(entry.Material);
            }
        }
    }
}

} // namespace Orvane::Battle
