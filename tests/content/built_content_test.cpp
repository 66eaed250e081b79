/*
 * Checks the content built for the program: its version matches the build's, a registry can be
 * read from it, and the core package starts from it on a temporary device. The second test mounts
 * the content before it installs the activators, and reads the registry only after both.
 */
#include <gtest/gtest.h>

#include "app/core_package_activator.h"
#include "configuration/core/core_registries.h"
#include "configuration/packages/config_activators.h"
#include "configuration/packages/package_root.h"
#include "core/version/client_version.h"
#include "support/built_content/built_content.h"
#include "support/container/container_test_fixture.h"
#include "support/device/temporary_device.h"

namespace Orvane::Configuration {
namespace {

struct BuiltContent : Testing::ContainerTest {};

TEST_F(BuiltContent, HasTheVersionOfTheBuildAndEveryPackageLoads) {
    EXPECT_EQ(PackageRoot::Embedded().ReadVersion(), Core::ClientVersionUtils::GetBuildVersionInt());
    Testing::DefineBuiltContent(*group);
    EXPECT_NO_THROW(group->Cast<TimeRegistry>()->GetSingleton());
}

TEST_F(BuiltContent, TheCorePackageStartsFromIt) {
    const Testing::TemporaryDevice device;
    Testing::MountBuiltContent();
    group->Undefine(store);
    DefineNew<ConfigSerializer>(ConfigurationSerializerOptions::CreateOptions());
    Install([](DependencyTree& tree) {
        App::CorePackageActivator::Install(tree);
        tree.Register<FileSystemConfigurationLoaderActivator>();
    });
    // The number comes from the content itself, so adding or removing a rarity there changes it.
    EXPECT_EQ(group->Cast<RarityRegistry>()->Count(), 4);
    // After the start, the persistent root must carry the same version as the embedded one.
    EXPECT_EQ(PackageRoot::Persistent().ReadVersion(), PackageRoot::Embedded().ReadVersion());
}

} // namespace
} // namespace Orvane::Configuration
