#pragma once

#include <string>
#include <vector>

#include "platform/base/callback.h"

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

// Called with the name of a sprite atlas that a screen asks for before it is loaded.
void SetAtlasRequestHandler(Callback<void(const std::string&)> handler);
void RequestAtlas(const std::string& name);

} // namespace Orvane::ResourceManagement::BundleCache
