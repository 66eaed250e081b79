#pragma once

#include "model/connection/connection_params.h"
#include "services/grpc/cluster_connector.h"

namespace Orvane::Services {

class IChatMemberFactoryService : public virtual Object {
public:
    // A new seat in the room of the global chat; nothing for a reply without one.
    virtual Task<std::optional<Model::ConnectionParams>> CreateMemberInGlobalChatAsync() = 0;
};

class ChatMemberFactoryServiceGrpc final : public IChatMemberFactoryService {
public:
    explicit ChatMemberFactoryServiceGrpc(Ref<ClusterConnector> connector) : connector(std::move(connector)) {}

    Task<std::optional<Model::ConnectionParams>> CreateMemberInGlobalChatAsync() override;

private:
    Ref<ClusterConnector> connector;
};

} // namespace Orvane::Services
