#pragma once

#include "core/container/exception_service.h"
#include "services/meta_store/transaction_orchestrator.h"
#include "support/backend/backend_meta_store.h"
#include "support/backend/backend_notifications.h"
#include "support/backend/backend_test_fixture.h"

namespace Orvane::Testing {

struct FatalErrors final : IExceptionService {
    void OnFatalException(std::exception_ptr exception) override { Reported.push_back(exception); }

    std::vector<std::exception_ptr> Reported;
};

// A signed-in client whose store is kept by the backend, as after an online start-up. A derived fixture registers the
// modules of its states, with at least one load handler, and then calls StartOnline.
class OnlineStoreTest : public BackendTest {
public:
    // Defines the connector, the serializer, the session and the notification stream, and starts the meta store.
    Task<> BeginStartOnline();
    void StartOnline();

    BackendMetaStore& Server() { return backend.Get<BackendMetaStore>(); }
    // Until the backend has every event and the client every notice.
    void Settle();

    Ref<FatalErrors> fatalErrors = MakeRef<FatalErrors>();
    // These are set by StartOnline.
    Ref<Services::MetaStoreEventSourcingMiddleware> eventQueue;
    Ref<Services::IMetaStoreTransactionOrchestrator> orchestrator;

protected:
    OnlineStoreTest();
};

} // namespace Orvane::Testing
