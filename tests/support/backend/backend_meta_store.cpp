/*
 * Keeps players' states in memory, one entry per user and state type with a revision, and serves
 * the MetaStore calls from them. Load returns the requested entries that have changed at least
 * once, and Store checks a call's events before it applies them. Store and the backend's own code
 * both go through Change, which raises revisions and notifies the owner and the watchers. Rules
 * given to Hold are consulted by Store, so a direct Change skips them.
 */
#include "support/backend/backend_meta_store.h"

#include "platform/base/collections/ordered_set.h"
#include "services/contracts/meta.store.pb.h"
#include "services/grpc/wire_type.h"
#include "services/meta_store/change_notices.h"
#include "support/backend/backend_notifications.h"
#include "support/backend/backend_users.h"

namespace Orvane::Testing {

using meta::store::MetaStore;
using meta::store::common::Empty;
using Services::RpcException;
using Services::StatusCode;
using Services::WireTypeOf;

BackendMetaStore::BackendMetaStore(TestBackend& backend) : backend(backend) {
    backend.Get<BackendNotifications>();
    ServeLoading();
    ServeSubscriptions();
    backend.Serve(MetaStore::Store, [this](const auto& tasks, const BackendCall& call) {
        Store(tasks, call);
        return Empty();
    });
}

// Applies all the events first, then raises the revision of each touched state once, however many
// events hit it: two events on a state at revision 7 leave it at 8, with one notice to its owner.
// The notice argument concerns the owner alone; watchers are told in either case.
void BackendMetaStore::Change(Core::UserId user, const StoreEvents& events, Notice notice) {
    OrderedSet<Type> changed;
    for (const EventView event : events) {
        event.ApplyTo(*EntryOf(user, event.GetStateType()).State);
        changed.Add(event.GetStateType());
    }
    for (const Type stateType : changed) {
        Entry& entry = EntryOf(user, stateType);
        ++entry.Revision;
        if (notice == Notice::Sent) {
            Send(user, MakeRef<Services::CurrentUserMetaStoreChangeState>(entry.State, entry.Revision));
        }
        for (const Core::UserId watcher : watchers[{user, WireTypeOf(stateType)}]) {
            Send(watcher, MakeRef<Services::AnotherUserMetaStoreChangeState>(user.Guid, entry.State));
        }
    }
}

// Goes through the serialized form to get a separate object, so events can be tried on it while
// the stored state stays as it is.
Ref<IStoredState> BackendMetaStore::Copy(Core::UserId user, Type stateType) {
    const std::string json = serializer.Serialize(Value(EntryOf(user, stateType).State));
    return serializer.Deserialize(AsBytes(json), stateType).AsRef<IStoredState>();
}

BackendMetaStore::Key BackendMetaStore::KeyOf(const meta::store::StateKey& key, const BackendCall& call) const {
    const Core::UserId caller = backend.Get<BackendUsers>().UserOf(call);
    return {key.current() ? caller : Core::UserId{Guid::FromBytes(key.userguid())},
            Guid::FromBytes(key.statetypeguid())};
}

std::map<Guid, std::uint64_t> BackendMetaStore::Revisions(Core::UserId user) const {
    std::map<Guid, std::uint64_t> revisions;
    for (const auto& [key, entry] : states) {
        // An entry at revision 0 may exist because of a mere lookup, so it is left out; a state
        // appears here once Change has touched it.
        if (key.first == user && entry.Revision > 0) {
            revisions.emplace(key.second, entry.Revision);
        }
    }
    return revisions;
}

BackendMetaStore::Entry& BackendMetaStore::EntryOf(Core::UserId user, Type stateType) {
    Entry& entry = states[{user, WireTypeOf(stateType)}];
    // A lookup straight in the map, as in Load or Store, can leave an entry without a state
    // object, so it is created here on first need. This does not raise the revision.
    if (!entry.State) {
        entry.State = stateType.Create().AsRef<IStoredState>();
    }
    return entry;
}

void BackendMetaStore::ServeLoading() {
    meta::store::common::MigrationResult migrated;
    migrated.set_stateversion(StateVersion);
    backend.Answer(MetaStore::Migrate, migrated);

    backend.Serve(MetaStore::Load, [this](const meta::store::LoadStatesRequest& request, const BackendCall& call) {
        if (request.stateversion() != StateVersion) {
            throw RpcException(StatusCode::FailedPrecondition, "The states were not migrated");
        }
        meta::store::common::Snapshots snapshots;
        for (const meta::store::StateKey& requested : request.values()) {
            const Key key = KeyOf(requested, call);
            // The revision test also guards the serialization below, since an entry at revision 0
            // may hold no state object. Such states are absent from the reply.
            if (const Entry& entry = states[key]; entry.Revision > 0) {
                meta::store::common::Snapshot& snapshot = *snapshots.add_values();
                snapshot.set_statetypeguid(requested.statetypeguid());
                snapshot.set_userguid(key.first.Guid.ToByteString());
                snapshot.set_revision(entry.Revision);
                snapshot.set_state(serializer.Serialize(Value(entry.State)));
            }
        }
        return snapshots;
    });
}

void BackendMetaStore::ServeSubscriptions() {
    const BackendUsers& users = backend.Get<BackendUsers>();
    backend.Serve(MetaStore::Subscribe, [this, &users](const auto& request, const BackendCall& call) {
        for (const meta::store::UserStateGrpc& state : request.states()) {
            // The key is the watched user and state type, and the value gathers the callers;
            // Change looks up whom to tell under the same key.
            watchers[{{Guid::FromBytes(state.userguid())}, Guid::FromBytes(state.typeguid())}].insert(
                users.UserOf(call));
        }
        return Empty();
    });
    backend.Serve(MetaStore::Unsubscribe, [this, &users](const auto& request, const BackendCall& call) {
        for (const std::string& type : request.typeguids()) {
            watchers[{{Guid::FromBytes(request.targetuserguid())}, Guid::FromBytes(type)}].erase(users.UserOf(call));
        }
        return Empty();
    });
}

void BackendMetaStore::Store(const meta::store::StoreTasks& tasks, const BackendCall& call) {
    // Revisions are compared for the whole call before anything is applied, so one stale task
    // refuses all of them. A state at revision 3 accepts a task that carries 3 and refuses one
    // that carries 2.
    for (const meta::store::StoreTask& task : tasks.values()) {
        if (task.revision() != states[KeyOf(task.statekey(), call)].Revision) {
            throw RpcException(StatusCode::InvalidArgument, "4000");
        }
    }
    struct Request {
        Core::UserId Owner;
        Notice Told = Notice::Sent;
        StoreEvents Events;
        std::vector<WireEvent> Wire;
    };
    std::vector<Request> requests;
    for (const meta::store::StoreTask& task : tasks.values()) {
        // The sender knows of its own change; the owner is told only when somebody else made it.
        Request& request =
            requests.emplace_back(Request{.Owner = KeyOf(task.statekey(), call).first,
                                          .Told = task.statekey().current() ? Notice::Withheld : Notice::Sent});
        for (const meta::store::common::StoreEvent& event : task.events()) {
            const Guid typeId = Guid::FromBytes(event.type());
            request.Events.emplace_back(serializer.Deserialize(AsBytes(event.json()), TypeRegistry::Find(typeId)));
            request.Wire.push_back({typeId, event.json()});
        }
    }
    // All requests are judged before the first is applied, so a refusal here leaves the states and
    // revisions as they were.
    for (const Request& request : requests) {
        if (!Allowed(request.Owner, request.Events)) {
            ++Refused;
            throw RpcException(StatusCode::InvalidArgument, "4100");
        }
    }
    for (const Request& request : requests) {
        // These records hold what came in through Store, here as received and below as decoded; a
        // direct Change adds nothing to them.
        StoredOnTheWire.insert(StoredOnTheWire.end(), request.Wire.begin(), request.Wire.end());
        Change(request.Owner, request.Events, request.Told);
        Stored.insert(Stored.end(), request.Events.begin(), request.Events.end());
    }
}

void BackendMetaStore::Hold(Type stateType, Rule rule) {
    rules.emplace_back(stateType, std::move(rule));
}

bool BackendMetaStore::Allowed(Core::UserId user, const StoreEvents& events) {
    // A rule gets the stored state and a copy with all of the request's events for its type
    // applied, so it judges the outcome and not the steps: +5 then -3 is seen as +2. Without an
    // event for its type, the rule is not asked.
    for (const auto& [stateType, rule] : rules) {
        Ref<IStoredState> after;
        for (const EventView event : events) {
            if (event.GetStateType() == stateType) {
                if (!after) {
                    after = Copy(user, stateType);
                }
                event.ApplyTo(*after);
            }
        }
        if (after && !rule(user, *EntryOf(user, stateType).State, *after)) {
            return false;
        }
    }
    return true;
}

void BackendMetaStore::Send(Core::UserId receiver, const Value& notification) {
    backend.Get<BackendNotifications>().Send(receiver, WireTypeOf(notification.GetType()),
                                             serializer.Serialize(notification));
}

} // namespace Orvane::Testing
