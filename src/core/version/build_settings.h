#pragma once

#include <string>

#include "platform/base/file.h"
#include "platform/base/types/fields.h"

namespace Orvane::Core {

// What differs from one build of the client to the next. The program reads them from a settings file at start, before
// anything else runs; until then, and after a reset, the defaults stand: local play, unsigned, this version.
struct BuildSettings {
    // The build plays on the embedded services, with no backend.
    bool LocalPlay = true;
    // Where the backend is entered in each data centre.
    std::string UrlForRu;
    std::string UrlForUsa;
    std::string UrlForEurope;
    std::string UrlForAsia;
    // A signed build uses the real online services and checks its version with the backend.
    bool SignedBuild = false;
    // "0.2.345": the last part is the build's number.
    std::string Version = DefaultVersion();

    static std::string DefaultVersion();

    ORVANE_FIELDS(LocalPlay, UrlForRu, UrlForUsa, UrlForEurope, UrlForAsia, SignedBuild, Version)
};

namespace BuildSettingsUtils {

const BuildSettings& Get();
void Set(BuildSettings settings);

// Throws FormatException with one line that names the file and what is wrong in it.
BuildSettings Read(const Path& path);

// The router settings of the entry scene, as the text of an asset file.
std::string ToRouterUrlAsset(const BuildSettings& settings);

} // namespace BuildSettingsUtils
} // namespace Orvane::Core
