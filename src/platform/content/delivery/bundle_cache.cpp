/*
 * Answers questions about downloaded bundles and store packs from a state kept once per process,
 * without downloading anything. Clearing and asking for pack states are counted, and SetCorePacks
 * sets what is reported until the next answer arrives. Atlas requests go straight to the handler
 * that was set.
 */
#include "platform/content/delivery/bundle_cache.h"

#include "platform/base/async/main_thread_dispatcher.h"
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
    // Everything the store could deliver is already installed. The store answers from its own thread, so the answer
    // reaches the game on the next frame, as a real one would.
    MainThreadDispatcher::Schedule([request] {
        // Set before Finish, so whoever sees the request done also sees the packs downloaded. This
        // happens whatever names were asked for, and also overrides a SetCorePacks call made in
        // between. The captured Ref keeps the request alive if the caller drops it.
        State().CorePacksDownloaded = true;
        request->Finish();
    });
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
    // There is one handler at a time; a new one replaces it, and an empty one turns requests off.
    State().AtlasRequestHandler = std::move(handler);
}

void RequestAtlas(const std::string& name) {
    // Without a handler the request is dropped, not kept for one that is set later.
    if (State().AtlasRequestHandler) {
        State().AtlasRequestHandler(name);
    }
}

} // namespace Orvane::ResourceManagement::BundleCache
