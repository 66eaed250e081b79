/*
 * Builds the objects through which the items of a location's containers are changed, and turns
 * each change into a store event. A context starts from a copy of the recorded items, takes its
 * slot limits from the container's configuration, and wraps a container event with the function it
 * was given at creation. The two public classes share MakeContext and differ in that function: one
 * puts the location id into its events, the other sends runtime events without one. Reads go
 * directly to the location state, while creating, opening and closing a container are dispatched
 * at once, without a context.
 */
#include "client/location_state/location_container_update_contexts.h"

#include "core/store/store.h"
#include "model/locations/runtime_location_state.h"
#include "state/containers/container_state.h"
#include "state/locations/locations_state.h"

namespace Orvane::Client::LocationState {
namespace {

using CreateEvent = std::function<StoreEvent(const State::AnyContainerEvent&)>;

// One change of one location container. A container that the record does not hold yet starts empty; its first
// event makes the record's own entry.
class LocationContainerUpdateContext final : public Rules::StoreContainerUpdateContext {
public:
    LocationContainerUpdateContext(Ref<IStore> store, Ref<Configuration::ItemRegistry> registry,
                                   Ref<const Model::LocationStateProvider> location, int containerId,
                                   std::uint16_t maxSlots, bool canSetItem, CreateEvent createEvent)
        : StoreContainerUpdateContext(std::move(store)),
          registry(std::move(registry)),
          location(std::move(location)),
          containerId(containerId),
          maxSlots(maxSlots),
          canSetItem(canSetItem),
          createEvent(std::move(createEvent)) {
        // The body runs after all members are set, so location and containerId are ready for the
        // lookup. The class is final, so this virtual call made during construction reaches the
        // override below.
        ResetTemporaryContainer();
    }

    std::uint16_t MaxSlots() const override { return maxSlots; }
    bool CanSetItem() const override { return canSetItem; }
    void ResetTemporaryContainer() override {
        // Find may give null for a container that has no entry in the record, and the copy then
        // becomes an empty list. Calling this again drops what the temporary copy held and takes
        // the recorded items afresh.
        const State::ContainerState* stored = location->State->Containers.Find(containerId);
        CopyFrom(stored ? stored->Items : State::SlotList());
    }

    std::uint32_t GetSlotCapacity(std::uint16_t, Core::ItemId itemId) const override {
        // The slot index plays no part: every slot of the container has the same limit for a given
        // item. Where items may not be set the capacity is 0 and the registry is not asked;
        // otherwise an item with a stack size of 20 gives 20.
        return canSetItem ? registry->Get(itemId).StackSize : 0;
    }

private:
    StoreEvent CreateStoreEvent(const State::AnyContainerEvent& event) const override { return createEvent(event); }

