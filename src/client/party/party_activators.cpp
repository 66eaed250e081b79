/*
 * Sets up the party feature in a dependency tree in two stages. The Install functions only
 * register: the configuration, the controllers and the services activator. ActivateAsync then puts
 * the starting states into the store and chooses between the local stubs and the gRPC services.
 * The controllers ask for the service interfaces, so they need not know which were chosen.
 */
#include "client/party/party_activators.h"

#include "client/meta_store/meta_store_provider_stub.h"
#include "client/party/custom_party_entrance.h"
#include "client/party/custom_party_member_controllers.h"
#include "client/party/custom_party_notifications.h"
#include "client/party/party_controllers.h"
#include "configuration/packages/config_activators.h"
#include "platform/scene/scene_object.h"
#include "services/meta_store/subscribe_service.h"
#include "services/party/group_service_grpc.h"
#include "services/party/match_service_grpc.h"
#include "services/party/party_service_stubs.h"

namespace Orvane::Client::Party {

void CustomPartyActivator::Install(DependencyTree& tree) {
    tree.Register<Configuration::LoadConfigsActivator>("customparty");
    CustomPartyControllersActivator::Install(tree);
    tree.Register<CustomPartyServicesActivator>();
}

// Can be installed without the configuration package and the services; the tree must then get its
// party services from elsewhere, as the controllers need them.
void CustomPartyControllersActivator::Install(DependencyTree& tree) {
    tree.Register<CustomPartyMemberStatesController>();
    tree.Register<CustomPartyInvitationController>();
    tree.Register<CustomPartyLocationRequestController>();
    tree.Register<CustomPartyServiceController>();
}

// Has no co_await, so it is a plain function whose whole body has run by the time the task is
// returned.
Task<> CustomPartyServicesActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    // The states go in ahead of the components and services added below; some party controllers
    // declare CustomPartyState as a Need.
    store->Dispatch(InitializeState::Of<Model::CustomPartyState>());
    store->Dispatch(InitializeState::Of<CustomPartyMembersState>());
    store->Dispatch(InitializeState::Of<Model::CustomPartyLocationIncomingRequestState>());

    tree.TargetGroup().Owner().AddComponent<CustomPartyNotificationsController>();
    if (connector->IsLocalPlay()) {
        tree.Register<Services::CustomPartyMatchServiceStub>();
        tree.Register<Services::CustomPartyGroupServiceStub>();
        // Keeps the states of the other members, which the local party moves into its locations.
        tree.TargetGroup().Owner().AddComponent<MetaStore::MetaStoreProviderStub>();
        // The entrances come on once the match flow is there.
        tree.TargetGroup().Owner().AddComponent<NoServerCustomPartyLocationEntranceController>();
    } else {
        tree.TargetGroup().Owner().AddComponent<CustomPartyLocationEntranceController>();
        tree.Register<Services::CustomPartyMatchServiceGrpcImpl>(Model::LocationRequestTime,
                                                                 destroyTokenSource->Token());
        tree.Register<Services::CustomPartyGroupServiceGrpcImpl>(destroyTokenSource->Token());
    }
    return {};
}

} // namespace Orvane::Client::Party
