/*
 * Builds a unit's body in two halves: a loader for each piece, holding what it loaded, and a
 * component that runs the loaders and owns the final state. Events start a merge, the merge loads
 * through fresh loaders, and the result lands on `combinedRenderer`. Two further loaders, for the
 * head and body skin materials, are made once and used again by each merge.
 */
#pragma once

#include <optional>
#include <vector>

#include "battle/render/units/body/override_materials.h"
#include "battle/render/units/body/skinned_mesh_combiner.h"
#include "battle/render/vfx/markers/emission.h"
#include "core/container/object_component.h"
#include "platform/base/async/cancellation.h"
#include "platform/base/async/task.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Animation {
class Animator;
}

namespace Orvane::Battle {

// Loads the mesh and material of one piece of a body; a loader without a config has nothing to do.
class SkinnedMeshPartLoader final : public Object {
public:
    explicit SkinnedMeshPartLoader(std::optional<Rules::SkinnedMeshPartConfig> part) : part(std::move(part)) {}

    // The asset getters below give null until this has loaded them, and still do for a reference
    // whose key is invalid.
    Task<> LoadAsync();

    const std::optional<Rules::SkinnedMeshPartConfig>& Part() const { return part; }
    const Ref<Orvane::Battle::MergableSkin>& MergableSkin() const { return mergableSkin; }
    const Ref<SceneObject>& SkinBlueprint() const { return skinBlueprint; }
    const Ref<Render::Material>& Material() const { return material; }

private:
    std::optional<Rules::SkinnedMeshPartConfig> part;
    Ref<Orvane::Battle::MergableSkin> mergableSkin;
    Ref<SceneObject> skinBlueprint;
    Ref<Orvane::Battle::MergableSkin> belt;
    Ref<Render::Material> material;
};

// Puts a unit's body together from the pieces it is asked to wear, completed from its pack, on one skinned renderer
// that the avatar's skeleton bends. Only the latest request is shown.
class UnitSkinnedMeshCombiner final : public ObjectComponent {
public:
    // The last request as completed from the pack; it may still be loading and so be ahead of what
    // the renderer shows.
    const UnitSkinnedMeshParts& CurrentParts() const { return currentParts; }

private:
    void Init() override;
    // Makes a running merge end at its next check, before it touches the renderer.
    void OnDestroyed() override { destroyed.Cancel(); }

    void OnUpdateUnitBody(const UpdateUnitBody& update);
    // The parts are unchanged here, so this goes straight to `StartCombine`, past the equality
    // test that could drop it.
    void OnOverrideMaterial(const UnitVisualOverrideMaterial&) { StartCombine(currentParts); }
    void OnResetMaterials(const UnitVisualOverrideMaterial&) { StartCombine(currentParts); }
    void OnObjectEmissionTypeProvider(const ObjectEmissionTypeProvider& provider);

    Task<> StartCombine(UnitSkinnedMeshParts parts);
    Task<> CombineMeshAsync(UnitSkinnedMeshParts parts, CancellationToken token);
    Task<std::vector<Ref<SkinnedMeshPartLoader>>> LoadAsync(UnitSkinnedMeshParts parts);
    std::vector<SkinnedMeshPart> ConvertToMeshParts(const std::vector<Ref<SkinnedMeshPartLoader>>& loaders) const;
    void SetMaterials(SkinnedMeshPart& part, const SkinnedMeshPartLoader& loader) const;
    void Apply(SkinnedMeshCombiner::Result result);
    // False where the type has no config; the former color and intensity then stay in force.
    bool UpdateEmission(Rules::EmissionObjectType type);
    Ref<Render::Material> OverrideMaterial() const;

    Optional<ObjectEmissionTypeProvider> emissionTypeProvider;
    Optional<IEmissionConfigProvider> emissionProvider;
    // Can hold several overrides at once; `OverrideMaterial` picks among them.
    Optional<UnitVisualOverrideMaterial, Pick::All> overrideMaterial;
    Handle<Orvane::Transform> bodyTransform;
    Handle<Render::SkinnedMeshRenderer> combinedRenderer;
    Ref<SkinnedMeshPack> defaultSkinnedMeshPack;
    Handle<SceneObject> avatarBlueprint;
    Handle<Animation::Animator> animator;

    // Not turned off again: once a config was found, each later `Apply` writes emission.
    bool isMaterialEmissionEnabled = false;
    Color emissionColor;
    float emissionIntensity = 0;
    // Replaced for each merge, whereas `destroyed` is kept for the component's whole life and ends
    // whichever merge is running.
    CancellationTokenSource combineCts;
    CancellationTokenSource destroyed;
    // Set in `Init` from the new instance; gives `Combine` its bones, number map and mask.
    Handle<SkinnedMeshAvatar> avatar;
    UnitSkinnedMeshParts currentParts;
    Ref<SkinnedMeshPartLoader> headMaterialLoader;
    Ref<SkinnedMeshPartLoader> bodyMaterialLoader;

    ORVANE_FIELDS(emissionTypeProvider, emissionProvider, overrideMaterial, bodyTransform, combinedRenderer,
                  defaultSkinnedMeshPack, avatarBlueprint, animator)
    ORVANE_HANDLERS(OnUpdateUnitBody, (OnOverrideMaterial, OnDefined), (OnResetMaterials, OnUndefined),
                    (OnObjectEmissionTypeProvider, OnDefined))
};

} // namespace Orvane::Battle