    Ref<Configuration::ItemRegistry> registry;
    Ref<const Model::LocationStateProvider> location;
    int containerId;
    std::uint16_t maxSlots;
    bool canSetItem;
    CreateEvent createEvent;
};

Ref<State::IStoreContainerUpdateContext> MakeContext(const Ref<Model::LocationStateProvider>& location,
                                                     const Rules::ContainerSlotsConfigRegistry& slotsConfigs,
                                                     Ref<IStore> store, Ref<Configuration::ItemRegistry> items,
                                                     int containerId, CreateEvent createEvent) {
    // Two lookups lead to the limits: the container id gives a configuration id, and that gives
    // the entry. A container therefore needs a configuration id in the location even when the
    // record has no items for it yet.
    const auto& entry = slotsConfigs.Get(location->ContainerSlotsConfigIds.At(containerId));
    // The slot count and the permission are copied into the context, so it does not refer to the
    // configuration entry afterwards.
    return MakeRef<LocationContainerUpdateContext>(std::move(store), std::move(items), location, containerId,
                                                   entry.SlotsCount, entry.CanSetItem, std::move(createEvent));
}

} // namespace

LocationContainerUpdateContexts::LocationContainerUpdateContexts(
    Ref<IStore> store, Ref<Configuration::ItemRegistry> itemRegistry,
    Ref<Rules::ContainerSlotsConfigRegistry> containerSlotsConfigs, Ref<Model::LocationStateProvider> location,
    Ref<Model::CurrentLocationId> currentLocationId)
    : store(std::move(store)),
      itemRegistry(std::move(itemRegistry)),
      containerSlotsConfigs(std::move(containerSlotsConfigs)),
      location(std::move(location)),
      currentLocationId(std::move(currentLocationId)) {}

Ref<State::IStoreContainerUpdateContext> LocationContainerUpdateContexts::GetContainerUpdateContext(int containerId) {
    // The id is read here and captured by value. If the current location changes while the context
    // is alive, its events still carry the id from this moment.
    const Core::LocationId locationId = currentLocationId->Value;
    return MakeContext(location, *containerSlotsConfigs, store, itemRegistry, containerId,
                       [locationId, containerId](const State::AnyContainerEvent& event) -> StoreEvent {
                           return State::LocationContainerStateChangedEvent{
                               .LocationId = locationId, .ContainerId = containerId, .ContainerEvent = event};
                       });
}

const State::SlotList& LocationContainerUpdateContexts::GetItems(int containerId) {
    // This reads the recorded items, not the temporary copy of a context, so changes that a
    // context has not yet sent to the store do not show here. It uses At where the context uses
    // Find, so the container is expected to be in the record already.
    return location->State->Containers.At(containerId).Items;
}

void LocationContainerUpdateContexts::InitializeContainer(int containerId, const State::SlotList& items) {
    // The whole list goes out in one created event. Slot limits and the permission to set items
    // are not consulted on this path.
    store->Dispatch(
        State::LocationContainerStateChangedEvent{.LocationId = currentLocationId->Value,
                                                  .ContainerId = containerId,
                                                  .ContainerEvent = State::ContainerCreatedEvent{.Items = items}});
}

void LocationContainerUpdateContexts::OpenContainer(int containerId) {
    store->Dispatch(
        State::LocationContainerOpenedEvent{.LocationId = currentLocationId->Value, .ContainerId = containerId});
}

void LocationContainerUpdateContexts::CloseContainer(int containerId) {
    store->Dispatch(
        State::LocationContainerClosedEvent{.LocationId = currentLocationId->Value, .ContainerId = containerId});
}

RuntimeLocationContainerUpdateContexts::RuntimeLocationContainerUpdateContexts(
    Ref<IStore> store, Ref<Configuration::ItemRegistry> itemRegistry,
    Ref<Rules::ContainerSlotsConfigRegistry> containerSlotsConfigs, Ref<Model::LocationStateProvider> location)
    : store(std::move(store)),
      itemRegistry(std::move(itemRegistry)),
      containerSlotsConfigs(std::move(containerSlotsConfigs)),
      location(std::move(location)) {}

Ref<State::IStoreContainerUpdateContext>
RuntimeLocationContainerUpdateContexts::GetContainerUpdateContext(int containerId) {
    // The lambda captures the container id alone; the event names no location, so whoever handles
    // it has to know which location is meant.
    return MakeContext(location, *containerSlotsConfigs, store, itemRegistry, containerId,
                       [containerId](const State::AnyContainerEvent& event) -> StoreEvent {
                           return Model::RuntimeLocationContainerStateChangedEvent{.ContainerId = containerId,
                                                                                   .ContainerEvent = event};
                       });
}

const State::SlotList& RuntimeLocationContainerUpdateContexts::GetItems(int containerId) {
    return location->State->Containers.At(containerId).Items;
}

void RuntimeLocationContainerUpdateContexts::InitializeContainer(int containerId, const State::SlotList& items) {
    store->Dispatch(Model::RuntimeLocationContainerStateChangedEvent{
        .ContainerId = containerId, .ContainerEvent = State::ContainerCreatedEvent{.Items = items}});
}

void RuntimeLocationContainerUpdateContexts::OpenContainer(int containerId) {
    store->Dispatch(Model::RuntimeLocationContainerOpenedEvent{.ContainerId = containerId});
}

void RuntimeLocationContainerUpdateContexts::CloseContainer(int containerId) {
    store->Dispatch(Model::RuntimeLocationContainerClosedEvent{.ContainerId = containerId});
}

} // namespace Orvane::Client::LocationState
