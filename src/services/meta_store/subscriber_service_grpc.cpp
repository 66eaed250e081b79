/*
 * Connects the shared listener bookkeeping to the backend over gRPC. Outgoing, it turns lists of
 * state types into subscribe and unsubscribe requests under the current session; incoming, it
 * hands each notice about another user's state to that user's listeners. Ids travel as raw GUID
 * bytes, and types by their wire GUID.
 */
#include "services/meta_store/subscriber_service_grpc.h"

#include "services/contracts/meta.store.pb.h"
#include "services/grpc/wire_type.h"

namespace Orvane::Services {

SubscriberServiceImpl::SubscriberServiceImpl(Ref<ClusterConnector> clusterConnector,
                                             Ref<Model::ISessionService> sessionService,
                                             Ref<Model::INotificationService> notificationService)
    : clusterConnector(std::move(clusterConnector)), sessionService(std::move(sessionService)) {
    notificationService->AddNotificationListener<AnotherUserMetaStoreChangeState>(
        {this, &SubscriberServiceImpl::OnChange});
}

Task<> SubscriberServiceImpl::OnChange(const AnotherUserMetaStoreChangeState& notice) {
    // A notice without a state reaches no listener, as the base class ends the round on null.
    return NotifyListenersAsync({notice.UserId}, notice.State);
}

Task<> SubscriberServiceImpl::SendSubscribeRequestAsync(Core::UserId targetUserId, std::vector<Type> stateTypes) {
    meta::store::SubscribeRequest request;
    // The session is read for each request, not kept from construction, so a request names the
    // session that is current when it is built.
    request.set_sessionguid(sessionService->GetCurrentSession().Guid.ToByteString());
    for (const Type type : stateTypes) {
        // Here the user is repeated in every entry, whereas the unsubscribe request names the user
        // once for all types.
        meta::store::UserStateGrpc& watched = *request.add_states();
        watched.set_typeguid(WireTypeOf(type).ToByteString());
        watched.set_userguid(targetUserId.Guid.ToByteString());
    }
    return clusterConnector->Call(meta::store::MetaStore::Subscribe, request);
}

Task<> SubscriberServiceImpl::SendUnsubscribeRequestAsync(Core::UserId targetUserId, std::vector<Type> stateTypes) {
    meta::store::UnsubscribeRequest request;
    request.set_currentusersessionguid(sessionService->GetCurrentSession().Guid.ToByteString());
    request.set_targetuserguid(targetUserId.Guid.ToByteString());
    for (const Type type : stateTypes) {
        request.add_typeguids(WireTypeOf(type).ToByteString());
    }
    return clusterConnector->Call(meta::store::MetaStore::Unsubscribe, request);
}

} // namespace Orvane::Services
