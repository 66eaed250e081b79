/*
 * Starts the client's meta store against the test backend and lets a test wait until the two
 * agree. StartOnline waits for the installation that BeginStartOnline begins, then takes from the
 * container the event queue that Settle reads, so Settle may be called only after it.
 */
#include "support/backend/online_store_test_fixture.h"

#include "services/meta_store/meta_store_activators.h"
#include "services/meta_store/module.h"
#include "services/notifications/notification_service_grpc.h"

namespace Orvane::Testing {

using namespace Services;

OnlineStoreTest::OnlineStoreTest() {
    TypeRegistry::AddModule("orvane.services.meta_store", &RegisterMetaStoreServiceTypes);
}

Task<> OnlineStoreTest::BeginStartOnline() {
    // Get constructs the service on first use, so asking for it here has it in place before the
    // client's first call.
    Server();
    return BeginInstall([this](DependencyTree& tree) {
        tree.Register(fatalErrors);
        tree.Register(connector);
        tree.Register(MakeRef<AnonymousConnector>(connector));
        tree.Register(MakeRef<StoreSerializer>(StoreSerializer::CreateOptions()));
        tree.Register<Model::SessionServiceImpl>();
        tree.Register<NotificationServiceGrpcImpl>(group->Cast<IDIDestroyTokenSource>()->Token());
        tree.Register(Add<MetaStorePackageActivator>());
    });
}

void OnlineStoreTest::StartOnline() {
    Await(BeginStartOnline());
    eventQueue = group->Cast<MetaStoreEventSourcingMiddleware>();
    orchestrator = group->Cast<IMetaStoreTransactionOrchestrator>();
}

void OnlineStoreTest::Settle() {
    // Neither condition is enough alone: the first covers events going to the backend, the second
    // notices coming back.
    StepUntil([this] {
        return eventQueue->EventsSent() == eventQueue->EventsQueued() && backend.Get<BackendNotifications>().IsIdle();
    });
    // The client acknowledges a batch before its listeners see it.
    StepSeconds(0.1);
}

} // namespace Orvane::Testing
