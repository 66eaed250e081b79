/*
 * Sets the online services up, asks for tracking consent and registers the marker last, so
 * whatever needs the marker starts after both steps.
 */
#include "client/start/online_services_activator.h"

#include "core/container/markers.h"
#include "core/version/client_version.h"
#include "platform/base/log.h"
#include "platform/online/online_services.h"

namespace Orvane::Client {

Task<> OnlineServicesActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    OnlineServices::SetAsyncUploadTimeSlice(AsyncUploadTimeSliceMs);
    OnlineServices::SetDeveloperConsoleEnabled(false);
    OnlineServices::InitializationOptions options{.EnvironmentName = "production"};
    // An unsigned build skips the initialization but still asks for consent and registers the
    // marker. In a signed one a failed initialization is logged and the start goes on.
    if (Core::ClientVersionUtils::IsSignedBuild()) {
        try {
            co_await OnlineServices::InitializeAsync(std::move(options));
        } catch (const std::exception& exception) {
            Log::Error("Initializing the online services failed; perhaps the game was built locally.\n{0}",
                       exception.what());
        }
    }
    co_await OnlineServices::RequestTrackingConsentAsync();
    tree.Register(MakeRef<Core::OnlineServicesActivated>());
}

} // namespace Orvane::Client
