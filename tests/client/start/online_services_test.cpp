/*
 * Checks that the start step for the online services lets start-up go on in both kinds of build. A
 * signed build tries to start the services and survives a failure, while an unsigned one does not
 * touch them. The step runs in a dependency tree built over the test's container, and its marker
 * there shows that it finished.
 */
#include <gtest/gtest.h>

#include "client/start/online_services_activator.h"
#include "core/container/dependency_tree.h"
#include "core/container/group_builder.h"
#include "core/container/markers.h"
#include "core/version/build_settings.h"
#include "platform/base/exception.h"
#include "platform/online/online_services.h"
#include "support/container/container_test_fixture.h"
#include "support/expected_log.h"

namespace Orvane::Client {
namespace {

struct OnlineServicesStart : Testing::ContainerTest {
    // Runs the step in a fresh tree and tells whether it let the rest of start-up go on.
    bool Start() {
        const auto tree = MakeRef<DependencyTree>(*group);
        tree->Register<OnlineServicesActivator>();
        const Task<> built = GroupBuilder::BuildAsync(*tree, group->Cast<IDIDestroyTokenSource>()->Source());
        // The build is not awaited: one frame has to be enough, and a step that hangs makes this
        // return false instead of blocking the test.
        StepFrame();
        return built.IsCompleted() && static_cast<bool>(group->Cast<Core::OnlineServicesActivated>());
    }

    static void Signed(bool isSigned) {
        Core::BuildSettings settings = Core::BuildSettingsUtils::Get();
        settings.SignedBuild = isSigned;
        Core::BuildSettingsUtils::Set(settings);
    }
};

TEST_F(OnlineServicesStart, ASignedBuildStartsTheServicesAndGoesOnWhenThatFails) {
    Signed(true);
    // This lambda is not a coroutine, so the exception leaves the call itself and not a task
    // awaited later.
    OnlineServices::SetInitializer([](const OnlineServices::InitializationOptions&) -> Task<> {
        throw InvalidOperationException("no project id");
    });
    {
        const Testing::ExpectedLog failed(LogLevel::Error, "Initializing the online services failed");
        EXPECT_TRUE(Start());
    }
    // The failed try still counts as one, and the environment it was given can still be read
    // afterwards.
    EXPECT_EQ(OnlineServices::InitializationCount(), 1);
    EXPECT_EQ(OnlineServices::LastOptions().EnvironmentName, "production");
    EXPECT_EQ(OnlineServices::AsyncUploadTimeSlice(), 10);
    EXPECT_FALSE(OnlineServices::IsDeveloperConsoleEnabled());
}

TEST_F(OnlineServicesStart, AnUnsignedBuildLeavesTheServicesAlone) {
    Signed(false);
    EXPECT_TRUE(Start());
    EXPECT_EQ(OnlineServices::InitializationCount(), 0);
}

} // namespace
} // namespace Orvane::Client
