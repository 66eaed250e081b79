#pragma once

#include <string>
#include <vector>

#include "platform/base/callback.h"
#include "platform/base/object.h"

// The platform's cache of downloaded bundles and its store packs. All content of this client comes with the
// installation, so the cache holds nothing, is ready at once, and every pack that comes with the installation is there.
namespace Orvane::ResourceManagement::BundleCache {

bool IsReady();
// Drops every downloaded bundle; true when the cache could be cleared.
bool ClearAll();
// How often the cache was cleared in this process.
int ClearCount();

// The packs that come with the installation, and whether they are all on the device.
std::vector<std::string> CorePackNames();
bool AreCorePacksDownloaded();

// A request of the states of some packs from the store's asset delivery; done once the store has answered.
class PackStatesRequest : public virtual Object {
public:
    explicit PackStatesRequest(std::vector<std::string> names) : names(std::move(names)) {}

    const std::vector<std::string>& Names() const { return names; }
    bool IsDone() const { return done; }
    void Finish() { done = true; }

private:
    std::vector<std::string> names;
    bool done = false;
};

// Asks the store for the states of these packs. Here every pack is on the device, so the answer comes with the next
// frame and the core packs count as downloaded from then on.
Ref<PackStatesRequest> RequestPackStates(std::vector<std::string> names);
// How many pack-state requests were made in this process.
int PackStatesRequestCount();

// What the device reports of the core packs until the store answers: an installation whose packs the store has not
// confirmed yet lists them and reports them not downloaded. Fresh processes have none, all on the device.
void SetCorePacks(std::vector<std::string> names, bool downloaded);

// Called with the name of a sprite atlas that a screen asks for before it is loaded.
void SetAtlasRequestHandler(Callback<void(const std::string&)> handler);
void RequestAtlas(const std::string& name);

} // namespace Orvane::ResourceManagement::BundleCache
