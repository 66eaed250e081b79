#pragma once

#include "configuration/packages/package_root.h"
#include "support/backend/test_backend.h"

namespace Orvane::Testing {

// The backend's configuration service. It starts with the version of the build and no entries, so a client with its
// embedded packages downloads nothing.
class BackendConfiguration {
public:
    explicit BackendConfiguration(TestBackend& backend);

    std::int32_t Version;
    Configuration::PackageMap Packages;
};

} // namespace Orvane::Testing
