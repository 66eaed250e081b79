/*
 * Declares the subscription service that talks to the backend. The base class decides when a
 * request is needed and calls the two send methods; notices come in through a listener registered
 * in the constructor, so the notification service itself is not kept.
 */
#pragma once

#include "model/user/session_service.h"
#include "services/grpc/cluster_connector.h"
#include "services/meta_store/change_notices.h"
#include "services/meta_store/subscribe_service.h"

namespace Orvane::Services {

class SubscriberServiceImpl final : public AbstractSubscribeService {
public:
    SubscriberServiceImpl(Ref<ClusterConnector> clusterConnector, Ref<Model::ISessionService> sessionService,
                          Ref<Model::INotificationService> notificationService);

private:
    Task<> OnChange(const AnotherUserMetaStoreChangeState& notice);
    Task<> SendSubscribeRequestAsync(Core::UserId targetUserId, std::vector<Type> stateTypes) override;
    Task<> SendUnsubscribeRequestAsync(Core::UserId targetUserId, std::vector<Type> stateTypes) override;

    Ref<ClusterConnector> clusterConnector;
    Ref<Model::ISessionService> sessionService;
};

} // namespace Orvane::Services
