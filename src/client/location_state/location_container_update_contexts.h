/*
 * Declares two implementations of one interface, so that rules working on location containers need
 * not know where the changes end up. Both hand out update contexts for item changes, give read
 * access to the recorded items and announce creation, opening and closing through the store. They
 * hold the same collaborators, except that the first also needs the current location id to address
 * its events.
 */
#pragma once

#include "configuration/core/item_registry.h"
#include "model/locations/current_location_id.h"
#include "model/locations/location_state_provider.h"
#include "rules/client_core/container_slots_config_registry.h"
#include "rules/containers/store_container_update_context.h"

namespace Orvane::Client::LocationState {

// The chests and mines of a solo location: their changes are stored player state, under the location that was current
// when a context was made.
class LocationContainerUpdateContexts final : public Rules::ILocationContainerUpdateContexts {
public:
    LocationContainerUpdateContexts(Ref<IStore> store, Ref<Configuration::ItemRegistry> itemRegistry,
                                    Ref<Rules::ContainerSlotsConfigRegistry> containerSlotsConfigs,
                                    Ref<Model::LocationStateProvider> location,
                                    Ref<Model::CurrentLocationId> currentLocationId);

    // Each call makes a new context with its own copy of the items. Two contexts for one container
    // do not see each other's temporary changes.
    Ref<State::IStoreContainerUpdateContext> GetContainerUpdateContext(int containerId) override;
    // Returns a reference to the list, not a copy.
    const State::SlotList& GetItems(int containerId) override;
    void InitializeContainer(int containerId, const State::SlotList& items) override;
    // The location id is read at the moment of the call, here as in CloseContainer and
    // InitializeContainer, while a context keeps the id it was made with.
    void OpenContainer(int containerId) override;
    void CloseContainer(int containerId) override;

private:
    Ref<IStore> store;
    Ref<Configuration::ItemRegistry> itemRegistry;
    Ref<Rules::ContainerSlotsConfigRegistry> containerSlotsConfigs;
    Ref<Model::LocationStateProvider> location;
    // A shared holder whose Value is read on demand, so this object need not be rebuilt when the
    // current location changes.
    Ref<Model::CurrentLocationId> currentLocationId;
};

// The same for every other location: the changes stay in the client.
class RuntimeLocationContainerUpdateContexts final : public Rules::ILocationContainerUpdateContexts {
public:
    RuntimeLocationContainerUpdateContexts(Ref<IStore> store, Ref<Configuration::ItemRegistry> itemRegistry,
                                           Ref<Rules::ContainerSlotsConfigRegistry> containerSlotsConfigs,
                                           Ref<Model::LocationStateProvider> location);

    Ref<State::IStoreContainerUpdateContext> GetContainerUpdateContext(int containerId) override;
    const State::SlotList& GetItems(int containerId) override;
    void InitializeContainer(int containerId, const State::SlotList& items) override;
    void OpenContainer(int containerId) override;
    void CloseContainer(int containerId) override;

private:
    Ref<IStore> store;
    Ref<Configuration::ItemRegistry> itemRegistry;
    Ref<Rules::ContainerSlotsConfigRegistry> containerSlotsConfigs;
    Ref<Model::LocationStateProvider> location;
};

} // namespace Orvane::Client::LocationState
