#pragma once

#include "model/user/session_service.h"
#include "services/grpc/cluster_connector.h"
#include "services/notifications/notification_service.h"

namespace Orvane::Services {

// Keeps the backend's notification stream open from its construction until the token is cancelled.
class NotificationServiceGrpcImpl final : public NotificationService {
public:
    NotificationServiceGrpcImpl(Ref<ClusterConnector> clusterConnector, Ref<Model::ISessionService> sessionService,
                                Ref<Core::ISerializer> serializer, CancellationToken ct);

private:
    Task<> Cycle(CancellationToken ct);
    Task<> ReadAndCallListeners(GrpcChannelWithMetadata& lent, CancellationToken ct);

    Ref<ClusterConnector> clusterConnector;
    Metadata::Entry sessionMetadata;
};

} // namespace Orvane::Services
