#pragma once

#include <cstdint>
#include <vector>

#include "platform/content/asset_reference.h"
#include "platform/content/instantiate.h"

// One cache in front of the content, so that all who load an asset share one load and it is released only when nobody
// has asked for it for a while. Every load adds a weight to the asset and every RunGC takes one off: a safe load holds
// it until ReleaseSafe, a load "with GC" through two collections.
namespace Orvane::Core::ContentExtensions {

inline constexpr std::uint16_t SafeWeight = 1000;
inline constexpr std::uint16_t CollectedWeight = 3;

bool IsKeyValid(const AssetReference& reference);

LoadOperation GetOrStartLoad(const AssetReference& reference, std::uint16_t refDelta, Type type);

// Undoes one safe load. Nothing is released before the next RunGC.
void ReleaseSafe(const AssetReference& reference);
void RunGC();

// One after another, without repeats and empty references. One that cannot be loaded is passed over with a warning.
Task<> LoadAsGroupAsync(std::vector<AssetReference> references, Callback<void(const Ref<Object>&)> onLoad,
                        std::uint16_t refDelta, Type type);

template <class T>
LoadHandle<T> GetOrStartLoad(const AssetReference& reference, std::uint16_t refDelta) {
    return LoadHandle<T>(GetOrStartLoad(reference, refDelta, TypeId<T>()));
}

template <class T>
LoadHandle<T> LoadAssetSafeAsync(const AssetReference& reference) {
    return GetOrStartLoad<T>(reference, SafeWeight);
}

template <class T>
LoadHandle<T> LoadAssetSafeWithGCAsync(const AssetReference& reference) {
    return GetOrStartLoad<T>(reference, CollectedWeight);
}

template <class T>
Task<> LoadAsGroupAsync(std::vector<AssetReference> references, Callback<void(const Ref<T>&)> onLoad,
                        std::uint16_t refDelta) {
    const auto onEach = [onLoad](const Ref<Object>& asset) { onLoad(asset.As<T>()); };
    return LoadAsGroupAsync(std::move(references), onEach, refDelta, TypeId<T>());
}

template <class T>
Task<> LoadAssetsSafeAsync(std::vector<AssetReference> references, Callback<void(const Ref<T>&)> onLoad = {}) {
    return LoadAsGroupAsync<T>(std::move(references), std::move(onLoad), SafeWeight);
}

template <class T>
Task<> LoadAssetsSafeWithGCAsync(std::vector<AssetReference> references, Callback<void(const Ref<T>&)> onLoad = {}) {
    return LoadAsGroupAsync<T>(std::move(references), std::move(onLoad), CollectedWeight);
}

// T is SceneObject or a component of the blueprint's root. The forms that return one copy make `count` all the same.

template <Counted T>
Task<std::vector<Handle<T>>> InstantiateObjectsAsync(const T& blueprint, SceneParent parent = {}, int count = 1) {
    return InstantiateAsync(blueprint, std::move(parent), count);
}

template <Counted T>
Task<Handle<T>> InstantiateObjectAsync(const T& blueprint, SceneParent parent = {}, int count = 1) {
    const auto copies = co_await InstantiateObjectsAsync(blueprint, parent, count);
    if (copies.empty()) {
        throw ArgumentOutOfRangeException("There is no first of {0} copies", count);
    }
    co_return copies.front();
}

// A safe load.
Task<Handle<SceneObject>> InstantiateObjectAsync(const AssetReference& reference, SceneParent parent = {},
                                                 int count = 1);

template <class T = SceneObject>
Task<Handle<T>> InstantiateWithGCAsync(AssetReference reference, SceneParent parent = {}, int count = 1) {
    const Ref<T> blueprint = co_await LoadAssetSafeWithGCAsync<T>(reference);
    co_return co_await InstantiateObjectAsync(*blueprint, parent, count);
}

template <class T = SceneObject>
Task<std::vector<Handle<T>>> InstantiateObjectsWithGCAsync(AssetReference reference, SceneParent parent, int count) {
    const Ref<T> blueprint = co_await LoadAssetSafeWithGCAsync<T>(reference);
    co_return co_await InstantiateObjectsAsync(*blueprint, parent, count);
}

// With `disableBlueprint` the loaded blueprint itself is switched off first, and stays so for all its later users.
Task<std::vector<Handle<SceneObject>>> InstantiateObjectsWithGCAsync(AssetReference reference, SceneParent parent,
                                                                     int count, bool disableBlueprint);

} // namespace Orvane::Core::ContentExtensions
