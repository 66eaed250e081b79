/*
 * Lets callers edit one kit of the player storage on a working copy, and makes the events that add
 * new kits. A context copies the kit's slots when it is made, gathers container events while the
 * copy is edited, and turns them into storage events for its kit when they are taken or
 * dispatched. Just before that it reorders them, because a kit that becomes empty on the way is
 * erased. New kits made through the provider take their ids from its one counter.
 */
#include "rules/containers/storage_update_contexts.h"

#include <algorithm>

#include "core/store/store.h"
#include "platform/base/clock.h"
#include "platform/base/collections/list.h"

namespace Orvane::Rules {
namespace {

class PlayerStorageContainerUpdateContext final : public StoreContainerUpdateContext {
public:
    PlayerStorageContainerUpdateContext(Ref<IStore> store, Ref<State::PlayerStorageState> state, std::int64_t elementId)
        : StoreContainerUpdateContext(std::move(store)), state(std::move(state)), elementId(elementId) {
        // The parameter hides the member and has been moved from above, so only this->state still
        // holds the storage here.
        workingCopy = this->state->Elements.At(elementId).Items;
    }

    // The copy's own length is the limit: a kit of three slots offers three, so an emptied slot
    // can be filled again but no fourth is offered.
    std::uint16_t MaxSlots() const override { return static_cast<std::uint16_t>(workingCopy.size()); }

    // The largest count stands for no limit, so a stack of whatever size overflowed into the kit
    // is accepted.
    std::uint32_t GetSlotCapacity(std::uint16_t, Core::ItemId) const override {
        return std::numeric_limits<std::uint32_t>::max();
    }

    // A kit is as long as what overflowed into it, so the limit on the slots of other containers does not hold here.
    void ResetTemporaryContainer() override {
        // Find, where the constructor uses At: a dispatch of this very context may have emptied
        // and so erased the kit, and a reset must then give an empty copy instead of throwing.
        const State::PlayerStorageElement* element = state->Elements.Find(elementId);
        workingCopy = element ? element->Items : State::SlotList();
    }

    StoreEvents GetUpdateEventsAndClearContext() override {
        // Has to come before the base call, which converts the recorded events and clears them.
        // Dispatch takes its events through this override too, so both ways out are reordered.
        PutPlacementsFirst();
        return StoreContainerUpdateContext::GetUpdateEventsAndClearContext();
    }

private:
    // The storage holds many kits, so the element id goes along to say which one the event
    // changes.
    StoreEvent CreateStoreEvent(const State::AnyContainerEvent& event) const override {
        return State::PlayerStorageStateUtils::ToStorageEvent(event, elementId);
    }

    // A swap, or a move within the kit, empties a slot and then fills one. In a kit of one item, the first would erase
    // the kit under the second.
    void PutPlacementsFirst() {
        // Walking backwards carries a placement past a whole run of count changes: changes of
        // slots 0 and 1 followed by a placement in 2 end as placement, 0, 1. A forward walk would
        // move it by one step only. With fewer than two events the start is negative and nothing
        // runs.
        for (int index = CountOf(updateEvents) - 2; index >= 0; --index) {
            const auto* change = updateEvents[index].As<State::ItemCountChangedEvent>();
            const auto* placement = updateEvents[index + 1].As<State::ItemMovedEvent>();
            if (!change || !placement) {
                continue;
            }
            // For the same slot the order matters: swapped, the older change would land on top of
            // the placement, so it is dropped and the placement alone decides the slot.
            if (change->SlotId == placement->SlotId) {
                RemoveAt(updateEvents, index);
            } else {
                // Different slots do not affect each other. When the only item moves from slot 0
                // to slot 1, slot 1 is now filled before slot 0 is emptied, and the kit is never
                // empty in between.
                std::swap(updateEvents[index], updateEvents[index + 1]);
            }
        }
    }

    Ref<State::PlayerStorageState> state;
    std::int64_t elementId;
};

} // namespace

State::PlayerStorageElementAddedEvent
PlayerStorageStateUtils::CreateNewStorageElementEvent(std::int64_t id, const State::ItemList& items, int labelId,
                                                      std::string labelKey, std::string iconGuid) {
    // Each item becomes one slot in the given order, so the length of the list is also the length
    // of the kit.
    return {.Element = {.LabelKey = std::move(labelKey),
                        .LabelId = labelId,
                        .IconGuid = std::move(iconGuid),
                        .Id = id,
                        .Items = State::SlotList(items.begin(), items.end())}};
}

void PlayerStorageStateUtils::CreateNewStorageElement(IStore& store, std::int64_t id, const State::ItemList& items,
                                                      int labelId, std::string label, std::string iconGuid) {
    store.Dispatch(CreateNewStorageElementEvent(id, items, labelId, std::move(label), std::move(iconGuid)));
}

PlayerStorageUpdateContexts::PlayerStorageUpdateContexts(Ref<IStore> store, Ref<State::PlayerStorageState> state)
    : store(std::move(store)), state(std::move(state)), idGenerator(Clock::UtcTicks()) {}

PlayerStorageUpdateContexts::~PlayerStorageUpdateContexts() = default;

Ref<State::IStoreContainerUpdateContext>
PlayerStorageUpdateContexts::GetStorageUpdateContextById(std::int64_t elementId) {
    // Two contexts for the same kit do not see each other's edits, since each copies the stored
    // slots when it is made.
    return MakeRef<PlayerStorageContainerUpdateContext>(store, state, elementId);
}

// The reference reaches into the state, so copy the slots before a dispatch that may erase the
// kit.
const State::SlotList& PlayerStorageUpdateContexts::GetItemsById(std::int64_t elementId) {
    return state->Elements.At(elementId).Items;
}

void PlayerStorageUpdateContexts::CreateElement(const State::ItemList& items, int labelId, std::string label,
                                                std::string iconGuid) {
    PlayerStorageStateUtils::CreateNewStorageElement(*store, NextId(), items, labelId, std::move(label),
                                                     std::move(iconGuid));
}

// The id is used up when the event is made, so two events prepared before either is dispatched
// still differ.
State::PlayerStorageElementAddedEvent PlayerStorageUpdateContexts::CreateNewElementEvent(const State::ItemList& items,
                                                                                         int labelId,
                                                                                         std::string labelKey,
                                                                                         std::string iconGuid) {
    return PlayerStorageStateUtils::CreateNewStorageElementEvent(NextId(), items, labelId, std::move(labelKey),
                                                                 std::move(iconGuid));
}

// Past every kit that is stored, too: a provider made at the same tick as another one, or after the clock went back,
// would otherwise give a kit the id of one that exists, and the kit could not be added.
std::int64_t PlayerStorageUpdateContexts::NextId() {
    // With the counter at 500 and stored kits 480 and 730, the counter rises to 730 and the new
    // kit gets 731.
    for (const auto& [id, element] : state->Elements) {
        idGenerator = std::max(idGenerator, id);
    }
    return ++idGenerator;
}

// The visitor runs inside the loop over the stored kits, so it must not add or erase any.
void PlayerStorageUpdateContexts::GetContainers(
    const std::function<void(std::int64_t, const State::SlotList&)>& visit) const {
    for (const auto& [id, element] : state->Elements) {
        visit(element.Id, element.Items);
    }
}

} // namespace Orvane::Rules
