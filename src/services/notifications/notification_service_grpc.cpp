/*
 * Keeps a notification stream running and replaces it when it ends. The constructor starts Cycle,
 * which borrows a channel through DoRequest and lets ReadAndCallListeners read from it until the
 * stream ends, fails or the token is cancelled. Each response is acknowledged, and its
 * notifications then go to the base class for decoding and delivery.
 */
#include "services/notifications/notification_service_grpc.h"

#include "platform/base/async/waits.h"
#include "platform/base/log.h"
#include "services/contracts/system.notification.public.pb.h"

namespace Orvane::Services {

namespace wire = system_::notification::public_;

namespace {
constexpr float RestartSeconds = 2;
}

NotificationServiceGrpcImpl::NotificationServiceGrpcImpl(Ref<ClusterConnector> clusterConnector,
                                                         Ref<Model::ISessionService> sessionService,
                                                         Ref<Core::ISerializer> serializer, CancellationToken ct)
    : NotificationService(std::move(serializer)),
      clusterConnector(std::move(clusterConnector)),
      sessionMetadata{"SessionId", sessionService->GetCurrentSession().Guid.ToString()} {
    // Started last, when the connector and the session entry are set, and not awaited. The session
    // id is read once, above, so later reconnects send the same one.
    Cycle(std::move(ct));
}

Task<> NotificationServiceGrpcImpl::Cycle(CancellationToken ct) {
    while (!ct.IsCancellationRequested()) {
        try {
            co_await clusterConnector->DoRequest<void>(
                {this, [this, ct](GrpcChannelWithMetadata& lent) { return ReadAndCallListeners(lent, ct); }}, ct);
        } catch (const std::exception& error) {
            // After cancellation an exception is the expected end of the loop, not a reason to
            // warn and restart.
            if (ct.IsCancellationRequested()) {
                co_return;
            }
            Log::Warning("Restart notification cycle {0}", error.what());
        }
        // Reached after an error and after a normal end of the stream alike, so a stream that
        // closes at once does not cause a tight loop.
        co_await DelayRealTime(RestartSeconds, ct);
    }
}

Task<> NotificationServiceGrpcImpl::ReadAndCallListeners(GrpcChannelWithMetadata& lent, CancellationToken ct) {
    const MetadataScope session(lent.Metadata, sessionMetadata);
    const Ref<GrpcStream> stream =
        co_await lent.Channel->Open(wire::NotificationPublicService::GetNotifications, lent.Metadata, ct);
    const std::string ack = wire::GetNotificationsAck().SerializeAsString();
    while (!ct.IsCancellationRequested()) {
        const std::optional<std::string> received = co_await stream->Read();
        // No message means that the stream has ended; returning lets Cycle open the next one.
        if (!received) {
            co_return;
        }
        const auto response = ParseMessage<wire::GetNotificationsResponse>(*received);
        // A response that does not parse throws above and stays unacknowledged, while the decoding
        // of each notification's body comes after the ack.
        co_await stream->Write(ack);

        std::vector<Notification> notifications;
        for (const wire::Notification& notification : response.notifications()) {
            notifications.push_back({notification.typeguid(), notification.body()});
        }
        CallNotificationsListeners(notifications);
    }
}

} // namespace Orvane::Services
