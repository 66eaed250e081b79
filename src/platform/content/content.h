#pragma once

#include <string>
#include <vector>

#include "platform/content/asset.h"
#include "platform/content/asset_reference.h"
#include "platform/content/catalog.h"

namespace Orvane {

// Loads what the catalog lists. A file is loaded once and shared for as long as anything holds it. Main thread only.
//
// A blueprint loads as a SceneObject, or as any component of its root. It stays outside every scene; see Instantiate.
class Content {
public:
    using Loader = Callback<Ref<Object>(const AssetFile&)>;

    // Says how files with this extension become a T. One kind of file may have several, for different classes.
    // Call it from the folder's registration function.
    template <std::derived_from<Asset> T>
    static void AddLoader(std::string extension, Loader loader) {
        AddLoader(std::move(extension), TypeId<T>(), std::move(loader));
    }

    // The same for files that become a detached SceneObject, and can then stand wherever a blueprint does.
    static void AddBlueprintLoader(std::string extension, Loader loader);

    // Lists an asset that is made by code, such as "shapes/cube". It stays loaded.
    static void AddAsset(const std::string& path, const Ref<Asset>& asset);

    static bool Contains(const AssetReference& reference);

    // At once. Throws AssetNotFoundException, or ContentException for a file that is wrong.
    // An asset stays loaded while a Ref holds it; a blueprint, and an asset that was asked for a part, stay for good.
    template <class T>
    static Ref<T> Load(const AssetReference& reference) {
        return Load(reference, TypeId<T>()).template As<T>();
    }
    static Ref<Object> Load(const AssetReference& reference, Type type);
    // The same, but any asset stays for good, so that a Handle may point at it.
    static Ref<Object> LoadAndKeep(const AssetReference& reference, Type type);

    // Done at once when the asset is loaded already, else early in the next frame. A failure is also logged.
    template <class T>
    static LoadHandle<T> LoadAsync(const AssetReference& reference) {
        return LoadHandle<T>(LoadAsync(reference, TypeId<T>()));
    }
    static LoadOperation LoadAsync(const AssetReference& reference, Type type);

    // Reads every blueprint, scene and data asset, and returns what is wrong with them.
    static std::vector<std::string> Check();

private:
    class Cache;

    static void AddLoader(std::string extension, Type produced, Loader loader);
};

} // namespace Orvane
