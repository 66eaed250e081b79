/*
 * Derives the build number and the signing flag from the current build settings on every call, so
 * a later Set takes effect at once.
 */
#include "core/version/client_version.h"

#include "core/version/build_settings.h"
#include "platform/base/text/strings.h"

namespace Orvane::Core::ClientVersionUtils {

std::string GetBuildVersion() {
    return ReplaceAll(BuildSettingsUtils::Get().Version, "0.2.", "");
}

int GetBuildVersionInt() {
    return ParseNumber<int>(GetBuildVersion());
}

bool IsSignedBuild() {
    return BuildSettingsUtils::Get().SignedBuild;
}

} // namespace Orvane::Core::ClientVersionUtils
