#include "platform/content/delivery/bundle_cache.h"

#include "platform/base/process_state.h"

namespace Orvane::ResourceManagement::BundleCache {

namespace {

struct CacheState {
    int ClearCount = 0;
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
    return {};
}

bool AreCorePacksDownloaded() {
    return true;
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
