#pragma once

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/async/completion_source.h"
#include "platform/base/types/type.h"

// How the content system finds and loads the bundles that content is packed in: each bundle has a location, whose
// internal id names it, and a provider loads it. Bundles are files here; a provider may
// fetch one first.
namespace Orvane::ResourceManagement {

// The resource type of a location that names a bundle.
struct AssetBundleResource final : virtual Object {
    explicit AssetBundleResource(std::string path) : Path(std::move(path)) {}

    std::string Path;
};

struct ResourceLocation final : virtual Object {
    ResourceLocation(std::string internalId, Type resourceType, std::string providerId = {})
        : InternalId(std::move(internalId)), ResourceType(resourceType), ProviderId(std::move(providerId)) {}

    std::string InternalId;
    Type ResourceType;
    // Which provider is meant; empty for the first one that takes bundles.
    std::string ProviderId;
};

// One request for what a location names. It completes once, with a result or with an error.
class ProvideHandle final : public virtual Object {
public:
    explicit ProvideHandle(Ref<ResourceLocation> location) : Location(std::move(location)) {}

    void Complete(Ref<Object> result, bool status, std::exception_ptr error);
    Task<Ref<Object>> Result() const { return completion.GetTask(); }
    bool IsDone() const { return completion.IsCompleted(); }

    const Ref<ResourceLocation> Location;

private:
    CompletionSource<Ref<Object>> completion;
};

class IResourceProvider : public virtual Object {
public:
    virtual std::string ProviderId() const = 0;
    virtual void Provide(Ref<ProvideHandle> handle) = 0;
    virtual void Release(const ResourceLocation& location, const Ref<Object>& asset) = 0;
    // Locations with one key share one loaded bundle.
    virtual std::string CreateCacheKeyForLocation(const ResourceLocation& location, Type desiredType) const = 0;
};

// The standard provider: loads the bundle from the file that the location's internal id names, once transformed.
class AssetBundleProvider : public IResourceProvider {
public:
    std::string ProviderId() const override { return "AssetBundleProvider"; }
    void Provide(Ref<ProvideHandle> handle) override;
    void Release(const ResourceLocation& location, const Ref<Object>& asset) override;
    std::string CreateCacheKeyForLocation(const ResourceLocation& location, Type desiredType) const override;
};

using InternalIdTransform = std::function<std::string(const ResourceLocation& location)>;

// The process-wide set-up of the content system. It is reset with the process.
namespace ResourceManager {

std::vector<Ref<IResourceProvider>>& ResourceProviders();
void SetInternalIdTransformFunc(InternalIdTransform transform);
// The internal id after the transform, or as it stands without one.
std::string TransformInternalId(const ResourceLocation& location);
void Initialize();
bool IsInitialized();
// Hands the location to the provider of its id that was added last, or to the last one when it names none: a
// provider that is added over the standard one takes its locations first.
Ref<ProvideHandle> Provide(Ref<ResourceLocation> location);

} // namespace ResourceManager
} // namespace Orvane::ResourceManagement
