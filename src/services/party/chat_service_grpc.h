#pragma once

#include "services/grpc/cluster_connector.h"
#include "services/party/party_services.h"

namespace Orvane::Services {

// Not a shared service: the party's chat makes its own, with the token that ends it.
class CustomPartyChatServiceGrpcImpl final : public ICustomPartyChatService {
public:
    CustomPartyChatServiceGrpcImpl(Ref<ClusterConnector> clusterConnector, CancellationToken cancellationToken)
        : cancellationToken(std::move(cancellationToken)), clusterConnector(std::move(clusterConnector)) {}

    Task<GetChatChannelResponse> GetChatChannelAsync() override;

private:
    CancellationToken cancellationToken;
    Ref<ClusterConnector> clusterConnector;
};

} // namespace Orvane::Services
