/*
 * Hands a fatal exception to the service and checks that it logs an error and requests the process
 * to quit with exit code -1.
 */
#include "battle/core/package/server_exception_service.h"
#include "platform/base/exception.h"
#include "platform/device/application.h"
#include "support/expected_log.h"
#include "support/scene/scene_test_fixture.h"

namespace Orvane::Battle {
namespace {

struct FatalServerException : Testing::SceneTest {};

TEST_F(FatalServerException, IsLoggedAndEndsTheProcess) {
    // Declared before the call so that it is in place when the error is logged.
    const Testing::ExpectedLog error(LogLevel::Error, "Exiting due to exception\n");
    MakeRef<ServerExceptionService>()->OnFatalException(std::make_exception_ptr(IOException("No disk")));
    StepFrame();
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_EQ(Application::ExitCode(), -1);
}

} // namespace
} // namespace Orvane::Battle
