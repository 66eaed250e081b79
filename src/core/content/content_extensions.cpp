/*
 * Shares asset loads through one process-wide map from asset GUID and sub-object name to a
 * reference and a count. GetOrStartLoad finds or adds the entry, starts a load if it has no valid
 * operation, and adds the caller's weight. ReleaseSafe only lowers the count; RunGC lowers every
 * count by one and releases the assets that fall below 1. The group loads and the instantiating
 * functions all go through GetOrStartLoad, so their weights add up in the same entry.
 */
#include "core/content/content_extensions.h"

#include <map>
#include <unordered_set>

#include "platform/base/process_state.h"

namespace Orvane::Core::ContentExtensions {

namespace {

// What a reference is looked up by, without copying its texts: a load of an asset that is known allocates nothing.
struct AssetReferenceView {
    // The views point into the reference's texts, so this is for a lookup and must not outlive the
    // reference.
    explicit AssetReferenceView(const AssetReference& reference)
        : AssetGuid(reference.AssetGuid()), SubObjectName(reference.SubObjectName()) {}

    auto operator<=>(const AssetReferenceView&) const = default;

    std::string_view AssetGuid;
    std::string_view SubObjectName;
};

struct AssetReferenceKey {
    explicit AssetReferenceKey(const AssetReference& reference)
        : AssetGuid(reference.AssetGuid()), SubObjectName(reference.SubObjectName()) {}

    auto operator<=>(const AssetReferenceKey&) const = default;
    // Must order exactly as the defaulted comparison above, GUID first and then sub-object name,
    // or find would miss keys that are in the map.
    auto operator<=>(const AssetReferenceView& view) const {
        return std::tie(AssetGuid, SubObjectName) <=> std::tie(view.AssetGuid, view.SubObjectName);
    }

    std::string AssetGuid;
    std::string SubObjectName;
};

struct AssetReferences {
    // The one through which the asset was first loaded; its operation is the one that all share.
    AssetReference Reference;
    int Count = 0;
};

struct Cache {
    // The transparent std::less<> lets find take an AssetReferenceView without building a key.
    std::map<AssetReferenceKey, AssetReferences, std::less<>> LoadedReferences;
};

auto& LoadedReferences() {
    return ProcessState::Get<Cache>().LoadedReferences;
}

// Takes its arguments by value because a coroutine may still need them after its caller has
// returned. The Ref keeps hold of the blueprint while the copies are made.
Task<Handle<SceneObject>> InstantiateWhenLoaded(LoadHandle<SceneObject> load, SceneParent parent, int count) {
    const Ref<SceneObject> blueprint = co_await load;
    co_return co_await InstantiateObjectAsync(*blueprint, parent, count);
}

} // namespace

bool IsKeyValid(const AssetReference& reference) {
    return reference.IsSet();
}

// The type matters only to the call that starts the load; later callers share that operation
// whatever type they pass.
LoadOperation GetOrStartLoad(const AssetReference& reference, std::uint16_t refDelta, Type type) {
    auto& loaded = LoadedReferences();
    auto found = loaded.find(AssetReferenceView(reference));
    if (found == loaded.end()) {
        found = loaded.emplace(AssetReferenceKey(reference), AssetReferences{}).first;
    }
    AssetReferences& entry = found->second;
    if (entry.Reference.Operation().IsValid()) {
        reference.ShareOperation(entry.Reference.Operation());
    } else {
        reference.StartLoad(type);
        // Copied after StartLoad, so that the stored reference carries the operation that later
        // callers will share.
        entry.Reference = reference;
    }
    entry.Count += refDelta;
    return reference.Operation();
}

void ReleaseSafe(const AssetReference& reference) {
    const auto found = LoadedReferences().find(AssetReferenceView(reference));
    if (IsKeyValid(reference) && found != LoadedReferences().end()) {
        // The count may reach 0 or less here. The entry stays, and a new load before the next
        // RunGC can raise it again.
        found->second.Count -= SafeWeight;
    }
}

// Releasing resumes whoever still waits for the load, who may load again, so it comes after the walk.
void RunGC() {
    std::vector<AssetReference> referencesToRemove;
    auto& loaded = LoadedReferences();
    for (auto entry = loaded.begin(); entry != loaded.end();) {
        // A single load of weight 3 goes to 2 and then 1, and is released by the third collection,
        // when it reaches 0.
        if (--entry->second.Count >= 1) {
            ++entry;
            continue;
        }
        // Copied out first, since erasing destroys the entry.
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
        // A repeat adds no weight: a list that names an asset twice counts as one load of it.
        if (!IsKeyValid(reference) || !seen.insert(reference).second) {
            continue;
        }
        const LoadOperation load = GetOrStartLoad(reference, refDelta, type);
        // Awaited inside the loop, so the next load starts only after onLoad has had this asset.
        co_await load.Completion();
        if (const auto asset = Orvane::Detail::ViewAs(load.UntypedResult(), type); asset && asset->IsAlive()) {
            onLoad(asset);
        } else {
            Log::Warning("Could not load unknown key {0}", reference.AssetGuid());
        }
    }
}

// Not a coroutine: the load starts before it returns, so the reference need not outlive the call.
Task<Handle<SceneObject>> InstantiateObjectAsync(const AssetReference& reference, SceneParent parent, int count) {
    return InstantiateWhenLoaded(LoadAssetSafeAsync<SceneObject>(reference), std::move(parent), count);
}

Task<std::vector<Handle<SceneObject>>> InstantiateObjectsWithGCAsync(AssetReference reference, SceneParent parent,
                                                                     int count, bool disableBlueprint) {
    const Ref<SceneObject> blueprint = co_await LoadAssetSafeWithGCAsync<SceneObject>(reference);
    if (disableBlueprint) {
        // Must come before the copying, so that the copies are taken from a blueprint that is
        // already inactive.
        blueprint->SetActive(false);
    }
    co_return co_await InstantiateObjectsAsync(*blueprint, parent, count);
}

} // namespace Orvane::Core::ContentExtensions
