#pragma once

#include "core/container/activator.h"

namespace Orvane::Client {

// Starts the platform's online services and then defines OnlineServicesActivated, whatever came of it: server
// selection, sign-in and analytics wait for it.
class OnlineServicesActivator final : public IDependencyActivator {
public:
    static constexpr int AsyncUploadTimeSliceMs = 10;

    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;
};

} // namespace Orvane::Client
