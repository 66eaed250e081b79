/*
 * Asks the backend whether this build may go on. Both checks send the same description of the
 * build; they differ in the remote method they call and in whether a store link comes back.
 */
#include "services/system/compatibility_service.h"

#include "core/version/client_version.h"
#include "platform/device/device.h"
#include "services/contracts/system.compatibility.pb.h"

namespace Orvane::Services {

using system_::compatibility::Compatibility;
using system_::compatibility::VersionRequest;

namespace {

VersionRequest DescribeBuild() {
    VersionRequest request;
    request.set_version(Core::ClientVersionUtils::GetBuildVersion());
    request.set_platform(Device::Info().PlatformName);
    request.set_installer_name(Device::Info().InstallerName);
    return request;
}

} // namespace

Task<CompatibilityResult> CompatibilityServiceGrpc::IsServerCompatibleAsync() {
    const auto status = co_await connector->Call(Compatibility::IsCompatible, DescribeBuild());
    // StoreLink is set here even if the backend sent none, then to an empty string, so its
    // presence alone does not prove a link.
    co_return {.Compatible = status.compatible(), .UpdateUrl = status.update_url(), .StoreLink = status.store_link()};
}

Task<CompatibilityResult> CompatibilityServiceGrpc::CanEnterAsync() {
    const auto status = co_await connector->Call(Compatibility::CanEnter, DescribeBuild());
    // StoreLink is left unset, as this check does not provide one.
    co_return {.Compatible = status.compatible(), .UpdateUrl = status.update_url()};
}

} // namespace Orvane::Services
