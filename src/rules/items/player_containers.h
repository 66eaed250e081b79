#pragma once

#include "configuration/core/item_registry.h"
#include "state/containers/container_reference.h"
#include "state/containers/container_update_context.h"

namespace Orvane::State {
struct PlayerInventoryState;
}

namespace Orvane::Rules {

// The only way in which shared rules reach the player's containers.
class IPlayerContainers : public virtual Object {
public:
    // With a fresh working copy. The owner may hand out the same context every time, so dispatch or reset it before
    // asking for that container again.
    virtual Ref<State::IStoreContainerUpdateContext> GetContainer(State::ContainerReference reference) = 0;
    // The stored slots themselves.
    virtual const State::SlotList& GetItems(State::ContainerReference reference) = 0;
    virtual void CreateStorageElement(const State::ItemList& items, int labelId, const std::string& label,
                                      const std::string& iconGuid) = 0;
};

inline namespace PlayerContainersExtensions {

// Nothing also when the container has no such slot.
State::Slot TryGetItem(IPlayerContainers& containers, State::SlotReference reference);

Ref<State::IStoreContainerUpdateContext> GetPocketsContainer(IPlayerContainers& containers);
Ref<State::IStoreContainerUpdateContext> GetPresetContainer(IPlayerContainers& containers);
const State::SlotList& GetPocketsItems(IPlayerContainers& containers);
const State::SlotList& GetPresetItems(IPlayerContainers& containers);

// Both dispatch at once.
void RemoveByReference(IPlayerContainers& containers, State::SlotReference reference);
void ReplaceItem(IPlayerContainers& containers, State::SlotReference reference, const State::Item& item);

// Whether each item fits whole into the preset or else whole into the pockets. Changes nothing.
bool IsEnoughSpace(IPlayerContainers& containers, const State::ItemList& items);

} // namespace PlayerContainersExtensions

inline namespace InventoryDurabilityExtensions {

// Looks only at the preset.
bool HasAnyBrokenItem(const State::PlayerInventoryState& state, const Configuration::ItemRegistry& itemRegistry);

} // namespace InventoryDurabilityExtensions

} // namespace Orvane::Rules
