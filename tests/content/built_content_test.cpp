#include <gtest/gtest.h>

#include "configuration/core/core_registries.h"
#include "configuration/packages/package_root.h"
#include "core/version/client_version.h"
#include "support/built_content/built_content.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Configuration {
namespace {

struct BuiltContent : Testing::ContainerTest {};

TEST_F(BuiltContent, HasTheVersionOfTheBuildAndEveryPackageLoads) {
    EXPECT_EQ(PackageRoot::Embedded().ReadVersion(), Core::ClientVersionUtils::GetBuildVersionInt());
    Testing::DefineBuiltContent(*group);
    EXPECT_NO_THROW(group->Cast<TimeRegistry>()->GetSingleton());
}

} // namespace
} // namespace Orvane::Configuration
