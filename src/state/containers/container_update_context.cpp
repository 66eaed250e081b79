/*
 * Turns the container events of one update into store events and dispatches them, on request or
 * when a scope closes.
 */
#include "state/containers/container_update_context.h"

#include "core/store/store.h"

namespace Orvane::State {

ClosingScope<> IStoreContainerUpdateContext::DispatchOnClose() {
    return ClosingScope<>([context = Ref<IStoreContainerUpdateContext>(this)] { context->Dispatch(); });
}

StoreEvents
IStoreContainerUpdateContext::ConvertToStoreEventsAndClearCaches(ContainerEvents& updateEvents,
                                                                 const StoreEventFactory& createStoreEvent) {
    StoreEvents storeEvents;
    // The exchange empties the caller's list before the first event is converted, so no event can
    // be sent twice, even if the factory or the dispatch throws.
    std::ranges::transform(std::exchange(updateEvents, {}), std::back_inserter(storeEvents), createStoreEvent);
    return storeEvents;
}

void IStoreContainerUpdateContext::DispatchAndClearCaches(IStore& store, ContainerEvents& updateEvents,
                                                          const StoreEventFactory& createStoreEvent) {
    store.Dispatch(ConvertToStoreEventsAndClearCaches(updateEvents, createStoreEvent));
}

} // namespace Orvane::State
