#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/ids/user_id.h"
#include "core/store/event_source.h"
#include "platform/base/guid.h"
#include "services/meta_store/store_serializer.h"
#include "support/backend/test_backend.h"

namespace meta::store {
class StateKey;
class StoreTasks;
} // namespace meta::store

namespace Orvane::Testing {

// The backend's stored states. It applies the events it is sent, and refuses a request that names a wrong revision.
// Ask for it after the modules of the states and events, and that of services/meta_store, are registered.
class BackendMetaStore {
public:
    static constexpr int StateVersion = 7;

    enum class Notice { Sent, Withheld };

    explicit BackendMetaStore(TestBackend& backend);

    // A state that the backend does not hold yet reads as a new one, at revision 0.
    template <class T>
    Ref<T> Get(Core::UserId user) {
        return EntryOf(user, TypeOf<T>()).State.template As<T>();
    }
    template <class T>
    std::uint64_t Revision(Core::UserId user) {
        return EntryOf(user, TypeOf<T>()).Revision;
    }
    Ref<IStoredState> Get(Core::UserId user, Type stateType) { return EntryOf(user, stateType).State; }
    std::uint64_t Revision(Core::UserId user, Type stateType) { return EntryOf(user, stateType).Revision; }
    // The revision of every state that the backend holds of the player, by the state's type.
    std::map<Guid, std::uint64_t> Revisions(Core::UserId user) const;

    // A copy of the state as the backend holds it, for a rule to work on.
    Ref<IStoredState> Copy(Core::UserId user, Type stateType);

    // What a command does: applies the events, raises each state they touch by one and tells its owner and watchers.
    void Change(Core::UserId user, const StoreEvents& events, Notice notice = Notice::Sent);

    // A rule that the backend holds a client's changes of a state to, on what it holds of the player: given the state
    // before and after the events that a request brings, false refuses the whole request with "ACLReject", and
    // nothing of it is stored.
    using Rule = std::function<bool(Core::UserId user, const IStoredState& before, const IStoredState& after)>;
    void Hold(Type stateType, Rule rule);
    template <class T>
    void Hold(std::function<bool(Core::UserId, const T&, const T&)> rule) {
        Hold(TypeOf<T>(),
             [rule = std::move(rule)](Core::UserId user, const IStoredState& before, const IStoredState& after) {
                 return rule(user, static_cast<const T&>(before), static_cast<const T&>(after));
             });
    }
    // The requests that a rule refused.
    int Refused = 0;

    // Every event that a client has had stored, in the order it was applied.
    StoreEvents Stored;

    // The same events as they came over the wire, for a test to hold against the type ids and members it knows.
    struct WireEvent {
        Guid Type;
        std::string Json;
    };
    std::vector<WireEvent> StoredOnTheWire;

private:
    struct Entry {
        Ref<IStoredState> State;
        std::uint64_t Revision = 0;
    };

    using Key = std::pair<Core::UserId, Guid>;

    Key KeyOf(const meta::store::StateKey& key, const BackendCall& call) const;
    Entry& EntryOf(Core::UserId user, Type stateType);
    void ServeLoading();
    void ServeSubscriptions();
    void Store(const meta::store::StoreTasks& tasks, const BackendCall& call);
    bool Allowed(Core::UserId user, const StoreEvents& events);
    void Send(Core::UserId receiver, const Value& notification);

    TestBackend& backend;
    Services::StoreSerializer serializer{Services::StoreSerializer::CreateOptions()};
    std::map<Key, Entry> states;
    std::map<Key, std::set<Core::UserId>> watchers;
    std::vector<std::pair<Type, Rule>> rules;
};

} // namespace Orvane::Testing
