/*
 * Sets up a signed-in connection to a test backend and steps frames until what a test waits for
 * has happened. The constructor relies on the members declared in the header, which have already
 * made the backend and registered the user.
 */
#include "support/backend/backend_test_fixture.h"

#include "core/container/group_builder.h"
#include "platform/base/clock.h"
#include "platform/base/process_state.h"

namespace Orvane::Testing {

BackendTest::BackendTest() {
    HurryRetries();
    connector = MakeRef<Services::ClusterConnector>(backend.Address(), 5);
    connector->SetUserToken(users.IssueToken(user));
}

// The build is tied to the group's destroy token, so destroying the group cancels it.
Task<> BackendTest::BeginInstall(const std::function<void(DependencyTree&)>& install) {
    const auto tree = MakeRef<DependencyTree>(*group);
    install(*tree);
    return GroupBuilder::BuildAsync(*tree, group->Cast<IDIDestroyTokenSource>()->Source());
}

void BackendTest::HurryRetries() {
    ProcessState::Get<Services::TransportSettings>().BackoffScale = 0.002;
}

void BackendTest::StepSeconds(double seconds) {
    StepUntil([end = Clock::PreciseRealTime() + seconds] { return Clock::PreciseRealTime() >= end; });
}

void BackendTest::StepUntil(const std::function<bool()>& condition) {
    // The limit covers StepSeconds too: asking it for 40 seconds ends in the exception after 30. A
    // condition that already holds returns without stepping a frame.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) {
            throw TimeoutException("What the test waits for has not happened; {0} calls are in flight",
                                   Services::GrpcChannel::CallsInFlight());
        }
        TestBackend::StepFrame();
    }
}

} // namespace Orvane::Testing
