/*
 * Changes one slot and then appends the matching event, if there is a list. The slot comes first,
 * so a change that throws leaves no event behind.
 */
#include "state/containers/slot_editor.h"

#include "platform/base/exception.h"
#include "state/containers/container_extensions.h"

namespace Orvane::State {

SlotEditor SlotEditor::Recording(IContainerUpdateContext& context) {
    if (!context.UpdateEvents()) {
        throw NullReferenceException("The container update context has no event list");
    }
    return SlotEditor(context);
}

void SlotEditor::Place(std::uint16_t slotId, const Item& item) const {
    // Only growth is limited: a storage element may already be longer than any other container.
    if (slotId >= slots.size()) {
        // Slot 7 needs a list of 8. The sum is an int, so it does not wrap even for slot 65535.
        Fill(slots, slotId + 1);
    }
    slots[slotId] = item;
    Record(ItemMovedEvent{.SlotId = slotId, .Item = item});
}

void SlotEditor::Add(std::uint16_t slotId, std::uint32_t amount) const {
    ChangeCount(slots, slotId, amount);
    Record(ItemCountChangedEvent{.SlotId = slotId, .Delta = static_cast<int>(amount)});
}

void SlotEditor::Take(std::uint16_t slotId, std::uint32_t amount) const {
    // Widened before the minus, since negating the unsigned 3 would give 4294967293.
    ChangeCount(slots, slotId, -std::int64_t{amount});
    RecordTake(slotId, amount);
}

void SlotEditor::Record(AnyContainerEvent event) const {
    if (events) {
        events->push_back(std::move(event));
    }
}

void SlotEditor::RecordTake(std::uint16_t slotId, std::uint32_t amount) const {
    // The cast comes before the minus for the same reason: taking 3 records -3.
    Record(ItemCountChangedEvent{.SlotId = slotId, .Delta = -static_cast<int>(amount)});
}

} // namespace Orvane::State
