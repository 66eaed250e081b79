/*
 * Caches what hangs under the slot when a part is added, and the later calls work on those lists
 * instead of searching again. Layer and visibility go through the renderers, glow through the
 * materials picked from them. OnPartAdded must therefore run before any of these has an effect.
 */
#include "battle/render/units/slots/unit_part_slots.h"

#include "battle/render/vfx/markers/emission.h"
#include "battle/render/vfx/markers/rarity_material_override_controller.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Battle {

// Rarity is applied before the materials are gathered, so whatever the controllers change on the
// renderers is in place when they are read.
void UnitPartSlot::OnPartAdded(Core::RarityType rarity) {
    rarityEffectsControllers = GetComponentsInChildren<IRarityEffectController>(true);
    UpdateRarity(rarity);
    renderers = GetComponentsInChildren<Render::Renderer>(true);
    CollectMaterialWithEmission();
}

void UnitPartSlot::OnPartRemoved() {
    renderers.clear();
    materialsWithEmission.clear();
}

void UnitPartSlot::UpdateRarity(Core::RarityType rarity) {
    for (const Handle<IRarityEffectController>& controller : rarityEffectsControllers) {
        if (controller) {
            controller->SetRarity(rarity);
        }
    }
}

// Only appends: OnPartRemoved must empty the list before another part is added, or the previous
// part's materials stay in it. Null materials are dropped here, which lets the emission setters
// dereference without a check.
void UnitPartSlot::CollectMaterialWithEmission() {
    for (const Handle<Render::Renderer>& renderer : renderers) {
        if (!renderer) {
            continue;
        }
        for (const Ref<Render::Material>& material : renderer->OwnMaterials()) {
            if (material && EmissionUtils::IsShaderWithEmission(*material)) {
                materialsWithEmission.push_back(material);
            }
        }
    }
}

void UnitPartSlot::SetEmission(const Color& color, float intensity) {
    for (const Ref<Render::Material>& material : materialsWithEmission) {
        EmissionUtils::SetEmission(*material, color, intensity);
    }
}

void UnitPartSlot::SetEmissionColor(const Color& color) {
    for (const Ref<Render::Material>& material : materialsWithEmission) {
        EmissionUtils::SetEmissionColor(*material, color);
    }
}

void UnitPartSlot::DisableEmission() {
    for (const Ref<Render::Material>& material : materialsWithEmission) {
        EmissionUtils::DisableEmission(*material);
    }
}

// Falls back to no glow when either provider is absent or has no config for this type.
void UnitPartSlot::ResetEmission() {
    if (emissionTypeProvider && emissionProvider) {
        if (const auto config = emissionProvider->TryGetEmissionConfig(emissionTypeProvider->Type())) {
            SetEmission(config->Color, config->Intensity);
            return;
        }
    }
    DisableEmission();
}

// Moves only objects that carry a cached renderer; others under the slot keep their layer.
void UnitPartSlot::SetLayer(int layer) {
    for (const Handle<Render::Renderer>& renderer : renderers) {
        if (renderer) {
            renderer->Owner().SetLayer(layer);
        }
    }
}

void UnitPartSlot::SetVisible(bool visible) {
    for (const Handle<Render::Renderer>& renderer : renderers) {
        if (renderer) {
            renderer->SetEnabled(visible);
        }
    }
}

} // namespace Orvane::Battle
