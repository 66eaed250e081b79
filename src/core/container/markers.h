#pragma once

#include "core/container/data.h"

// Values without content that start-up steps define and others wait for.

namespace Orvane::Core {

// The content system is ready.
class ContentInitialized final : public Data {};

// The platform's online services are ready.
class OnlineServicesActivated final : public Data {};

// The client plays without a backend or a relay server.
class NoServer final : public Data {};

} // namespace Orvane::Core
