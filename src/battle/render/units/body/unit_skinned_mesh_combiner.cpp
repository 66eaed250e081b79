/*
 * Turns a request for worn pieces into one mesh on one renderer. A request is completed from the
 * pack and compared with the current set; then its assets are loaded, checked, given materials,
 * merged and put on the renderer at the very end. After `Init`, changes of parts, override or
 * emission all pass through `StartCombine`, which cancels the run before it. `Init` must come
 * first, since merging reads the avatar and the two skin material loaders it creates.
 */
#include "battle/render/units/body/unit_skinned_mesh_combiner.h"

#include "core/content/content_extensions.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/content/instantiate.h"

namespace Orvane::Battle {

namespace {

using Core::ContentExtensions::IsKeyValid;
using Core::ContentExtensions::LoadAssetSafeWithGCAsync;

// Takes the reference by value because a coroutine must own what it reads after a suspension. An
// invalid key gives null instead of a load.
template <class T>
Task<Ref<T>> LoadIfValid(AssetReference reference) {
    if (!IsKeyValid(reference)) {
        co_return nullptr;
    }
    co_return co_await LoadAssetSafeWithGCAsync<T>(reference);
}

} // namespace

Task<> SkinnedMeshPartLoader::LoadAsync() {
    if (!part) {
        co_return;
    }
    mergableSkin = co_await LoadIfValid<Orvane::Battle::MergableSkin>(part->MergableSkinReference);
    // The blueprint's reference is stored in the skin asset, so the skin has to arrive first.
    if (mergableSkin) {
        skinBlueprint = co_await LoadIfValid<SceneObject>(mergableSkin->SkinVisualObject);
    }
    belt = co_await LoadIfValid<Orvane::Battle::MergableSkin>(part->BeltReference);
    material = co_await LoadIfValid<Render::Material>(part->MaterialReference);
}

void UnitSkinnedMeshCombiner::Init() {
    const Handle<SceneObject> instance = Instantiate(*avatarBlueprint, SceneParent(bodyTransform->Owner()));
    instance->SetName("root");
    avatar = instance->GetComponent<SkinnedMeshAvatar>();
    if (!avatar) {
        throw InvalidOperationException("The avatar {0} has no SkinnedMeshAvatar", avatarBlueprint->Path());
    }
    // The same bone list goes to `Combine`, which points the vertex influences at it, so the order
    // must match.
    combinedRenderer->SetBones(avatar->bones);
    combinedRenderer->RootBone = Handle<Orvane::Transform>(&instance->GetTransform());
    // Rebinding waits until the skeleton is parented and named, so that the new bones are in place
    // for it.
    if (animator) {
        animator->Rebind();
    }
    headMaterialLoader = MakeRef<SkinnedMeshPartLoader>(defaultSkinnedMeshPack->headMaterial);
    bodyMaterialLoader = MakeRef<SkinnedMeshPartLoader>(defaultSkinnedMeshPack->bodyMaterial);
    // Only records the values; no merge starts here, and the next `Apply` writes them.
    if (emissionTypeProvider && emissionProvider) {
        UpdateEmission(emissionTypeProvider->Type());
    }
}

void UnitSkinnedMeshCombiner::OnUpdateUnitBody(const UpdateUnitBody& update) {
    UnitSkinnedMeshParts filled = SkinnedMeshUtils::FillEmptySlots(update.Parts, defaultSkinnedMeshPack->parts);
    if (SkinnedMeshUtils::AreSame(filled, currentParts)) {
        return;
    }
    // Stored before loading ends, so an equal request that arrives meanwhile is dropped by the
    // test above.
    currentParts = filled;
    StartCombine(std::move(filled));
}

void UnitSkinnedMeshCombiner::OnObjectEmissionTypeProvider(const ObjectEmissionTypeProvider& provider) {
    if (emissionProvider && UpdateEmission(provider.Type())) {
        // Emission is written only in `Apply`, onto new material copies, so a change needs the
        // whole merge again.
        StartCombine(currentParts);
    }
}

bool UnitSkinnedMeshCombiner::UpdateEmission(Rules::EmissionObjectType type) {
    const std::optional<Rules::LocationEmissionConfig> config = emissionProvider->TryGetEmissionConfig(type);
    if (!config) {
        return false;
    }
    isMaterialEmissionEnabled = true;
    emissionColor = config->Color;
    emissionIntensity = config->Intensity;
    return true;
}

// Suppose B is requested while A still loads: A's token is cancelled here, A ends at its next
// check, and only B reaches the renderer. The linked source also stops the run when the unit is
// destroyed.
Task<> UnitSkinnedMeshCombiner::StartCombine(UnitSkinnedMeshParts parts) {
    combineCts.Cancel();
    combineCts.Dispose();
    combineCts = {};
    const CancellationTokenSource combined = CancellationTokenSource::Linked({combineCts.Token(), destroyed.Token()});
    co_await CombineMeshAsync(std::move(parts), combined.Token());
    combined.Dispose();
}

Task<> UnitSkinnedMeshCombiner::CombineMeshAsync(UnitSkinnedMeshParts parts, CancellationToken token) {
    std::optional<SkinnedMeshCombiner::Result> result;
    try {
        const std::vector<Ref<SkinnedMeshPartLoader>> loaders = co_await LoadAsync(std::move(parts));
        // Loading itself gets no token, so an outdated run is stopped here, before it reads the
        // avatar.
        if (token.IsCancellationRequested()) {
            co_return;
        }
        const std::vector<SkinnedMeshPart> meshParts = ConvertToMeshParts(loaders);
        result =
            SkinnedMeshCombiner::Combine(avatar->bones, avatar->nameIdToBoneIndexMap, avatar->hasBoneMask, meshParts);
    } catch (const OperationCanceledException&) {
        co_return;
    } catch (...) {
        // The handlers do not await the merge, so a failure is logged here, and the renderer keeps
        // what it showed before.
        Log::CurrentException();
        co_return;
    }
    if (token.IsCancellationRequested()) {
        co_return;
    }
    Apply(std::move(*result));
}

Task<std::vector<Ref<SkinnedMeshPartLoader>>> UnitSkinnedMeshCombiner::LoadAsync(UnitSkinnedMeshParts parts) {
    std::vector<Ref<SkinnedMeshPartLoader>> loaders;
    for (Rules::SkinnedMeshPartConfig& config : SkinnedMeshUtils::Enumerate(parts)) {
        loaders.push_back(MakeRef<SkinnedMeshPartLoader>(std::move(config)));
    }
    std::vector<Task<>> loads;
    for (const Ref<SkinnedMeshPartLoader>& loader : loaders) {
        loads.push_back(loader->LoadAsync());
    }
    loads.push_back(headMaterialLoader->LoadAsync());
    loads.push_back(bodyMaterialLoader->LoadAsync());
    // All loads are created before the first is awaited, so they can overlap; the result keeps the
    // order of `Enumerate`, whichever ends first.
    for (Task<>& load : loads) {
        co_await load;
    }
    co_return loaders;
}

std::vector<SkinnedMeshPart>
UnitSkinnedMeshCombiner::ConvertToMeshParts(const std::vector<Ref<SkinnedMeshPartLoader>>& loaders) const {
    std::vector<SkinnedMeshPart> parts;
    for (const Ref<SkinnedMeshPartLoader>& loader : loaders) {
        // One part without a skin throws and so gives up the whole merge, rather than showing a
        // body with a piece missing.
        if (!loader->MergableSkin() || !loader->SkinBlueprint()) {
            throw InvalidOperationException("The part {0} has no skin to merge",
                                            loader->Part()->MergableSkinReference.Describe());
        }
        SkinnedMeshPart part{.MergableSkin = loader->MergableSkin(),
                             .Renderer =
                                 loader->SkinBlueprint()->GetComponentInChildren<Render::SkinnedMeshRenderer>(true),
                             .Material1 = loader->Material()};
        if (!part.Renderer || !part.Renderer->GetMesh()) {
            throw InvalidOperationException("The skin {0} holds no skinned mesh",
                                            loader->MergableSkin()->SkinVisualObject.Describe());
        }
        SetMaterials(part, *loader);
        parts.push_back(std::move(part));
    }
    return parts;
}

// A part without a material of its own keeps the one its mesh came with.
void UnitSkinnedMeshCombiner::SetMaterials(SkinnedMeshPart& part, const SkinnedMeshPartLoader& loader) const {
    if (const Ref<Render::Material> material = OverrideMaterial()) {
        part.Material1 = material;
        part.Material2 = material;
        return;
    }
    if (!part.Material1) {
        part.Material1 = part.Renderer->SharedMaterial();
    }
    if (part.Renderer->GetMesh()->Data().Submeshes.size() < 2) {
        return;
    }
    // For example, a helmet with two submeshes and `IsBodySubmeshFirst` false keeps its own
    // material on submesh 0 and gets the pack's head material on submesh 1. With the flag set the
    // two trade places.
    const SkinnedMeshPartLoader& skinLoader =
        loader.MergableSkin()->PartType == CharacterPartType::Helmet ? *headMaterialLoader : *bodyMaterialLoader;
    const Ref<Render::Material>& skin = skinLoader.Material();
    if (loader.MergableSkin()->IsBodySubmeshFirst) {
        // Copied first, because the next line overwrites `Material1`.
        part.Material2 = part.Material1;
        part.Material1 = skin;
    } else {
        part.Material2 = skin;
    }
}

Ref<Render::Material> UnitSkinnedMeshCombiner::OverrideMaterial() const {
    Ref<Render::Material> material;
    // The last one wins: with A before B, B's material is used. With no override the result is
    // null.
    for (const Ref<UnitVisualOverrideMaterial>& value : overrideMaterial) {
        material = value->Material();
    }
    return material;
}

void UnitSkinnedMeshCombiner::Apply(SkinnedMeshCombiner::Result result) {
    if (isMaterialEmissionEnabled) {
        for (const Ref<Render::Material>& material : result.Materials) {
            if (material && EmissionUtils::IsShaderWithEmission(*material)) {
                EmissionUtils::SetEmission(*material, emissionColor, emissionIntensity);
            }
        }
    }
    // The bounds are read through `data` before the mesh it belongs to is moved to the renderer.
    Render::MeshData& data = result.Mesh->Edit();
    data.RecalculateBounds();
    combinedRenderer->LocalBounds = data.Bounds;
    combinedRenderer->SetMesh(std::move(result.Mesh));
    combinedRenderer->SetMaterials(std::move(result.Materials));
    // Sent last, so that whoever collects the renderers anew finds mesh and materials already set.
    Send(UnitMeshesUpdated::Instance());
}

} // namespace Orvane::Battle
