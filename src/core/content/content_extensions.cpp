#include "core/content/content_extensions.h"

#include <map>
#include <unordered_set>

#include "platform/base/process_state.h"

namespace Orvane::Core::ContentExtensions {

namespace {

struct AssetReferenceKey {
    explicit AssetReferenceKey(const AssetReference& reference)
        : AssetGuid(reference.AssetGuid()), SubObjectName(reference.SubObjectName()) {}

    auto operator<=>(const AssetReferenceKey&) const = default;

    std::string AssetGuid;
    std::string SubObjectName;
};

struct AssetReferences {
    // The one through which the asset was first loaded; its operation is the one that all share.
    AssetReference Reference;
    int Count = 0;
};

struct Cache {
    std::map<AssetReferenceKey, AssetReferences> LoadedReferences;
};

auto& LoadedReferences() {
    return ProcessState::Get<Cache>().LoadedReferences;
}

Task<Handle<SceneObject>> InstantiateWhenLoaded(LoadHandle<SceneObject> load, SceneParent parent, int count) {
    const Ref<SceneObject> blueprint = co_await load;
    co_return co_await InstantiateObjectAsync(*blueprint, parent, count);
}

} // namespace

bool IsKeyValid(const AssetReference& reference) {
    return reference.IsSet();
}

LoadOperation GetOrStartLoad(const AssetReference& reference, std::uint16_t refDelta, Type type) {
    AssetReferences& entry = LoadedReferences()[AssetReferenceKey(reference)];
    if (entry.Reference.Operation().IsValid()) {
        reference.ShareOperation(entry.Reference.Operation());
    } else {
        reference.StartLoad(type);
        entry.Reference = reference;
    }
    entry.Count += refDelta;
    return reference.Operation();
}

void ReleaseSafe(const AssetReference& reference) {
    const auto found = LoadedReferences().find(AssetReferenceKey(reference));
    if (IsKeyValid(reference) && found != LoadedReferences().end()) {
        found->second.Count -= SafeWeight;
    }
}

// Releasing resumes whoever still waits for the load, who may load again, so it comes after the walk.
void RunGC() {
    std::vector<AssetReference> referencesToRemove;
    auto& loaded = LoadedReferences();
    for (auto entry = loaded.begin(); entry != loaded.end();) {
        if (--entry->second.Count >= 1) {
            ++entry;
            continue;
        }
        referencesToRemove.push_back(entry->second.Reference);
        entry = loaded.erase(entry);
    }
    for (const AssetReference& reference : referencesToRemove) {
        reference.ReleaseAsset();
    }
}

Task<> LoadAsGroupAsync(std::vector<AssetReference> references, Callback<void(const Ref<Object>&)> onLoad,
                        std::uint16_t refDelta, Type type) {
    std::unordered_set<AssetReference> seen;
    for (const AssetReference& reference : references) {
        if (!IsKeyValid(reference) || !seen.insert(reference).second) {
            continue;
        }
        const LoadOperation load = GetOrStartLoad(reference, refDelta, type);
        co_await load.Completion();
        if (const auto asset = Orvane::Detail::ViewAs(load.UntypedResult(), type); asset && asset->IsAlive()) {
            onLoad(asset);
        } else {
            Log::Warning("Could not load unknown key {0}", reference.AssetGuid());
        }
    }
}

Task<Handle<SceneObject>> InstantiateObjectAsync(const AssetReference& reference, SceneParent parent, int count) {
    return InstantiateWhenLoaded(LoadAssetSafeAsync<SceneObject>(reference), std::move(parent), count);
}

Task<std::vector<Handle<SceneObject>>> InstantiateObjectsWithGCAsync(AssetReference reference, SceneParent parent,
                                                                     int count, bool disableBlueprint) {
    const Ref<SceneObject> blueprint = co_await LoadAssetSafeWithGCAsync<SceneObject>(reference);
    if (disableBlueprint) {
        blueprint->SetActive(false);
    }
    co_return co_await InstantiateObjectsAsync(*blueprint, parent, count);
}

} // namespace Orvane::Core::ContentExtensions
