/*
 * Loads the player's stored states at start-up and gathers the events that install them. The
 * constructor settles on one handler for each state type, and LoadAsync then asks for those types
 * in one request and lets each handler answer for its own. The type registry must be filled before
 * construction, because the default handlers come from what it holds.
 */
#include "state/meta_store/loader_registry.h"

#include "core/container/assembly_type_collector.h"

namespace Orvane::State {

std::vector<Type> MetaStateLoadHandlersCollector::GetHandlers() {
    return AssemblyTypeCollector().CollectTypes<IMetaStateLoadHandler>();
}

std::vector<Type> MetaStateLoadHandlersCollector::GetStoredStates() {
    std::vector<Type> states = AssemblyTypeCollector().CollectTypes<IStoredState>();
    std::erase_if(states, [](Type state) {
        const Guid* guid = TypeRegistry::GuidOf(state);
        // An empty GUID counts as none, as it could not tell the type apart on the wire.
        return !guid || guid->IsEmpty();
    });
    return states;
}

MetaStoreLoaderRegistry::MetaStoreLoaderRegistry(Ref<IMetaStoreService> service,
                                                 std::vector<Ref<IMetaStateLoadHandler>> ownHandlers)
    : service(std::move(service)) {
    // Own handlers go in first, so that TryAdd below skips their states and fills only the gaps.
    for (const Ref<IMetaStateLoadHandler>& handler : ownHandlers) {
        handlers.Add(handler->StateType(), handler);
    }
    for (const Type stateType : MetaStateLoadHandlersCollector::GetStoredStates()) {
        handlers.TryAdd(stateType, MakeRef<DefaultLoadHandler>(stateType));
    }
}

Task<MetaStoreLoadResult> MetaStoreLoaderRegistry::LoadAsync() {
    std::vector<StateKey> keys;
    for (const Type stateType : handlers.Keys()) {
        keys.push_back({stateType, StateOwner::CurrentUser});
    }
    // Indexed by type so that each handler can find its snapshot, in whatever order the service
    // returned them.
    OrderedMap<Type, MetaStoreSnapshot> snapshots;
    for (const MetaStoreSnapshot& snapshot : co_await service->LoadAsync(std::move(keys), {})) {
        snapshots.Add(snapshot.StateType, snapshot);
    }

    MetaStoreLoadResult result;
    // Walks the handlers, not the snapshots, so a state that the service left out still gets its
    // create events.
    for (const auto& [stateType, handler] : handlers) {
        const MetaStoreSnapshot* snapshot = snapshots.Find(stateType);
        if (snapshot) {
            result.Revisions.Add(stateType, snapshot->Revision);
        }
        const StoreEvents events =
            snapshot ? handler->GetLoadEvents(snapshot->Value, snapshot->Revision) : handler->GetCreateEvents();
        result.InitEvents.insert(result.InitEvents.end(), events.begin(), events.end());
    }
    co_return result;
}

} // namespace Orvane::State
