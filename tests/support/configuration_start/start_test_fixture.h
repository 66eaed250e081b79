#pragma once

#include "configuration/packages/package_root.h"
#include "support/container/container_test_fixture.h"
#include "support/device/temporary_device.h"

namespace Orvane::Testing {

// A device on which the configuration part of the start-up is run again and again.
class ConfigurationStartTest : public testing::Test {
protected:
    using Installer = std::function<void(DependencyTree&)>;

    static constexpr int Failed = -1;

    // The packages "core", "maze" (empty) and "localization". Their entries tell which version they are of.
    static Configuration::PackageMap PackagesOf(int version);

    // Writes the embedded root, as an installation did long ago.
    void Ship(int version);

    // A new process, in which the installer provides the loader and every package is loaded. Gives the version that the
    // registries show, which must be the same in all of them, or Failed when the build was given up.
    int Start(const Installer& installLoader);

    TemporaryDevice device;
    TemporaryDirectory shipped;
    ScopedVariable readOnlyFolder{DataFolders::ReadOnlyVariable, shipped.Root()};
};

} // namespace Orvane::Testing
