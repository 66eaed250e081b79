/*
 * Finds the renderers of a unit that use the character shader, gives them materials of their own
 * and lays the newest wanted effect material on top. AddMaterial and RemoveMaterial only change
 * what is wanted; OnFrame brings it to the renderers, and does so only when the wish has changed
 * or the body was rebuilt. The list of materials once applied is what tells an effect's material
 * from the unit's own, both when collecting and when laying.
 */
#include "battle/render/units/materials/unit_material_controller.h"

#include <algorithm>

#include "battle/render/hud/lookup/units/unit_states.h"
#include "battle/render/units/body/unit_body_events.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace Orvane::Battle {

void UnitMaterialController::Init() {
    Collect();
    // Asked once. If the unit has no state at this moment, canAddMaterials stays false and later
    // calls to add or remove do nothing, while Materials() is filled all the same.
    UnitState state;
    if (unitStates->TryGetValue(*networkObjectId, state)) {
        canAddMaterials = state.IsPlayer || state.IsElite;
    }
}

void UnitMaterialController::Collect() {
    skinnedRenderers.clear();
    renderers.clear();
    materials.clear();
    const auto take = [this](const Handle<Render::Renderer>& renderer, std::vector<Handle<Render::Renderer>>& into) {
        const Ref<Render::Material> shared = renderer->SharedMaterial();
        if (!shared || shared->GetShader()->Name() != orvaneCharacter) {
            return;
        }
        into.push_back(renderer);
        // Copies of this unit's own, so that what is written into them (a hit's flash, the silhouette) stays on this
        // unit; an effect's material laid over it stays the very one.
        for (std::size_t index = 0; index < renderer->SharedMaterials().size(); ++index) {
            const Ref<Render::Material>& held = renderer->SharedMaterials()[index];
            if (held && !IsAdditive(held.Get())) {
                materials.push_back(renderer->OwnMaterialAt(index));
            }
        }
    };
    for (const auto& renderer : GetComponentsInChildren<Render::SkinnedMeshRenderer>(true)) {
        take(renderer, skinnedRenderers);
    }
    for (const auto& renderer : GetComponentsInChildren<Render::MeshRenderer>(true)) {
        take(renderer, renderers);
    }
}

// A material added twice stands in the list twice and has to be removed as often before it is
// gone.
void UnitMaterialController::AddMaterial(const Ref<Render::Material>& material) {
    if (!canAddMaterials || !material) {
        return;
    }
    additiveMaterials.push_back(material);
    newMaterial = material;
}

void UnitMaterialController::RemoveMaterial(const Ref<Render::Material>& material) {
    if (!canAddMaterials) {
        return;
    }
    const auto found = std::find(additiveMaterials.begin(), additiveMaterials.end(), material);
    if (found == additiveMaterials.end()) {
        return;
    }
    additiveMaterials.erase(found);
    // With A and then B added, B is shown. Removing A leaves B in place; removing B instead brings
    // A back; with both removed, the empty reference tells Apply to take the top one off.
    newMaterial = additiveMaterials.empty() ? Ref<Render::Material>() : additiveMaterials.back();
}

bool UnitMaterialController::IsAdditive(const Render::Material* material) const {
    return std::any_of(appliedMaterials.begin(), appliedMaterials.end(),
                       [material](const Ref<Render::Material>& applied) { return applied.Get() == material; });
}

// Each renderer is judged by the list it holds now: a body that was put together again has none of the effect's,
// one that was kept still has it on top.
void UnitMaterialController::Apply(Render::Renderer& renderer) {
    // Works on a copy of the renderer's list and looks only at its last entry, where an effect's
    // material lies. A body with M becomes M, E when E is wanted, then M, F when F replaces it,
    // and M again when nothing is wanted. Replacing the entry keeps effects from stacking up.
    materialCache = renderer.SharedMaterials();
    const bool carries = !materialCache.empty() && IsAdditive(materialCache.back().Get());
    if (!newMaterial) {
        if (carries) {
            materialCache.pop_back();
        }
    } else if (carries) {
        materialCache.back() = newMaterial;
    } else {
        materialCache.push_back(newMaterial);
    }
    renderer.SetMaterials(materialCache);
}

void UnitMaterialController::OnFrame() {
    if (!canAddMaterials || (newMaterial == lastAppliedMaterial && !isDirty)) {
        return;
    }
    for (const auto* list : {&skinnedRenderers, &renderers}) {
        for (const Handle<Render::Renderer>& renderer : *list) {
            // A renderer may have been destroyed since it was collected.
            if (renderer) {
                Apply(*renderer);
            }
        }
    }
    // Remembered once each and kept after removal, so that Apply can still recognise the material
    // on top of a renderer that carries it.
    if (newMaterial && !IsAdditive(newMaterial.Get())) {
        appliedMaterials.push_back(newMaterial);
    }
    lastAppliedMaterial = newMaterial;
    isDirty = false;
}

void UnitMaterialController::OnMeshesUpdated(const UnitMeshesUpdated&) {
    Collect();
    // New renderers may lack the effect although the wanted material is the same as before;
    // without the flag OnFrame would see no change and skip them.
    isDirty = true;
}

} // namespace Orvane::Battle
