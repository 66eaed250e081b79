#pragma once

#include "state/containers/container_update_context.h"

namespace Orvane::State {

// Changes slots and records each change in the same step, so that the events cannot drift from the working copy.
class SlotEditor {
public:
    // Without `events` nothing is recorded.
    SlotEditor(SlotList& slots, ContainerEvents* events) : slots(slots), events(events) {}
    explicit SlotEditor(IContainerUpdateContext& context)
        : SlotEditor(context.TemporaryContainer(), context.UpdateEvents()) {}

    // For the operations that make no sense unrecorded: throws when the context has no event list.
    static SlotEditor Recording(IContainerUpdateContext& context);

    void Place(std::uint16_t slotId, const Item& item) const;
    void Add(std::uint16_t slotId, std::uint32_t amount) const;
    void Take(std::uint16_t slotId, std::uint32_t amount) const;

    // These leave the working copy as it is.
    void Record(AnyContainerEvent event) const;
    void RecordTake(std::uint16_t slotId, std::uint32_t amount) const;

private:
    SlotList& slots;
    ContainerEvents* events;
};

} // namespace Orvane::State
