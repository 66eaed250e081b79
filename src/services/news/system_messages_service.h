#pragma once

#include "core/container/activator.h"
#include "model/news/system_player_message.h"
#include "services/grpc/cluster_connector.h"

namespace Orvane::Services {

class ISystemMessagesService : public virtual Object {
public:
    // The first subscription starts the delivery.
    virtual void Subscribe(Callback<void(const Model::SystemPlayerMessage&)> callback) = 0;
};

// Delivers what the backend pushes, and what went out while the player was away: each message once on a device.
class SystemMessagesServiceGrpcImpl final : public ISystemMessagesService {
public:
    SystemMessagesServiceGrpcImpl(Ref<ClusterConnector> connector, Ref<Model::INotificationService> notificationService)
        : connector(std::move(connector)), notificationService(std::move(notificationService)) {}

    void Subscribe(Callback<void(const Model::SystemPlayerMessage&)> callback) override;

private:
    Task<> LoadActiveMessagesAsync();
    void DeliverOnce(const Model::SystemPlayerMessage& message);

    Ref<ClusterConnector> connector;
    Ref<Model::INotificationService> notificationService;
    Signal<const Model::SystemPlayerMessage&> handlers;
    bool isSubscribed = false;
};

// Local play has no operators.
class SystemMessagesServiceStubImpl final : public ISystemMessagesService {
public:
    void Subscribe(Callback<void(const Model::SystemPlayerMessage&)>) override {}
};

// Defines the online or the local ISystemMessagesService.
class NewsActivator final : public IDependencyActivator {
public:
    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

private:
    Need<AnonymousConnector> connector;

    ORVANE_FIELDS(connector)
};

} // namespace Orvane::Services
