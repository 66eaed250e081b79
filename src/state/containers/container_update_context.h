#pragma once

#include "core/declarations.h"
#include "core/store/event_source.h"
#include "platform/base/closing_scope.h"
#include "state/containers/container_state.h"

namespace Orvane::State {

// One update of one container. Operations edit a working copy of its slots and record, beside it, the events that bring
// the stored slots to the same result. Each kind of container has its own context.
class IContainerUpdateContext : public virtual Object {
public:
    // The working copy, of at least MaxSlots() slots.
    virtual SlotList& TemporaryContainer() = 0;
    // Whether the screens let the player put items here at all.
    virtual bool CanSetItem() const = 0;
    // Null when the context records nothing.
    virtual ContainerEvents* UpdateEvents() = 0;
    // The most pieces that the slot may hold; 0 when the item may not lie there.
    virtual std::uint32_t GetSlotCapacity(std::uint16_t slotId, Core::ItemId itemId) const = 0;
    virtual std::uint16_t MaxSlots() const = 0;
    // Makes the working copy equal to the stored slots again.
    virtual void ResetTemporaryContainer() = 0;
};

// The context of a container that lies in a state of the store.
class IStoreContainerUpdateContext : public IContainerUpdateContext {
public:
    // Sends what was recorded to the store, and forgets it.
    virtual void Dispatch() = 0;
    // The same events, for a caller that dispatches several containers together.
    virtual StoreEvents GetUpdateEventsAndClearContext() = 0;

    // Dispatches when the scope is closed or left, also by an error.
    ClosingScope<> DispatchOnClose();

protected:
    using StoreEventFactory = std::function<StoreEvent(const AnyContainerEvent&)>;

    static StoreEvents ConvertToStoreEventsAndClearCaches(ContainerEvents& updateEvents,
                                                          const StoreEventFactory& createStoreEvent);
    static void DispatchAndClearCaches(IStore& store, ContainerEvents& updateEvents,
                                       const StoreEventFactory& createStoreEvent);
};

} // namespace Orvane::State
