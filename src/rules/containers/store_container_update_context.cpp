/*
 * Finishes an edit of a stored container: the derived class turns each recorded event into one of
 * its state, the records are cleared, and all go out in one dispatch.
 */
#include "rules/containers/store_container_update_context.h"

#include "core/store/store.h"
#include "state/containers/container_extensions.h"

namespace Orvane::Rules {

StoreContainerUpdateContext::StoreContainerUpdateContext(Ref<IStore> store) : store(std::move(store)) {}

StoreContainerUpdateContext::~StoreContainerUpdateContext() = default;

void StoreContainerUpdateContext::Dispatch() {
    // A handler may make the provider replace this context.
    const Ref<StoreContainerUpdateContext> self(this);
    // The events are taken before the store runs, so a handler finds the record already cleared.
    store->Dispatch(GetUpdateEventsAndClearContext());
}

StoreEvents StoreContainerUpdateContext::GetUpdateEventsAndClearContext() {
    return ConvertToStoreEventsAndClearCaches(
        updateEvents, [this](const State::AnyContainerEvent& event) { return CreateStoreEvent(event); });
}

// Relies on the derived MaxSlots, so a derived constructor may call it but the base constructor
// may not.
void StoreContainerUpdateContext::CopyFrom(const State::SlotList& stored) {
    State::CopyTo(stored, workingCopy);
    State::Fill(workingCopy, MaxSlots());
}

} // namespace Orvane::Rules
