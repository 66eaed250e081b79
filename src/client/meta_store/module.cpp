/*
 * Adds the watchdog, the in-memory state provider and the connection notice to the given module in
 * one call, which spares the caller from including their headers.
 */
#include "client/meta_store/module.h"

#include "client/meta_store/connection_lost_notice.h"
#include "client/meta_store/meta_store_provider_stub.h"
#include "client/meta_store/meta_store_watch_dog.h"
#include "platform/base/types/registry.h"
#include "services/meta_store/event_queue.h"
#include "services/meta_store/subscribe_service.h"

namespace Orvane::Client::MetaStore {

void RegisterMetaStoreClientTypes(Module& module) {
    module.Add<MetaStoreWatchDog, MetaStoreProviderStub, ConnectionLostRootUIComponent>();
}

} // namespace Orvane::Client::MetaStore
