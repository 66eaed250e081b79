#pragma once

#include "battle/client/units/life_events.h"
#include "configuration/core/item_registry.h"
#include "core/container/activator.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/locations/current_location_id.h"
#include "model/locations/location_state_provider.h"
#include "model/locations/spawn_restrictions.h"
#include "rules/client_core/container_slots_config_registry.h"
#include "rules/locations/location_registry.h"
#include "state/locations/locations_state.h"

namespace Orvane::Client::LocationState {

// Keeps the units killed and the mines emptied in a solo location from coming back on the next visit.
class LocationSpawnRestriction final : public Model::IUnitSpawnRestriction, public Model::IMineSpawnRestriction {
public:
    explicit LocationSpawnRestriction(Model::LocationRecord location) : location(std::move(location)) {}

    bool IsUnitSpawnAllowed(Core::InstanceId instanceId) const override;
    bool IsMineSpawnAllowed(Core::InstanceId instanceId) const override;

private:
    Model::LocationRecord location;
};

// Chooses, when a location's game group is built, which record remembers the location: the stored one in a solo
// location, the client's own in every other. The record and its container contexts stand in the static group for as
// long as the game group lives.
class LocationStateProviderActivator final : public IDependencyActivator {
public:
    LocationStateProviderActivator(Ref<IStore> store, Ref<Model::CurrentLocationId> currentLocationId,
                                   Ref<Rules::LocationRegistry> locationRegistry, Ref<State::LocationsState> locations,
                                   Ref<Configuration::ItemRegistry> itemRegistry,
                                   Ref<Rules::ContainerSlotsConfigRegistry> containerSlotsConfigs);

    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

private:
    Model::LocationRecord InitMetaState(DependencyTree& tree);
    Model::LocationRecord InitRuntimeState(DependencyTree& tree);

    Ref<IStore> store;
    Ref<Model::CurrentLocationId> currentLocationId;
    Ref<Rules::LocationRegistry> locationRegistry;
    Ref<State::LocationsState> locations;
    Ref<Configuration::ItemRegistry> itemRegistry;
    Ref<Rules::ContainerSlotsConfigRegistry> containerSlotsConfigs;
};

// Records the death of the unit whose object it stands on, under the instance id of the unit's group: in stored state
// when the location keeps its progress, else for the current location only. Only a unit that a spawner of the location
// placed, whose group carries that spawner's instance id, is recorded.
class UnitDiedLocationController final : public ObjectComponent {
    void OnDeath(const Battle::Dead& dead);

    Need<IStore> store;
    Need<Model::CurrentLocationId> currentLocationId;
    Optional<LocationSpawnRestriction> shouldSaveProgress;

    ORVANE_FIELDS(store, currentLocationId, shouldSaveProgress)
    ORVANE_HANDLERS((OnDeath, OnDefined))
};

} // namespace Orvane::Client::LocationState
