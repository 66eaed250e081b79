/*
 * Decides at the start of a location which record its units and containers are remembered in, and
 * publishes that record for the rest of the client. ActivateAsync picks the stored or the runtime
 * record, wraps it in a provider, builds the matching container contexts on that provider and
 * defines both in the static group. An owner component on the game group's object then holds both
 * references and withdraws them when that object is destroyed. The spawn restriction reads such a
 * record to answer which instance ids may appear, and the death controller dispatches the events
 * that report killed units.
 */
#include "client/location_state/location_state_provider_activator.h"

#include "client/location_state/location_container_update_contexts.h"
#include "core/container/group_component.h"
#include "core/container/static_group.h"
#include "model/locations/runtime_location_state.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Client::LocationState {
namespace {

// Stands beside the game group and takes its location's record out of the static group when the two are destroyed.
class LocationRecordOwner final : public Component {
public:
    LocationRecordOwner(Ref<Model::LocationStateProvider> provider,
                        Ref<Rules::ILocationContainerUpdateContexts> contexts)
        : provider(std::move(provider)), contexts(std::move(contexts)) {}

private:
    void OnDestroyed() override {
        // The static group can be gone already during teardown, hence the null check before
        // anything is withdrawn.
        const Handle<StaticGroup> staticGroup = StaticGroup::Instance();
        // A quitting application keeps them, as everything else that the static group holds.
        if (!staticGroup || Lifecycle::IsQuitting()) {
            return;
        }
        Withdraw(*staticGroup, provider);
        Withdraw(*staticGroup, contexts);
    }

    // A later location may have defined its own already.
    template <class T>
    static void Withdraw(StaticGroup& group, const Ref<T>& value) {
        // Compares identity, not just type. If location B has defined its provider before A's
        // group is destroyed, the cast yields B's object, which differs from A's, and B's
        // definition stays.
        if (group.Cast<T>() == value) {
            group.Undefine(value);
        }
    }

    Ref<Model::LocationStateProvider> provider;
    Ref<Rules::ILocationContainerUpdateContexts> contexts;
};

} // namespace

// An id is refused exactly when the record lists it as killed: with 7 in KilledUnits, 7 is refused
// and 8 is allowed. The record is asked on each call and no answer is cached.
bool LocationSpawnRestriction::IsUnitSpawnAllowed(Core::InstanceId instanceId) const {
    return !location->KilledUnits.Contains(instanceId.Value);
}

// Mines are looked up among the opened containers, not among the killed units, so the two sets of
// ids do not block each other.
bool LocationSpawnRestriction::IsMineSpawnAllowed(Core::InstanceId instanceId) const {
    return !location->OpenedContainers.Contains(instanceId.Value);
}

LocationStateProviderActivator::LocationStateProviderActivator(
    Ref<IStore> store, Ref<Model::CurrentLocationId> currentLocationId, Ref<Rules::LocationRegistry> locationRegistry,
    Ref<State::LocationsState> locations, Ref<Configuration::ItemRegistry> itemRegistry,
    Ref<Rules::ContainerSlotsConfigRegistry> containerSlotsConfigs)
    : store(std::move(store)),
      currentLocationId(std::move(currentLocationId)),
      locationRegistry(std::move(locationRegistry)),
      locations(std::move(locations)),
      itemRegistry(std::move(itemRegistry)),
      containerSlotsConfigs(std::move(containerSlotsConfigs)) {}

// Contains no co_await, so the record is in place by the time the call returns. The current
// location id must be set before, since it selects the registry entry.
Task<> LocationStateProviderActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    const Rules::LocationEntry& entry = locationRegistry->Get(currentLocationId->Value);
    const bool isSolo = Rules::IsRecordStored(entry);

    const auto provider = MakeRef<Model::LocationStateProvider>();
    // The state has to be filled before the provider is handed to the contexts and defined,
    // because from then on others can reach it.
    provider->State = isSolo ? InitMetaState(tree) : InitRuntimeState(tree);
    Ref<Rules::ILocationContainerUpdateContexts> contexts;
    if (isSolo) {
        // The stored variant also takes the current location id, since stored state holds many
        // locations keyed by id.
        contexts = MakeRef<LocationContainerUpdateContexts>(store, itemRegistry, containerSlotsConfigs, provider,
                                                            currentLocationId);
    } else {
        contexts =
            MakeRef<RuntimeLocationContainerUpdateContexts>(store, itemRegistry, containerSlotsConfigs, provider);
    }

    const Handle<StaticGroup> staticGroup = StaticGroup::Instance();
    staticGroup->Define(provider);
    staticGroup->Define(contexts);
    // Added to the game group's own object, so the lifetime of that object decides how long the
    // two definitions stand.
    tree.TargetGroup().Owner().AddComponent<LocationRecordOwner>(provider, contexts);
    return {};
}

Model::LocationRecord LocationStateProviderActivator::InitMetaState(DependencyTree& tree) {
    const Core::LocationId locationId = currentLocationId->Value;
    // The store may hold a newer state object than the one this was built with.
    Ref<State::LocationsState> current = store->Get<State::LocationsState>();
    // The store has the first word; the object given to the constructor serves only when the store
    // holds none.
    if (!current) {
        current = locations;
    }
    const Model::LocationRecord record(store, current, locationId);
    if (current->Locations.Contains(locationId)) {
        tree.Register(MakeRef<LocationSpawnRestriction>(record));
    } else {
        store->Dispatch(State::LocationResetEvent{.LocationId = locationId});
    }
    return record;
}

Model::LocationRecord LocationStateProviderActivator::InitRuntimeState(DependencyTree& tree) {
    // An existing runtime state is kept; a fresh one is dispatched only when the target group has
    // none. This must come before the reset event and the Get below, which both rely on the state
    // being there.
    if (!tree.TargetGroup().Cast<Model::RuntimeLocationState>()) {
        store->Dispatch(InitializeState(MakeRef<Model::RuntimeLocationState>()));
    }
    store->Dispatch(Model::RuntimeLocationContainersResetEvent());
    const Ref<Model::RuntimeLocationState> state = store->Get<Model::RuntimeLocationState>();
    // Points at the Location inside the runtime state, not at a copy, so the record shows the same
    // object that the state holds.
    return Ref<const State::LocationState>(&state->Location, state.Get());
}

void UnitDiedLocationController::OnDeath(const Battle::Dead&) {
    // A player, an ally or a summoned unit takes the number of its relay id, which a spawner of the location may also
    // carry: recorded, it would keep that spawner's unit away for good.
    if (!Group().Cast<Core::InstanceId>()) {
        return;
    }
    const int instanceId = Group().GetId();
    if (shouldSaveProgress) {
        store->Dispatch(State::LocationUnitDiedEvent{.LocationId = currentLocationId->Value, .InstanceId = instanceId});
    } else {
        // No location id goes along, because the runtime state holds a single Location.
        store->Dispatch(Model::RuntimeLocationUnitDiedEvent{.InstanceId = instanceId});
    }
}

} // namespace Orvane::Client::LocationState
