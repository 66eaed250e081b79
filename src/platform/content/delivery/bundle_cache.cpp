#include "platform/content/delivery/bundle_cache.h"

#include "platform/base/process_state.h"

namespace Orvane::ResourceManagement::BundleCache {

namespace {

struct CacheState {
    int ClearCount = 0;
    std::vector<std::string> CorePacks;
    bool CorePacksDownloaded = true;
    int PackStatesRequestCount = 0;
    Callback<void(const std::string&)> AtlasRequestHandler;
};

CacheState& State() {
    return ProcessState::Get<CacheState>();
}

} // namespace

bool IsReady() {
    return true;
}

bool ClearAll() {
    ++State().ClearCount;
    return true;
}

int ClearCount() {
    return State().ClearCount;
}

std::vector<std::string> CorePackNames() {
    return State().CorePacks;
}

bool AreCorePacksDownloaded() {
    return State().CorePacksDownloaded;
}

Ref<PackStatesRequest> RequestPackStates(std::vector<std::string> names) {
    ++State().PackStatesRequestCount;
    auto request = MakeRef<PackStatesRequest>(std::move(names));
    // Everything the store could deliver is already installed.
    State().CorePacksDownloaded = true;
    request->Finish();
    return request;
}

int PackStatesRequestCount() {
    return State().PackStatesRequestCount;
}

void SetCorePacks(std::vector<std::string> names, bool downloaded) {
    State().CorePacks = std::move(names);
    State().CorePacksDownloaded = downloaded;
}

void SetAtlasRequestHandler(Callback<void(const std::string&)> handler) {
    State().AtlasRequestHandler = std::move(handler);
}

void RequestAtlas(const std::string& name) {
    if (State().AtlasRequestHandler) {
        State().AtlasRequestHandler(name);
    }
}

} // namespace Orvane::ResourceManagement::BundleCache
