/*
 * Shared helpers over IPlayerContainers that read slots, change a single slot, or test whether
 * items would fit. Reads go to the stored slots, while changes are made in the working copy of a
 * context and reach the store only on Dispatch. The space test uses the same working copies but
 * discards them instead of dispatching.
 */
#include "rules/items/player_containers.h"

#include "platform/base/collections/list.h"
#include "rules/items/item_durability_utils.h"
#include "state/containers/container_operations.h"
#include "state/containers/container_updates.h"
#include "state/inventory/player_inventory_state.h"

namespace Orvane::Rules {
namespace {

using State::ContainerReference;

// Both parts have to go: the owner may hand out this context again, and events left in it would go
// out with a later, unrelated dispatch.
void Discard(State::IContainerUpdateContext& context) {
    context.ResetTemporaryContainer();
    if (State::ContainerEvents* events = context.UpdateEvents()) {
        events->clear();
    }
}

} // namespace

inline namespace PlayerContainersExtensions {

// Returns a copy of the stored slot, so changes not yet dispatched are not seen.
State::Slot TryGetItem(IPlayerContainers& containers, State::SlotReference reference) {
    const State::Slot* slot = TryGetAtIndex(containers.GetItems(reference.Container), reference.SlotId);
    return slot ? *slot : std::nullopt;
}

Ref<State::IStoreContainerUpdateContext> GetPocketsContainer(IPlayerContainers& containers) {
    return containers.GetContainer(ContainerReference::Pockets);
}

Ref<State::IStoreContainerUpdateContext> GetPresetContainer(IPlayerContainers& containers) {
    return containers.GetContainer(ContainerReference::Preset);
}

const State::SlotList& GetPocketsItems(IPlayerContainers& containers) {
    return containers.GetItems(ContainerReference::Pockets);
}

const State::SlotList& GetPresetItems(IPlayerContainers& containers) {
    return containers.GetItems(ContainerReference::Preset);
}

void RemoveByReference(IPlayerContainers& containers, State::SlotReference reference) {
    // An empty or missing slot opens no context and dispatches nothing.
    if (const State::Slot item = TryGetItem(containers, reference)) {
        const auto context = containers.GetContainer(reference.Container);
        RemoveByIndex(*context, reference.SlotId, *item);
        context->Dispatch();
    }
}

void ReplaceItem(IPlayerContainers& containers, State::SlotReference reference, const State::Item& item) {
    const auto context = containers.GetContainer(reference.Container);
    ReplaceSlotItem(*context, reference.SlotId, item);
    context->Dispatch();
}

bool IsEnoughSpace(IPlayerContainers& containers, const State::ItemList& items) {
    const auto preset = GetPresetContainer(containers);
    const auto pockets = GetPocketsContainer(containers);
    // Declared after both contexts, so it runs before they are released, also when the check stops
    // early.
    const ClosingScope rehearsal([&] {
        Discard(*preset);
        Discard(*pockets);
    });
    // The items pile up in the working copies, so each one sees the room taken by those before it.
    // With one free slot and two items that cannot stack, the first fits and the second fails. An
    // empty list fits.
    return std::ranges::all_of(items, [&](const State::Item& item) {
        return TryAddItem(*preset, item, true) || TryAddItem(*pockets, item, true);
    });
}

} // namespace PlayerContainersExtensions

bool InventoryDurabilityExtensions::HasAnyBrokenItem(const State::PlayerInventoryState& state,
                                                     const Configuration::ItemRegistry& itemRegistry) {
    return std::ranges::any_of(state.Preset.Items, [&](const State::Slot& slot) {
        // The emptiness test must come first, since the lookup reads through the slot.
        return !IsEmpty(slot) && IsBroken(*slot, itemRegistry.Get(slot->Id));
    });
}

} // namespace Orvane::Rules
