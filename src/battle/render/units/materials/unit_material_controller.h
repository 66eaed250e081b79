#pragma once

#include <string>
#include <vector>

#include "core/container/object_component.h"
#include "platform/relay/records/network_object_id.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace Orvane::Battle {

class UnitStates;
struct UnitMeshesUpdated;

// Lays one material of an effect over all of a unit's own: the newest that is asked for. Only players and elites
// take them.
class UnitMaterialController final : public AutoDefineComponent {
public:
    void AddMaterial(const Ref<Render::Material>& material);
    void RemoveMaterial(const Ref<Render::Material>& material);

    // The unit's own, skinned renderers first.
    const std::vector<Ref<Render::Material>>& Materials() const { return materials; }

private:
    void Init() override;
    void OnFrame() override;
    void OnMeshesUpdated(const UnitMeshesUpdated&);
    void Collect();
    void Apply(Render::Renderer& renderer);
    bool IsAdditive(const Render::Material* material) const;

    Need<UnitStates> unitStates;
    Need<Relay::NetworkObjectId> networkObjectId;
    // The shader of unit bodies; only renderers drawn with it take the materials.
    std::string orvaneCharacter = "Orvane/Character";

    std::vector<Ref<Render::Material>> additiveMaterials;
    // Whatever was laid over a renderer once, so that it is known again on any renderer; compared by identity.
    std::vector<Ref<Render::Material>> appliedMaterials;
    std::vector<Handle<Render::Renderer>> skinnedRenderers;
    std::vector<Handle<Render::Renderer>> renderers; // mesh renderers
    std::vector<Ref<Render::Material>> materialCache;
    std::vector<Ref<Render::Material>> materials;
    Ref<Render::Material> lastAppliedMaterial;
    Ref<Render::Material> newMaterial;
    bool isDirty = false;
    bool canAddMaterials = false;

    ORVANE_FIELDS(unitStates, networkObjectId, orvaneCharacter)
    ORVANE_HANDLERS(OnMeshesUpdated)
};

} // namespace Orvane::Battle
