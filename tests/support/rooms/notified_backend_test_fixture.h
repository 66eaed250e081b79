/*
 * Joins a notification service to the test's backend and lets a test play the server's side: set
 * answers, read back requests and push notifications. The constructor defines the connector first,
 * as the services after it are built on it, and the token of `lifetime` ends the service with the
 * fixture.
 */
#pragma once

#include "core/json/json_serializer.h"
#include "platform/base/types/registry.h"
#include "services/notifications/notification_service_grpc.h"
#include "support/backend/backend_notifications.h"
#include "support/backend/backend_test_fixture.h"
#include "support/backend/wire_bytes.h"

namespace Orvane::Testing {

// A signed-in client whose notification stream is open.
class NotifiedBackendTest : public BackendTest {
public:
    template <class Request, class Response>
    void Answer(Services::UnaryMethod<Request, Response> method, const std::string& text) {
        backend.Answer(method, MessageFrom<Response>(text));
    }

    // The bytes of the method's latest request, in hexadecimal.
    std::string Sent(Services::RpcMethod method) const {
        const auto calls = backend.Calls(method);
        // Only the last call counts; with none, the text cannot be mistaken for hexadecimal.
        return calls.empty() ? "never called" : Hex(calls.back().Request);
    }

    // The type is the text of a GUID. Frames run until the stream is idle, then for another tenth
    // of a second, so that the client has time to act on what arrived before the test looks.
    void Notify(std::string_view type, std::string json) {
        auto& stream = backend.Get<BackendNotifications>();
        stream.Send(user, Guid::Parse(type), std::move(json));
        StepUntil([&] { return stream.IsIdle(); });
        StepSeconds(0.1);
    }

    CancellationTokenSource lifetime;

protected:
    NotifiedBackendTest() {
        backend.Get<BackendNotifications>();
        group->Define(connector);
        DefineNew<Services::AnonymousConnector>(connector);
        const auto serializer = DefineNew<Core::JsonSerializer>(Core::CoreSerializerOptions::CreateOptions());
        DefineNew<Services::NotificationServiceGrpcImpl>(connector, MakeRef<Model::SessionServiceImpl>(), serializer,
                                                         lifetime.Token());
    }

    // Cancelled in the destructor's body, while the members and the base with its backend still
    // exist.
    ~NotifiedBackendTest() override { lifetime.Cancel(); }
};

} // namespace Orvane::Testing
