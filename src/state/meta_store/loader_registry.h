#pragma once

#include "platform/base/collections/ordered_map.h"
#include "state/meta_store/load_handler.h"
#include "state/meta_store/meta_store_service.h"

namespace Orvane::State {

struct MetaStoreLoadResult {
    // Of the states that the backend returned; one that had to be created has no entry.
    OrderedMap<Type, std::uint64_t> Revisions;
    // In the order of the handlers.
    StoreEvents InitEvents;
};

class IMetaStoreLoaderRegistry : public virtual Object {
public:
    // Loads every stored state of the signed-in player in one request.
    virtual Task<MetaStoreLoadResult> LoadAsync() = 0;
    virtual bool ContainsHandler(Type stateType) const = 0;
    virtual std::vector<Ref<IMetaStateLoadHandler>> Handlers() const = 0;
};

// Both throw when the modules register no such class at all.
namespace MetaStateLoadHandlersCollector {

// The handlers that states have of their own, for the container to build.
std::vector<Type> GetHandlers();
// The stored states that are registered with a GUID. Any other is neither loaded nor created.
std::vector<Type> GetStoredStates();

} // namespace MetaStateLoadHandlersCollector

class MetaStoreLoaderRegistry final : public IMetaStoreLoaderRegistry {
public:
    // Adds a default handler for each stored state that is left without one. Two for one state throw ArgumentException.
    MetaStoreLoaderRegistry(Ref<IMetaStoreService> service, std::vector<Ref<IMetaStateLoadHandler>> ownHandlers);

    Task<MetaStoreLoadResult> LoadAsync() override;
    bool ContainsHandler(Type stateType) const override { return handlers.Contains(stateType); }
    std::vector<Ref<IMetaStateLoadHandler>> Handlers() const override { return handlers.Values(); }

private:
    Ref<IMetaStoreService> service;
    OrderedMap<Type, Ref<IMetaStateLoadHandler>> handlers;
};

} // namespace Orvane::State
