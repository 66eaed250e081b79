#pragma once
#include "core/declarations.h"

namespace Orvane::Services {

// The thirteen interfaces of exchange_apis.h for local play: each runs its shared rule on the client's own store.
void RegisterEmbeddedExchangeApis(DependencyTree& tree);

} // namespace Orvane::Services
