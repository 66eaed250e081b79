#pragma once

#include "model/user/session_service.h"
#include "services/grpc/cluster_connector.h"

namespace Orvane::Services {

class IUserOnlineService : public virtual Object {
public:
    // Raised once, when the account has started a session somewhere else.
    Signal<> OnUserLoggedInOnDifferentDevice;
};

// Keeps this session marked as the account's online one, from its construction until another takes over.
class UserOnlineServiceGrpcImpl final : public IUserOnlineService {
public:
    // In seconds.
    static constexpr float UpdateInterval = 10;

    UserOnlineServiceGrpcImpl(Ref<ClusterConnector> clusterConnector, Ref<Model::ISessionService> sessionService,
                              CancellationToken cancellationToken);

private:
    Task<> Start(CancellationToken token);
    Task<> SetCurrentSessionOnlineAsync(CancellationToken token);
    // False when another session has taken over.
    Task<bool> UpdateOnlineAndCheckForOtherSessionAsync(CancellationToken token);
    // The bytes of the session that was online before, if any.
    Task<std::optional<std::string>> UpdateOnlineStatusAsync(CancellationToken token);

    Ref<ClusterConnector> clusterConnector;
    Guid session;
};

} // namespace Orvane::Services
