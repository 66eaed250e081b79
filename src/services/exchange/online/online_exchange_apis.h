#pragma once

#include "core/declarations.h"
#include "platform/base/async/cancellation.h"

namespace Orvane::Services {

// The thirteen interfaces of exchange_apis.h as clients of the backend, built once there is a ClusterConnector.
void RegisterOnlineExchangeApis(DependencyTree& tree, const CancellationToken& cancellation);

} // namespace Orvane::Services
