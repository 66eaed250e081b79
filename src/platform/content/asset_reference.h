#pragma once

#include <string>
#include <string_view>

#include "platform/content/load_handle.h"

namespace Orvane {

// Names an asset, or a part of one, without loading it. The default one names nothing.
//
// As text it is a path in the catalog, "ui/icons" or "ui/icons#sword", or else "GUID" or "GUID_sword". What has a slash
// is a path. The GUID of a file follows from its path, so both forms name the same asset.
class AssetReference {
public:
    AssetReference() = default;
    AssetReference(std::string assetGuid, std::string subObjectName);
    AssetReference(const char* text) : AssetReference(Parse(text)) {}

    static AssetReference Parse(std::string_view text);
    // 32 hexadecimal digits.
    static std::string GuidOfPath(std::string_view path);

    const std::string& AssetGuid() const { return assetGuid; }
    const std::string& SubObjectName() const { return subObjectName; }
    bool IsSet() const { return !assetGuid.empty(); }

    // The form with the GUID.
    std::string ToString() const;
    // For messages: the form with the path, where that is known.
    std::string Describe() const;

    // Starts a load and keeps it as the reference's operation. Copies of the reference made afterwards share it.
    template <class T>
    LoadHandle<T> LoadAssetAsync() const {
        return LoadHandle<T>(StartLoad(TypeId<T>()));
    }
    const LoadOperation& StartLoad(Type type) const;
    const LoadOperation& Operation() const { return operation; }
    void ShareOperation(LoadOperation started) const { operation = std::move(started); }
    void ReleaseAsset() const { operation.Release(); }

    // The operation takes no part.
    bool operator==(const AssetReference& other) const {
        return assetGuid == other.assetGuid && subObjectName == other.subObjectName;
    }
    std::size_t Hash() const;

private:
    std::string assetGuid;
    std::string subObjectName;
    std::string path;
    // Loading does not change what a reference names, and most sit in read-only configuration.
    mutable LoadOperation operation;
};

} // namespace Orvane

template <>
struct std::hash<Orvane::AssetReference> {
    std::size_t operator()(const Orvane::AssetReference& reference) const { return reference.Hash(); }
};
