#include "platform/content/delivery/resource_providers.h"

#include "platform/base/exception.h"
#include "platform/base/file.h"
#include "platform/base/process_state.h"
#include "platform/base/types/value.h"

namespace Orvane::ResourceManagement {
namespace {

struct Settings {
    std::vector<Ref<IResourceProvider>> Providers{MakeRef<AssetBundleProvider>()};
    InternalIdTransform Transform;
    bool IsInitialized = false;
};

Settings& Current() {
    return ProcessState::Get<Settings>();
}

} // namespace

void ProvideHandle::Complete(Ref<Object> result, bool status, std::exception_ptr error) {
    if (status) {
        completion.TrySetResult(std::move(result));
        return;
    }
    completion.TrySetException(
        error ? error : std::make_exception_ptr(Exception("Could not provide {0}", Location->InternalId)));
}

void AssetBundleProvider::Provide(Ref<ProvideHandle> handle) {
    const std::string path = ResourceManager::TransformInternalId(*handle->Location);
    if (!File::Exists(path)) {
        handle->Complete(nullptr, false, std::make_exception_ptr(IOException("There is no asset bundle at {0}", path)));
        return;
    }
    handle->Complete(MakeRef<AssetBundleResource>(path), true, nullptr);
}

void AssetBundleProvider::Release(const ResourceLocation&, const Ref<Object>&) {}

std::string AssetBundleProvider::CreateCacheKeyForLocation(const ResourceLocation& location, Type) const {
    return ClassOf(location).FullName() + ";" + location.InternalId;
}

std::vector<Ref<IResourceProvider>>& ResourceManager::ResourceProviders() {
    return Current().Providers;
}

void ResourceManager::SetInternalIdTransformFunc(InternalIdTransform transform) {
    Current().Transform = std::move(transform);
}

std::string ResourceManager::TransformInternalId(const ResourceLocation& location) {
    const auto& transform = Current().Transform;
    return transform ? transform(location) : location.InternalId;
}

void ResourceManager::Initialize() {
    Current().IsInitialized = true;
}

bool ResourceManager::IsInitialized() {
    return Current().IsInitialized;
}

Ref<ProvideHandle> ResourceManager::Provide(Ref<ResourceLocation> location) {
    auto handle = MakeRef<ProvideHandle>(std::move(location));
    const auto& providers = Current().Providers;
    for (auto provider = providers.rbegin(); provider != providers.rend(); ++provider) {
        if (handle->Location->ProviderId.empty() || (*provider)->ProviderId() == handle->Location->ProviderId) {
            (*provider)->Provide(handle);
            return handle;
        }
    }
    handle->Complete(
        nullptr, false,
        std::make_exception_ptr(InvalidOperationException("No provider takes {0}", handle->Location->InternalId)));
    return handle;
}

} // namespace Orvane::ResourceManagement
