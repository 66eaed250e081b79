#pragma once

#include "services/grpc/cluster_connector.h"
#include "support/backend/backend_users.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Testing {

// A container with a backend on loopback, and a connector to it on which `user` is signed in. Its ways of stepping let
// the backend work too, and give up after a while of the machine's time instead of a number of frames.
class BackendTest : public ContainerTest {
public:
    static void StepSeconds(double seconds);
    static void StepUntil(const std::function<bool()>& condition);

    template <class T>
    static T Await(const Task<T>& task) {
        StepUntil([&] { return task.IsCompleted(); });
        return task.Result();
    }

    // Runs an installer and starts the build of what it registered.
    Task<> BeginInstall(const std::function<void(DependencyTree&)>& install);
    void Install(const std::function<void(DependencyTree&)>& install) { Await(BeginInstall(install)); }

    // Shortens the waits between the attempts of a call to milliseconds, until the next reset of the process.
    static void HurryRetries();

    TestBackend backend;
    BackendUsers& users = backend.Get<BackendUsers>();
    Core::UserId user = users.Register();
    // Not defined in the group.
    Ref<Services::ClusterConnector> connector;

protected:
    BackendTest();
};

} // namespace Orvane::Testing
