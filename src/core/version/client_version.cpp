#include "core/version/client_version.h"

#include "platform/base/text/strings.h"
#include "platform/device/application.h"

namespace Orvane::Core::ClientVersionUtils {

std::string GetBuildVersion() {
    return ReplaceAll(Application::Version, "0.2.", "");
}

int GetBuildVersionInt() {
    return ParseNumber<int>(GetBuildVersion());
}

} // namespace Orvane::Core::ClientVersionUtils
