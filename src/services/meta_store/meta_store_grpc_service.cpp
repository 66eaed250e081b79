/*
 * Translates the store's keys, tasks and snapshots to protobuf messages and back, around the
 * backend's Migrate, Load and Store calls. A state or event type travels as the bytes of its wire
 * type's guid, and its content as text made by the serializer. Since an answer names types only by
 * guid, a load remembers which types it asked for. Failures of a call or of the parsing pass on to
 * the caller.
 */
#include "services/meta_store/meta_store_grpc_service.h"

#include "platform/base/collections/ordered_map.h"
#include "platform/base/log.h"
#include "services/contracts/meta.store.pb.h"
#include "services/grpc/wire_type.h"

namespace Orvane::Services {

namespace wire = meta::store;

namespace {
namespace GrpcTypesConverter {

wire::StateKey CreateGrpcStateKey(const State::StateKey& key) {
    wire::StateKey converted;
    converted.set_statetypeguid(WireTypeOf(key.StateType).ToByteString());
    converted.set_current(key.Owner.IsCurrentUser);
    // Without a guid the field stays unset, and the `current` flag alone tells whose state is
    // meant.
    if (key.Owner.UserGuid) {
        converted.set_userguid(key.Owner.UserGuid->Guid.ToByteString());
    }
    return converted;
}

wire::LoadStatesRequest ToRequest(const std::vector<State::StateKey>& keys, int stateVersion) {
    wire::LoadStatesRequest request;
    for (const State::StateKey& key : keys) {
        *request.add_values() = CreateGrpcStateKey(key);
    }
    request.set_stateversion(stateVersion);
    return request;
}

wire::StoreTasks ToRequest(const StoreSerializer& serializer, const std::vector<State::StoreTask>& tasks) {
    wire::StoreTasks request;
    for (const State::StoreTask& task : tasks) {
        wire::StoreTask& converted = *request.add_values();
        *converted.mutable_statekey() = CreateGrpcStateKey(task.StateKey);
        converted.set_revision(task.Revision);
        // Events keep their order within the task, which is the order in which they were queued.
        for (const StoreEvent& event : task.Events) {
            wire::common::StoreEvent& added = *converted.add_events();
            added.set_type(WireTypeOf(event.GetType()).ToByteString());
            added.set_json(serializer.Serialize(event));
        }
    }
    return request;
}

} // namespace GrpcTypesConverter

Value ParseState(const StoreSerializer& serializer, const std::string& json, Type stateType) {
    try {
        return serializer.Deserialize(AsBytes(json), stateType);
    } catch (...) {
        // Logs the text while it is still at hand, then rethrows the same exception. One
        // unreadable state thus fails the whole load.
        Log::Error("Could Not Deserialize State:\n{0}", json);
        throw;
    }
}

State::MetaStoreSnapshot ConvertToSnapshot(const StoreSerializer& serializer, const wire::common::Snapshot& snapshot,
                                           const OrderedMap<Guid, Type>& requestedTypes) {
    // Leads from the guid back to the client's type, without which the text could not be
    // deserialized.
    const Type stateType = requestedTypes.At(Guid::FromBytes(snapshot.statetypeguid()));
    const Value state = ParseState(serializer, snapshot.state(), stateType);
    // Both casts must name the same type, because the static_cast does not check what it is given.
    // An empty value becomes a null state, with its user and revision kept.
    return {.StateType = stateType,
            .UserGuid = Guid::FromBytes(snapshot.userguid()),
            .Value = state ? static_cast<IStoredState*>(state.Cast(TypeId<IStoredState>())) : nullptr,
            .Revision = snapshot.revision()};
}

} // namespace

Task<int> MetaStoreMigrator::MigrateAsync(CancellationToken cancellation) {
    co_return (co_await clusterConnector->Call(wire::MetaStore::Migrate, {}, cancellation)).stateversion();
}

Task<std::vector<State::MetaStoreSnapshot>> MetaStoreGrpcService::LoadAsync(std::vector<State::StateKey> keys,
                                                                            CancellationToken token) {
    // Keyed by type and not by owner: keys for the same state of three players need just one
    // entry.
    OrderedMap<Guid, Type> requestedTypes;
    for (const State::StateKey& key : keys) {
        requestedTypes.Set(WireTypeOf(key.StateType), key.StateType);
    }
    const auto loaded = co_await clusterConnector->Call(wire::MetaStore::Load,
                                                        GrpcTypesConverter::ToRequest(keys, stateVersion), token);

    // Snapshots follow the order of the answer and not that of the keys, so callers have to match
    // them by type and user.
    std::vector<State::MetaStoreSnapshot> snapshots;
    for (const wire::common::Snapshot& snapshot : loaded.values()) {
        snapshots.push_back(ConvertToSnapshot(*serializer, snapshot, requestedTypes));
    }
    co_return snapshots;
}

Task<> MetaStoreGrpcService::StoreAsync(std::vector<State::StoreTask> tasks, CancellationToken token) {
    // All tasks go in one request. Nothing is read from the answer, and so the event queue works
    // out the new revisions itself.
    co_await clusterConnector->Call(wire::MetaStore::Store, GrpcTypesConverter::ToRequest(*serializer, tasks), token);
}

} // namespace Orvane::Services
